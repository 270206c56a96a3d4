#pragma once

#include "core/state/states.h"
#include "player/gear/guy_gear.h"

namespace Varnel::Game {

/// The co-op cloner. Once loaded, it revives a dead partner where its wearer stands still and holds down.
class Resurrector : public GearWithViews {
public:
    static void Describe(Type<Resurrector>& type);

    /// Loaded or in use.
    bool isActive() const { return state.isCurrentStateActive() && state != &Resurrector::StIdle; }
    bool isLoaded() const { return state == &Resurrector::StLoaded; }
    void OnTakeResurrect();

    void OnCheck(Checker& checker) const override;

private:
    void OnFirstFrame() override { state.SetState(&Resurrector::StIdle); }
    void OnFrame() override { state.Step(); }

    State StIdle();
    State StLoaded();
    State StUsed();

    bool IsBeingUsed() const;
    void ShowInUse(bool isInUse);
    Routine Clone(Vec3 position);

    /// Seconds for which down must be held.
    float timeUsed = 2;
    /// Seconds from the cloning unit's appearance to the revival.
    float timeShowClonerUnit = 1;
    /// Pooled; it returns by itself.
    Template clonerUnit;
    States state{this};
};

}  // namespace Varnel::Game
