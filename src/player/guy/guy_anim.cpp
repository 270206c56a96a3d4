/*
 * Turns each request for a kind of movement into a clip, and keeps the clip, `CurrentState` and
 * the event in step. The setters choose a clip name and hand it to `Show`, which plays it, records
 * the kind and then tells the listeners. The choice can depend on what the player holds, and for
 * idle and move also on the clip that was playing before.
 */
#include "player/guy/guy_anim.h"

#include "player/guy/guy.h"

namespace Varnel::Game {

VARNEL_REGISTER(GuyAnim);

void GuyAnim::OnCreate() {
    AnimSprite::OnCreate();
    guy = Require<Guy>();
}

void GuyAnim::OnCheck(Checker& checker) const {
    AnimSprite::OnCheck(checker);
    Expect(checker, {"idle", "idle_fall", "idle_gun", "idle_gun_fall", "move", "move_fall", "move_gun", "move_gun_fall",
                     "jump", "jump_gun", "fall", "fall_gun", "edge", CLIP_KNIFE, CLIP_GRENADE});
}

// The old clip is read before `Show` replaces it. After "fall_gun" with a gun in hand this picks
// "idle_gun_fall"; a second call then picks "idle_gun", as the playing clip is no longer a fall.
void GuyAnim::SetAnimIdle() {
    Show(States::idle, IsAfterFall() ? ByHold("idle_fall", "idle_gun_fall") : ByHold("idle", "idle_gun"));
}

void GuyAnim::SetAnimMove() {
    Show(States::move, IsAfterFall() ? ByHold("move_fall", "move_gun_fall") : ByHold("move", "move_gun"));
}

void GuyAnim::SetAnimJump() { Show(States::jump, ByHold("jump", "jump_gun")); }
void GuyAnim::SetAnimFall() { Show(States::fall, ByHold("fall", "fall_gun")); }
void GuyAnim::SetAnimClimbHold() { Show(States::climbHold, "edge"); }
void GuyAnim::SetAnimKnife() { Show(States::knife, CLIP_KNIFE); }
void GuyAnim::SetAnimGrenade() { Show(States::grenade, CLIP_GRENADE); }

// Both ways count, nothing to gun and gun to nothing. A change from gun to super gun keeps the
// clip.
void GuyAnim::ReportWhenProfChange(const PropertyGeneral& profile, const PropertyGeneral& old) {
    const auto isArming = [](const PropertyGeneral& from, const PropertyGeneral& to) {
        return from.hold == PlayerProperty::HOLD_NAME_NOTHING &&
               (to.hold == PlayerProperty::HOLD_NAME_GUN || to.hold == PlayerProperty::HOLD_NAME_SUPER_GUN);
    };
    if (isArming(old, profile) || isArming(profile, old)) ChangeAnimation();
}

// Other kinds, such as a jump, keep their clip until the next setter call.
void GuyAnim::ChangeAnimation() {
    if (CurrentState == States::move) SetAnimMove();
    if (CurrentState == States::idle) SetAnimIdle();
}

void GuyAnim::Lead(SheetAnimator& follower) const {
    follower.SetAnimationClipAndTime(CurrentClipName(), CurrentClipTime(), CurrentClipIndex());
}

std::string_view GuyAnim::ByHold(std::string_view emptyHanded, std::string_view withGun) const {
    return guy->Properties().IsNothing() ? emptyHanded : withGun;
}

bool GuyAnim::IsAfterFall() const { return CurrentClipName() == "fall" || CurrentClipName() == "fall_gun"; }

void GuyAnim::Show(States kind, std::string_view clipName) {
    SetAnimationClip(clipName);
    CurrentState = kind;
    ChangeAnimEvet.Raise(*guy);
}

}  // namespace Varnel::Game
