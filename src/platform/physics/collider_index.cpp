/*
 * Keeps colliders findable by box, in a sparse grid of square cells for each layer. Place adds or
 * moves a collider and Remove takes it out; both work through the Entry that the caller keeps,
 * which holds an index into the items. Enter and Leave do the grid's share: a box of moderate size
 * is copied into each cell it covers, and a larger one goes on the layer's wide list. Those copies
 * must match the item's box and span, since queries read them instead of the item.
 */
#include "platform/physics/collider_index.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/physics/convex.h"

namespace Varnel {
namespace {

b2AABB Widened(const b2AABB& box, float margin) {
    return {box.lowerBound - b2Vec2(margin, margin), box.upperBound + b2Vec2(margin, margin)};
}

}  // namespace

ColliderIndex::Span ColliderIndex::Span::Of(const b2AABB& box) {
    const auto cell = [](float coordinate) {
        // Rounds down rather than toward zero, so a box from -0.1 to 4.1 covers cells -1 to 1. The
        // clamp comes before the cast because converting a float beyond the integer's range is
        // undefined.
        return static_cast<int32_t>(std::clamp(std::floor(coordinate / CELL_SIZE), -FARTHEST_CELL, FARTHEST_CELL));
    };
    const float corners[] = {box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y};
    // The clamp would let a NaN through to the cast. Such a box gets the widest span instead,
    // which puts it on the wide list.
    if (std::ranges::any_of(corners, [](float corner) { return std::isnan(corner); })) {
        constexpr auto FAR = static_cast<int32_t>(FARTHEST_CELL);
        return {-FAR, -FAR, FAR, FAR};
    }
    return {cell(box.lowerBound.x), cell(box.lowerBound.y), cell(box.upperBound.x), cell(box.upperBound.y)};
}

void ColliderIndex::Place(ColliderProxy& collider, Entry& entry, int layer, const Rect& bounds) {
    // Remove also resets the entry, so a collider that changes layer goes on as a new one below.
    if (entry.layer != layer) Remove(entry);
    const b2AABB box = ToBox2D(Rect::Around(bounds.Center(), bounds.Size() + 2 * TOUCHING_GAP));
    usedLayers |= 1u << layer;
    // Only ever grows; Remove does not shrink it.
    reach.Combine(box);

    if (entry.item == NO_ITEM) {
        int32_t index = 0;
        if (freeItems.empty()) {
            index = static_cast<int32_t>(items.size());
            items.emplace_back();
        } else {
            index = freeItems.back();
            freeItems.pop_back();
        }
        items[index] = {.box = Widened(box, MARGIN), .collider = &collider, .layer = layer};
        Enter(index);
        entry = {layer, index};
        return;
    }

    // With a margin of 0.1, a collider over 0 to 1 is kept as -0.1 to 1.1. Moved by 0.05 it still
    // fits and nothing is written; moved by 0.2 it does not.
    Item& item = items[entry.item];
    // A box that still holds the collider stays, unless the collider has shrunk well inside it.
    if (item.box.Contains(box) && Widened(box, 5 * MARGIN).Contains(item.box)) return;
    const b2AABB moved = Widened(box, MARGIN);
    // When the cells stay the same, only the copies of the box need rewriting. Wide items have no
    // copies in cells and take the longer way.
    if (!item.isWide && Span::Of(moved) == item.span) {
        item.box = moved;
        Grid& grid = grids[layer];
        item.span.ForEachCell([&](int32_t x, int32_t y) {
            for (Occupant& occupant : *grid.Find(x, y)) {
                if (occupant.item == entry.item) occupant.box = moved;
            }
        });
        return;
    }
    // Leave finds the cells by the old span, which Enter overwrites, so it must run first.
    Leave(entry.item);
    items[entry.item].box = moved;
    Enter(entry.item);
}

void ColliderIndex::Remove(Entry& entry) {
    if (entry.item != NO_ITEM) {
        Leave(entry.item);
        // Clearing the collider pointer makes full scans skip this slot until it is reused. Leave
        // needs the span and layer, so it comes before.
        items[entry.item] = {};
        freeItems.push_back(entry.item);
        // Large queries read every item, so once the scene has gone none of its places is kept.
        if (freeItems.size() == items.size()) {
            items.clear();
            freeItems.clear();
        }
    }
    entry = {};
}

void ColliderIndex::Enter(int32_t index) {
    Item& item = items[index];
    Grid& grid = grids[item.layer];
    ++grid.itemCount;
    item.span = Span::Of(item.box);
    // 16 by 16 cells make 256 and still go into the grid; 17 by 16 make 272 and are wide.
    item.isWide = item.span.Cells() > MOST_CELLS;
    if (item.isWide) {
        grid.wide.push_back(index);
        return;
    }
    item.span.ForEachCell([&](int32_t x, int32_t y) {
        grid.Open(x, y).push_back({item.box, item.collider, index, item.span.left, item.span.bottom});
    });
}

void ColliderIndex::Leave(int32_t index) {
    const Item& item = items[index];
    Grid& grid = grids[item.layer];
    if (item.isWide) {
        std::erase(grid.wide, index);
    } else {
        item.span.ForEachCell([&](int32_t x, int32_t y) {
            std::vector<Occupant>& cell = *grid.Find(x, y);
            const auto found = std::ranges::find(cell, index, &Occupant::item);
            assert(found != cell.end());
            *found = cell.back();
            // The last occupant has taken the freed place, so order within a cell is not kept.
            cell.pop_back();
        });
    }
    // The cells that a layer has used stay until it is empty, which it is at the latest when its scene ends.
    if (--grid.itemCount == 0) grid = {};
}

uint64_t ColliderIndex::Grid::KeyOf(int32_t x, int32_t y) {
    // Going through uint32_t keeps a negative y from spreading its sign over x: cell (1, -1) gives
    // 0x1FFFFFFFF.
    return uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y);
}

const std::vector<ColliderIndex::Occupant>* ColliderIndex::Grid::Find(int32_t x, int32_t y) const {
    const uint32_t* place = places.Find(KeyOf(x, y));
    return place ? &cells[*place] : nullptr;
}

std::vector<ColliderIndex::Occupant>* ColliderIndex::Grid::Find(int32_t x, int32_t y) {
    return const_cast<std::vector<Occupant>*>(std::as_const(*this).Find(x, y));
}

std::vector<ColliderIndex::Occupant>& ColliderIndex::Grid::Open(int32_t x, int32_t y) {
    const uint32_t place = places.FindOrAdd(KeyOf(x, y), static_cast<uint32_t>(cells.size()));
    // A place equal to the size means the key was new, so its cell must be added at once to keep
    // table and list in step. Adding one may move the others, and pointers from Find do not
    // outlast it.
    if (place == cells.size()) cells.emplace_back();
    return cells[place];
}

}  // namespace Varnel
