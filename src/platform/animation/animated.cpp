/*
 * Ties a component that plays an animation file to the shared AnimationSystem: enabling adds it to
 * the system's update list and disabling takes it out. The setting's text is resolved to a
 * controller that the system owns, and the ClipPlayer that applies it is built at first use.
 */
#include "platform/animation/animated.h"

#include "platform/animation/animation_system.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/checker.h"

namespace Varnel {

void Parse(std::string_view text, AnimationFile& file) {
    file.controller = text.empty() ? nullptr : &AnimationSystem::Current().Load(text);
}

std::string ToText(const AnimationFile& file) { return file.controller ? file.controller->name : std::string(); }

void ListNeeds(const AnimationFile& file, const SceneObject& origin, Needs& needs) {
    if (!file.controller) return;
    for (const Controller::State& state : file.controller->states) {
        for (const ClipEvent& event : state.clip.events) event.ListNeeds(origin, needs);
    }
}

void Animated::Describe(Type<Animated>& type) {
    type.Setting("speed", &Animated::speed).Setting("unscaledTime", &Animated::unscaledTime);
}

Animated::Animated() = default;
Animated::~Animated() = default;

void Animated::OnCheck(Checker& checker) const {
    if (!Played()) return checker.Fail(*this, "names no file to play");
    ClipPlayer::Check(*this, *Played(), checker);
}

void Animated::OnEnable() { AnimationSystem::Current().Add(*this); }

void Animated::OnDisable() { AnimationSystem::Current().Remove(*this); }

const Controller* Animated::Played() const {
    // A null answer is not kept, so a file that is set later is still found.
    if (!played) played = file.controller;
    return played;
}

ClipPlayer& Animated::Player() {
    if (!player) player = std::make_unique<ClipPlayer>(*this, *Played());
    return *player;
}

void Animated::StopPlayer() {
    if (player) player->Stop();
}

float Animated::DeltaTime() const {
    // A negative speed counts as 0, so clip time cannot run backwards; speed 2 turns a frame of
    // 0.02 s into 0.04 s.
    return std::max(speed, 0.0f) * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

}  // namespace Varnel
