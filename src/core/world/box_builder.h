#pragma once

#include "platform/render/renderer.h"

namespace Varnel {
class BoxCollider;
}

namespace Varnel::Game {

/// Makes the box collider of each direct child visible, once, with a quad that shows the whole texture.
class BoxBuilder : public Component {
public:
    /// A sprite of one unit, stretched behind each box.
    struct BuildSprite {
        static void Describe(Type<BuildSprite>& type);

        bool isBuild = false;
        Sprite sprite;
        Color color = Colors::CLEAR;
        /// Added to the box's size.
        Vec2 fixScale{0};
    };

    static void Describe(Type<BoxBuilder>& type);

    void OnOutline(Outline& outline) const override;

private:
    void OnFirstFrame() override { BuildMesh(); }

    void BuildMesh() const;
    void BuildBox3D(SceneObject& box, Vec2 center, Vec2 size) const;
    void BuildSprite2D(SceneObject& box, Vec2 size) const;

    Color colorAny{0.1f, 1, 0, 0.2f};
    Material mat;
    bool buildBox3D = false;
    float zPosition = 1;
    float zDepth = 2;
    int layerIndex = 0;
    BuildSprite spriteMesh;
};

}  // namespace Varnel::Game
