#include "platform/physics/collider_index.h"

#include "platform/physics/convex.h"

namespace Varnel {

void ColliderIndex::Place(ColliderProxy& collider, Entry& entry, int layer, const Rect& bounds) {
    if (entry.layer != layer) Remove(entry);
    const b2AABB box = ToBox2D(Rect::Around(bounds.Center(), bounds.Size() + 2 * TOUCHING_GAP));
    if (entry.node == b2_nullNode) {
        entry = {layer, trees[layer].CreateProxy(box, &collider)};
    } else {
        trees[layer].MoveProxy(entry.node, box, {0, 0});
    }
    usedLayers |= 1u << layer;
    reach.Combine(box);
}

void ColliderIndex::Remove(Entry& entry) {
    if (entry.node != b2_nullNode) trees[entry.layer].DestroyProxy(entry.node);
    entry = {};
}

}  // namespace Varnel
