/*
 * Runs a trap as two coroutine states that hand over to each other. StIdle waits until a player is
 * in the detection area and StAction until none is, and the harmful child is switched at the start
 * of each state. The clip is changed on the way out of a state.
 */
#include "enemies/traps/enemy_watcher.h"

#include "core/sheets/anim_sprite.h"

namespace Varnel::Game {

void EnemyWatcher::Describe(Type<EnemyWatcher>& type) {
    type.Base<EnemyTargets>().Readable("state", &EnemyWatcher::states);
}

void EnemyWatcher::OnCheck(Checker& checker) const {
    EnemyTargets::OnCheck(checker);
    // Clips are checked only if the child has a sheet; PlayClip does nothing without one.
    if (const auto sheet = Find<AnimSprite>(OBJ_NAME_ANIM)) sheet->Expect(checker, {ANIM_CLIP_IDLE, ANIM_CLIP_ATTACK});
}

void EnemyWatcher::OnFirstFrame() {
    EnemyTargets::OnFirstFrame();
    anim = Find<AnimSprite>(OBJ_NAME_ANIM);
    hUnit = Find(OBJ_NAME_HIT);
    states.Restart(&EnemyWatcher::StIdle);
}

void EnemyWatcher::OnPulled() {
    EnemyTargets::OnPulled();
    SetHarmful(false);
    // StIdle does not set this clip itself, so a trap pulled in mid-attack would otherwise go on
    // showing the attack.
    PlayClip(ANIM_CLIP_IDLE);
    states.Restart(&EnemyWatcher::StIdle);
}

void EnemyWatcher::PlayClip(std::string_view clip) {
    if (anim) anim->SetAnimationClip(clip);
}

void EnemyWatcher::SetHarmful(bool isHarmful) {
    if (hUnit) hUnit->SetActive(isHarmful);
}

State EnemyWatcher::StIdle() {
    SetHarmful(false);
    while (!isGuyOnDetectionArea()) co_yield true;
    PlayClip(ANIM_CLIP_ATTACK);
    states.SetState(&EnemyWatcher::StAction);
}

State EnemyWatcher::StAction() {
    SetHarmful(true);
    while (isGuyOnDetectionArea()) co_yield true;
    PlayClip(ANIM_CLIP_IDLE);
    states.SetState(&EnemyWatcher::StIdle);
}

VARNEL_REGISTER(EnemyWatcher);

}  // namespace Varnel::Game
