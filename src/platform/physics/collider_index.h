#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/base/growing_table.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/scene/project.h"

namespace Varnel {

class ColliderProxy;

/// Finds colliders by their boxes. Each layer has a grid of its own, so a crowd costs nothing to a query that does not
/// ask for it; and at an even density a query costs the same however large the scene, as it reads a few cells whose
/// boxes lie side by side.
class ColliderIndex {
public:
    /// A collider's place in the index, kept by the collider.
    struct Entry {
        int layer = 0;
        int item = NO_ITEM;
    };

    void Place(ColliderProxy& collider, Entry& entry, int layer, const Rect& bounds);
    void Remove(Entry& entry);

    /// A box around all that has ever been placed.
    const b2AABB& Reach() const { return reach; }

    /// Visits the colliders on `layers` that may touch `area`, each once and in no particular order.
    template <class Visit>
    void ForEachNear(const Rect& area, uint32_t layers, Visit visit) const;

private:
    static constexpr int NO_ITEM = -1;
    /// In units: a little larger than most colliders, so that a small query reads one to four cells.
    static constexpr float CELL_SIZE = 4;
    /// A box is kept this much larger than its collider, so that a collider that moves a little stays in place.
    static constexpr float MARGIN = 0.1f;
    /// Boxes over more cells than this are compared with every query instead.
    static constexpr int64_t MOST_CELLS = 256;
    /// About how many boxes can be compared in the time that one cell is looked up. A query over more cells than
    /// that many boxes, and than MOST_CELLS, compares all the boxes instead.
    static constexpr int64_t BOXES_PER_CELL = 8;
    /// Cell numbers are kept within this, so that any box has cells.
    static constexpr float FARTHEST_CELL = 1 << 24;

    /// The cells that a box covers, both ends included.
    struct Span {
        int32_t left = 0, bottom = 0, right = -1, top = -1;

        static Span Of(const b2AABB& box);
        bool operator==(const Span&) const = default;
        int64_t Cells() const { return int64_t{right - left + 1} * (top - bottom + 1); }
        template <class Visit>
        void ForEachCell(Visit visit) const {
            for (int32_t y = bottom; y <= top; ++y) {
                for (int32_t x = left; x <= right; ++x) visit(x, y);
            }
        }
    };

    struct Item {
        b2AABB box;
        ColliderProxy* collider = nullptr;
        int layer = 0;
        Span span;
        bool isWide = false;
    };

    /// An item as a cell holds it. The first cell of its span that a query reads is the one that visits it.
    struct Occupant {
        b2AABB box;
        ColliderProxy* collider;
        int32_t item;
        int32_t left, bottom;
    };

    /// The cells of one layer that have ever held something, found by an open-addressing table.
    class Grid {
    public:
        std::vector<Occupant>* Find(int32_t x, int32_t y);
        const std::vector<Occupant>* Find(int32_t x, int32_t y) const;
        std::vector<Occupant>& Open(int32_t x, int32_t y);

        /// Items too wide for the cells, compared with every query.
        std::vector<int32_t> wide;
        size_t itemCount = 0;

    private:
        static uint64_t KeyOf(int32_t x, int32_t y);

        /// Each cell's place in `cells`.
        GrowingTable<uint64_t, uint32_t> places;
        std::vector<std::vector<Occupant>> cells;
    };

    static bool Overlaps(const b2AABB& a, const b2AABB& b) {
        // As Box2D's own test, so that a box with no size, or a query with no numbers, meets what it always met.
        return !(b.lowerBound.x - a.upperBound.x > 0 || b.lowerBound.y - a.upperBound.y > 0 ||
                 a.lowerBound.x - b.upperBound.x > 0 || a.lowerBound.y - b.upperBound.y > 0);
    }

    void Enter(int32_t index);
    void Leave(int32_t index);
    /// Visits the items on `layers` one by one, for queries too large for the cells.
    template <class Visit>
    void ForEachOn(uint32_t layers, const b2AABB& box, Visit& visit) const;

    std::array<Grid, Project::LAYER_COUNT> grids;
    std::vector<Item> items;
    std::vector<int32_t> freeItems;
    uint32_t usedLayers = 0;
    b2AABB reach{{0, 0}, {0, 0}};
};

template <class Visit>
void ColliderIndex::ForEachNear(const Rect& area, uint32_t layers, Visit visit) const {
    const b2AABB box = ToBox2D(area);
    const Span span = Span::Of(box);
    const bool readsCells =
        span.Cells() <= MOST_CELLS || span.Cells() * BOXES_PER_CELL <= static_cast<int64_t>(items.size());
    if (!readsCells) {
        ForEachOn(layers & usedLayers, box, visit);
        return;
    }
    for (layers &= usedLayers; layers != 0; layers &= layers - 1) {
        const Grid& grid = grids[std::countr_zero(layers)];
        for (const int32_t index : grid.wide) {
            if (Overlaps(items[index].box, box)) visit(*items[index].collider);
        }
        span.ForEachCell([&](int32_t x, int32_t y) {
            const std::vector<Occupant>* cell = grid.Find(x, y);
            if (!cell) return;
            for (const Occupant& occupant : *cell) {
                const bool isFirstRead =
                    x == std::max(occupant.left, span.left) && y == std::max(occupant.bottom, span.bottom);
                if (isFirstRead && Overlaps(occupant.box, box)) visit(*occupant.collider);
            }
        });
    }
}

template <class Visit>
void ColliderIndex::ForEachOn(uint32_t layers, const b2AABB& box, Visit& visit) const {
    if (layers == 0) return;
    for (const Item& item : items) {
        if (item.collider && (layers >> item.layer & 1) != 0 && Overlaps(item.box, box)) visit(*item.collider);
    }
}

}  // namespace Varnel
