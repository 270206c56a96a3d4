#pragma once

#include <optional>

#include "platform/animation/clip.h"

namespace Varnel {

/// An animated property, found on one object tree.
class PropertyBinding {
public:
    /// Raises a DataError when the tree has no such property.
    PropertyBinding(const SceneObject& origin, const AnimatedProperty& property);

    /// Raises a DataError when the track's keys are of the wrong shape for this property.
    void RequireFit(const Track& track) const;
    /// The dearer part of that test: tries every key on a spare component.
    void RequireValidTexts(const Track& track, const AnimatedProperty& property) const;

    bool Interpolates() const { return kind != Kind::active && kind != Kind::text; }
    /// The present value of a property that interpolates.
    KeyNumbers Read() const;
    /// The value that `track` gives the property at `time`.
    KeyNumbers Sample(const Track& track, float time) const;
    /// The way from one value to another; for a rotation, the shortest.
    KeyNumbers Difference(KeyNumbers from, KeyNumbers to) const;

    /// These do nothing once the target is destroyed.
    void Write(KeyNumbers value) const;
    void WriteText(const std::string& text) const;

private:
    enum class Kind { position, x, y, rotation, scale, active, integer, number, vector2, vector3, color, text };

    void BindMember(std::string_view name);
    bool AcceptsWidth(int width) const;
    /// Spells out the numbers that a short key leaves unsaid.
    KeyNumbers Complete(KeyNumbers numbers, const Track& track) const;

    Kind kind = Kind::text;
    Ref<SceneObject> object;
    std::optional<Member> member;
    /// What relative tracks start from.
    KeyNumbers authored{0};
};

}  // namespace Varnel
