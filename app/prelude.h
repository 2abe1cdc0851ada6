#pragma once

#include "framework/prelude.h"

/// The game. It uses the framework's, the platform's and the protocol's names unqualified.
namespace ProjectApp {
namespace Protocol {}
using namespace Astrolith;
using namespace Protocol;
}  // namespace ProjectApp
