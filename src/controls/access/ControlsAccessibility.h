#pragma once

namespace Kelvo {

// Makes the library's controls known to assistive technology (names, roles, states, values).
// The library does this by itself when it is loaded; calling it again does no harm.
KELVO_CONTROLS_EXPORT void installControlsAccessibility();

} // namespace Kelvo
