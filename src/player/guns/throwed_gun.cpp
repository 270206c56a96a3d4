/*
 * Runs a pickup through a small state machine that OnFrame steps and OnEnable restarts, so an
 * object reused from the pool begins anew. It first lies untouchable for a while, then looks for a
 * player in each frame, and ends up taken or, in versus, vanished. A pickup with a FirstAddGun is
 * switched off at its end instead of going back to the pool.
 */
#include "player/guns/throwed_gun.h"

#include "core/common/layers.h"
#include "core/common/tags.h"
#include "core/pool/pool_manager.h"
#include "core/world/respawn.h"
#include "platform/render/outline.h"
#include "platform/scene/checker.h"
#include "player/guns/two_manager.h"
#include "player/guy/guy.h"
#include "player/services/progress.h"
#include "weapons/bullets/explo_bullet_hide.h"

namespace Varnel::Game {

namespace {

bool IsVersusMatch() { return provider<IMultiPlayerGame> && Respawn::instance() && !Respawn::instance()->isCoOp; }

}  // namespace

VARNEL_REGISTER(ThrowedGun);
VARNEL_REGISTER(FirstAddGun);

void ThrowedGun::Describe(Type<ThrowedGun>& type) {
    type.Setting("throwedGun", &ThrowedGun::throwedGun)
        .Setting("colliSize", &ThrowedGun::colliSize)
        .Setting("collectWeaponTime", &ThrowedGun::collectWeaponTime)
        .Setting("disappearTime", &ThrowedGun::disappearTime)
        .Setting("disappearObject", &ThrowedGun::disappearObject)
        .Readable("state", &ThrowedGun::states);
}

void ThrowedGun::OnCheck(Checker& checker) const {
    PoolManager::Expect(checker, *this, disappearObject);
    // ThrowGun pulls a pickup by the gun's tag, while the player who takes it gets throwedGun. If
    // the two differed, a thrown gun would come back as another one.
    if (GunTable::GunFromTagName(Object().Tag()) != throwedGun) checker.Fail(*this, "its tag is not that of its gun");
}

void ThrowedGun::OnOutline(Outline& outline) const { outline.Circle(Position(), colliSize, Colors::GREEN); }

bool ThrowedGun::isGuyTake() {
    const Ref<Collider> toucher = Physics::OverlapCircle(Position(), colliSize, LayersManager::LAYER_MASK_PLAYER);
    if (!toucher || toucher->Object().Tag() != Tags::TAG_PLAYER) return false;
    const Ref<Guy> guy = toucher->Object().Get<Guy>();
    if (!guy) return false;

    // The gun is handed over first, since OnTake switches this object off.
    guy->mgGuns()->TakeNewGun(*this);
    if (const auto find = Get<FirstAddGun>()) find->OnTake(*this);
    return true;
}

State ThrowedGun::StIdle() {
    // The delay keeps a player from collecting a gun again in the moment of throwing it.
    const float readyTime = Time::Now() + collectWeaponTime;
    while (Time::Now() <= readyTime) co_yield true;
    states.SetState(&ThrowedGun::StWaitForGuy);
}

State ThrowedGun::StWaitForGuy() {
    // Counted from the end of the idle time: with 0.9 and 10 seconds, a gun enabled at 20 can be
    // taken from about 20.9 and vanishes at about 30.9.
    const float vanishTime = Time::Now() + disappearTime;
    float reminderTime = Time::Now() + CRATE_REMINDER_INTERVAL;
    bool isTaken = false;
    // The touch is tested before the time, so a player who arrives in the last frame still gets
    // the gun. Outside versus the loop ends only with a touch.
    while (!(isTaken = isGuyTake()) && !(IsVersusMatch() && Time::Now() > vanishTime)) {
        if (boxGun && Time::Now() > reminderTime) {
            reminderTime = Time::Now() + CRATE_REMINDER_INTERVAL;
            boxGun->OnStillBeOpen();
        }
        co_yield true;
    }
    states.SetState(isTaken ? &ThrowedGun::StTake : &ThrowedGun::StDisappear);
    // GunTaken has copied the link to the gun in hand by now. Cleared here, it cannot reach the
    // next use of this object.
    boxGun = nullptr;
}

// An end state that does nothing more; OnEnable leads out of it.
State ThrowedGun::StTake() {
    while (true) co_yield true;
}

State ThrowedGun::StDisappear() {
    ShowVanishing();
    if (const auto find = Get<FirstAddGun>()) {
        find->OnTake(*this);
    } else {
        PoolManager::Instance()->Push(&Object());
    }
    while (true) co_yield true;
}

void ThrowedGun::ShowVanishing() const {
    PoolManager& pool = *PoolManager::Instance();
    const Ref<SceneObject> effect = pool.Pull(disappearObject, Position(), Object().Rotation());
    // An effect that has an ExploBulletHide gets no timed return here. Others go back to the pool
    // after 3 seconds.
    if (effect && !effect->Get<ExploBulletHide>()) pool.PushAfter(effect, TIME_WAIT_FOR_DESTROY);
}

void FirstAddGun::OnFirstFrame() {
    const Ref<ThrowedGun> gun = Require<ThrowedGun>();
    // Asked once, in the first frame, so a gun that is gained later does not hide the pickup
    // through this check.
    if (gun && provider<IOwnedGuns> && provider<IOwnedGuns>->IsCheckGun(ToText(gun->throwedGun))) {
        Object().SetActive(false);
    }
}

void FirstAddGun::OnTake(const ThrowedGun& gun) {
    if (provider<IRunProgress>) provider<IRunProgress>->OnCollectGun(ToText(gun.throwedGun));
    Object().SetActive(false);
}

}  // namespace Varnel::Game
