#pragma once

#include <memory>
#include <string>

#include "input/pads/control_base.h"

/// Each MakeControl chooses a layout by the pad's name. The engine presents every pad in ControlAndroid's default
/// layout, so the poller makes no other class; the rest describe how other platforms number the raw inputs.
namespace Varnel::Game {

class ControlAndroid final : public ControlBase {
public:
    static std::unique_ptr<ControlBase> MakeControl(const std::string& name, int id, PadDirections directions);
};

class ControlLinux final : public ControlBase {
public:
    static std::unique_ptr<ControlBase> MakeControl(const std::string& name, int id, PadDirections directions);
};

class ControlXbox final : public ControlBase {
public:
    static std::unique_ptr<ControlBase> MakeControl(const std::string& name, int id, PadDirections directions);
};

/// A pad whose d-pad may be four buttons in place of two axes.
class ButtonDPadControl : public ControlBase {
public:
    bool isDPadLeft() const override { return hasButtonDPad ? IsHeld(DPAD_LEFT) : ControlBase::isDPadLeft(); }
    bool isDPadRight() const override { return hasButtonDPad ? IsHeld(DPAD_RIGHT) : ControlBase::isDPadRight(); }
    bool isDPadUp() const override { return hasButtonDPad ? IsHeld(DPAD_UP) : ControlBase::isDPadUp(); }
    bool isDPadDown() const override { return hasButtonDPad ? IsHeld(DPAD_DOWN) : ControlBase::isDPadDown(); }

protected:
    bool IsHeld(int button) const { return Input::IsButtonHeld(PadInputs::GetButtonName(id, button)); }

    bool hasButtonDPad = false;

private:
    static constexpr int DPAD_UP = 4, DPAD_RIGHT = 5, DPAD_DOWN = 6, DPAD_LEFT = 7;
};

/// The pads with a button d-pad have buttons for triggers, too.
class ControlMac final : public ButtonDPadControl {
public:
    static std::unique_ptr<ControlBase> MakeControl(const std::string& name, int id, PadDirections directions);

    float triggerLeft() const override { return hasButtonDPad ? Pull(TRIGGER_LEFT) : ControlBase::triggerLeft(); }
    float triggerRight() const override { return hasButtonDPad ? Pull(TRIGGER_RIGHT) : ControlBase::triggerRight(); }

private:
    static constexpr int TRIGGER_LEFT = 8, TRIGGER_RIGHT = 9;

    float Pull(int button) const { return IsHeld(button) ? 1.0f : 0.0f; }
};

class ControlIOS final : public ButtonDPadControl {
public:
    static std::unique_ptr<ControlBase> MakeControl(const std::string& name, int id, PadDirections directions);
};

}  // namespace Varnel::Game
