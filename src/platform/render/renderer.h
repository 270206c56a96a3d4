#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Varnel {

/// From back to front. Inside a layer things are drawn by `order`, then far z before near, then as they were authored.
VARNEL_ENUM(DrawLayer, backdrop, scenery, devices, ground, play, player, effects, foreground, overlay);

struct Material {
    static void Describe(Type<Material>& type);

    /// For meshes and lines; a sprite brings its own.
    Texture texture;
    /// A name for game code to go by. "Additive" adds light; any other blends.
    std::string shader = "Sprites/Default";
    Color color;
    /// Texture coordinates are multiplied by `tiling` and moved by `offset`. v runs upward, and textures repeat.
    Vec2 offset{0};
    Vec2 tiling{1};
    /// How much of the picture is washed out to white, 0 to 1.
    float flashAmount = 0;
    /// How strongly the flash glows, 0 to 1.
    float selfIllum = 0;
};

/// Something that cameras draw. Disable the component to hide it.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// This renderer's own.
    Material material;
    DrawLayer layer = DrawLayer::play;
    int order = 0;
};

}  // namespace Varnel
