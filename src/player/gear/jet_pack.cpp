/*
 * Runs a fuelled pack as a chain of states, stepped once a frame. Fuel wakes it from idle; on the
 * ground it waits in StateActive, in the air StateJet turns a fresh press of jump into a burst,
 * and climbing or teleporting suspends it. Spent fuel or `wantThrowJet` leads to StateThrow, which
 * launches a prop, lets go of the crate and returns to idle. The smoke and the thrown prop come
 * from the crate through Supply(), so the crate must be held until they have been pulled.
 */
#include "player/gear/jet_pack.h"

#include "core/movers/fx_follow.h"
#include "core/pool/pool_manager.h"
#include "core/sheets/anim_move_sprite.h"
#include "player/guy/guy.h"
#include "player/guy/guy_anim.h"
#include "player/services/hud.h"

namespace Varnel::Game {

namespace {
constexpr float SMOKE_SECONDS = 2;
/// The press that leaves a ledge must not fire a burst as well.
constexpr float REST_AFTER_LEDGE_SECONDS = 0.2f;
constexpr float SPIN_DEGREES_PER_SECOND = 500;
}  // namespace

VARNEL_REGISTER(JetPack);

void JetPack::Describe(Type<JetPack>& type) {
    type.Setting("catchSound", &JetPack::catchSound)
        .Readable("fuelCount", &JetPack::fuel)
        .Readable("IsActive", &JetPack::IsActive)
        .Readable("state", &JetPack::state);
}

void JetPack::OnCreate() {
    sprite = Require<SpriteRenderer>("i_jetpack");
    smokePosition = Require("point_smoke");
    spriteAnim = Get<AnimMoveSprite>();
    state.SetState(&JetPack::StateIdle);
}

void JetPack::OnFrame() {
    state.Step();
    Vec3 onTheBack = Object().LocalPosition();
    // The absolute value keeps the flip stable from frame to frame: an offset of 0.3 becomes -0.3
    // when the wearer's direction has x = 1, and 0.3 again when it has x = -1. Launch relies on
    // this sign.
    onTheBack.x = -Wearer().Direction().x * std::abs(onTheBack.x);
    Object().SetLocalPosition(onTheBack);
}

void JetPack::SetJet(Ref<IJetPackCrate> crate) {
    // `isNoRespawn` still belongs to the old crate here, so this must run before both are
    // overwritten below.
    if (jetPackBox && !isNoRespawn) jetPackBox->OnCloseAgain();
    jetPackBox = crate;
    const IJetPackCrate::Supply supply = Supply();
    isNoRespawn = supply.isNoRespawn;
    if (crate) wantThrowJet = false;
    SetFuelCount(supply.fuelCount);
}

void JetPack::SetFuelCount(int count) {
    fuel = count;
    if (provider<IHud>) provider<IHud>->SetFuelCount(Wearer(), fuel);
}

void JetPack::SetAnim(Guy& guy) {
    if (spriteAnim) guy.mgAnims()->Lead(*spriteAnim);
}

State JetPack::StateIdle() {
    if (sprite) sprite->SetEnabled(false);
    while (!IsGetJet()) co_yield true;
    PlaySound(catchSound);
    state.SetState(&JetPack::StateActive);
}

State JetPack::StateActive() {
    if (sprite) sprite->SetEnabled(true);
    States::StateMethod next;
    while (!(next = NextFromActive())) co_yield true;
    state.SetState(next);
}

// The order matters: a throw request beats everything else, and a teleport comes before the fuel
// test, so an empty pack is not thrown until the teleport ends.
States::StateMethod JetPack::NextFromActive() {
    Guy& guy = Wearer();
    if (wantThrowJet) return &JetPack::StateThrow;
    if (guy.IsTeleporting()) return &JetPack::StTeleport;
    if (!IsGetJet()) return &JetPack::StateThrow;
    if (guy.IsClimb()) return &JetPack::StGuyWasClimb;
    if (!guy.IsGrounded()) return &JetPack::StateJet;
    return nullptr;
}

State JetPack::StGuyWasClimb() {
    co_yield true;
    while (!wantThrowJet && Wearer().IsClimb()) co_yield true;
    const float readyTime = Time::Now() + REST_AFTER_LEDGE_SECONDS;
    while (!wantThrowJet && Time::Now() < readyTime) co_yield true;
    // Goes back through StateActive rather than straight to StateJet, as the player may have
    // landed meanwhile.
    state.SetState(wantThrowJet ? &JetPack::StateThrow : &JetPack::StateActive);
}

State JetPack::StTeleport() {
    co_yield true;
    while (!wantThrowJet && Wearer().IsTeleporting()) co_yield true;
    state.SetState(wantThrowJet ? &JetPack::StateThrow : &JetPack::StateActive);
}

State JetPack::StateJet() {
    co_yield true;
    // The press that took the player up fires no burst; a death ends the wait for its release.
    while (!wantThrowJet && Wearer().IsControlJump()) co_yield true;
    while (true) {
        // The exits are tested before the press, so a press on the frame of landing burns no fuel.
        if (const States::StateMethod next = NextFromFlight()) co_return state.SetState(next);
        if (Wearer().IsControlJump()) break;
        co_yield true;
    }
    Burst();
    // With 3 units, 2 remain after the burst, and StateJet will wait for the release of jump
    // again; with 1 unit, none remains and the pack is thrown.
    state.SetState(IsGetJet() ? &JetPack::StateActive : &JetPack::StateThrow);
}

States::StateMethod JetPack::NextFromFlight() {
    Guy& guy = Wearer();
    if (guy.IsTeleporting()) return &JetPack::StTeleport;
    if (guy.IsGrounded()) return &JetPack::StateActive;
    if (wantThrowJet) return &JetPack::StateThrow;
    if (guy.IsClimb()) return &JetPack::StGuyWasClimb;
    return nullptr;
}

State JetPack::StateThrow() {
    // Pulled before SetJet(nullptr), which drops the crate that supplies the prop.
    const Ref<SceneObject> prop = PoolManager::Instance()->Pull(Supply().throwJet, Position());
    co_yield true;
    if (prop) Launch(*prop);
    SetJet(nullptr);
    co_yield true;
    state.SetState(&JetPack::StateIdle);
}

void JetPack::Burst() {
    SetFuelCount(fuel - 1);
    isJet = true;
    ShowSmoke();
}

void JetPack::ShowSmoke() {
    if (!smokePosition) return;
    const Ref<SceneObject> smoke = PoolManager::Instance()->PullWithTimeExist(Supply().smoke, smokePosition->Position(),
                                                                              NO_ROTATION, SMOKE_SECONDS);
    if (const auto follower = smoke ? smoke->Get<FxFollow>() : nullptr) {
        follower->someObject = &Object();
        follower->offsetPosition = smokePosition->LocalPosition();
    }
}

void JetPack::Launch(SceneObject& prop) const {
    prop.SetPosition2D(Position());
    const Ref<RigidBody> body = prop.Require<RigidBody>();
    if (!body) return;
    const float backward = Object().LocalPosition().x;
    // `backward` is the signed offset that OnFrame set: at -0.3 the prop flies with (-0.3, 1)
    // times jetThrow and spins at +500.
    body->SetVelocity(Vec2(backward, 1) * Wearer().Profile().jump.jetThrow);
    body->SetAngularVelocity(-Sign(backward) * SPIN_DEGREES_PER_SECOND);
}

IJetPackCrate::Supply JetPack::Supply() const {
    return jetPackBox ? jetPackBox->JetPackSupply() : IJetPackCrate::Supply{};
}

}  // namespace Varnel::Game
