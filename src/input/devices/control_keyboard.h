#pragma once

#include <optional>

#include "input/devices/control.h"
#include "input/devices/device_description.h"

namespace Varnel::Controllers {

/// Keys for the buttons; both sticks point from the customer to the mouse.
class ControlKeyboard final : public IControl {
public:
    /// Without a table it has a built-in one.
    explicit ControlKeyboard(const std::optional<Xml::Keyboard>& table);

    /// Once a frame. Without a customer or a camera the aim stays as it is.
    void Aim();

    std::vector<std::string> names() const override { return {"keyboard"}; }
    int id() const override { return -1; }
    void SetCustomer(Ref<SceneObject> object) override;

    float triggerLeft() const override { return IsHeld(keyboard.triggers.left) ? 1.0f : 0.0f; }
    float triggerRight() const override { return IsHeld(keyboard.triggers.right) ? 1.0f : 0.0f; }
    bool isDPadLeft() const override { return IsHeld(keyboard.dPad.left); }
    bool isDPadRight() const override { return IsHeld(keyboard.dPad.right); }
    bool isDPadUp() const override { return IsHeld(keyboard.dPad.up); }
    bool isDPadDown() const override { return IsHeld(keyboard.dPad.down); }
    float stickLeftHorizontal() const override { return mouseDirection.x; }
    float stickLeftVertical() const override { return mouseDirection.y; }
    float stickRightHorizontal() const override { return mouseDirection.x; }
    float stickRightVertical() const override { return mouseDirection.y; }

private:
    static bool IsHeld(Key key) { return TestKey(key, Phase::held); }
    bool Test(Button button, Phase phase) const override;

    Xml::Keyboard keyboard;
    Vec2 mouseDirection{0};
};

}  // namespace Varnel::Controllers
