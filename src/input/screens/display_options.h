#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// A button whose first child names a state of the display. The display takes a moment to change, so the caption
/// follows after a second, and clicks are ignored until then.
class DisplayButton : public Component {
protected:
    Routine ChangeButtonTxt();

    bool lockButton = false;

private:
    virtual std::string Caption() const = 0;

    void OnEnable() override { lockButton = false; }
};

class UIFullscreen final : public DisplayButton {
public:
    static void Describe(Type<UIFullscreen>& type);

    void ChangeFullScreen();

private:
    std::string Caption() const override;
    void OnFirstFrame() override { Start(ChangeButtonTxt()); }
};

/// Marks the full-screen control.
class UIUnitFullscreen final : public Component {};

/// Nothing else applies the stored v-sync count, so this must be active when the main menu loads.
class UIVSync final : public DisplayButton {
public:
    static void Describe(Type<UIVSync>& type);
    static std::string ConvertVSyntToString(int count);

    void ChangeVSync();

private:
    std::string Caption() const override;
    void OnFirstFrame() override { Start(ApplyStored()); }
    Routine ApplyStored();
};

}  // namespace Varnel::Game
