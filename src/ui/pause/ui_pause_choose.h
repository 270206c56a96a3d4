#pragma once

#include "ui/pause/ui_pause_stripe.h"

namespace Varnel::Game {

/// The question that the strip on its parent asks before it leaves the level. "yes" lies left of "no", where it starts.
class UIPauseChoose : public Component {
public:
    VARNEL_MEMBER_ENUM(UsedResult, wait, yes, no);

    static void Describe(Type<UIPauseChoose>& type);

    /// The strip's request to show the question.
    bool isShow = false;
    UsedResult usedResult = UsedResult::wait;

private:
    using Side = UIPauseStripe::Side;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { state.Step(); }

    State StIdle();
    State StFirstShow();
    State StIdleNo();
    State StIdleYes();
    State StChangeToYes() { return StChange(Side::left, &UIPauseChoose::StIdleYes); }
    State StChangeToNo() { return StChange(Side::right, &UIPauseChoose::StIdleNo); }
    State StChange(Side side, States::StateMethod idle);
    State StOnExit();

    void ShowAnswer(Side side);

    /// How a flashed arrow looks, and for how many unscaled seconds.
    float sizeOnChange = 1.2f;
    Color colorOnChange{1, 0, 0, 1};
    float timeOnChange = 0.25f;

    Ref<SceneObject> txtYes, txtNo, questionFrame;
    Ref<UIPauseStripe> parent;
    States state{this, false};
};

}  // namespace Varnel::Game
