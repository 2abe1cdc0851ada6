#pragma once

namespace Astrolith {

/// Lets object templates name the effect and sorting components.
void RegisterWorldComponents();

}  // namespace Astrolith
