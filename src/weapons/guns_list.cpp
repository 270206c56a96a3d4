/*
 * Answers every question about a gun's names from one constant table, searched from the top each
 * time.
 */
#include "weapons/guns_list.h"

#include <algorithm>

namespace Varnel::Game::GunTable {

namespace {

// The first match wins, so a value must not occur twice in a column. `none` has no row, and a gun
// without one is unknown to all the lookups.
constexpr Row ROWS[] = {
    {GunsList::heavy, "heavy_gun", "g_heavy_gun"},
    {GunsList::SH_laser, "SH_laser_gun", "gSH_laser_gun"},
    {GunsList::mini, "minigun_gun", "g_mini_gun"},
    {GunsList::mortar, "mortar_gun", "g_mortar_gun"},
    {GunsList::rocket, "rocket_gun", "g_rocket_gun"},
    {GunsList::shoot, "shoot_gun", "g_shoot_gun"},
    {GunsList::uzi, "uzi_gun", "g_uzi_gun"},
    {GunsList::blaster, "blaster_gun", "g_blaster_gun"},
    {GunsList::SH_scaldrifle, "SH_scaldrifle_gun", "gSH_scaldrifle_gun"},
    {GunsList::assaultrifle, "assaultrifle_gun", "g_assaultrifle_gun"},
    {GunsList::SH_flamethrower, "SH_flamethrower_gun", "gSH_flamethrower"},
    {GunsList::threeway, "3way_gun", "g_3way_gun"},
    {GunsList::saw, "saw_gun", "g_saw_gun"},
    {GunsList::GB_mini, "G_BIG_mini", "gGB_mini", true},
    {GunsList::GB_turret, "G_BIG_turret", "gGB_turret", true},
    {GunsList::repeater, "repeater_gun", "g_repeater_gun"},
    {GunsList::plasma, "plasma_gun", "g_plasma_gun"},
    {GunsList::SH_vacuum, "SH_vacuum_gun", "gSH_vacuum_gun"},
    {GunsList::SH_impulse, "SH_impulse_gun", "gSH_impulse_gun"},
    {GunsList::SH_banner, "SH_banner_gun", "gSH_banner_gun"},
};

// The member pointer names the column to compare, and its type fixes the type of the value.
template <class Column>
const Row* RowWith(Column Row::*column, const Column& value) {
    const Row* row = std::ranges::find(ROWS, value, column);
    return row == std::end(ROWS) ? nullptr : row;
}

}  // namespace

std::span<const Row> Rows() { return ROWS; }

// The row is only a test that the gun exists; without it `none` would give its own name.
std::string GunNameById(GunsList gun) { return RowWith(&Row::gun, gun) ? ToText(gun) : std::string(); }

// "uzi_gun" becomes "uzi", while "uzi" matches no object name and comes back as it is.
std::string GunTransformName(std::string_view name) {
    const Row* row = RowWith(&Row::objectName, name);
    return row ? ToText(row->gun) : std::string(name);
}

int GunIndedByName(std::string_view name) {
    for (const Row& row : ROWS) {
        if (name == row.objectName || name == ToText(row.gun)) return static_cast<int>(row.gun);
    }
    // No gun has the number 0, so it cannot be mistaken for a match.
    return 0;
}

GunsList GunFromTagName(std::string_view tag) {
    const Row* row = RowWith(&Row::tag, tag);
    return row ? row->gun : GunsList::none;
}

}  // namespace Varnel::Game::GunTable
