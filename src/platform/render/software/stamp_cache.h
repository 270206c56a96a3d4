#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/render/software/stamp.h"

namespace Varnel {

/// Keeps stamps of what is drawn at a steady size. A size that lasts one picture, as in a zoom, gets none, nor does a
/// large one, or one of a part that was just drawn at another size, whose size lasts only a few; the stamps of the
/// size before are still there when the zoom returns.
class StampCache {
public:
    /// An eager cache makes every stamp at once, for a single picture that is to look like those of a running game.
    /// The workers, if any, share out the making of a large stamp.
    explicit StampCache(bool makesAllAtOnce, BandWorkers* makers = nullptr)
        : isEager(makesAllAtOnce), workers(makers) {}

    /// A size as the cache tells it from others.
    static Vec2 Rounded(Vec2 size);

    /// Stamps last at least until the next call. The limits on memory and work follow the screen's size.
    void BeginPicture(int screenPixels);
    /// Null when it is not worth making, or not yet.
    const Stamp* Find(const Brush& brush, Vec2 size);
    const Stamp& Require(const Brush& brush, Vec2 size);

private:
    struct Key {
        uint64_t image;
        std::array<int, 4> source;
        std::array<float, 2> size;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        std::optional<Stamp> stamp;
        uint64_t lastPicture = 0;
        /// In a row, up to the last.
        uint64_t steadyPictures = 0;
        /// Whether the same part was drawn at another size when this one came.
        bool isResized = false;
    };

    using Entries = std::map<Key, Entry>;

    Entries::iterator EntryFor(const Brush& brush, Vec2 size);
    /// Whether the part of this entry is drawn at another size in this picture, or was in the one before.
    bool HasOtherSizeInUse(Entries::const_iterator found) const;
    void Make(Entry& entry, const Brush& brush, Vec2 size);
    void DropOlderThan(uint64_t age);

    bool isEager;
    BandWorkers* workers;
    Entries entries;
    uint64_t picture = 1;
    float screenArea = 0;
    float pixelsKept = 0;
    float pixelsMadeInPicture = 0;
};

}  // namespace Varnel
