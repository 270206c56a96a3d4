/*
 * Defines the layer numbers, the masks made from them and the names that settings use, along with
 * a setting type that stores a mask. Most single-layer masks are shifted from their index and
 * follow it when it changes. The combined masks written in hexadecimal do not, and have to be
 * edited by hand along with the index.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/physics/physics.h"

namespace Varnel::Game {

/// The physics layers that scenes are built with. They match data/project.xml.
namespace LayersManager {

// An index is a bit number, not a mask: 8 used as a mask would mean layer 3.
inline constexpr int LAYER_INDEX_GROUND = 8;
inline constexpr int LAYER_INDEX_UNITS = 9;
// 0x00FFFBFF further down is the 24-bit mask with this layer's bit, 0x400, cleared; moving the
// player to another layer means recomputing it.
inline constexpr int LAYER_INDEX_PLAYER = 10;
inline constexpr int LAYER_INDEX_ITEMS = 11;
inline constexpr int LAYER_INDEX_BACKGROUND = 12;
inline constexpr int LAYER_INDEX_ENEMY = 13;
inline constexpr int LAYER_INDEX_WALK_DRIVER = 14;
inline constexpr int LAYER_INDEX_ENEMY_NO_BULLETS = 15;
inline constexpr int LAYER_INDEX_IGNORE_EXPLOFORCE = 16;
inline constexpr int LAYER_INDEX_IGNORE_PLAYER = 17;
inline constexpr int LAYER_INDEX_GROUND_NO_EDGE = 18;
inline constexpr int LAYER_INDEX_BOOM = 19;
inline constexpr int LAYER_INDEX_SCREEN_OFFSET_BULLET = 20;
// Lies above layer 23, so the two masks that end there leave it out, while
// LAYER_MASK_NO_PLAYER_UNIT_ITEMS_ENEMY, which reaches layer 27, includes it.
inline constexpr int LAYER_INDEX_CAM_ZONE = 26;

// Layer 0, that is 1 << 0.
inline constexpr LayerMask LAYER_MASK_DEFAULT = 1;
// 1 << 8 is 0x100; joined with Units, 0x200, it makes 0x300.
inline constexpr LayerMask LAYER_MASK_GROUND = 1 << LAYER_INDEX_GROUND;
inline constexpr LayerMask LAYER_MASK_UNITS = 1 << LAYER_INDEX_UNITS;
inline constexpr LayerMask LAYER_MASK_PLAYER = 1 << LAYER_INDEX_PLAYER;
inline constexpr LayerMask LAYER_MASK_ITEMS = 1 << LAYER_INDEX_ITEMS;
inline constexpr LayerMask LAYER_MASK_BACKGROUND = 1 << LAYER_INDEX_BACKGROUND;
inline constexpr LayerMask LAYER_MASK_ENEMY = 1 << LAYER_INDEX_ENEMY;
inline constexpr LayerMask LAYER_MASK_WALK_DRIVER = 1 << LAYER_INDEX_WALK_DRIVER;
inline constexpr LayerMask LAYER_MASK_ENEMY_NO_BULLETS = 1 << LAYER_INDEX_ENEMY_NO_BULLETS;
inline constexpr LayerMask LAYER_MASK_IGNORE_EXPLOFORCE = 1 << LAYER_INDEX_IGNORE_EXPLOFORCE;
inline constexpr LayerMask LAYER_MASK_IGNORE_PLAYER = 1 << LAYER_INDEX_IGNORE_PLAYER;
inline constexpr LayerMask LAYER_MASK_GROUND_NO_EDGE = 1 << LAYER_INDEX_GROUND_NO_EDGE;
inline constexpr LayerMask LAYER_MASK_BOOM = 1 << LAYER_INDEX_BOOM;
inline constexpr LayerMask LAYER_MASK_SCREEN_OFFSET_BULLET = 1 << LAYER_INDEX_SCREEN_OFFSET_BULLET;

// Settings text is compared with this exact spelling, and ToText writes it, so changing it changes
// which texts parse.
inline constexpr std::string_view LAYER_NAME_DEFAULT = "Defult";
inline constexpr std::string_view LAYER_NAME_GROUND = "Ground";
inline constexpr std::string_view LAYER_NAME_UNITS = "Units";
inline constexpr std::string_view LAYER_NAME_PLAYER = "Player";
inline constexpr std::string_view LAYER_NAME_ITEMS = "Items";
inline constexpr std::string_view LAYER_NAME_BACKGROUND = "Background";
inline constexpr std::string_view LAYER_NAME_ENEMY = "Enemy";
inline constexpr std::string_view LAYER_NAME_WALK_DRIVER = "WalkDriver";
inline constexpr std::string_view LAYER_NAME_ENEMY_NO_BULLETS = "EnemyNoBullets";
inline constexpr std::string_view LAYER_NAME_IGNORE_EXPLOFORCE = "IgnoreExploforce";
inline constexpr std::string_view LAYER_NAME_IGNORE_PLAYER = "IgnorePlayer";
inline constexpr std::string_view LAYER_NAME_GROUND_NO_EDGE = "GroundNoEdge";
inline constexpr std::string_view LAYER_NAME_BOOM = "Boom";
inline constexpr std::string_view LAYER_NAME_SCREEN_OFFSET_BULLET = "ScreenOffsetBullet";
inline constexpr std::string_view LAYER_NAME_CAM_ZONE = "Cam_Zone";

/// Layers 0 to 23 without the player's.
inline constexpr LayerMask LAYER_MASK_PLAYER_FRIENDLY = 0x00FFFBFF;
/// Layers 0 to 23.
inline constexpr LayerMask LAYER_MASK_NO_PLAYER_FRIENDLY = 0x00FFFFFF;
/// Despite its name: layers 0 to 27 without Ground, Units, Player, Background and IgnoreExploforce.
inline constexpr LayerMask LAYER_MASK_NO_PLAYER_UNIT_ITEMS_ENEMY = 0x0FFEE8FF;
/// What a unit can stand on.
inline constexpr LayerMask LAYER_MASK_WALKABLE = LAYER_MASK_GROUND | LAYER_MASK_UNITS | LAYER_MASK_GROUND_NO_EDGE;

/// An unknown name is logged and adds nothing.
LayerMask GetLayerMask(std::span<const std::string_view> args);

}  // namespace LayersManager

/// A setting that names layers, as in layers="Ground, Units", and holds their mask.
struct LayerList {
    // Zero selects no layer, and Contains is then false for each of them.
    LayerMask mask = 0;

    // The shift binds tighter than the &. With mask 0x300, layer 9 leaves 1 and is contained,
    // layer 10 leaves 0 and is not. The layer must be at least 0 and below the mask's width in
    // bits, or the shift is undefined.
    bool Contains(int layer) const { return (mask >> layer & 1) != 0; }

    // Replaces the mask rather than adding to it; text without a known name leaves 0.
    friend void Parse(std::string_view text, LayerList& layers);
    friend std::string ToText(LayerList layers);
};

}  // namespace Varnel::Game
