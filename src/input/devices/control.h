#pragma once

#include <string>
#include <vector>

#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"

/// A second input layer, driven by a device description. It shares no state with the game's bindings and pads.
namespace Varnel::Controllers {

/// As a wish, `each` accepts every button. As a result, `any` means that nothing is pressed.
VARNEL_ENUM(ButtonPress, any = -1, each, a, b, x, y, start, left, right, dpUp, dpDown, dpLeft, dpRight);

/// A device, seen as a pad.
class IControl : public Tracked {
public:
    /// `left` and `right` are the shoulder buttons.
    enum class Button { a, b, x, y, left, right, back, start };

    virtual std::vector<std::string> names() const = 0;
    /// A pad's number, from 1; -1 for the keyboard.
    virtual int id() const = 0;

    /// The object that has claimed the device.
    Ref<SceneObject> customer() const { return claimant; }
    virtual void SetCustomer(Ref<SceneObject> object) { claimant = object; }

    /// Held.
    bool isButton(Button button) const { return Test(button, Phase::held); }

    virtual float triggerLeft() const = 0;
    virtual float triggerRight() const = 0;
    virtual bool isDPadLeft() const = 0;
    virtual bool isDPadRight() const = 0;
    virtual bool isDPadUp() const = 0;
    virtual bool isDPadDown() const = 0;
    virtual float stickLeftHorizontal() const = 0;
    virtual float stickLeftVertical() const = 0;
    virtual float stickRightHorizontal() const = 0;
    virtual float stickRightVertical() const = 0;

protected:
    enum class Phase { held, wentDown, wentUp };

    static bool TestKey(Key key, Phase phase) {
        if (key == Key::None) return false;
        return phase == Phase::held       ? Input::IsHeld(key)
               : phase == Phase::wentDown ? Input::WentDown(key)
                                          : Input::WentUp(key);
    }

private:
    virtual bool Test(Button button, Phase phase) const = 0;

    Ref<SceneObject> claimant;
};

}  // namespace Varnel::Controllers
