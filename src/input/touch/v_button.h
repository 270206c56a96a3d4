#pragma once

#include "core/state/states.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Varnel::Game {

/// One button of the touch panel, on an interface image. It feels a touch even under other elements.
class VButton : public Component {
public:
    VARNEL_MEMBER_ENUM(TypesButton, left, right, fire, jump, throwGun);

    static void Describe(Type<VButton>& description);

    void CheckPress();

    TypesButton type = TypesButton::left;
    /// A touch lies on the button.
    bool isPress = false;
    /// The pressed picture is showing.
    bool isPressDown = false;
    /// Keeps the button as it is.
    bool isHideButton = false;

private:
    void OnFirstFrame() override;
    void OnEnable() override { states.Restart(&VButton::StIdle); }
    void OnDisable() override { isPress = false; }
    void OnFrame() override;

    State StIdle();
    State StPressed();
    void ShowPressed(bool isPressed);

    Sprite imageSourcePressed;
    Sprite imageSourceNormal;
    States states{this};
};

}  // namespace Varnel::Game
