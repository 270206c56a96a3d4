#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "platform/physics/box2d_bridge.h"
#include "platform/scene/project.h"

namespace Varnel {

class ColliderProxy;

/// Finds colliders by their boxes. Each layer has a tree of its own, so a crowd costs nothing to a query that does not
/// ask for it.
class ColliderIndex {
public:
    /// A collider's place in the index, kept by the collider.
    struct Entry {
        int layer = 0;
        int node = b2_nullNode;
    };

    void Place(ColliderProxy& collider, Entry& entry, int layer, const Rect& bounds);
    void Remove(Entry& entry);

    /// A box around all that has ever been placed.
    const b2AABB& Reach() const { return reach; }

    /// Visits the colliders on `layers` that may touch `area`, in no particular order.
    template <class Visit>
    void ForEachNear(const Rect& area, uint32_t layers, Visit visit) const {
        struct Visitor {
            bool QueryCallback(int node) {
                visit(*static_cast<ColliderProxy*>(tree.GetUserData(node)));
                return true;
            }

            const b2DynamicTree& tree;
            Visit& visit;
        };
        const b2AABB box = ToBox2D(area);
        for (layers &= usedLayers; layers != 0; layers &= layers - 1) {
            Visitor visitor{trees[std::countr_zero(layers)], visit};
            visitor.tree.Query(&visitor, box);
        }
    }

private:
    std::array<b2DynamicTree, Project::LAYER_COUNT> trees;
    uint32_t usedLayers = 0;
    b2AABB reach{{0, 0}, {0, 0}};
};

}  // namespace Varnel
