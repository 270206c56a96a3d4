/*
 * Models one connected pad as a set of input names, built from a layout of button and axis
 * numbers, that the query methods pass to Input. Derived classes pick the layout and create pads
 * through Make, which sets the identity and directions before it builds the names. Queries keep no
 * state between frames; they read Input afresh on each call. Triggers and d-pad are virtual
 * because on some pads they are buttons and not axes.
 */
#pragma once

#include <memory>
#include <string>

#include "input/pads/pad_inputs.h"
#include "platform/base/ref.h"

namespace Varnel::Game {

/// 1, or -1 for an inverted axis.
struct PadDirections {
    // These are multiplied into the axis reading, so 0 would silence an axis and other sizes would
    // shift the stick's dead zone.
    float dirStickHorizontal = 1;
    float dirStickVertical = 1;
    float dirPadHorizontal = 1;
    float dirPadVertical = 1;
};

/// The platform's button and axis numbers on one model of pad.
struct PadLayout {
    // The layout tables fill these groups by position, so reordering members here would silently
    // remap the pads.
    struct Buttons {
        int a, b, x, y, left, right, start, back;
    };
    struct Triggers {
        int left, right;
    };
    struct Axes {
        int horizontal, vertical;
    };

    // A group left as {} holds zeros, and NameInputs still builds names from them, such as "1 0th
    // axis". A class using such a layout must override the queries that would read them.
    Buttons buttons{};
    Triggers triggers{};
    Axes dPad{};
    Axes rightStick{};
};

/// One connected pad. A derived class knows the layouts of one platform's pads.
class ControlBase : public Tracked {
public:
    /// The same name in the same slot.
    bool Compare(const ControlBase* other) const { return other && name == other->name && id == other->id; }

    // Held queries stay true for as long as the button is down.
    bool isButtonA() const { return Input::IsButtonHeld(nameButtonA); }
    bool isButtonB() const { return Input::IsButtonHeld(nameButtonB); }
    bool isButtonX() const { return Input::IsButtonHeld(nameButtonX); }
    bool isButtonY() const { return Input::IsButtonHeld(nameButtonY); }
    bool isButtonLeft() const { return Input::IsButtonHeld(nameButtonLeft); }
    bool isButtonRight() const { return Input::IsButtonHeld(nameButtonRight); }
    bool isButtonBack() const { return Input::IsButtonHeld(nameButtonBack); }
    bool isButtonStart() const { return Input::IsButtonHeld(nameButtonStart); }

    // Press queries report the change to down and not the state, so a button that stays held
    // answers once.
    bool isButtonPressA() const { return Input::ButtonWentDown(nameButtonA); }
    bool isButtonPressB() const { return Input::ButtonWentDown(nameButtonB); }
    bool isButtonPressX() const { return Input::ButtonWentDown(nameButtonX); }
    bool isButtonPressY() const { return Input::ButtonWentDown(nameButtonY); }
    bool isButtonPressLeft() const { return Input::ButtonWentDown(nameButtonLeft); }
    bool isButtonPressRight() const { return Input::ButtonWentDown(nameButtonRight); }
    bool isButtonPressBack() const { return Input::ButtonWentDown(nameButtonBack); }
    bool isButtonPressStart() const { return Input::ButtonWentDown(nameButtonStart); }

    // Release queries are the counterpart for the change to up.
    bool isButtonUpA() const { return Input::ButtonWentUp(nameButtonA); }
    bool isButtonUpB() const { return Input::ButtonWentUp(nameButtonB); }
    bool isButtonUpX() const { return Input::ButtonWentUp(nameButtonX); }
    bool isButtonUpY() const { return Input::ButtonWentUp(nameButtonY); }
    bool isButtonUpLeft() const { return Input::ButtonWentUp(nameButtonLeft); }
    bool isButtonUpRight() const { return Input::ButtonWentUp(nameButtonRight); }
    bool isButtonUpBack() const { return Input::ButtonWentUp(nameButtonBack); }
    bool isButtonUpStart() const { return Input::ButtonWentUp(nameButtonStart); }

    // The raw axis value, without the dead zone that the sticks have.
    virtual float triggerLeft() const { return Input::Axis(nameTriggerLeft); }
    virtual float triggerRight() const { return Input::Axis(nameTriggerRight); }

    virtual bool isDPadLeft() const;
    virtual bool isDPadRight() const;
    virtual bool isDPadUp() const;
    virtual bool isDPadDown() const;

    /// Right and up are positive, and the dead zone reads as 0.
    float stickLeftHorizontal() const;
    float stickLeftVertical() const;
    float stickRightHorizontal() const;
    float stickRightVertical() const;

    /// As the platform reports it.
    std::string name;
    /// The pad's slot, counted from 1.
    int id = 0;

protected:
    // Protected, so outside code can't create a bare ControlBase without names; derived classes
    // still get the public default constructor that make_unique needs.
    ControlBase() = default;

    // Returns the concrete type, so that a derived MakeControl can set its own members before
    // handing the pad out as a ControlBase.
    template <class Pad>
    static std::unique_ptr<Pad> Make(const std::string& padName, int padId, PadDirections padDirections,
                                     const PadLayout& layout) {
        auto pad = std::make_unique<Pad>();
        pad->name = padName;
        pad->id = padId;
        pad->directions = padDirections;
        // Comes after the id is set, since the names contain it: id 2 with A numbered 0 gives "2
        // button 0". Run earlier, it would name the inputs of pad 0.
        pad->NameInputs(layout);
        return pad;
    }

private:
    void NameInputs(const PadLayout& layout);

    PadDirections directions;
    // Cached so that queries needn't format strings. A later change to `id` doesn't reach these
    // names.
    std::string nameButtonA, nameButtonB, nameButtonX, nameButtonY;
    std::string nameButtonLeft, nameButtonRight, nameButtonBack, nameButtonStart;
    std::string nameTriggerLeft, nameTriggerRight;
    std::string nameDPadVertical, nameDPadHorizontal;
    std::string nameStickLeftHorizontal, nameStickLeftVertical;
    std::string nameStickRightHorizontal, nameStickRightVertical;
};

}  // namespace Varnel::Game
