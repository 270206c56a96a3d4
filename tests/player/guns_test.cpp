#include <set>

#include "core/pool/pool_manager.h"
#include "core/world/respawn.h"
#include "crew_test.h"
#include "player/guns/throwed_gun.h"
#include "player/guns/two_manager.h"
#include "player/services/progress.h"

namespace Varnel::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum GunsList;

struct Armoury : Tracked, IOwnedGuns, IRunProgress {
    Armoury() {
        provider<IOwnedGuns> = this;
        provider<IRunProgress> = this;
    }

    // Only "heavy" counts as owned here, which the test of recorded finds relies on.
    bool IsCheckGun(std::string_view name) const override { return name == "heavy"; }
    std::vector<int> activeWeapons() const override { return owned; }
    int coinsCollect() const override { return 0; }
    void OnCollectGun(const std::string& name) override { found.push_back(name); }

    std::vector<int> owned;
    std::vector<std::string> found;
};

struct WeaponCrate : Tracked, IWeaponCrate {
    void OnStillBeOpen() override { ++reminders; }

    int reminders = 0;
};

struct Match : Tracked, IMultiPlayerGame {
    Match() { provider<IMultiPlayerGame> = this; }
};

class GunsTest : public CrewTest {
protected:
    static TwoManager& Holder() { return *Player().mgGuns(); }

    static ThrowedGun& Drop(GunsList gun, Vec2 position) {
        // The template name comes from the enum value: uzi gives "guns/pickups/uzi".
        const Template pickup = Template::Named("guns/pickups/" + ToText(gun));
        return *PoolManager::Instance()->Pull(pickup, Vec3(position, 0))->Get<ThrowedGun>();
    }

    // The pickup appears at x = 30, far from the Guy at 0, so this call takes it and not a touch.
    static void Take(GunsList gun) { Holder().TakeNewGun(Drop(gun, {30, 1})); }

    /// Both hands, the super slot and the movement profile.
    static std::string Carried() {
        // An empty slot prints as nothing, so one uzi in the first hand reads "uzi_gun|||gun".
        return fmt::format("{}|{}|{}|{}", Holder().ActiveGunNameA(), Holder().ActiveGunNameB(),
                           Holder().ActiveGunNameBig(), Player().Profile().hold);
    }

    static std::vector<GunsList> Lying() {
        std::vector<GunsList> lying;
        for (const Ref<ThrowedGun>& pickup : Scene::FindAll<ThrowedGun>()) lying.push_back(pickup->throwedGun);
        return lying;
    }

    Armoury armoury;
};

TEST_F(GunsTest, HandsFillAndThenSwapInTurnAndASuperGunTakesBoth) {
    Enter();
    // Saw replaces uzi in the first hand, then rocket replaces heavy in the second. GB_mini pushes
    // out both, and plasma pushes out GB_mini, so all but plasma lie around at the end.
    const std::pair<GunsList, const char*> steps[] = {
        {uzi, "uzi_gun|||gun"},
        {heavy, "uzi_gun|heavy_gun||gun second"},
        {saw, "saw_gun|heavy_gun||gun second"},
        {rocket, "saw_gun|rocket_gun||gun second"},
        {GB_mini, "||G_BIG_mini|super gun"},
        {plasma, "plasma_gun|||gun"},
    };
    for (const auto& [gun, load] : steps) {
        Take(gun);
        EXPECT_EQ(Carried(), load);
    }
    EXPECT_THAT(Lying(), UnorderedElementsAre(uzi, heavy, saw, rocket, GB_mini));
}

TEST_F(GunsTest, EachPressThrowsOneGunBackwardAndATeleportDoesNotJamIt) {
    Enter();
    Take(uzi);
    Take(heavy);
    Hold(THROW);
    Seconds(0.5f);
    EXPECT_EQ(Carried(), "uzi_gun|||gun");
    EXPECT_TRUE(Holder().isThrowNow);
    // The Guy faces right, so a gun thrown backward lands at negative x.
    EXPECT_LT(Scene::Find<ThrowedGun>()->Object().Position().x, -1);

    At("Guy").SetActive(false);
    // The key goes up while the Guy is inactive and cannot notice it. Coming back must clear
    // isThrowNow, or the next press would throw nothing.
    Release(THROW);
    Frames(3);
    At("Guy").SetActive(true);
    EXPECT_FALSE(Holder().isThrowNow);
    Press(THROW);
    EXPECT_EQ(Carried(), "|||nothing");
}

