#pragma once

namespace vantorel {

// The character code of the Enter key (carriage return); the key handlers know no other.
inline constexpr int kEnterCode = 13;

// Where a typed key was handled: in one of the seven search-criterion controls, or by the window itself
// while none of its controls has the keyboard focus. Other controls have no key handler.
enum class KeySource { CriterionControl, WindowItself };

// What the window does on a typed key, on top of the control's own handling of it, which is never changed.
enum class KeyAction { None, RunSearch, FocusSearchButton };

// Enter in a criterion control runs the search; Enter on the window moves the focus to the Search
// button; every other code does nothing.
[[nodiscard]] KeyAction keyPressAction(KeySource source, int characterCode);

} // namespace vantorel
