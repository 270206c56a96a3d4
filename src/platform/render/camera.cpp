/*
 * Maps between world units and the pixels of a camera's viewport. Both point conversions use the
 * one view built by ViewFrom, so they stay inverse to each other. Cameras join the current stage
 * while enabled, and the main camera is looked up there.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/display.h"
#include "platform/render/drawing/bitmap.h"
#include "platform/render/stage.h"

namespace Varnel {

namespace {

constexpr float MIN_SIZE = 0.001f;

bool IsUnderMainTag(const SceneObject& object) {
    return object.Tag() == "MainCamera" || (object.Parent() && IsUnderMainTag(*object.Parent()));
}

}  // namespace

VARNEL_REGISTER(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Setting("size", &Camera::size)
        .Setting("depth", &Camera::depth)
        .Setting("background", &Camera::background)
        .Setting("viewport", &Camera::viewport)
        .Setting("farClip", &Camera::farClip);
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = Stage::Current().Cameras();
    for (Camera* camera : cameras) {
        if (IsUnderMainTag(camera->Object())) return camera;
    }
    // Without a tagged camera, the first on the stage is used.
    return cameras.empty() ? nullptr : cameras.front();
}

Vec2 Camera::PixelSize() const { return PixelArea().Size(); }

float Camera::Aspect() const {
    // At least one pixel each way, so an empty viewport can't divide by zero.
    const Vec2 pixels = glm::max(PixelSize(), Vec2(1));
    return pixels.x / pixels.y;
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const { return ViewFrom(Object().ToWorld()).Inverse().Apply(screenPoint); }

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const { return ViewFrom(Object().ToWorld()).Apply(worldPoint); }

Rect Camera::PixelArea() const {
    const Vec2 whole = target ? target.PixelSize() : Display::Size();
    // The viewport counts upwards but pixels count downwards: with y 0.5 and height 0.5, the top
    // edge lands at pixel row 0.
    const Vec2 corner = Vec2(viewport.x, 1 - viewport.Max().y) * whole;
    return PixelBox::Nearest({corner.x, corner.y, viewport.width * whole.x, viewport.height * whole.y}).ToRect();
}

Affine Camera::ViewFrom(const Affine& pose) const {
    const Rect area = PixelArea();
    const Vec2 turned = Normalized(Vec2(pose.axes[0]));
    // Only the direction of the x axis counts, so scaling the object doesn't zoom. A size of 5 in
    // a 600-pixel-high area gives 60 pixels per unit.
    const Vec2 right = (turned == Vec2(0) ? RIGHT : turned) * (area.height / 2 / std::max(size, MIN_SIZE));
    Affine view;
    view.axes[0] = {right.x, right.y, 0};
    view.axes[1] = {right.y, -right.x, 0};
    view.origin = Vec3(area.Center() - view.Apply(Vec2(pose.origin)), 0);
    return view;
}

void Camera::OnEnable() { Stage::Current().Add(*this); }

void Camera::OnDisable() { Stage::Current().Remove(*this); }

}  // namespace Varnel
