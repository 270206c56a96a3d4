/*
 * Works out where an interface object lies on the screen. Of climbs to the nearest canvas or the
 * root, which covers the whole screen, and OfChild then adds one level at a time on the way back
 * down. Contains and ScreenBounds read the result.
 */
#include "platform/ui/layout.h"

#include <glm/common.hpp>

#include <algorithm>

#include "platform/render/display.h"
#include "platform/ui/widgets.h"

namespace Varnel {

namespace {

const Vec2 CANVAS_SIZE{1920, 1080};

}  // namespace

Placement Placement::OfCanvas() {
    const Vec2 screen = glm::max(Display::Size(), Vec2(1));
    // The smaller ratio keeps 1920 x 1080 units visible, and the other axis gains room: a screen
    // of 1280 x 1024 has scale 2/3 and an area of 1920 x 1536. The negative y scale below turns
    // upward units into downward pixels.
    const float scale = std::min(screen.x / CANVAS_SIZE.x, screen.y / CANVAS_SIZE.y);
    return {Rect::Around({0, 0}, screen / scale), Affine::Of({screen / 2.0f, 0}, NO_ROTATION, {scale, -scale, 1})};
}

Placement Placement::Of(const SceneObject& object) {
    if (object.Get<Canvas>()) return OfCanvas();
    const Ref<SceneObject> parent = object.Parent();
    return parent ? Of(*parent).OfChild(*parent, object) : OfCanvas();
}

Placement Placement::OfChild(const SceneObject& object, const SceneObject& child) const {
    // A child without a UiRect takes the parent's full size, about its centre.
    Vec2 size = area.Size();
    Vec2 pivot{0.5f};
    Vec2 home = area.Center();
    if (const Ref<UiRect> rect = child.Get<UiRect>()) {
        const Ref<UiStack> stack = object.Get<UiStack>();
        const Rect frame = stack && stack->IsEnabled() ? stack->FrameOf(*rect, area) : area;
        // In a frame 400 wide, anchors 0 and 0.5 span 200. A size of -20 makes the width 180, and
        // a pivot of 0.5 puts the centre 100 from the left edge.
        const Vec2 span = (rect->anchor.max - rect->anchor.min) * frame.Size();
        pivot = rect->Pivot();
        size = glm::max(span + rect->size, Vec2(0));
        home = frame.Min() + rect->anchor.min * frame.Size() + pivot * span;
    }

    // Depth is dropped, so that a turn about the vertical axis squeezes the picture and the map stays invertible.
    Affine pose = Affine::Of({home + Vec2(child.LocalPosition()), 0}, child.LocalRotation(), child.LocalScale());
    pose.axes[0].z = pose.axes[1].z = 0;
    pose.axes[2] = {0, 0, 1};
    return {{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, toScreen * pose};
}

bool Placement::Contains(Vec2 screenPoint) const {
    // The bounds rule out a rectangle that is scaled to nothing, for which every point maps to the pivot.
    return ScreenBounds().Contains(screenPoint) && area.Contains(ToLocal(screenPoint));
}

Rect Placement::ScreenBounds() const {
    // A 100 x 20 rectangle turned by 45 degrees at scale 1 has bounds of about 85 x 85.
    const Vec2 across = glm::abs(Vec2(toScreen.axes[0])) * area.width;
    const Vec2 upward = glm::abs(Vec2(toScreen.axes[1])) * area.height;
    return Rect::Around(toScreen.Apply(area.Center()), across + upward);
}

bool IsShownWithParent(const SceneObject& child) { return child.IsActive() && !child.Get<Canvas>(); }

}  // namespace Varnel
