#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace Varnel::Game {

/// Every gun that the crew can carry. Saved games hold these names, so they must never change.
VARNEL_ENUM(GunsList, heavy = 1, SH_laser = 2, mini = 3, mortar = 4, rocket = 5, shoot = 6, uzi = 7, blaster = 8,
            SH_scaldrifle = 9, assaultrifle = 10, SH_flamethrower = 11, threeway = 12, saw = 13, GB_mini = 14,
            GB_turret = 15, repeater = 16, plasma = 17, SH_vacuum = 18, SH_impulse = 19, SH_banner = 20, none = 1000);

/// Converts between a gun's number, its list name (that of its GunsList value), its object's name and its pickup's
/// tag. All comparisons are exact.
namespace GunTable {

struct Row {
    GunsList gun;
    std::string_view objectName;
    std::string_view tag;
    /// It takes both hands.
    bool isSuper = false;
};

std::span<const Row> Rows();

/// The list name; empty for what is no gun.
std::string GunNameById(GunsList gun);
/// The list name for an object name. Any other text comes back unchanged.
std::string GunTransformName(std::string_view name);
/// The number for a list name or an object name, else 0.
int GunIndedByName(std::string_view name);
/// `none` for an unknown tag.
GunsList GunFromTagName(std::string_view tag);

}  // namespace GunTable

}  // namespace Varnel::Game
