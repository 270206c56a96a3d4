/*
 * Runs the throwing of grenades as a state machine stepped once a frame. After StStart,
 * StLoadThrows waits while the wearer is dead, StWait waits for the throw control to be let go,
 * StIdle waits for a press, and StThrow follows the clip and returns to StWait. The last three
 * test for death through LeaveIfDead, which leads back to StLoadThrows. The count is changed
 * through SetCurrentThrowCount, so that the HUD stays in step.
 */
#include "player/gear/grenade.h"

#include "core/pool/pool_manager.h"
#include "player/guns/two_manager.h"
#include "player/guy/guy.h"
#include "player/guy/guy_anim.h"
#include "player/services/hud.h"
#include "player/services/versus.h"
#include "weapons/bullets/bullet_base.h"

namespace Varnel::Game {

namespace {
constexpr float SPIN_DEGREES_PER_SECOND = 1000;
}

VARNEL_REGISTER(Grenade);

void Grenade::Describe(Type<Grenade>& type) {
    type.Setting("bullet", &Grenade::bullet)
        .Setting("cageThrow", &Grenade::cageThrow)
        .Setting("throwSpeed", &Grenade::throwSpeed)
        .Setting("throwSpeedY", &Grenade::throwSpeedY)
        .Setting("throwCount", &Grenade::throwCount)
        .Readable("currentThrowCount", &Grenade::count)
        .Readable("state", &Grenade::state);
}

void Grenade::OnCheck(Checker& checker) const { PoolManager::Expect(checker, *this, bullet); }

void Grenade::OnCreate() {
    pointLeft = Require("left");
    pointRight = Require("right");
}

void Grenade::OnFirstFrame() {
    // A checkpoint may have handed over its grenades by now.
    SetCurrentThrowCount(count);
    state.SetState(&Grenade::StStart);
}

void Grenade::SetCurrentThrowCount(int value) {
    count = value;
    if (provider<IHud>) provider<IHud>->SetGrenadeCount(Wearer(), count);
}

// The number taken replaces the count and is not added to it: with 2 left, taking 3 gives 3.
void Grenade::OnTakeGrenades(int taken) {
    isActive = true;
    SetCurrentThrowCount(taken);
}

// A refill sets the count to throwCount and leaves isActive as it was. Otherwise isActive falls
// along with the count, and OnTakeGrenades raises it again.
void Grenade::ResetWhenGuyDie() {
    const bool isRefilled = provider<IVersusLoadout> && provider<IVersusLoadout>->isGrenade();
    if (!isRefilled) isActive = false;
    SetCurrentThrowCount(isRefilled ? throwCount : 0);
}

// Leaves the count alone, as StThrow lowers it before calling this.
void Grenade::ThrowGrenade() {
    Guy& guy = Wearer();
    const Ref<SceneObject> hand = guy.FacesLeft() ? pointLeft : pointRight;
    if (!hand) return;
    // Going through Vec2 puts the grenade at z 0, whatever the depth of the hand.
    const Ref<SceneObject> grenade = PoolManager::Instance()->Pull(bullet, Vec3(Vec2(hand->Position()), 0));
    if (!grenade) return;

    const float facing = guy.Direction().x;
    if (const auto body = grenade->Require<RigidBody>()) {
        body->SetVelocity({facing * throwSpeed, throwSpeedY});
        // The spin mirrors with the facing: -1000 degrees a second for a facing of 1, and 1000 for
        // -1.
        body->SetAngularVelocity(-facing * SPIN_DEGREES_PER_SECOND);
    }
    // Set at every throw, because a pooled grenade may last have been thrown by someone else.
    if (const auto projectile = grenade->Require<BulletBase>()) projectile->WhoShoot = &guy.Object();
}

State Grenade::StStart() {
    // Without a versus loadout the count stays as it is, including what a checkpoint handed over.
    if (provider<IVersusLoadout>) {
        isActive = provider<IVersusLoadout>->isGrenade();
        SetCurrentThrowCount(isActive ? throwCount : 0);
    }
    co_yield true;
    state.SetState(&Grenade::StLoadThrows);
}

State Grenade::StLoadThrows() {
    co_yield true;
    while (Wearer().isDie) co_yield true;
    state.SetState(&Grenade::StWait);
}

// Makes one press throw one grenade: if StThrow went straight to StIdle, a control still held down
// would start the next throw.
State Grenade::StWait() {
    while (!LeaveIfDead()) {
        if (!Wearer().IsControlThrow()) co_return state.SetState(&Grenade::StIdle);
        co_yield true;
    }
}

State Grenade::StIdle() {
    while (!LeaveIfDead()) {
        // The press that has just thrown a gun away throws no grenade after it.
        if (WantsToThrow())
            co_return state.SetState(Wearer().mgGuns()->isThrowNow ? &Grenade::StWait : &Grenade::StThrow);
        co_yield true;
    }
}

State Grenade::StThrow() {
    bool isThrown = false;
    while (!LeaveIfDead()) {
        if (Wearer().mgAnims()->HasFinished(GuyAnim::CLIP_GRENADE)) co_return state.SetState(&Grenade::StWait);
        // The clip can stay on its release frame for several steps, so isThrown limits each visit
        // to this state to one grenade.
        if (!isThrown && IsAtRelease()) {
            isThrown = true;
            SetCurrentThrowCount(count - 1);
            ThrowGrenade();
        }
        co_yield true;
    }
}

bool Grenade::WantsToThrow() const {
    Guy& guy = Wearer();
    return isThrowCount() && isActive && !guy.HoldsGun() && guy.IsControlThrow() && !guy.IsClimb();
}

bool Grenade::IsAtRelease() const {
    const GuyAnim& anim = *Wearer().mgAnims();
    // The name is tested as well, since other clips can pass through the same frame index.
    return anim.CurrentClipName() == GuyAnim::CLIP_GRENADE && anim.CurrentClipIndex() == cageThrow;
}

// Meant as a loop condition. On true the next state is already set, so the calling state has to
// end without setting another.
bool Grenade::LeaveIfDead() {
    if (!Wearer().isDie) return false;
    ResetWhenGuyDie();
    state.SetState(&Grenade::StLoadThrows);
    return true;
}

}  // namespace Varnel::Game
