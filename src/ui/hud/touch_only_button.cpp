/*
 * Switches a button, its image and its icon on or off together as AreTouchControlsWanted answers,
 * asking only when the recurring check is due instead of every frame.
 */
#include "ui/hud/touch_only_button.h"

namespace Varnel::Game {

VARNEL_REGISTER(UIShowHIdeWhenControll);

void UIShowHIdeWhenControll::OnFirstFrame() {
    img = Require<UiImage>();
    button = Require<Button>();
    ico = Require("ico");
}

void UIShowHIdeWhenControll::OnFrame() {
    if (!visibilityCheck.IsDue()) return;
    const bool isVisible = AreTouchControlsWanted();
    if (img) img->SetEnabled(isVisible);
    if (button) button->SetEnabled(isVisible);
    if (ico) ico->SetActive(isVisible);
}

}  // namespace Varnel::Game
