#pragma once

#include "core/state/states.h"
#include "player/gear/guy_gear.h"

namespace Varnel::Game {

/// The self-destruct: it blows up a player who stands idle and keeps holding down. It fires once.
class NiceSuicide : public GearWithViews {
public:
    static void Describe(Type<NiceSuicide>& type);

private:
    void OnFirstFrame() override { state.SetState(&NiceSuicide::StIdle); }
    void OnFrame() override { state.Step(); }

    State StIdle();
    State StWaitForLoaded();
    State StLoaded();
    State StUsed();

    bool IsHeld() const;
    /// Runs the timer down while the control is held, and goes to `next` when it has run out, or back to idle.
    bool KeepCounting(float& timer, States::StateMethod next);

    /// Seconds of holding until it is armed, and from then until it fires.
    float waitForLoaded = 0.35f;
    float timeUsed = 2;
    Template unitToShow;
    States state{this};
};

}  // namespace Varnel::Game
