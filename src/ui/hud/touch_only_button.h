#pragma once

#include "input/touch/v_control.h"
#include "platform/ui/selectable.h"

namespace Varnel::Game {

/// Hides a touch button of the HUD, with its child "ico", while the player uses a pad.
class UIShowHIdeWhenControll : public Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<UiImage> img;
    Ref<SceneObject> ico;
    Ref<Button> button;
    Recurring visibilityCheck{TOUCH_CHECK_SECONDS};
};

}  // namespace Varnel::Game
