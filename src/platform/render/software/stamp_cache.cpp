#include "platform/render/software/stamp_cache.h"

#include <algorithm>

namespace Varnel {

namespace {

constexpr float SIZE_STEPS_PER_PIXEL = 8;

// In screens' worth of pixels.
constexpr float MAX_STAMP = 2.5f;
constexpr float MAX_KEPT = 10;
constexpr float MAX_MADE_IN_PICTURE = 0.25f;
constexpr int MIN_SCREEN_PIXELS = 1280 * 720;

constexpr uint64_t MAX_IDLE_PICTURES = 1024;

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
    Entry& entry = EntryFor(brush, size);
    const bool isSteady = entry.lastPicture + 1 == picture;
    if (!entry.stamp && (isEager || (isSteady && pixelsMadeInPicture < MAX_MADE_IN_PICTURE * screenArea))) {
        Make(entry, brush, size);
    }
    entry.lastPicture = picture;
    return entry.stamp ? &*entry.stamp : nullptr;
}

const Stamp& StampCache::Require(const Brush& brush, Vec2 size) {
    Entry& entry = EntryFor(brush, size);
    if (!entry.stamp) Make(entry, brush, size);
    entry.lastPicture = picture;
    return *entry.stamp;
}

StampCache::Entry& StampCache::EntryFor(const Brush& brush, Vec2 size) {
    const auto [left, top, right, bottom] = brush.source;
    return entries[{brush.image->Id(), {left, top, right, bottom}, {size.x, size.y}}];
}

void StampCache::Make(Entry& entry, const Brush& brush, Vec2 size) {
    const float area = AreaOf(entry.stamp.emplace(brush.image->Pixels(), brush.source, size));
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
