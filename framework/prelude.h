#pragma once

#include "platform/base/arg.h"
#include "platform/base/delegate.h"
#include "platform/base/format.h"
#include "platform/base/process.h"
#include "platform/base/ref.h"

/// The client framework. It uses the platform's names unqualified.
namespace Astrolith {
using namespace platform;
}
