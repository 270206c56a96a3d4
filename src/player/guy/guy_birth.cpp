/*
 * Runs the states that bring a player into play, and records and restores gear for checkpoints.
 * `StBorn` leads to idle in single play, and through a timed show when there is a container. After
 * a death, versus goes through `StMultiShowAgain` and `StBornMulti`, while co-op waits in
 * `StWaitForCloenResurrect` until `OnCoOpResurrect` leaves a point, then shows the player there.
 * Both paths use `ComeAlive`, which undoes what `TurnOffItems` did to the body. `data` makes the
 * kind of record that `OnResulection` reads back.
 */
#include "core/camera/camera_look_player.h"
#include "core/pool/pool_manager.h"
#include "core/world/respawn.h"
#include "player/gear/grenade.h"
#include "player/gear/jet_pack.h"
#include "player/gear/shoe.h"
#include "player/guns/two_manager.h"
#include "player/guy/guy.h"
#include "player/guy/guy_anim.h"
#include "player/services/hud.h"
#include "player/services/progress.h"

namespace Varnel::Game {

namespace {

constexpr std::string_view MARKER_RESURRECT = "CoOp Resurrect";
constexpr std::string_view SLOT_RESURRECT_POINT = "resurrect postion";
constexpr std::string_view APPEARANCE_KEY = "player_show";
/// The length of each phase of an appearance.
constexpr float APPEARANCE_SECONDS = 2;
/// How far a crate or a teleport's way out may lie from the place that a checkpoint recorded.
constexpr float SAME_PLACE_DISTANCE = 0.1f;

// Null is accepted, so callers can pass on the answer of `SpawnMarker` unchecked. The marker's
// parent is switched along with it.
void ShowMarker(SceneObject* marker, bool isShown) {
    if (!marker) return;
    marker->SetActive(isShown);
    marker->Parent()->SetActive(isShown);
}

Ref<SceneObject> BeginAppearance(Vec3 position) {
    const Ref<PoolManager> pool = PoolManager::Instance();
    return pool ? pool->Pull(APPEARANCE_KEY, position) : nullptr;
}

// Null is accepted because `BeginAppearance` gives none without a pool. Past that check the object
// came from the pool, which is therefore used without another test.
void EndAppearance(Ref<SceneObject> appearance) {
    if (!appearance) return;
    if (const auto show = appearance->Get<RespawnPlayerShow>()) show->OnShowExplo();
    PoolManager::Instance()->Push(appearance);
}

}  // namespace

State Guy::StBorn() {
    ComeAlive();
    // With a container the controls were already assigned by `SetMultiContainer`, and taking these
    // would replace them.
    if (!container) TakeSinglePlayerControls();
    state.SetState(container ? &Guy::StMultiWaitForShow : &Guy::StateIdle);
    if (provider<IHud>) provider<IHud>->GuySayHello(*this);
    co_yield true;
}

void Guy::ComeAlive() {
    isDie = false;
    anims->SetVisible(true);
    body->SetKinematic(false);
    SetEnabledAllCollisions(true);
    Face(direction);
}

/// Keeps the player standing, and answers true, until the game clock reaches `wakeTime`.
bool Guy::WaitsUntil(float wakeTime) {
    // The waiting loops call this once a frame, so a walk that was under way does not go on
    // through the wait.
    speedMove = 0;
    return Time::Now() < wakeTime;
}

// Versus and co-op

State Guy::StMultiWaitForShow() {
    anims->SetAnimIdle();
    const Ref<SceneObject> marker = SpawnMarker();
    ShowMarker(marker, true);
    JoinVersusHud();
    for (const float end = Time::Now() + APPEARANCE_SECONDS; WaitsUntil(end);) co_yield true;
    state.SetState(&Guy::StateIdle);
    ShowMarker(marker, false);
}

// Needs `container`; `StBorn` leads to the calling state only when there is one. Without a versus
// HUD there is no panel, and kills and deaths go uncounted.
void Guy::JoinVersusHud() {
    if (provider<IVersusHud>) versusPanel = provider<IVersusHud>->PanelOf(container->playerNumber);
    if (versusPanel) versusPanel->ShowFor(container->instanceID);
}

// The lookup starts from where the player stands, so after a death the move to the spawn point has
// to come first.
Ref<SceneObject> Guy::SpawnMarker() const {
    const auto marker = Respawn::instance()->GetVeiwPoint(Position(), container->playerNumber);
    return marker ? &marker->Object() : nullptr;
}

// Takes about 4 seconds: 2 of plain waiting, then 2 with the marker and the appearance in view.
State Guy::StMultiShowAgain() {
    for (const float end = Time::Now() + APPEARANCE_SECONDS; WaitsUntil(end);) co_yield true;
    const Ref<SceneObject> marker = SpawnMarker();
    ShowMarker(marker, true);
    const Ref<SceneObject> appearance = BeginAppearance(Position());
    for (const float end = Time::Now() + APPEARANCE_SECONDS; WaitsUntil(end);) co_yield true;
    ShowMarker(marker, false);
    EndAppearance(appearance);
    state.SetState(&Guy::StBornMulti);
}

State Guy::StBornMulti() {
    co_yield true;
    state.SetState(&Guy::StateIdle);
    ComeAlive();
    anims->SetAnimIdle();
    StartBlink();
    OnResurrection();
    SetVelocity({0, 0});
    // A hit can be stored during the reappearance, since `OnHit` does not refuse it in those
    // states. Left here, it would be settled by the next physics step against the newly born
    // player.
    hitMsg.reset();
}

State Guy::StWaitForCloenResurrect() {
    if (provider<IHud>) provider<IHud>->GuyDie(*this);
    // The camera drops the dead player here and gets the player back at the end of
    // `StCoOpShowAgain`.
    if (const auto camera = CameraLookPlayer::instance()) camera->OnRemovePlayer(*this);
    while (!state.GetMarkerBoolAndClean(MARKER_RESURRECT)) co_yield true;
    state.SetState(&Guy::StCoOpShowAgain);
}

// Moves nothing itself. The waiting state reads and clears the marker, and `StCoOpShowAgain` then
// takes the point out of the storage.
void Guy::OnCoOpResurrect(Vec3 point) {
    state.SetMarkerBool(MARKER_RESURRECT, true);
    state.SetStorage(SLOT_RESURRECT_POINT, point);
}

State Guy::StCoOpShowAgain() {
    const Vec3 point = state.GetStorageAndClean<Vec3>(SLOT_RESURRECT_POINT).value_or(Position());
    for (const float end = Time::Now() + APPEARANCE_SECONDS; WaitsUntil(end);) co_yield true;
    const Ref<SceneObject> appearance = BeginAppearance(point);
    for (const float end = Time::Now() + APPEARANCE_SECONDS; WaitsUntil(end);) co_yield true;
    EndAppearance(appearance);
    // The move comes before `ComeAlive`, so that collisions are switched on at the new place and
    // not where the player died.
    OnTeleportPosition(point);
    ComeAlive();
    if (const auto camera = CameraLookPlayer::instance()) camera->OnAddPlayer(*this);
    state.SetState(&Guy::StateIdle);
}

// Checkpoints

DataGuyProperty Guy::data() const {
    // Without an active jet pack the fuel is -1 and the crate position zero. `OnResulection` does
    // not use them then, because `isJet` is false.
    const bool hasJet = jet->IsActive();
    return {.gunA = guns->ActiveGunNameA(),
            .gunB = guns->ActiveGunNameB(),
            .gunBig = guns->ActiveGunNameBig(),
            .isJet = hasJet,
            .isHelmet = isStuffHelmet(),
            .isShoes = isStuffBoots(),
            .jetCount = hasJet ? jet->fuelCount() : -1,
            .jetBoxPos = hasJet && jet->GetJet() ? jet->GetJet()->CratePosition() : Vec2(0),
            .guyName = Object().Name(),
            .guyId = id};
}

void Guy::OnResulection(Vec3 position, const DataGuyProperty& record, int grenadeCount) {
    Object().SetActive(true);
    OnTeleportPosition(position);

    // An empty name leaves that gun slot as it is.
    if (!record.gunA.empty()) guns->SetActiveGunNameA(record.gunA);
    if (!record.gunB.empty()) guns->SetActiveGunNameB(record.gunB);
    if (!record.gunBig.empty()) guns->SetActiveGunNameBig(record.gunBig);
    if (record.isHelmet) OnTakeHelmet();
    if (record.isShoes) OnTakeShoes();
    if (record.isJet) RestoreJetPack(record);
    if (grenadeCount > 0) grenade->OnTakeGrenades(grenadeCount);

    // Has to follow the move, because it compares the player's position with the teleports.
    FaceAwayFromTeleport();
    if (provider<IHud> && provider<IRunProgress>) {
        provider<IHud>->SetCachCount(this, provider<IRunProgress>->coinsCollect());
    }
}

// Replays the pickup: the crate at the recorded place is triggered with the player's collider and
// the recorded fuel. For a record of (4, 2), a crate at (4.05, 2) matches and one at (4.2, 2) does
// not. With no match the player gets no jet pack here.
void Guy::RestoreJetPack(const DataGuyProperty& record) {
    for (const Ref<IJetPackCrate>& crate : Scene::FindAll<IJetPackCrate>()) {
        if (Distance(crate->CratePosition(), record.jetBoxPos) < SAME_PLACE_DISTANCE) {
            return crate->OnTrigger(*Get<Collider>(), record.jetCount);
        }
    }
}

// The first teleport whose way out lies where the player stands decides the side. Elsewhere the
// facing stays.
void Guy::FaceAwayFromTeleport() {
    for (const Ref<ITeleport>& teleport : Scene::FindAll<ITeleport>()) {
        if (Distance(teleport->GuyTeleportPosition(), Vec2(Position())) < SAME_PLACE_DISTANCE) {
            return Face(teleport->GuyDirectAfter());
        }
    }
}

}  // namespace Varnel::Game
