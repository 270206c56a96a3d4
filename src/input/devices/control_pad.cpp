/*
 * Reads one connected pad through the layout of its device type. The constructor resolves the
 * layout's texts, once, into keys and platform names for this pad's number, and the reading
 * methods then ask the platform for the current state. Where an input has several sources, one of
 * them is chosen by precedence, and that precedence differs between triggers and the rest.
 */
#include "input/devices/control_pad.h"

#include "input/pads/pad_inputs.h"
#include "platform/base/log.h"

namespace Varnel::Controllers {

namespace PadInputs = Game::PadInputs;

ControlPad::ControlPad(const Xml::DeviceType& type, int padNumber) : typeIds(type.id), number(padNumber) {
    // The names bind by position, so they must follow the order of the members in Xml::Control.
    const auto& [keys, triggers, dPad, sticks] = type.control;
    if (!keys || !triggers || !dPad || !sticks) throw DataError("it needs buttons, triggers, dPad and sticks");

    // Stands in the order of Button, because Test uses the button's value as the index.
    buttons = {MakeSource(keys->kA, keys->a),       MakeSource(keys->kB, keys->b),
               MakeSource(keys->kX, keys->x),       MakeSource(keys->kY, keys->y),
               MakeSource(keys->kLeft, keys->left), MakeSource(keys->kRight, keys->right),
               MakeSource(keys->kBack, keys->back), MakeSource(keys->kStart, keys->start)};
    leftTrigger = MakeSource(triggers->kLeft, triggers->bLeft, triggers->left);
    rightTrigger = MakeSource(triggers->kRight, triggers->bRight, triggers->right);
    // Opposite directions share an axis, and the sign given to Points tells them apart. At -0.4,
    // left computes 0.4 and is pressed, while right computes -0.4 and is not.
    dPadLeft = MakeSource(dPad->kLeft, dPad->left, dPad->horizontal);
    dPadRight = MakeSource(dPad->kRight, dPad->right, dPad->horizontal);
    dPadUp = MakeSource(dPad->kUp, dPad->up, dPad->vertical);
    dPadDown = MakeSource(dPad->kDown, dPad->down, dPad->vertical);
    rightHorizontal = GetAxis(sticks->rightHorizontal);
    rightVertical = GetAxis(sticks->rightVertical);
}

bool ControlPad::isDPadLeft() const {
    if (!dPadLeft.key && !dPadLeft.button.empty()) {
        Log::Info(" --- {}; {}", typeIds.empty() ? "" : typeIds.front(), dPadLeft.button);
    }
    return Points(dPadLeft, -1);
}

float ControlPad::stickLeftHorizontal() const { return PadInputs::ReadStick(PadInputs::GetXAxis(number), 1); }

float ControlPad::stickLeftVertical() const { return PadInputs::ReadStick(PadInputs::GetYAxis(number), -1); }

float ControlPad::stickRightHorizontal() const { return PadInputs::ReadStick(rightHorizontal, 1); }

float ControlPad::stickRightVertical() const { return PadInputs::ReadStick(rightVertical, -1); }

ControlPad::Source ControlPad::MakeSource(const std::string& keyText, const std::string& buttonText,
                                          const std::string& axisText) const {
    return {GetButtonKey(keyText), GetButtonName(buttonText), GetAxis(axisText)};
}

// For pad 2, "Joystick{0}Button3" becomes "Joystick2Button3" before it is parsed. An empty text
// means no key, which leaves the input to its button or axis; an unknown key raises a DataError
// that ends the construction.
std::optional<Key> ControlPad::GetButtonKey(std::string text) const {
    constexpr std::string_view PLACEHOLDER = "{0}";
    if (text.empty()) return std::nullopt;
    for (size_t at = text.find(PLACEHOLDER); at != text.npos; at = text.find(PLACEHOLDER)) {
        text.replace(at, PLACEHOLDER.size(), ToText(number));
    }
    return Parsed<Key>(text);
}

// A text that is no number costs only this button: it is logged and the name stays empty, whereas
// a wrong key rejects the whole type. An empty text is normal and passes silently.
std::string ControlPad::GetButtonName(const std::string& text) const {
    if (int button = 0; TryParse(text, button)) return PadInputs::GetButtonName(number, button);
    if (!text.empty())
        Log::Error("[ControlPad.GetButtonName]: Cannot be converted string to int wrong value: {}", text);
    return "";
}

std::string ControlPad::GetAxis(const std::string& text) const {
    int axis = 0;
    return TryParse(text, axis) ? PadInputs::GetAxis(number, axis) : "";
}

bool ControlPad::Test(Button button, Phase phase) const {
    return TestSource(buttons[static_cast<size_t>(button)], phase);
}

bool ControlPad::TestSource(const Source& source, Phase phase) {
    if (source.key) return TestKey(*source.key, phase);
    if (phase == Phase::held) return Input::IsButtonHeld(source.button);
    return phase == Phase::wentDown ? Input::ButtonWentDown(source.button) : Input::ButtonWentUp(source.button);
}

float ControlPad::Pull(const Source& trigger) {
    // With both a button and a key set, the key is not consulted, even while the button is up.
    // Both give only 0 or 1; an axis gives its value unchanged.
    if (!trigger.button.empty()) return Input::IsButtonHeld(trigger.button) ? 1 : 0;
    if (trigger.key) return TestKey(*trigger.key, Phase::held) ? 1 : 0;
    return Input::Axis(trigger.axis);
}

bool ControlPad::Points(const Source& direction, float sign) {
    // A key or button that is set decides alone, so the axis cannot press the direction while that
    // key is up. An axis resting at 0 points neither way.
    if (direction.key || !direction.button.empty()) return TestSource(direction, Phase::held);
    return Input::Axis(direction.axis) * sign > 0;
}

}  // namespace Varnel::Controllers
