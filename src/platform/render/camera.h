#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Varnel {

/// An orthographic view along z, centred on its object and rolled with it.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The running camera on or below the object tagged "MainCamera"; failing that, any running one; else none.
    static Ref<Camera> Main();

    /// The size of the viewport on the screen or the target.
    Vec2 PixelSize() const;
    float Aspect() const;
    /// Screen points are pixels from the window's top left.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    /// Half the height of the view, in world units.
    float size = 5;
    /// Cameras draw in rising depth.
    float depth = 0;
    /// A clear colour leaves what earlier cameras drew.
    Color background = Colors::BLACK;
    /// The share of the screen to draw into, from its bottom left.
    Rect viewport{0, 0, 1, 1};
    /// Objects further than this behind the camera's z are left out; nothing is clipped in front.
    float farClip = 1000;
    /// None draws to the screen.
    Texture target;
    /// Draws only the renderers on or below the camera's object, which no other camera draws then. Such a camera
    /// needs no room of its own in the world, so it may stand near the origin, where positions are finest.
    bool isSecluded = false;

    /// The viewport in pixels from the top left of the screen or the target.
    Rect PixelArea() const;
    /// The map from the world to those pixels, for the camera at `pose`.
    Affine ViewFrom(const Affine& pose) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Varnel
