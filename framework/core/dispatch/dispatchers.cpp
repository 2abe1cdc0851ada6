#include "framework/core/dispatch/dispatchers.h"

namespace Astrolith {

template class ListenerTable<std::uint32_t, Arg>;

}  // namespace Astrolith
