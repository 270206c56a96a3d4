#pragma once

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/bound_event.h"
#include "platform/storage/xml.h"

namespace Varnel {

VARNEL_ENUM(Easing, linear, smooth, in, out, back, step);

/// Reshapes `t`, which runs from 0 to 1.
float Ease(Easing easing, float t);

/// The one to four numbers of a key. A missing fourth is 1, as a colour's alpha.
using KeyNumbers = glm::vec4;

/// What a track writes: a property of the object at `path`.
struct AnimatedProperty {
    bool operator==(const AnimatedProperty&) const = default;

    std::string path;
    std::string name;
};

/// The course of one property. A file does not know the property's type, so each key is kept as text and as numbers.
struct Track {
    struct Key {
        float time = 0;
        /// Shapes the way from the previous key to this one.
        Easing easing = Easing::linear;
        std::string text;
        KeyNumbers numbers{0, 0, 0, 1};
        /// 0 when the text is neither numbers nor a colour.
        int width = 0;
    };

    /// The latest key that `time` has reached, or else the first.
    size_t KeyAt(float time) const;
    KeyNumbers NumbersAt(float time) const;

    /// An index into the properties of the track's file.
    size_t property = 0;
    bool isRelative = false;
    /// At least one, in order of time.
    std::vector<Key> keys;
    XmlPlace place;
};

/// A message to the animated object, or else calls anywhere.
struct ClipEvent {
    void Raise(const Component& sender) const;
    void Check(const Component& sender, Checker& checker) const;
    /// What the event's argument can bring into play, raised on `object`.
    void ListNeeds(const SceneObject& object, Needs& needs) const;

    float time = 0;
    std::string message;
    std::optional<std::string> argument;
    BoundEvent calls;
    XmlPlace place;
};

struct Clip {
    /// Sums of frame times fall a little short of the moments that they mean.
    static constexpr float TIME_TOLERANCE = 1e-4f;

    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

}  // namespace Varnel
