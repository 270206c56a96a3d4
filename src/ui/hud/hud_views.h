#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/ui/widgets.h"

// The views of a HUD. Each is built from named children of a panel; Build answers none when they are missing.

namespace Varnel::Game {

/// A row of marks, of which the first few are lit. A slot may be empty.
class MarkRow {
public:
    MarkRow() = default;
    explicit MarkRow(std::vector<Ref<SceneObject>> slots) : points(std::move(slots)) {}

    int SlotCount() const { return static_cast<int>(points.size()); }
    int Count() const { return count; }
    /// Keeps the value as given, even where the row is too short to show it.
    void SetCount(int value);

private:
    std::vector<Ref<SceneObject>> points;
    int count = 0;
};

/// The coin counter.
class UICach {
public:
    static constexpr std::string_view NAME = "UI_Cash";
    static constexpr std::string_view COUNT = "_count";

    static std::optional<UICach> Build(const SceneObject& parent);

    const std::string& Text() const { return txt->text; }
    void SetText(std::string text) { txt->text = std::move(text); }

private:
    Ref<UiText> txt;
};

/// The marks "f1" to "f10".
class UIFuelPoints {
public:
    static constexpr std::string_view FUEL_POINTS = "_fuel";

    static std::optional<UIFuelPoints> Build(const SceneObject& panel);

    int FuelCount() const { return points.Count(); }
    void SetFuelCount(int count) { points.SetCount(count); }

private:
    MarkRow points;
};

/// The jetpack's gauge, shown while there is fuel.
class UIFuel {
public:
    static constexpr std::string_view NAME = "UI_Fuel";

    static std::optional<UIFuel> Build(const SceneObject& parent, std::string_view name = NAME);

    void SetFuelCount(int count);

    UIFuelPoints fuelPoints;

private:
    Ref<Animator> uiAnims;
};

/// Ten to fifteen marks, named "f1", "f2"... or "1", "2"...
class UIGrenadePoints {
public:
    static constexpr std::string_view FUEL_POINTS = "_granade";
    static constexpr std::string_view FUEL_POINTS_SECOND_NAME = "_granades";

    static std::optional<UIGrenadePoints> Build(const SceneObject& panel);

    int pointsCount() const { return points.Count(); }
    void SetPointsCount(int count) { points.SetCount(count); }

private:
    MarkRow points;
};

/// The grenade belt, shown while there are grenades.
class UIGrenade {
public:
    static constexpr std::string_view NAME = "UI_Grenade";
    static constexpr std::string_view NAME_SECOND = "UICO_Granade";

    /// Falls back on the child NAME_SECOND.
    static std::optional<UIGrenade> Build(const SceneObject& parent, std::string_view name = NAME);

    void SetCount(int count);
    /// Writes whichever of "isFuel" and "show" the panel's animator lists first.
    void SetAnimBool(bool value);

    UIGrenadePoints points;

private:
    Ref<Animator> uiAnims;
};

/// The marks "1", "2"... of the stomps that are left.
class JumpsCount {
public:
    explicit JumpsCount(const SceneObject& bootsPanel);

    int count() const { return points.Count(); }
    /// Clamped to the marks there are.
    void SetCount(int value);

private:
    MarkRow points;
};

/// The stomping boots.
class UIShoes {
public:
    static constexpr std::string_view UI_SHOES_NAME = "UI_Boots";

    static std::optional<UIShoes> Build(const SceneObject& parent, std::string_view name = UI_SHOES_NAME);

    /// True only once the panel has come fully into view.
    bool show() const;
    void SetShow(bool isShown);
    int jumpCount() const { return countValues.count(); }
    void SetJumpCount(int count) { countValues.SetCount(count); }

private:
    explicit UIShoes(const SceneObject& panel) : countValues(panel), anim(panel.Get<Animator>()) {}

    JumpsCount countValues;
    Ref<Animator> anim;
};

}  // namespace Varnel::Game
