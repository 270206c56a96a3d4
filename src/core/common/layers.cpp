/*
 * Translates layer names in settings to bit masks and back, using one table for both directions.
 * Parse splits the text at commas and GetLayerMask joins the bits of the names; ToText walks the
 * table, so its output follows table order and leaves out bits that have no entry.
 */
#include "core/common/layers.h"

#include <algorithm>

#include "platform/base/text.h"

namespace Varnel::Game {
namespace {

using namespace LayersManager;

struct NamedLayer {
    std::string_view name;
    LayerMask mask;
};

constexpr NamedLayer NAMED_LAYERS[] = {
    {LAYER_NAME_DEFAULT, LAYER_MASK_DEFAULT},
    {LAYER_NAME_GROUND, LAYER_MASK_GROUND},
    {LAYER_NAME_UNITS, LAYER_MASK_UNITS},
    {LAYER_NAME_PLAYER, LAYER_MASK_PLAYER},
    {LAYER_NAME_ITEMS, LAYER_MASK_ITEMS},
    {LAYER_NAME_BACKGROUND, LAYER_MASK_BACKGROUND},
    {LAYER_NAME_ENEMY, LAYER_MASK_ENEMY},
    {LAYER_NAME_WALK_DRIVER, LAYER_MASK_WALK_DRIVER},
    {LAYER_NAME_ENEMY_NO_BULLETS, LAYER_MASK_ENEMY_NO_BULLETS},
    {LAYER_NAME_IGNORE_EXPLOFORCE, LAYER_MASK_IGNORE_EXPLOFORCE},
    {LAYER_NAME_IGNORE_PLAYER, LAYER_MASK_IGNORE_PLAYER},
    {LAYER_NAME_GROUND_NO_EDGE, LAYER_MASK_GROUND_NO_EDGE},
    {LAYER_NAME_BOOM, LAYER_MASK_BOOM},
    {LAYER_NAME_SCREEN_OFFSET_BULLET, LAYER_MASK_SCREEN_OFFSET_BULLET},
};

LayerMask MaskOf(std::string_view name) {
    const auto* layer = std::ranges::find(NAMED_LAYERS, name, &NamedLayer::name);
    if (layer != std::end(NAMED_LAYERS)) return layer->mask;
    // Reached only without an exact match: a longer name that contains the default layer's name,
    // such as "Defult2", also gives mask 1.
    if (name.find(LAYER_NAME_DEFAULT) != std::string_view::npos) return LAYER_MASK_DEFAULT;
    Log::Error("layer name [{}] does not exist", name);
    // Zero changes nothing in the caller's OR, so the other names in the list still count.
    return 0;
}

}  // namespace

LayerMask LayersManager::GetLayerMask(std::span<const std::string_view> args) {
    LayerMask mask = 0;
    for (const std::string_view name : args) mask |= MaskOf(name);
    return mask;
}

void Parse(std::string_view text, LayerList& layers) { layers.mask = GetLayerMask(Split(text, ",")); }

std::string ToText(LayerList layers) {
    std::string text;
    for (const NamedLayer& layer : NAMED_LAYERS) {
        // A mask of 0x300 has bits 8 and 9 set and becomes "Ground, Units".
        if (layers.mask & layer.mask) text.append(text.empty() ? "" : ", ").append(layer.name);
    }
    return text;
}

}  // namespace Varnel::Game
