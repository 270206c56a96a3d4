/*
 * Ties a renderer to the current stage for as long as it is enabled, and turns its material into
 * the brush that its drawing starts from.
 */
#include "platform/render/renderer.h"

#include "platform/render/drawing/rasterizer.h"
#include "platform/render/stage.h"

namespace Varnel {

namespace {

// Only ever counted up, so a renderer made later has the higher serial and no two share one.
uint64_t renderersMade = 0;

}  // namespace

VARNEL_REGISTER(Renderer);

void Material::Describe(Type<Material>& type) {
    type.Setting("texture", &Material::texture)
        .Setting("shader", &Material::shader)
        .Setting("color", &Material::color)
        .Setting("offset", &Material::offset)
        .Setting("tiling", &Material::tiling)
        .Setting("flashAmount", &Material::flashAmount)
        .Setting("selfIllum", &Material::selfIllum);
}

void Renderer::Describe(Type<Renderer>& type) {
    type.Setting("material", &Renderer::material).Setting("layer", &Renderer::layer).Setting("order", &Renderer::order);
}

Renderer::Renderer() : serial(renderersMade++) {}

void Renderer::OnEnable() { Stage::Current().Add(*this); }

void Renderer::OnDisable() { Stage::Current().Remove(*this); }

Brush Renderer::MaterialBrush(Color tint) const {
    // Glow strengthens the flash: 0.6 with a selfIllum of 0.5 gives 0.9, while 0.8 would give 1.2
    // and is held at 1. The shader's name must match exactly, so "additive" blends. Fields not
    // named here, the image among them, keep the brush's defaults.
    return {.color = material.color * tint,
            .flash = Clamp01(material.flashAmount * (1 + material.selfIllum)),
            .isAdditive = material.shader == "Additive"};
}

void Renderer::ListImages(std::vector<Image*>& images) const { images.push_back(material.texture.Source()); }

}  // namespace Varnel
