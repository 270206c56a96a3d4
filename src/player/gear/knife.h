#pragma once

#include "core/common/layers.h"
#include "core/state/states.h"
#include "player/gear/guy_gear.h"

namespace Varnel::Game {

/// The stab of an empty-handed player, at its child "left" or "right". Only a versus loadout switches it on.
class Knife : public GuyGear {
public:
    /// The first and last frame index of the attack clip at which a stab can land.
    struct AnimationHit {
        static void Describe(Type<AnimationHit>& type);

        int start = 0;
        int end = 0;
    };

    static void Describe(Type<Knife>& type);

    bool isAttack() const { return states == &Knife::StStab; }
    /// Hits whatever is in reach, and answers whether there was anything.
    bool TryHit();

    void OnOutline(Outline& outline) const override;

    bool isActive = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override { states.SetState(&Knife::StStart); }
    void OnFrame() override { states.Step(); }

    State StStart();
    State StIdle();
    State StStab();
    State StStabEnd();

    bool WantsToStab() const;
    bool IsInHitWindow() const;

    int powerHit = 1;
    float energyHit = 2;
    float hitRaidus = 0.25f;
    AnimationHit animHit;
    LayerList layersHit;
    Sound hitSound;

    Ref<SceneObject> hitPointLeft;
    Ref<SceneObject> hitPointRight;
    States states{this};
};

}  // namespace Varnel::Game