TEST_F(GunsTest, APressHeldThroughATeleportThrowsOneGun) {
    Enter();
    Take(uzi);
    Take(heavy);
    Hold(THROW);
    Seconds(0.5f);
    At("Guy").SetActive(false);
    Frames(3);
    At("Guy").SetActive(true);
    Seconds(0.5f);
    // The key never went up, so coming back must not count as a new press, and isThrowNow holds
    // until the release.
    EXPECT_EQ(Carried(), "uzi_gun|||gun");
    EXPECT_TRUE(Holder().isThrowNow);

    Release(THROW);
    Seconds(0.5f);
    EXPECT_FALSE(Holder().isThrowNow);
    Press(THROW);
    EXPECT_EQ(Carried(), "|||nothing");
}

TEST_F(GunsTest, NothingIsThrownWhileTheGameIsPaused) {
    Enter();
    Take(uzi);
    Time::SetScale(0);
    Press(THROW);
    EXPECT_EQ(Carried(), "uzi_gun|||gun");
}

TEST_F(GunsTest, ACrateGivesAnOwnedGunThatIsInNeitherHand) {
    Enter();
    armoury.owned = {1, 7, 13, 14};
    Take(heavy);
    Take(uzi);
    for (int round = 0; round < 20; ++round) {
        const std::set<std::string> before{Holder().ActiveGunNameA(), Holder().ActiveGunNameB()};
        Holder().OnRandomWeapon(nullptr);
        // Hands are refilled in turn, the first in even rounds and the second in odd ones. The new
        // gun is compared with both names from before, so a swap for the same gun fails too.
        ASSERT_FALSE(before.contains(round % 2 == 0 ? Holder().ActiveGunNameA() : Holder().ActiveGunNameB()));
        ASSERT_EQ(Holder().anyActiveCount(), 2);
    }
}

TEST_F(GunsTest, ACrateWithNothingForAHandChangesNothing) {
    Enter();
    Take(GB_turret);
    // Neither an empty list nor these two numbers yield a gun for a hand, so the super gun must
    // stay.
    for (const std::vector<int>& owned : {std::vector<int>{}, {14, 99}}) {
        armoury.owned = owned;
        Holder().OnRandomWeapon(nullptr);
        EXPECT_EQ(Carried(), "||G_BIG_turret|super gun");
    }
}

TEST_F(GunsTest, AGunIsTakenOnlyAfterAMomentAndAFindIsRecordedUnlessOwned) {
    Enter(R"(<object template="guns/pickups/SH_laser" position="0 0.3"><FirstAddGun/></object>
             <object template="guns/pickups/heavy" position="0 0.3"><FirstAddGun/></object>)");
    Seconds(0.6f);
    // The pickup of the owned gun is already gone without having been taken, while SH_laser still
    // waits out its delay.
    EXPECT_THAT(Lying(), ElementsAre(SH_laser));
    Seconds(0.3f);
    EXPECT_EQ(Carried(), "SH_laser_gun|||gun");
    EXPECT_THAT(Lying(), IsEmpty());
    EXPECT_THAT(armoury.found, ElementsAre("SH_laser"));
}

TEST_F(GunsTest, AThrownGunKeepsItsCrateOpenAndVanishesOnlyInVersus) {
    Enter(R"(<object name="spawns"><Respawn isCoOp="true"/></object>)");
    const Match match;
    WeaponCrate crate;
    // With 7 as the only choice the crate gives the uzi, so the gun lying there later is known.
    armoury.owned = {7};
    Holder().OnRandomWeapon(&crate);
    Holder().OnThrowAll();
    Seconds(12.5f);
    EXPECT_EQ(crate.reminders, 11);
    EXPECT_THAT(Lying(), ElementsAre(uzi));

    // In co-op the gun outlasts 12.5 s. Once the match is no longer co-op it vanishes within 0.2
    // s, and its reminders to the crate stop at 11.
    Respawn::instance()->isCoOp = false;
    Seconds(0.2f);
    EXPECT_THAT(Lying(), IsEmpty());
    EXPECT_TRUE(Scene::FindByName("smoke_puff"));
    Seconds(3);
    EXPECT_FALSE(Scene::FindByName("smoke_puff"));
    EXPECT_EQ(crate.reminders, 11);
}

TEST_F(GunsTest, AGunThatFallsIntoAPitIsBroughtBack) {
    // The target is an offset from the rescue zone: 20 - 20 = 0 and 0 + 2 = 2, just above the Guy,
    // who then takes the falling gun.
    Enter(R"(<object template="guns/rescue" position="20 0" size="4 2" to="-20 2"/>)");
    Drop(saw, {20, 3});
    EXPECT_TRUE(Until([] { return Holder().ActiveGunNameA() == "saw_gun"; }));
}

}  // namespace
}  // namespace Varnel::Game
