#pragma once

#include <optional>
#include <string>

#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/component.h"

namespace Varnel {

/// The top of an interface, drawn over the cameras in tree order. Its units are the pixels of a 1920 x 1080 screen,
/// with y upward; a window of another shape adds room along one axis, so that whole area is always in view.
class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);

    /// Canvases draw in rising order.
    int order = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Where a rectangle hangs in its parent, as shares from the parent's bottom left.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

void Parse(std::string_view text, Anchor& anchor);
std::string ToText(const Anchor& anchor);

/// Gives an object under a Canvas its rectangle. The object's own position moves the rectangle's pivot away from its
/// anchor, and its rotation and scale work about the pivot, so clips animate an interface like anything else.
/// An object without a UiRect fills its parent.
class UiRect : public Component {
public:
    /// Settings: anchor, size, pivot. `anchor` is "x y" or "minX minY maxX maxY" as shares of the parent, or a name:
    /// center (the default), left, right, top, bottom, topLeft, topRight, bottomLeft, bottomRight, fill.
    /// `pivot` defaults to the anchor's centre.
    static void Describe(Type<UiRect>& type);

    /// Makes the rectangle reach exactly from one anchor to the other.
    void ClearOffsets();
    /// In canvas units.
    Vec2 Size() const;

    Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) / 2.0f); }

    Anchor anchor;
    /// Added to the span between the anchors.
    Vec2 size{0};
    std::optional<Vec2> pivot;
};

/// Lines up its active children that have a UiRect, each taking its own `size`. Across the line they keep their
/// anchors.
class UiStack : public Component {
public:
    VARNEL_MEMBER_ENUM(Direction, column, row);
    VARNEL_MEMBER_ENUM(Align, start, center, end);

    static void Describe(Type<UiStack>& type);

    /// What `child` anchors itself to, when this object's rectangle is `area`.
    Rect FrameOf(const UiRect& child, Rect area) const;

    /// A column runs from the top, a row from the left.
    Direction direction = Direction::column;
    Align align = Align::center;
    float spacing = 0;
};

/// Fades and locks everything below it.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Hides what reaches out of its object's rectangle.
class UiMask : public Component {};

class UiGraphic : public Component {
public:
    static void Describe(Type<UiGraphic>& type);

    Color color;
    bool isRaycastTarget = true;
};

class UiImage : public UiGraphic {
public:
    static void Describe(Type<UiImage>& type);

    /// None gives a plain rectangle.
    Sprite sprite;
    SpriteFill fill = SpriteFill::sliced;
};

class UiText : public UiGraphic {
public:
    static void Describe(Type<UiText>& type);

    /// The room that `sample` would take in this style, unwrapped.
    Vec2 Measure(std::string_view sample) const { return MeasureText(sample, style); }

    /// The text as it shows in a rectangle: broken into lines, with the size of its letters.
    struct Fitted {
        std::string lines;
        float letterSize = 0;
    };
    const Fitted& FittedTo(Vec2 room) const;

    std::string text;
    TextStyle style;
    /// Breaks lines between words at the rectangle's width.
    bool wrap = false;
    /// Makes the letters smaller when the text would not fit the rectangle.
    bool shrink = true;

private:
    /// All that fitting depends on.
    struct FitRequest {
        std::string text;
        Vec2 room{0};
        float letterSize = 0;
        bool bold = false, wrap = false, shrink = false;

        bool operator==(const FitRequest&) const = default;
    };

    Fitted Fit(Vec2 room) const;

    mutable FitRequest lastRequest;
    mutable Fitted lastFit;
};

}  // namespace Varnel
