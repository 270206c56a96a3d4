/*
 * Plays the clip of its file's first state: Play starts the player, Update advances it and stops
 * it at the end, and disabling stops it too.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/checker.h"

namespace Varnel {

VARNEL_REGISTER(Animation);

void Animation::Describe(Type<Animation>& type) {
    type.Base<Animated>()
        .Setting("clip", &Animation::file)
        .Setting("playAutomatically", &Animation::playAutomatically)
        .Readable("isPlaying", &Animation::IsPlaying)
        .Operation("Play", &Animation::Play)
        .Operation("Stop", &Animation::Stop);
}

void Animation::Play() {
    if (isPlaying || !Played() || !Object().IsActive()) return;
    // Set before Start, whose writes may run code that calls Stop; that Stop then has the last
    // word.
    isPlaying = true;
    Player().Start(Played()->states.front().clip);
}

void Animation::Stop() {
    isPlaying = false;
    StopPlayer();
}

float Animation::Length() const { return Played() ? Played()->states.front().clip.length : 0; }

void Animation::OnCheck(Checker& checker) const {
    Animated::OnCheck(checker);
    if (Played() && !Played()->isPlainClip) checker.Fail(*this, fmt::format("'{}' is not a <clip>", Played()->name));
}

void Animation::OnEnable() {
    Animated::OnEnable();
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    Animated::OnDisable();
    Stop();
}

void Animation::Update() {
    if (!isPlaying) return;
    Player().Advance(DeltaTime());
    // A looping clip has wrapped back below its length by now, so it plays on until stopped.
    if (Player().IsAtEnd()) Stop();
}

}  // namespace Varnel
