/*
 * Draws the canvases and finds the graphics under a point by two recursive walks over the same
 * tree, each taking a parent before its children. Placement is worked out anew for each child and
 * Shading is handed down by value, so what one object changes reaches its subtree and not its
 * siblings. Both walks start from CanvasesFromBack, so the hit list, once reversed, begins with
 * what is drawn last. Event processing is passed on to the current EventSystem, if there is one.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/render/painter.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"

namespace Varnel {

namespace {

/// What an object's groups and selectables hand down to the graphics on and below it.
struct Shading {
    Color tint;
    std::optional<Color> textColor;
};

// Gives null both for a missing component and for one that is not running, so the walks treat the
// two alike.
template <class T>
Ref<T> Running(const SceneObject& object) {
    const Ref<T> component = object.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

void PaintImage(Painter& painter, const UiImage& image, const Placement& place, Color tint, Sprite standIn) {
    const Color color = image.color * tint;
    if (color.a <= 0 || place.area.width <= 0 || place.area.height <= 0) return;
    painter.DrawSprite(standIn ? standIn : image.sprite, image.fill, place.area, color, place.toScreen);
}

void PaintText(Painter& painter, const UiText& text, const Placement& place, const Shading& shading) {
    TextStyle style = text.style;
    style.color = style.color * text.color;
    if (shading.textColor) {
        style.color = shading.textColor->WithAlpha(shading.textColor->a * style.color.a);
        style.outline = 0;
    }
    style.color = style.color * shading.tint;
    if (style.color.a <= 0 || text.text.empty()) return;

    const UiText::Fitted& fitted = text.FittedTo(place.area.Size());
    // Only this copy of the style takes the fitted size. The component keeps its own, from which
    // the next fit starts.
    style.size = fitted.letterSize;
    painter.DrawText(fitted.lines, style, place.area, place.toScreen);
}

void PaintTree(Painter& painter, const SceneObject& object, Placement place, Shading shading) {
    // Alpha multiplies down the tree, so two nested groups at 0.5 leave 0.25. At 0 the whole
    // subtree is skipped, as no factor below could bring it back.
    if (const auto group = Running<CanvasGroup>(object)) shading.tint.a *= Clamp01(group->alpha);
    if (shading.tint.a <= 0) return;

    SelectableLook look;
    if (const auto selectable = Running<Selectable>(object)) {
        look = selectable->Look();
        shading = {shading.tint * look.tint, look.textColor ? look.textColor : shading.textColor};
        // Scaling about the centre is a scaling about the origin plus a move of centre * (1 -
        // scale). With the centre at x = 100 and a scale of 1.1 the move is -10, and 100 * 1.1 -
        // 10 is 100 again. Children inherit the change through toScreen, while the area used for
        // layout stays as it was.
        const Vec3 fixedPoint{place.area.Center(), 0};
        place.toScreen =
            place.toScreen * Affine::Of(fixedPoint * (1 - look.scale), NO_ROTATION, {look.scale, look.scale, 1});
    }
    if (const auto image = Running<UiImage>(object)) PaintImage(painter, *image, place, shading.tint, look.sprite);
    if (const auto text = Running<UiText>(object)) PaintText(painter, *text, place, shading);

    const bool isMask = Running<UiMask>(object);
    // Pushed after the object's own graphics, so the clip applies to its children. Every push
    // needs the pop below, so no return may come between them.
    if (isMask) painter.PushClip(place.ScreenBounds());
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = *object.Child(i);
        if (IsShownWithParent(child)) PaintTree(painter, child, place.OfChild(object, child), shading);
    }
    if (isMask) painter.PopClip();
}

/// Adds the hits in the order of drawing.
void CollectHits(const SceneObject& object, const Placement& place, Vec2 point, std::vector<Ref<UiGraphic>>& hits) {
    const auto group = Running<CanvasGroup>(object);
    if (group && (!group->blocksRaycasts || group->alpha <= 0)) return;

    // A point outside the rectangle still goes on to the children, which may reach beyond their
    // parent, unless a mask cuts them off there.
    if (place.Contains(point)) {
        const auto graphic = Running<UiGraphic>(object);
        if (graphic && graphic->isRaycastTarget) hits.push_back(graphic);
    } else if (Running<UiMask>(object)) {
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = *object.Child(i);
        if (IsShownWithParent(child)) CollectHits(child, place.OfChild(object, child), point, hits);
    }
}

}  // namespace

void UiSystem::ProcessEvents() {
    if (const Ref<EventSystem> events = EventSystem::Current()) events->ProcessFrame();
}

void UiSystem::Paint(Painter& painter) const {
    for (const Canvas* canvas : CanvasesFromBack()) PaintTree(painter, canvas->Object(), Placement::OfCanvas(), {});
}

std::vector<Ref<UiGraphic>> UiSystem::GraphicsAt(Vec2 screenPoint) const {
    std::vector<Ref<UiGraphic>> hits;
    for (const Canvas* canvas : CanvasesFromBack()) {
        CollectHits(canvas->Object(), Placement::OfCanvas(), screenPoint, hits);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::vector<Canvas*> UiSystem::CanvasesFromBack() const {
    // Sorting a copy leaves `canvases` in the order of enabling, and the stable sort lets that
    // order decide between canvases of equal `order`.
    std::vector<Canvas*> sorted = canvases;
    std::ranges::stable_sort(sorted, {}, &Canvas::order);
    return sorted;
}

}  // namespace Varnel
