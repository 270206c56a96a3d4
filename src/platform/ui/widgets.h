#pragma once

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
};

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

    /// Added to the span between the anchors.
    Vec2 size{0};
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

    std::string text;
    TextStyle style;
    /// Breaks lines between words at the rectangle's width.
    bool wrap = false;
    /// Makes the letters smaller when the text would not fit the rectangle.
    bool shrink = true;
};

}  // namespace Varnel
