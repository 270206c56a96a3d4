/*
 * Takes hits, carries out the death and chooses the way back. An accepted hit waits in `hitMsg`
 * for the physics step. `StateDestroy` strips the gear, shows the effect, waits for the jet pack
 * and the fade, and then picks a rebirth; on the way, the sender of the hit is credited through
 * `OnBulletHItSomething`. Blinking runs as a routine of its own and shares `isBlinking` with
 * `OnHit`, which refuses hits meanwhile.
 */
#include "core/loading/fx_loader_view.h"
#include "core/loading/names.h"
#include "core/world/respawn.h"
#include "input/bindings/multi_player_control.h"
#include "platform/animation/animator.h"
#include "player/gear/helmets_manager.h"
#include "player/gear/jet_pack.h"
#include "player/gear/shoe.h"
#include "player/guns/two_manager.h"
#include "player/guy/guy.h"
#include "player/guy/guy_anim.h"
#include "player/services/progress.h"

namespace Varnel::Game {

namespace {
constexpr int BLINK_PHASES = 16;
constexpr float BLINK_PHASE_SECONDS = 0.05f;
constexpr float WINNER_DELAY_SECONDS = 0.5f;
}  // namespace

// Hits

void Guy::OnHit(const OptionalHit& hit) {
    // The first hit stands until it is settled; later ones are dropped.
    if (hitMsg) return;
    if (state == &Guy::StFallToTele || state == &Guy::StOnTele || state == &Guy::StOnExit ||
        state == &Guy::StateDestroy) {
        isDie = false;
    } else if (!isBlinking) {
        hitMsg = hit;
    }
}

// Replaces a waiting hit, so the death effect is that of the kill.
void Guy::OnInstancKill(const OptionalHit& hit) {
    isDie = true;
    hitMsg = hit;
}

void Guy::OnBoxHitMe() {
    if (!isStuffHelmet() && !isBlinking) OnInstancKill(HitMessage{.Speed = Direction(), .Hit = HitType::Deathtouch});
}

bool Guy::IsHitAction() {
    if (!isStuffHelmet()) return false;
    helmet->OnHit();
    StartBlink();
    return true;
}

// The old routine is stopped first, or it would end the new blink early by clearing `isBlinking`.
void Guy::StartBlink() {
    blink.Stop();
    blink = Start(Blink());
}

// Lasts 16 * 0.05 = 0.8 seconds. Even phases hide the player and odd ones show, so the last phase,
// 15, leaves the player visible.
Routine Guy::Blink() {
    isBlinking = true;
    for (int phase = 0; phase < BLINK_PHASES; ++phase) {
        anims->SetVisible(phase % 2 == 1);
        co_await Wait(BLINK_PHASE_SECONDS);
    }
    isBlinking = false;
}

void Guy::EndBlink() {
    blink.Stop();
    isBlinking = false;
}

// Death

State Guy::StateDestroy() {
    if (fadeDie) fadeDie->SetBool(DEATH_FADE_PARAMETER, true);
    if (versusPanel) versusPanel->CountDeath();
    LetGoOfLedge();
    TurnOffItems();
    // Reads the hit for the killer and the effect, so it has to come before the reset.
    ShowDieRagdoll(hitMsg);
    hitMsg.reset();
    jet->wantThrowJet = true;
    co_yield true;

    while (jet->IsActive()) co_yield true;
    // Without a fade this ends at once. With one, the level is not reloaded until the screen is
    // dark.
    while (fadeDie && !fadeDie->IsInState(LEVEL_FADE_DARK)) {
        speedMove = 0;
        co_yield true;
    }

    const Next rebirth = RebirthState();
    state.SetState(rebirth);
    if (provider<IAdverts>) provider<IAdverts>->ShowInterstitial();
    if (fadeDie) fadeDie->SetBool(DEATH_FADE_PARAMETER, false);
    // Single play starts over by loading the current level again.
    if (rebirth == &Guy::StBorn) FxLoaderView::LoadScene(FxLoaderView::currentLevelName());
    if (rebirth != &Guy::StMultiShowAgain) co_return;

    // Versus retries once a frame until a spawn point is free.
    do {
        co_yield true;
    } while (!MoveToSpawnPoint());
}

Guy::Next Guy::RebirthState() const {
    if (!container) return &Guy::StBorn;
    return Respawn::IsCoOpLevel() ? &Guy::StWaitForCloenResurrect : &Guy::StMultiShowAgain;
}

bool Guy::MoveToSpawnPoint() {
    const std::optional<RespawnPoint> point = Respawn::instance()->RandomPoint(&Object());
    if (!point) return false;
    OnTeleportPosition(point->position);
    SetDirection({point->direction, 0});
    return true;
}

void Guy::TurnOffItems() {
    shoes->SetActive(false);
    // Stopped before the player is hidden, because a running blink would show the body again in
    // its next odd phase.
    EndBlink();
    anims->SetVisible(false);
    guns->OnThrowAll();
    helmet->OnHit();
    body->SetKinematic(true);
    body->SetVelocity({0, 0});
    SetEnabledAllCollisions(false);
}

void Guy::ShowDieRagdoll(const OptionalHit& hit) {
    if (!hit) return;
    SendToGuyThatHitme(*hit);
    const Template effect = DeathEffectOf(hit->Hit);
    if (!effect) return;
    // Standard and Transform effects keep the right-hand turn. The others follow the hit: an
    // Explosion with a `Speed.x` of -3 or 0 turns left, one with 3 does not.
    const bool isTurned = hit->Hit != HitType::Standard && hit->Hit != HitType::Transform && hit->Speed.x <= 0;
    ShowDieInstant(
        {effect, Position(), isTurned ? HIT_DIRECTION_OYLEFT : HIT_DIRECTION_OYRIGHT, DIE_PREF_LIVE_TIME, hit});
}

Template Guy::DeathEffectOf(HitType type) const {
    switch (type) {
        case HitType::Standard: return diePrefStandart;
        case HitType::Explosion: return diePrefExplo;
        case HitType::Fire: return diePrefFire;
        case HitType::Deathtouch: return diePrefTuch;
        case HitType::Crush: return diePrefCrush;
        case HitType::Transform: return diePrefTransform;
        case HitType::Cut: return diePrefCut;
    }
    // Reached for a value outside the cases; the empty template makes `ShowDieRagdoll` show
    // nothing.
    return {};
}

// Kills in versus

void Guy::SendToGuyThatHitme(const HitMessage& hit) {
    const Ref<Guy> killer = hit.ParentSender ? hit.ParentSender->Get<Guy>() : nullptr;
    // Players who kill themselves get no credit.
    if (killer && killer != this) killer->OnBulletHItSomething(*this);
}

void Guy::OnBulletHItSomething(Guy&) {
    if (!versusPanel) return;
    versusPanel->CountKill();
    Start(ShowWinnerIfWon());
}

// Started only when there is a panel, so `versusPanel` is used unchecked. The kill limit is tested
// after the delay, and kills added meanwhile count too.
Routine Guy::ShowWinnerIfWon() {
    co_await Wait(WINNER_DELAY_SECONDS);
    if (!versusPanel->isKillsMax()) co_return;
    provider<IVersusHud>->OnShowWinner();
    MultiPlayerControl::isLock = true;
}

}  // namespace Varnel::Game
