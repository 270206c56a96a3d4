#pragma once

#include "input/bindings/property_control.h"
#include "platform/ui/widgets.h"
#include "ui/pause/ui_pause_level.h"

namespace Varnel::Game {

class UIPauseChoose;

/// Answers the UIPauseLevel on its parent with keys or a pad. It shows one of its children "continue", "exit" and
/// (optionally) "reset" at a time, between the arrows "L" and "R"; exit asks again through the child "Choose".
class UIPauseStripe : public Component {
public:
    enum class Side { left, right };

    static void Describe(Type<UIPauseStripe>& type);

    bool isMovePress() const;
    /// Above 0 is right.
    float isMovePressDirection() const;
    bool isPressA() const;
    bool isPressB() const;

    void OnShowArrow(Side side, float size, Color color);
    void OnHideArrow(Side side) { OnShowArrow(side, 1, backupColor); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { state.Step(); }

    State StWaitForPause();
    State StIdleContinue();
    State StIdleExit();
    State StIdleReset();
    State StChangeToContinue() { return StChange(txtContinue, &UIPauseStripe::StIdleContinue); }
    State StChangeToExit() { return StChange(txtExit, &UIPauseStripe::StIdleExit); }
    State StChangeToReset() { return StChange(txtReset, &UIPauseStripe::StIdleReset); }
    State StChange(Ref<SceneObject> item, States::StateMethod idle);
    State StPressContinue();
    State StPressExit();
    State StGoExit();
    State StPressReset();

    void Move(Side side, States::StateMethod change);
    void ShowItem(Ref<SceneObject> item);
    void ShowArrows(bool left, bool right);
    bool EitherSet(bool (PropertyControl::*query)() const) const;

    /// How a flashed arrow looks, and for how many unscaled seconds.
    float sizeOnChange = 1.2f;
    Color colorOnChange{1, 0, 0, 1};
    float timeOnChange = 0.25f;

    Ref<SceneObject> txtContinue, txtExit, txtReset;
    Ref<UiImage> buttonLeft, buttonRight;
    Color backupColor;
    Ref<UIPauseLevel> parent;
    Ref<UIPauseChoose> chosse;
    Ref<PropertyControl> joy, key;
    Side msgDir = Side::right;
    States state{this, false};
};

}  // namespace Varnel::Game
