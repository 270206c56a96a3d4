#pragma once

#include "platform/scene/component.h"

/// Each sits on the control that shows one preference, and stores it when the control's event calls. Showing the
/// stored value at the first frame is no change, and stores nothing.
namespace Varnel::Game {

/// On a Slider.
class UIMusic final : public Component {
public:
    static void Describe(Type<UIMusic>& type);

    void OnChangeVolume();

private:
    void OnFirstFrame() override;
};

/// On a Slider.
class UISound final : public Component {
public:
    static void Describe(Type<UISound>& type);

    void OnChangeVolume();

private:
    void OnFirstFrame() override;
};

/// On a Toggle.
class UIVControlAlwayCheck final : public Component {
public:
    static void Describe(Type<UIVControlAlwayCheck>& type);

    void OnChangeVisible();

private:
    void OnFirstFrame() override;
};

}  // namespace Varnel::Game
