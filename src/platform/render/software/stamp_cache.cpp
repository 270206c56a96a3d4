#include "platform/render/software/stamp_cache.h"

#include <algorithm>
#include <cmath>

namespace Varnel {

namespace {

constexpr float SIZE_STEPS_PER_PIXEL = 8;

// In screens' worth of pixels.
constexpr float MAX_STAMP = 2.5f;
constexpr float MAX_KEPT = 10;
constexpr float MAX_MADE_IN_PICTURE = 0.25f;
constexpr int MIN_SCREEN_PIXELS = 1280 * 720;

constexpr uint64_t MAX_IDLE_PICTURES = 1024;
/// That a size must keep for where the same part was drawn at another size in the picture before it came, or in
/// the same one.
constexpr uint64_t CHANGED_SIZE_PICTURES = 8;

float AreaOf(const Stamp& stamp) { return static_cast<float>(stamp.Pixels().Width() * stamp.Pixels().Height()); }

}  // namespace

Vec2 StampCache::Rounded(Vec2 size) { return glm::round(size * SIZE_STEPS_PER_PIXEL) / SIZE_STEPS_PER_PIXEL; }

void StampCache::BeginPicture(int screenPixels) {
    screenArea = static_cast<float>(std::max(screenPixels, MIN_SCREEN_PIXELS));
    pixelsMadeInPicture = 0;
    ++picture;
    uint64_t age = MAX_IDLE_PICTURES;
    do {
        DropOlderThan(age);
        age /= 2;
    } while (age > 0 && pixelsKept > MAX_KEPT * screenArea);
}

const Stamp* StampCache::Find(const Brush& brush, Vec2 size) {
    const Vec2 extent = glm::abs(size);
    if (std::min(extent.x, extent.y) < 1 || extent.x * extent.y > MAX_STAMP * screenArea) return nullptr;
    const auto found = EntryFor(brush, size);
    Entry& entry = found->second;
    // New, as the next size of a zoom is.
    if (entry.lastPicture == 0) entry.isResized = HasOtherSizeInUse(found);
    if (entry.lastPicture != picture)
        entry.steadyPictures = entry.lastPicture + 1 == picture ? entry.steadyPictures + 1 : 1;
    // A stamp is made once its size has kept for two pictures. A large one costs as much to make as to draw several
    // times without it, and one whose size changes, as in a zoom that moves with the steps of the game, may keep
    // its size for a picture or two at each step: these wait until their size has kept for longer.
    const float budget = MAX_MADE_IN_PICTURE * screenArea;
    const float area = (extent.x + 1) * (extent.y + 1);
    const auto needed = static_cast<uint64_t>(2 + std::floor(area / budget));
    const bool isSteady = entry.steadyPictures >= (entry.isResized ? std::max(needed, CHANGED_SIZE_PICTURES) : needed);
    if (!entry.stamp && (isEager || (isSteady && pixelsMadeInPicture < budget))) Make(entry, brush, size);
    entry.lastPicture = picture;
    return entry.stamp ? &*entry.stamp : nullptr;
}

const Stamp& StampCache::Require(const Brush& brush, Vec2 size) {
    Entry& entry = EntryFor(brush, size)->second;
    if (!entry.stamp) Make(entry, brush, size);
    entry.lastPicture = picture;
    return *entry.stamp;
}

StampCache::Entries::iterator StampCache::EntryFor(const Brush& brush, Vec2 size) {
    const auto [left, top, right, bottom] = brush.source;
    return entries.try_emplace({brush.image->Id(), {left, top, right, bottom}, {size.x, size.y}}).first;
}

bool StampCache::HasOtherSizeInUse(Entries::const_iterator found) const {
    // The sizes of one part lie next to each other.
    const auto isInUse = [&](Entries::const_iterator other) { return other->second.lastPicture + 1 >= picture; };
    const auto isSamePart = [&](Entries::const_iterator other) {
        return other->first.image == found->first.image && other->first.source == found->first.source;
    };
    for (auto other = found; other != entries.begin();) {
        if (!isSamePart(--other)) break;
        if (isInUse(other)) return true;
    }
    for (auto other = std::next(found); other != entries.end() && isSamePart(other); ++other) {
        if (isInUse(other)) return true;
    }
    return false;
}

void StampCache::Make(Entry& entry, const Brush& brush, Vec2 size) {
    Image& image = *brush.image;
    const float area = AreaOf(entry.stamp.emplace(image.Pixels(), image.PartOfPixels(brush.source), size, workers));
    pixelsKept += area;
    pixelsMadeInPicture += area;
}

void StampCache::DropOlderThan(uint64_t age) {
    std::erase_if(entries, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        return picture - entry.lastPicture > (entry.stamp ? age : 1);
    });
    pixelsKept = 0;
    for (const auto& [key, entry] : entries) pixelsKept += entry.stamp ? AreaOf(*entry.stamp) : 0;
}

}  // namespace Varnel
