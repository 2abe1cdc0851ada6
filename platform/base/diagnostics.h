#pragma once

#include <string>

#include "platform/base/delegate.h"

namespace platform {

/// The calling thread's frames, innermost first, one a line, as module and offset.
std::string CurrentStackTrace();

/// Hands the heap's free pages back to the system.
void ReleaseFreeMemory();

/// Tells its listeners the message of an exception that nothing caught. The process ends right afterwards.
Event<const std::string&>& OnUnhandledException();

}  // namespace platform
