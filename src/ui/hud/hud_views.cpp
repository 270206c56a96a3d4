/*
 * Builds the views for coins, fuel, grenades and boots, and writes counts to them. Each Build
 * looks its panel up by name and answers none when a part that the view cannot do without is
 * absent. Counts pass through the view to a row of marks, which are switched on or off one by one.
 * The fuel and grenade views also set an animator flag that says whether anything is left.
 */
#include "ui/hud/hud_views.h"

#include <fmt/format.h>

#include <algorithm>

namespace Varnel::Game {
namespace {

constexpr int FUEL_SLOTS = 10;
constexpr int GRENADE_SLOTS = 15;
constexpr int FEWEST_GRENADE_MARKS = 10;

constexpr std::string_view JUMP_POINTS = "_jumps";
constexpr std::string_view IS_FUEL = "isFuel";
constexpr std::string_view SHOW = "show";
constexpr std::string_view BOOTS_VISIBLE_STATE = "Boots_visible";

Ref<SceneObject> FindEither(const SceneObject& parent, std::string_view name, std::string_view otherName) {
    const auto found = parent.Find(name);
    return found ? found : parent.Find(otherName);
}

}  // namespace

void MarkRow::SetCount(int value) {
    count = value;
    int number = 0;
    for (const auto& mark : points) {
        ++number;
        // Slots are numbered from 1: a count of 3 lights the first three, 12 lights all of a row
        // of ten, and 0 or less lights none. An empty slot still uses up its number, so the marks
        // after it do not shift.
        if (mark) mark->SetActive(number <= count);
    }
}

std::optional<UICach> UICach::Build(const SceneObject& parent) {
    const auto panel = parent.Find(NAME);
    UICach view;
    if (panel) view.txt = panel->Find<UiText>(COUNT);
    // A panel without its text counts as no view, because Text and SetText use txt unchecked.
    return view.txt ? std::optional(view) : std::nullopt;
}

std::optional<UIFuelPoints> UIFuelPoints::Build(const SceneObject& panel) {
    const auto row = panel.Find(FUEL_POINTS);
    // This counts children whatever their names. A row of ten that has no "f7" is still built,
    // with slot 7 empty.
    if (!row || row->ChildCount() < FUEL_SLOTS) return std::nullopt;

    std::vector<Ref<SceneObject>> slots;
    for (int number = 1; number <= FUEL_SLOTS; ++number) slots.push_back(row->Find(fmt::format("f{}", number)));
    UIFuelPoints built;
    built.points = MarkRow(std::move(slots));
    return built;
}

std::optional<UIFuel> UIFuel::Build(const SceneObject& parent, std::string_view name) {
    const auto panel = parent.Find(name);
    const auto marks = panel ? UIFuelPoints::Build(*panel) : std::nullopt;
    if (!marks) return std::nullopt;

    UIFuel view;
    view.fuelPoints = *marks;
    view.uiAnims = panel->Get<Animator>();
    return view;
}

void UIFuel::SetFuelCount(int count) {
    fuelPoints.SetFuelCount(count);
    if (uiAnims) uiAnims->SetBool(IS_FUEL, count > 0);
}

std::optional<UIGrenadePoints> UIGrenadePoints::Build(const SceneObject& panel) {
    const auto row = FindEither(panel, FUEL_POINTS, FUEL_POINTS_SECOND_NAME);
    if (!row || row->ChildCount() < FEWEST_GRENADE_MARKS) return std::nullopt;

    std::vector<Ref<SceneObject>> slots;
    // A row of 12 children gives 12 slots and a row of 20 gives 15. The third slot takes the child
    // "f3" or, failing that, "3".
    for (int number = 1; number <= std::min(row->ChildCount(), GRENADE_SLOTS); ++number) {
        slots.push_back(FindEither(*row, fmt::format("f{}", number), ToText(number)));
    }
    UIGrenadePoints built;
    built.points = MarkRow(std::move(slots));
    return built;
}

std::optional<UIGrenade> UIGrenade::Build(const SceneObject& parent, std::string_view name) {
    const auto panel = FindEither(parent, name, NAME_SECOND);
    const auto marks = panel ? UIGrenadePoints::Build(*panel) : std::nullopt;
    if (!marks) return std::nullopt;

    UIGrenade view;
    view.points = *marks;
    view.uiAnims = panel->Get<Animator>();
    return view;
}

void UIGrenade::SetCount(int count) {
    points.SetPointsCount(count);
    SetAnimBool(count > 0);
}

void UIGrenade::SetAnimBool(bool value) {
    if (!uiAnims) return;
    const std::vector<std::string> names = uiAnims->BoolNames();
    const auto parameter =
        std::ranges::find_if(names, [](const auto& name) { return name == IS_FUEL || name == SHOW; });
    // An animator with neither parameter is left alone.
    if (parameter != names.end()) uiAnims->SetBool(*parameter, value);
}

JumpsCount::JumpsCount(const SceneObject& bootsPanel) {
    const auto row = bootsPanel.Find(JUMP_POINTS);
    if (!row) return;

    std::vector<Ref<SceneObject>> marks;
    for (int number = 1; number <= row->ChildCount(); ++number) {
        // Missing numbers are left out here instead of kept as empty slots, so that SlotCount is
        // the number of marks that exist. Children "1", "2" and "back" give two slots, since "3"
        // is not found.
        if (const auto mark = row->Find(ToText(number))) marks.push_back(mark);
    }
    points = MarkRow(std::move(marks));
}

// With three marks, 5 is stored as 3 and -1 as 0. Without a row of marks the count stays 0.
void JumpsCount::SetCount(int value) { points.SetCount(std::clamp(value, 0, points.SlotCount())); }

std::optional<UIShoes> UIShoes::Build(const SceneObject& parent, std::string_view name) {
    const auto panel = parent.Find(name);
    // Only the panel itself is required. Without an animator, SetShow does nothing and show
    // answers false.
    return panel ? std::optional(UIShoes(*panel)) : std::nullopt;
}

bool UIShoes::show() const { return anim && anim->IsInState(BOOTS_VISIBLE_STATE); }

void UIShoes::SetShow(bool isShown) {
    if (anim) anim->SetBool(SHOW, isShown);
}

}  // namespace Varnel::Game
