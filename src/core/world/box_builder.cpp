/*
 * Turns the box colliders of the object's direct children into visible ground. BuildMesh walks the
 * children, gives each a renderer and material, and makes its collider's size positive. From that
 * size it then derives an optional 3D volume, an optional sprite and the flat mesh. OnOutline
 * draws boxes from the same collider data without changing it.
 */
#include "core/world/box_builder.h"

#include <glm/common.hpp>

#include "core/common/utils.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/sprite_renderer.h"

namespace Varnel::Game {
namespace {

constexpr float SPRITE_DEPTH = 0.25f;
constexpr float SPRITE_DEPTH_SCALE = 0.5f;

/// Its v runs downward, so the texture shows upside down unless the material turns it over.
Mesh QuadOver(const Rect& box) {
    // For a box of size (4, 2) around the origin, the corners in order are (2, -1), (2, 1), (-2,
    // -1) and (-2, 1). Both triangles run clockwise as seen with x to the right and y up, and
    // share the diagonal between corners 1 and 2. Reordering the corners means changing the
    // indices and uv with them.
    const Vec2 least = box.Min();
    const Vec2 most = box.Max();
    return {.vertices = {{most.x, least.y, 0}, {most, 0}, {least, 0}, {least.x, most.y, 0}},
            .triangles = {2, 1, 0, 3, 1, 2},
            .uv = {{1, 1}, {1, 0}, {0, 1}, {0, 0}},
            .colors = {}};
}

/// A new child of `box`, turned as that is, with its offset and scale measured in the world.
SceneObject& Attach(std::string name, SceneObject& box, Vec3 offset, Vec3 scale) {
    SceneObject& attached = Scene::Create(std::move(name));
    attached.SetPosition(box.Position() + offset);
    attached.SetRotation(box.Rotation());
    attached.SetLocalScale(scale);
    // The parent comes last because the pose above is set in world terms, while the new object has
    // no parent.
    attached.SetParent(&box);
    return attached;
}

}  // namespace

void BoxBuilder::BuildSprite::Describe(Type<BuildSprite>& type) {
    type.Setting("isBuild", &BuildSprite::isBuild)
        .Setting("sprite", &BuildSprite::sprite)
        .Setting("color", &BuildSprite::color)
        .Setting("fixScale", &BuildSprite::fixScale);
}

void BoxBuilder::Describe(Type<BoxBuilder>& type) {
    type.Setting("colorAny", &BoxBuilder::colorAny)
        .Setting("mat", &BoxBuilder::mat)
        .Setting("buildBox3D", &BoxBuilder::buildBox3D)
        .Setting("zPosition", &BoxBuilder::zPosition)
        .Setting("zDepth", &BoxBuilder::zDepth)
        .Setting("layerIndex", &BoxBuilder::layerIndex)
        .Setting("spriteMesh", &BoxBuilder::spriteMesh);
}

void BoxBuilder::BuildMesh() const {
    // Volumes and sprites are attached to the box, not to this object, so they do not join the
    // children being walked.
    for (const Ref<SceneObject>& box : Object().Children()) {
        Ref<MeshRenderer> renderer = box->Get<MeshRenderer>();
        if (!renderer) {
            renderer = &box->Add<MeshRenderer>();
            renderer->layer = DrawLayer::ground;
            renderer->mesh = {};
        }
        renderer->material = mat;

        const Ref<BoxCollider> collider = box->Get<BoxCollider>();
        // A box without a collider keeps its renderer and material but gets no new mesh, and the
        // walk goes on to the next one.
        if (!collider) {
            Log::Error("Varnel.Game.Ground.BoxBuilder: {} has no 2D box collider", box->Path());
            continue;
        }
        // Written back before the three uses below, so they agree on a positive size: (-3, 2)
        // becomes (3, 2).
        collider->SetSize(glm::abs(collider->Size()));
        BuildBox3D(*box, collider->Offset(), collider->Size());
        BuildSprite2D(*box, collider->Size());
        renderer->mesh = QuadOver(Rect::Around(collider->Offset(), collider->Size()));
    }
}

void BoxBuilder::BuildBox3D(SceneObject& box, Vec2 center, Vec2 size) const {
    if (!buildBox3D) return;
    SceneObject& volume = Attach("BoxBuilder[Box 3d] - " + box.Name(), box, {center, zPosition}, Vec3(1));
    volume.SetLayer(layerIndex);
    volume.Add<BoxCollider3D>().size = {size, zDepth};
}

void BoxBuilder::BuildSprite2D(SceneObject& box, Vec2 size) const {
    if (!spriteMesh.isBuild) return;
    // The sprite's own size is 1 by 1, so the scale alone carries the dimensions: a (4, 2) box
    // with 0.1 added on both axes gives (4.1, 2.1, 0.5).
    const Vec3 scale{size + spriteMesh.fixScale, SPRITE_DEPTH_SCALE};
    SpriteRenderer& renderer = Attach("sprite - " + box.Name(), box, {0, 0, SPRITE_DEPTH}, scale).Add<SpriteRenderer>();
    renderer.sprite = spriteMesh.sprite;
    renderer.color = spriteMesh.color;
    renderer.size = Vec2(1);
    renderer.layer = DrawLayer::ground;
}

void BoxBuilder::OnOutline(Outline& outline) const {
    for (const Ref<BoxCollider>& box : Utils::ToList<BoxCollider>(Object())) {
        // The size may still be negative if BuildMesh has not run, so its sign is dropped here for
        // drawing alone. Offset and size stay local, and the matrix places them in the world.
        outline.FilledBox(box->Offset(), glm::abs(box->Size()), colorAny, box->Object().ToWorld());
    }
}

VARNEL_REGISTER(BoxBuilder);

}  // namespace Varnel::Game
