/*
 * Binds a controller's properties to an object tree and plays one clip at a time on them. Start
 * takes the fade offsets and writes the first pose; Advance moves the time, writes the pose and
 * then raises the events that have come due. Writes and events can call back into Start or Stop,
 * so the loops compare `run` with the value they began with and give up when it has changed.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>

#include "platform/scene/checker.h"

namespace Varnel {
namespace {

/// Visits the tracks of all states. A property's first fault goes to `onFault`, and its other tracks are skipped.
template <class Visit, class OnFault>
void VisitTracks(const Controller& controller, Visit visit, OnFault onFault) {
    std::vector<bool> isFaulty(controller.properties.size());
    for (const Controller::State& state : controller.states) {
        for (const Track& track : state.clip.tracks) {
            if (isFaulty[track.property]) continue;
            try {
                track.place.Blame([&] { visit(track, controller.properties[track.property]); });
            } catch (const DataError& error) {
                isFaulty[track.property] = true;
                onFault(track, error);
            }
        }
    }
}

}  // namespace

ClipPlayer::ClipPlayer(const Component& animated, const Controller& played)
    : owner(animated), bindings(played.properties.size()) {
    const auto bind = [this](const Track& track, const AnimatedProperty& property) {
        auto& binding = bindings[track.property];
        // Tracks of several states share a property's binding, so it is made once but tested
        // against each of them.
        if (!binding) binding.emplace(owner.Object(), property);
        binding->RequireFit(track);
    };
    VisitTracks(played, bind, [this](const Track& track, const DataError& error) {
        // A fault in one track takes the property out of the clips of all states, as WriteTrack
        // skips a track without a binding.
        bindings[track.property].reset();
        ReportError(owner, error);
    });
}

void ClipPlayer::Check(const Component& animated, const Controller& played, Checker& checker) {
    const auto check = [&animated](const Track& track, const AnimatedProperty& property) {
        const PropertyBinding binding(animated.Object(), property);
        binding.RequireFit(track);
        binding.RequireValidTexts(track, property);
    };
    VisitTracks(played, check, [&](const Track&, const DataError& error) { checker.Fail(animated, error.what()); });
    for (const Controller::State& state : played.states) {
        for (const ClipEvent& event : state.clip.events) event.Check(animated, checker);
    }
}

void ClipPlayer::Start(const Clip& started, float fadeSeconds) {
    ++run;
    clip = &started;
    time = 0;
    nextEvent = 0;
    fadeTime = fadeLeft = fadeSeconds;
    trackStates.assign(started.tracks.size(), {});
    // The offsets must be measured before WritePose replaces the current values.
    for (size_t i = 0; fadeSeconds > 0 && i < trackStates.size(); ++i) {
        const Track& track = started.tracks[i];
        if (const auto& binding = bindings[track.property]; binding && binding->Interpolates()) {
            trackStates[i].fadeOffset = binding->Difference(binding->Sample(track, 0), binding->Read());
        }
    }
    WritePose();
}

void ClipPlayer::Stop() {
    ++run;
    clip = nullptr;
}

void ClipPlayer::Advance(float seconds, bool mayWrap) {
    if (!clip) return;
    const bool wraps = clip->loops && mayWrap;
    // Worked out before the time changes, so the step that reaches the end still writes. A clip
    // halted there with no fade left writes nothing more, and other code can then change its
    // properties.
    const bool isMoving = seconds > 0 && (wraps || !IsAtEnd() || fadeLeft > 0);
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
    time += seconds;
    if (time + Clip::TIME_TOLERANCE >= clip->length) {
        // At length 1, a step from 0.9 to 1.2 raises the events up to 1, rewinds to the first
        // event and goes on at 0.2.
        if (wraps && !RaiseEventsUntil(clip->length)) return;
        if (wraps) nextEvent = 0;
        // The max lifts a time just short of the length, such as 0.99995 of 1, so that it wraps to
        // 0.
        time = wraps ? std::fmod(std::max(time, clip->length), clip->length) : clip->length;
    }
    if (!isMoving || WritePose()) RaiseEventsUntil(time);
}

bool ClipPlayer::WritePose() {
    const uint32_t thisRun = run;
    for (size_t i = 0; run == thisRun && i < trackStates.size(); ++i) {
        const Track& track = clip->tracks[i];
        Guarded(owner, [&] { track.place.Blame([&] { WriteTrack(track, trackStates[i]); }); });
    }
    return run == thisRun;
}

void ClipPlayer::WriteTrack(const Track& track, TrackState& state) {
    const auto& binding = bindings[track.property];
    if (!binding) return;
    if (binding->Interpolates()) {
        // An offset of 10 counts in full at the start, as 5 halfway through the fade and not at
        // all after it.
        const float fade = fadeLeft > 0 ? Ease(Easing::smooth, fadeLeft / fadeTime) : 0;
        binding->Write(binding->Sample(track, time) + state.fadeOffset * fade);
    } else if (const size_t key = track.KeyAt(time); key != state.writtenKey) {
        // Noted before the write, which may restart the clip and replace the list that `state`
        // lies in.
        state.writtenKey = key;
        binding->WriteText(track.keys[key].text);
    }
}

bool ClipPlayer::RaiseEventsUntil(float moment) {
    const uint32_t thisRun = run;
    const std::vector<ClipEvent>& events = clip->events;
    while (run == thisRun && nextEvent < events.size() && events[nextEvent].time <= moment + Clip::TIME_TOLERANCE) {
        // The index moves on before the call, so an event that restarts the clip leaves nextEvent
        // at the 0 that Start set.
        events[nextEvent++].Raise(owner);
    }
    return run == thisRun;
}

}  // namespace Varnel
