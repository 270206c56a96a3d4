#pragma once

#include "platform/scene/scene_object.h"

namespace Varnel {

/// Where an object of the interface lies. Nothing keeps one: it is worked out from the tree whenever it is needed.
struct Placement {
    /// The whole screen, in canvas units.
    static Placement OfCanvas();
    static Placement Of(const SceneObject& object);

    /// The placement of a child of `object`, given that this is the placement of `object`.
    Placement OfChild(const SceneObject& object, const SceneObject& child) const;
    Vec2 ToLocal(Vec2 screenPoint) const { return toScreen.Inverse().Apply(screenPoint); }
    bool Contains(Vec2 screenPoint) const;
    /// The upright rectangle around it on the screen.
    Rect ScreenBounds() const;

    /// In the object's own space, whose origin is its pivot.
    Rect area;
    Affine toScreen;
};

/// Whether a child is drawn and hit along with its parent. One with a canvas of its own takes its own turn.
bool IsShownWithParent(const SceneObject& child);

}  // namespace Varnel
