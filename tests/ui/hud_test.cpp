/*
 * Drives the HUD gauges and the corner pause button and checks what is lit or hidden. Gauges are
 * built on a scene object through a Build call that gives nothing if the panel does not fit.
 * Counts then go in through setters, and Lit turns the row of marks into a string to compare.
 */
#include <fmt/format.h>

#include "input/input_test.h"
#include "platform/ui/selectable.h"
#include "ui/hud/gui_manager.h"

namespace Varnel::Game {
namespace {

class Hud : public InputTest {
protected:
    /// A panel whose child `row` holds the marks of these names.
    static std::string Panel(std::string_view name, std::string_view row, std::string_view marks) {
        std::string children;
        for (const auto mark : Split(marks, " ")) children += fmt::format(R"(<object name="{}"/>)", mark);
        return fmt::format(R"(<object name="{}"><object name="{}">{}</object></object>)", name, row, children);
    }

    /// One character for each child: '#' if it is on.
    static std::string Lit(std::string_view row) {
        // Asks for each mark's own switch, so that a hidden parent panel does not change the
        // picture.
        std::string picture;
        for (const auto& mark : At(row).Children()) picture += mark->IsActiveSelf() ? '#' : '.';
        return picture;
    }
};

TEST_F(Hud, ThePackagedGaugesFollowTheirCounts) {
    Boot(R"(<object template="hud/solo"/>)");
    auto fuel = UIFuel::Build(At("hud")).value();
    auto grenades = UIGrenade::Build(At("hud")).value();
    auto boots = UIShoes::Build(At("hud")).value();

    fuel.SetFuelCount(10);
    // Lowering the count from 10 to 3 has to turn seven marks off again.
    fuel.SetFuelCount(3);
    grenades.SetCount(2);
    boots.SetShow(true);
    boots.SetJumpCount(12);
    provider<IHud>->SetCachCount(nullptr, -7);
    Seconds(0.5f);
    EXPECT_EQ(Lit("hud/UI_Fuel/_fuel"), "###.......");
    EXPECT_EQ(Lit("hud/UI_Grenade/_granade"), "##........");
    EXPECT_EQ(At<CanvasGroup>("hud/UI_Grenade").alpha, 1);
    EXPECT_TRUE(boots.show());
    // The jump count is held within 0 to 10: 12 becomes 10 here, and -2 becomes 0 below. Cash is
    // shown as given, even below zero.
    EXPECT_EQ(boots.jumpCount(), 10);
    EXPECT_EQ(At<UiText>("hud/UI_Cash/_count").text, "-7");

    fuel.SetFuelCount(0);
    boots.SetJumpCount(-2);
    Seconds(0.5f);
    EXPECT_EQ(At<CanvasGroup>("hud/UI_Fuel").alpha, 0);
    EXPECT_EQ(boots.jumpCount(), 0);
}

TEST_F(Hud, RowsSurviveMissingMarksExtraOnesAndCountsBeyondThem) {
    Load(Panel("short", "_fuel", "f1 f2 f3 f4 f5 f6 f7 f8 f9") +
         Panel("UI_Fuel", "_fuel", "f1 f2 x f4 f5 f6 f7 f8 f9 f10 f11") +
         Panel("UICO_Granade", "_granades", "1 2 f3 4 5 6 7 8 9 10 11 12"));
    // Nine marks are too few for a gauge, and there is no cash panel at all; both builds give
    // nothing.
    EXPECT_FALSE(UIFuel::Build(Scene::Root(), "short"));
    EXPECT_FALSE(UICach::Build(Scene::Root()));

    auto fuel = UIFuel::Build(Scene::Root()).value();
    fuel.SetFuelCount(0);
    // "x" stands where f3 is missing, and f11 is beyond the ten, so the gauge leaves both on.
    EXPECT_EQ(Lit("UI_Fuel/_fuel"), "..#.......#");
    fuel.SetFuelCount(40);
    EXPECT_EQ(Lit("UI_Fuel/_fuel"), "###########");
    // Unlike the jump count, fuel keeps a value beyond its marks.
    EXPECT_EQ(fuel.fuelPoints.FuelCount(), 40);

    auto grenades = UIGrenade::Build(Scene::Root()).value();
    grenades.SetCount(3);
    // The mark named f3 is lit as the third, and the two beyond ten follow the count too.
    EXPECT_EQ(Lit("UICO_Granade/_granades"), "###.........");
    grenades.SetCount(40);
    EXPECT_EQ(Lit("UICO_Granade/_granades"), "############");
}

TEST_F(Hud, CornerButtonsHideWhileAPadIsConnected) {
    Boot(
        R"(<object name="fade_die" template="levels/cover" controller="levels/fade_die"/><object template="hud/pause"/>)");
    Plug(1);
    Seconds(1);
    EXPECT_FALSE(At<Button>("pause/open").IsEnabled());
    EXPECT_FALSE(At("pause/open/ico").IsActive());
    Unplug(1);
    // The button has to come back by itself once the pad is gone, without a new scene.
    Seconds(1);
    EXPECT_TRUE(At<Button>("pause/open").IsEnabled());
}

}  // namespace
}  // namespace Varnel::Game
