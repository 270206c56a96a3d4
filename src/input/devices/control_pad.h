#pragma once

#include <array>
#include <optional>

#include "input/devices/control.h"
#include "input/devices/device_description.h"

namespace Varnel::Controllers {

/// A connected pad, read as its type describes it. An input that the type leaves out reads as nothing.
class ControlPad final : public IControl {
public:
    /// Raises a DataError for an unknown key, or a layout that lacks one of its groups.
    ControlPad(const Xml::DeviceType& type, int padNumber);

    std::vector<std::string> names() const override { return typeIds; }
    int id() const override { return number; }

    float triggerLeft() const override { return Pull(leftTrigger); }
    float triggerRight() const override { return Pull(rightTrigger); }
    bool isDPadLeft() const override;
    bool isDPadRight() const override { return Points(dPadRight, 1); }
    bool isDPadUp() const override { return Points(dPadUp, 1); }
    bool isDPadDown() const override { return Points(dPadDown, -1); }
    float stickLeftHorizontal() const override;
    float stickLeftVertical() const override;
    float stickRightHorizontal() const override;
    float stickRightVertical() const override;

private:
    /// The ways in which one input may be read; the names are the platform's, and empty when unset.
    struct Source {
        std::optional<Key> key;
        std::string button;
        std::string axis;
    };

    Source MakeSource(const std::string& keyText, const std::string& buttonText,
                      const std::string& axisText = "") const;
    std::optional<Key> GetButtonKey(std::string text) const;
    std::string GetButtonName(const std::string& text) const;
    std::string GetAxis(const std::string& text) const;

    bool Test(Button button, Phase phase) const override;
    /// The key counts before the button.
    static bool TestSource(const Source& source, Phase phase);
    /// The button counts before the key, and the key before the axis.
    static float Pull(const Source& trigger);
    /// The axis counts last.
    static bool Points(const Source& direction, float sign);

    std::vector<std::string> typeIds;
    int number;
    /// By Button.
    std::array<Source, static_cast<size_t>(Button::start) + 1> buttons;
    Source leftTrigger, rightTrigger;
    Source dPadLeft, dPadRight, dPadUp, dPadDown;
    std::string rightHorizontal, rightVertical;
};

}  // namespace Varnel::Controllers
