#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace Varnel::Game {

/// Has cameras draw into a small picture, and shows that enlarged with hard pixels.
/// It needs an object of its own: it moves that to the origin and destroys its children.
class PixelCamera : public Component {
public:
    /// Which side is given; the other follows from the screen's proportions.
    VARNEL_MEMBER_ENUM(ScaleModes, BasedOnWidth, BasedOnHeight, BasedOnBoth);

    static void Describe(Type<PixelCamera>& type);

    /// Routes the target cameras through the picture, which is made anew if forced or missing.
    void UpdateTexture(bool p_forceRefresh);
    /// Gives the target cameras back to the screen.
    void ClearTargetTextures();

    /// Replaces `TargetCameras` at enabling.
    Ref<Camera> TargetCamera;
    std::vector<Ref<Camera>> TargetCameras;
    ScaleModes ScaleMode = ScaleModes::BasedOnHeight;
    int PixelWidth = 320;
    int PixelHeight = 240;
    /// What the picture is shown with, for a tint or a flash. Its own texture is not used.
    Material CustomMaterial{.texture = {}, .shader = "Unlit/Texture", .color = {}};

private:
    void OnEnable() override;
    void OnDisable() override { ClearTargetTextures(); }
    void OnFrame() override;

    void FitSize();
    bool IsTextureStale() const;
    void ShowLike(const Camera& model);
    /// Once a frame, wherever the object was moved.
    void StandAtOrigin();
    void ApplyMaterial();

    Texture m_texture;
    Ref<MeshRenderer> m_quad;
};

}  // namespace Varnel::Game
