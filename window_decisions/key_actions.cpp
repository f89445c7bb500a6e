#include "window_decisions/key_actions.h"

namespace vantorel {

KeyAction keyPressAction(KeySource source, int characterCode)
{
    if (characterCode != kEnterCode)
        return KeyAction::None;
    return source == KeySource::CriterionControl ? KeyAction::RunSearch : KeyAction::FocusSearchButton;
}

} // namespace vantorel
