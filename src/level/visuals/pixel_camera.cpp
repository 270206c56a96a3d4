#include "level/visuals/pixel_camera.h"

#include <algorithm>

namespace Varnel::Game {

namespace {

constexpr float QUAD_DEPTH = 1;
constexpr float FAR_CLIP = 2;

}  // namespace

void PixelCamera::Describe(Type<PixelCamera>& type) {
    type.Setting("TargetCamera", &PixelCamera::TargetCamera)
        .Setting("TargetCameras", &PixelCamera::TargetCameras)
        .Setting("ScaleMode", &PixelCamera::ScaleMode)
        .Setting("PixelWidth", &PixelCamera::PixelWidth)
        .Setting("PixelHeight", &PixelCamera::PixelHeight)
        .Setting("CustomMaterial", &PixelCamera::CustomMaterial);
}

void PixelCamera::OnEnable() {
    if (TargetCamera) {
        TargetCameras = {TargetCamera};
        TargetCamera = nullptr;
    }
    UpdateTexture(true);
}

void PixelCamera::OnFrame() {
    FitSize();
    if (IsTextureStale()) UpdateTexture(true);
    ApplyMaterial();
    StandAtOrigin();
}

void PixelCamera::StandAtOrigin() {
    // The display's camera sees only its own quad, and the quad is seen by no other camera, so the display can stand at
    // the origin. Far away, a step of a float would come to several pixels of a large screen and leave rows unpainted.
    Object().SetLocalScale(Vec3(1));
    Object().SetPosition(Vec3(0));
}

void PixelCamera::FitSize() {
    if (const Ref<Camera> camera = Get<Camera>(); camera && camera->viewport.width > 0) {
        const float aspect = camera->Aspect() * camera->viewport.height / camera->viewport.width;
        if (ScaleMode == ScaleModes::BasedOnWidth) PixelHeight = RoundToInt(static_cast<float>(PixelWidth) / aspect);
        if (ScaleMode == ScaleModes::BasedOnHeight) PixelWidth = RoundToInt(static_cast<float>(PixelHeight) * aspect);
    }
    PixelWidth = std::max(PixelWidth, 1);
    PixelHeight = std::max(PixelHeight, 1);
}

bool PixelCamera::IsTextureStale() const {
    const auto drawsElsewhere = [this](const Ref<Camera>& camera) { return camera && camera->target != m_texture; };
    return !m_texture || m_texture.PixelSize() != Vec2(PixelWidth, PixelHeight) ||
           std::ranges::any_of(TargetCameras, drawsElsewhere);
}

void PixelCamera::UpdateTexture(bool p_forceRefresh) {
    std::erase_if(TargetCameras, [](const Ref<Camera>& camera) { return !camera; });
    if (TargetCameras.empty()) return;

    FitSize();
    if (p_forceRefresh || !m_texture) m_texture = Texture::RenderTarget("PixelCamera RTT", PixelWidth, PixelHeight);
    for (const Ref<Camera>& camera : TargetCameras) camera->target = m_texture;
    ShowLike(*TargetCameras.front());
    ApplyMaterial();
}

void PixelCamera::ShowLike(const Camera& model) {
    StandAtOrigin();

    Ref<Camera> camera = Get<Camera>();
    if (!camera) camera = &Object().Add<Camera>();
    camera->isSecluded = true;
    camera->SetEnabled(true);
    camera->size = 0.5f;
    camera->farClip = FAR_CLIP;
    camera->depth = model.depth;
    camera->viewport = model.viewport;

    if (!m_quad) {
        for (const Ref<SceneObject>& child : Object().Children()) child->Destroy();
        m_quad = &Scene::Create("Quad", &Object()).Add<MeshRenderer>();
    }
    m_quad->SetEnabled(true);
    m_quad->Object().SetLocalPosition({0, 0, QUAD_DEPTH});
    m_quad->Object().SetLocalScale({camera->PixelSize().y > 0 ? camera->Aspect() : 1, 1, 1});
}

void PixelCamera::ApplyMaterial() {
    if (!m_quad) return;
    m_quad->material = CustomMaterial;
    m_quad->material.texture = m_texture;
}

void PixelCamera::ClearTargetTextures() {
    for (const Ref<Camera>& camera : TargetCameras) {
        if (camera) camera->target = {};
    }
    // It would cover them with the last picture. The quad goes too: with its camera off it is no longer kept from the
    // others, and it stands at the origin, in view of the level.
    if (const Ref<Camera> display = Get<Camera>()) display->SetEnabled(false);
    if (m_quad) m_quad->SetEnabled(false);
}

VARNEL_REGISTER(PixelCamera);

}  // namespace Varnel::Game
