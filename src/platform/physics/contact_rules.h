#pragma once

#include <array>
#include <cstdint>

#include "platform/physics/collider_index.h"

namespace Varnel {

/// Decides which contacts count: those that the layer matrix allows, and that are not with a seam in the ground.
class ContactRules final : public b2ContactFilter, public b2ContactListener {
public:
    explicit ContactRules(const ColliderIndex& colliders);

    /// One bit for each layer that `layer` makes contact with.
    uint32_t PartnersOf(int layer) const { return partners[layer]; }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

private:
    /// Whether the side of `ground` that faces along `normal` is covered by more ground where `mover` meets it.
    bool IsSeam(const ColliderProxy& ground, Vec2 normal, const ColliderProxy& mover) const;

    const ColliderIndex& index;
    std::array<uint32_t, Project::LAYER_COUNT> partners{};
};

}  // namespace Varnel
