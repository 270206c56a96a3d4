/*
 * Places a sprite on its object and, through Flipbook, changes which sprite that is over time. The
 * rectangle is worked out in pixels of the art, then scaled and flipped into the object's units;
 * culling and drawing share both steps. Flipbook only writes the renderer's `sprite`, which the
 * next drawing reads.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/drawing/shapes.h"
#include "platform/render/stage.h"

namespace Varnel {

VARNEL_REGISTER(SpriteRenderer);
VARNEL_REGISTER(Flipbook);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Setting("sprite", &SpriteRenderer::sprite)
        .Setting("color", &SpriteRenderer::color)
        .Setting("size", &SpriteRenderer::size)
        .Setting("fill", &SpriteRenderer::fill)
        .Setting("pivot", &SpriteRenderer::pivot)
        .Setting("flipX", &SpriteRenderer::flipX)
        .Setting("flipY", &SpriteRenderer::flipY);
}

Rect SpriteRenderer::Bounds() const {
    return sprite ? (PlaneMap::Of(Object().ToWorld()) * PlaneMap::Of(AreaToObject())).Bounds(Area()) : Rect{};
}

void SpriteRenderer::Draw(Rasterizer& raster, const Affine& view) const {
    if (!sprite) return;
    Shapes::DrawSprite(raster, MaterialBrush(color), sprite, fill, Area(),
                       PlaneMap::Of(view * Object().DrawnToWorld() * AreaToObject()), material.offset);
}

void SpriteRenderer::ListImages(std::vector<Image*>& images) const {
    if (sprite) images.push_back(sprite.Region()->image);
}

// Needs a sprite even when `pivot` is set, since the argument of `value_or` is evaluated either
// way. Both callers test for one first. A size of 2 by 1 units with a pivot of (0.5, 0.5) gives
// 200 by 100 pixels from (-100, -50).
Rect SpriteRenderer::Area() const {
    const Vec2 pixels = size == Vec2(0) ? sprite.PixelSize() : size * PIXELS_PER_UNIT;
    const Vec2 corner = -pixels * pivot.value_or(sprite.Region()->pivot);
    return {corner.x, corner.y, pixels.x, pixels.y};
}

Affine SpriteRenderer::AreaToObject() const {
    Affine map{glm::mat3(1 / PIXELS_PER_UNIT)};
    // Mirrors about the object's origin, where the pivot sits, so the pivot stays put: a span from
    // -50 to 150 becomes one from -150 to 50.
    if (flipX) map.axes[0] *= -1;
    if (flipY) map.axes[1] *= -1;
    return map;
}

void Flipbook::Describe(Type<Flipbook>& type) {
    type.Setting("frames", &Flipbook::frames)
        .Setting("fps", &Flipbook::fps)
        .Setting("loop", &Flipbook::loop)
        .Setting("randomStart", &Flipbook::randomStart);
}

void Flipbook::OnEnable() {
    renderer = Require<SpriteRenderer>();
    progress = randomStart ? Stage::Current().Chance().Range(0, static_cast<float>(frames.sprites.size())) : 0;
    SetIdle(false);
    Show();
}

void Flipbook::OnFrame() {
    progress += fps * Time::Delta();
    Show();
}

void Flipbook::Show() {
    if (!renderer || frames.sprites.empty()) return;
    const auto count = static_cast<float>(frames.sprites.size());
    progress = loop ? Repeat(progress, count) : Clamp(progress, 0.0f, count);
    // Without looping, four frames are over once `progress` reaches 4, so the last one still gets
    // its full time. The remainder below keeps the index in range if rounding brings a looped
    // value up to the count.
    const bool isOver = !loop && progress >= count;
    renderer->sprite = isOver ? Sprite() : frames.sprites[static_cast<size_t>(progress) % frames.sprites.size()];
    if (isOver) SetIdle(true);
}

}  // namespace Varnel
