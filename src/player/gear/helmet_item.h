#pragma once

#include <optional>
#include <string>

#include "platform/render/renderer.h"

namespace Varnel::Game {

class AnimSprite;
class GuyAnim;

/// One look of the helmet: an object whose children "left" and "right" each hold an animated picture.
class HelmetItem {
public:
    /// Logs what the object lacks, and answers none then.
    static std::optional<HelmetItem> Build(SceneObject& look);

    const std::string& Name() const { return sprite->Name(); }
    bool Enabled() const { return sprite->IsActiveSelf(); }
    void SetEnabled(bool isEnabled) const { sprite->SetActive(isEnabled); }
    void SetDirection(Vec3 facing) const;
    void Follow(const GuyAnim& body) const;

private:
    struct Side {
        Ref<Renderer> renderer;
        Ref<AnimSprite> anim;
    };

    static std::optional<Side> BuildSide(SceneObject& look, std::string_view name);

    Ref<SceneObject> sprite;
    Side left;
    Side right;
};

}  // namespace Varnel::Game
