#pragma once

#include <optional>
#include <vector>

#include "platform/render/renderer.h"

namespace Varnel {

class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Sprite sprite;
    Color color;
    /// The rectangle to fill, in local units; zero for the sprite's own size.
    Vec2 size{0};
    SpriteFill fill = SpriteFill::stretched;
    /// The point of the rectangle that sits on the object, from "0 0" (bottom left) to "1 1"; the sprite's own if
    /// unset.
    std::optional<Vec2> pivot;
    bool flipX = false;
    bool flipY = false;

private:
    Rect Bounds() const override;
    void Draw(Rasterizer& raster, const Affine& view) const override;
    void ListImages(std::vector<Image*>& images) const override;
    /// In pixels of the art, before flipping.
    Rect Area() const;
    Affine AreaToObject() const;
};

/// Shows a row of sprites one after another on its object's SpriteRenderer, from the start at each enabling.
/// frames="effects/blast#f" stands for f1, f2 and so on, as far as the sheet has them.
class Flipbook : public Component {
public:
    /// Settings: frames, fps (12), loop (true; otherwise the picture is hidden after the last frame), randomStart.
    static void Describe(Type<Flipbook>& type);

private:
    void OnEnable() override;
    void OnFrame() override;
    /// A sequence that has run out rests until it is enabled again or its settings change.
    void OnSettingChanged() override { SetIdle(false); }
    void Show();

    SpriteSequence frames;
    float fps = 12;
    bool loop = true;
    bool randomStart = false;

    Ref<SpriteRenderer> renderer;
    /// In frames.
    float progress = 0;
};

}  // namespace Varnel
