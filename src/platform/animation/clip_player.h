#pragma once

#include <optional>
#include <vector>

#include "platform/animation/controller.h"
#include "platform/animation/property_binding.h"

namespace Varnel {

/// Plays the clips of one controller on one object tree, a clip at a time.
/// Whatever it writes or raises may stop or restart it, and the interrupted clip then does no more.
class ClipPlayer {
public:
    /// Finds the properties. One that cannot be animated is logged and left out.
    ClipPlayer(const Component& animated, const Controller& played);

    /// Reports the tracks and events that do not bind.
    static void Check(const Component& animated, const Controller& played, Checker& checker);

    /// Writes the clip's first keys. Over `fadeSeconds`, numbers blend from the values that they have now.
    void Start(const Clip& started, float fadeSeconds = 0);
    void Stop();
    /// A looping clip halts at its end unless it `mayWrap`.
    void Advance(float seconds, bool mayWrap = true);
    bool IsAtEnd() const { return clip && time >= clip->length; }

private:
    struct TrackState {
        std::optional<size_t> writtenKey;
        /// How far from the track's first value the property stood when the fade began.
        KeyNumbers fadeOffset{0};
    };

    /// These answer false when the clip was interrupted.
    bool WritePose();
    bool RaiseEventsUntil(float moment);
    void WriteTrack(const Track& track, TrackState& state);

    const Component& owner;
    /// By the index of the controller's properties.
    std::vector<std::optional<PropertyBinding>> bindings;

    const Clip* clip = nullptr;
    std::vector<TrackState> trackStates;
    float time = 0;
    size_t nextEvent = 0;
    float fadeTime = 0;
    float fadeLeft = 0;
    /// Changes with every start and stop.
    uint32_t run = 0;
};

}  // namespace Varnel
