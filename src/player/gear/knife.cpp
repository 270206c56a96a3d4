/*
 * Lets an empty-handed player stab with the fire control. StStart reads the versus loadout once;
 * then the states cycle from waiting to stabbing to waiting for the release, so that holding fire
 * gives a single stab. During the stab, each frame inside the clip's hit window tries a hit around
 * the left or right point until one lands.
 */
#include "player/gear/knife.h"

#include "platform/render/outline.h"
#include "player/guy/guy.h"
#include "player/guy/guy_anim.h"
#include "player/services/versus.h"

namespace Varnel::Game {

VARNEL_REGISTER(Knife);

void Knife::AnimationHit::Describe(Type<AnimationHit>& type) {
    type.Setting("start", &AnimationHit::start).Setting("end", &AnimationHit::end);
}

void Knife::Describe(Type<Knife>& type) {
    type.Setting("powerHit", &Knife::powerHit)
        .Setting("energyHit", &Knife::energyHit)
        .Setting("hitRaidus", &Knife::hitRaidus)
        .Setting("animHit", &Knife::animHit)
        .Setting("layersHit", &Knife::layersHit)
        .Setting("hitSound", &Knife::hitSound)
        .Readable("isActive", &Knife::isActive)
        .Readable("state", &Knife::states);
}

void Knife::OnCreate() {
    hitPointLeft = Require("left");
    hitPointRight = Require("right");
}

void Knife::OnOutline(Outline& outline) const {
    for (const SceneObject* point : {hitPointLeft.Get(), hitPointRight.Get()}) {
        if (point) outline.Circle(point->Position(), hitRaidus, Colors::RED);
    }
}

State Knife::StStart() {
    // Without a loadout service `isActive` keeps its value, which starts as false.
    if (provider<IVersusLoadout>) isActive = provider<IVersusLoadout>->isKnife();
    co_yield true;
    states.SetState(&Knife::StIdle);
}

State Knife::StIdle() {
    while (!Wearer().isDie && !WantsToStab()) co_yield true;
    // Death leads to StStabEnd, which holds the knife back until the player is alive and fire is
    // released.
    states.SetState(Wearer().isDie ? &Knife::StStabEnd : &Knife::StStab);
}

State Knife::StStab() {
    PlaySound(hitSound);
    bool hasHit = false;
    // The stab ends as soon as Properties() is no longer nothing, even if the clip still runs.
    while (Wearer().Properties().IsNothing() && !Wearer().mgAnims()->HasFinished(GuyAnim::CLIP_KNIFE)) {
        if (!hasHit && IsInHitWindow()) hasHit = TryHit();
        co_yield true;
    }
    states.SetState(&Knife::StStabEnd);
}

State Knife::StStabEnd() {
    while (Wearer().isDie || Wearer().IsControlFire()) co_yield true;
    states.SetState(&Knife::StIdle);
}

bool Knife::WantsToStab() const {
    Guy& guy = Wearer();
    return isActive && !guy.HoldsGun() && guy.IsControlFire() && !guy.IsClimb();
}

bool Knife::IsInHitWindow() const {
    const GuyAnim& anim = *Wearer().mgAnims();
    const int cell = anim.CurrentClipIndex();
    // Both ends count: with start 2 and end 4, cells 2, 3 and 4 can hit. The clip name is tested
    // too, because another clip can be at the same index.
    return anim.CurrentClipName() == GuyAnim::CLIP_KNIFE && cell >= animHit.start && cell <= animHit.end;
}

bool Knife::TryHit() {
    Guy& guy = Wearer();
    const Ref<SceneObject> point = guy.FacesLeft() ? hitPointLeft : hitPointRight;
    if (!point) return false;

    SceneObject* stabber = &guy.Object();
    const Vec2 center = point->Position();
    const HitMessage stab{guy.Direction(), center, powerHit, stabber, energyHit, HitType::Deathtouch, stabber};
    bool hasHit = false;
    for (const Ref<Collider>& collider : Physics::OverlapCircleAll(center, hitRaidus, layersHit.mask)) {
        if (!collider || &collider->Object() == stabber) continue;
        stab.SendTo(collider->Object());
        // Whatever the layers let through counts as a hit, unit or not, and ends the tries of this
        // stab.
        hasHit = true;
    }
    return hasHit;
}

}  // namespace Varnel::Game
