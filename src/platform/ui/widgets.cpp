/*
 * Describes the settings of the interface components and does the layout work that belongs to a
 * single one: reading anchors and lining up the children of a stack. Finished rectangles are asked
 * of Placement. A Canvas keeps itself in the UiSystem's list while enabled, and that list is where
 * drawing and hit testing start.
 */
#include "platform/ui/widgets.h"

#include <algorithm>
#include <utility>

#include "platform/ui/layout.h"
#include "platform/ui/ui_system.h"

namespace Varnel {

VARNEL_REGISTER(Canvas);
VARNEL_REGISTER(UiRect);
VARNEL_REGISTER(UiStack);
VARNEL_REGISTER(CanvasGroup);
VARNEL_REGISTER(UiMask);
VARNEL_REGISTER(UiImage);

namespace {

constexpr std::pair<std::string_view, std::string_view> NAMED_ANCHORS[] = {
    {"center", "0.5 0.5"}, {"left", "0 0.5"},   {"right", "1 0.5"},    {"top", "0.5 1"},       {"bottom", "0.5 0"},
    {"topLeft", "0 1"},    {"topRight", "1 1"}, {"bottomLeft", "0 0"}, {"bottomRight", "1 0"}, {"fill", "0 0 1 1"},
};

}  // namespace

void Canvas::Describe(Type<Canvas>& type) { type.Setting("order", &Canvas::order); }

// The list holds bare pointers, so every canvas that enters here has to leave in OnDisable.
void Canvas::OnEnable() { UiSystem::Current().canvases.push_back(this); }

void Canvas::OnDisable() { std::erase(UiSystem::Current().canvases, this); }

void Parse(std::string_view text, Anchor& anchor) {
    for (const auto& [name, shares] : NAMED_ANCHORS) {
        // A name is swapped for its numbers and parsed by a second call, which matches no name and
        // goes no deeper: "topLeft" becomes "0 1", so min and max are both (0, 1).
        if (Trim(text) == name) return Parse(shares, anchor);
    }
    const auto words = Split(text, " ");
    // Names match by exact case, so "topleft" arrives here as a single word and throws.
    if (words.size() != 2 && words.size() != 4) throw DataError(fmt::format("\"{}\" is not an anchor", text));
    anchor.min = {Parsed<float>(words[0]), Parsed<float>(words[1])};
    anchor.max = words.size() == 2 ? anchor.min : Vec2(Parsed<float>(words[2]), Parsed<float>(words[3]));
}

std::string ToText(const Anchor& anchor) { return ToText(anchor.min) + " " + ToText(anchor.max); }

void UiRect::Describe(Type<UiRect>& type) {
    type.Setting("anchor", &UiRect::anchor)
        .Setting("size", &UiRect::size)
        .Setting("pivot", &UiRect::pivot)
        .Readable("screenCenter",
                  [](const UiRect& rect) { return Placement::Of(rect.Object()).ScreenBounds().Center(); });
}

void UiRect::ClearOffsets() {
    // Both have to go, since `size` widens the span between the anchors and the position shifts
    // it. The z is kept.
    size = {0, 0};
    Object().SetLocalPosition({0, 0, Object().LocalPosition().z});
}

// Unlike the field `size`, this includes the span between the anchors.
Vec2 UiRect::Size() const { return Placement::Of(Object()).area.Size(); }

void UiStack::Describe(Type<UiStack>& type) {
    type.Setting("direction", &UiStack::direction)
        .Setting("align", &UiStack::align)
        .Setting("spacing", &UiStack::spacing);
}

// Sums the active children along the axis and notes in `start` the sum reached before this child.
// Three items of 100 with a spacing of 10 give a length of 330 and starts of 0, 110 and 220. In an
// area of 400 the spare is 400 - 320 = 80, so centring adds 40 to each start.
Rect UiStack::FrameOf(const UiRect& child, Rect area) const {
    const int axis = direction == Direction::row ? 0 : 1;
    float length = 0;
    float start = 0;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const Ref<UiRect> item = Object().Child(i)->Get<UiRect>();
        if (item == &child) start = length;
        if (item && item->Object().IsActiveSelf()) length += item->size[axis] + spacing;
    }
    // Every item added a spacing after itself, so the last one is taken off. If the items
    // overflow, the spare is negative and centring lets them stick out equally at both ends.
    const float spare = area.Size()[axis] - (length - spacing);
    start += align == Align::start ? 0 : align == Align::center ? spare / 2 : spare;

    // A line through the place of the child's pivot.
    if (direction == Direction::row) return {area.x + start + child.Pivot().x * child.size.x, area.y, 0, area.height};
    return {area.x, area.Max().y - start - (1 - child.Pivot().y) * child.size.y, area.width, 0};
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Setting("alpha", &CanvasGroup::alpha)
        .Setting("interactable", &CanvasGroup::interactable)
        .Setting("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void UiGraphic::Describe(Type<UiGraphic>& type) {
    type.Setting("color", &UiGraphic::color).Setting("isRaycastTarget", &UiGraphic::isRaycastTarget);
}

void UiImage::Describe(Type<UiImage>& type) {
    type.Base<UiGraphic>().Setting("sprite", &UiImage::sprite).Setting("fill", &UiImage::fill);
}

}  // namespace Varnel
