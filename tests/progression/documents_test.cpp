/*
 * Checks the three stored documents, map, shop and save point, from their first defaults through
 * writing, reading again and refusal of bad text. Most tests put text under a key, boot the
 * managers so that they read it, act on them and compare the stored result through Shape. The
 * store outlasts Restart within one test, which lets a test look at the same documents from a
 * second run. Checkpoint places are also judged against the level they name, so some tests lay
 * their own scenes into the package.
 */
#include <map>

#include "progression/checkpoint/save_point_data.h"
#include "progression/progression_test.h"

namespace Varnel::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Family = Blueprint::Type;
using DocumentsTest = ProgressionTest;

// Written without line breaks because it is compared with the output of Shape.
constexpr std::string_view NEW_SHOP =
    R"(<shop><weapons><gun name="heavy"/><gun name="uzi"/></weapons><allCoins>0</allCoins></shop>)";

TEST_F(DocumentsTest, AFirstStartStoresTheDefaults) {
    Boot();
    EXPECT_EQ(Shape("/Data/map.xml"), "<map/>");
    EXPECT_EQ(Shape("/Data/shop.xml"), NEW_SHOP);
    EXPECT_EQ(Shape("/Data/spd.xml"),
              "<savePoint><coinsCollected>0</coinsCollected><grenadeCurrentThrow>0</grenadeCurrentThrow>"
              "<toPosition><x>0</x><y>0</y></toPosition><cameraToPosition><x>0</x><y>0</y></cameraToPosition>"
              "<isOnlyLoadLevel>false</isOnlyLoadLevel><isDefault>true</isDefault></savePoint>");
    // These are the list indices of the two default guns, not positions in the stored document.
    EXPECT_THAT(TheShop().activeWeapons(), ElementsAre(1, 7));
    EXPECT_FALSE(TheSaves().isSavePoint());
}

TEST_F(DocumentsTest, AFinishedLevelKeepsItsLastGunAndTheFirstFamilyOfParts) {
    Boot();
    // The scene's name becomes the level's name in the stored map, and the empty scene still
    // leaves the managers from Boot in place.
    Load("", "cave");
    TheMap().OnCollectCoins(12);
    TheMap().OnCollectGun("saw");
    TheMap().OnCollectGun("uzi");
    // The first part fixes the family for the level. The second a is a duplicate and is stored
    // once, and c is dropped because bubleBuble differs from the zigZag already begun.
    for (const char* name : {"a", "b", "a"}) TheMap().CollectBlueprint({name, Family::zigZag});
    TheMap().CollectBlueprint({"c", Family::bubleBuble});
    TheMap().FinishLevel();

    EXPECT_EQ(Shape("/Data/map.xml"),
              R"(<map><level name="cave"><coins>12</coins><weapon name="uzi"/>)"
              R"(<blueprint type="zigZag"><names>a</names><names>b</names></blueprint></level></map>)");
    // The shop gains only what it lacked: saw is appended after the defaults, and uzi, owned from
    // the start, is not listed twice. The 12 coins are added to the default total of 0.
    EXPECT_EQ(Shape("/Data/shop.xml"), R"(<shop><weapons><gun name="heavy"/><gun name="uzi"/><gun name="saw"/>)"
                                       R"(</weapons><allCoins>12</allCoins></shop>)");
}

TEST_F(DocumentsTest, PurchasesAreStoredAndFoundInTheNextRun) {
    using Shop::Xml::ShemaUnit;
    // Only the family and the level name reach the document, so the lookup in the next run has to
    // match on those two. The 5 and the final type are not stored.
    const ShemaUnit schematic{Family::alaMaKota, "cave", 5, ShemaUnit::FinalType::furnshing};
    // A shop that is stored without a weapons element stays without guns. The default pair belongs
    // to a missing or refused document, not to a missing element.
    Put("/Data/shop.xml", "<shop><allCoins>9</allCoins></shop>");
    Boot();
    EXPECT_THAT(TheShop().activeWeapons(), IsEmpty());
    EXPECT_FALSE(TheShop().RemoveGun(GunsList::mini));

    TheShop().OnAddGun(GunsList::mini);
    // The final type decides what the schematic yields. Here it is a furnishing, so sofa is stored
    // and the saw passed beside it does not appear among the weapons.
    TheShop().OnAddedShema(schematic, GunsList::saw, {"sofa", "soft"});
    ASSERT_TRUE(TheShop().Save());
    EXPECT_EQ(Shape("/Data/shop.xml"), R"(<shop><weapons><gun name="mini"/></weapons><allCoins>9</allCoins>)"
                                       R"(<furnshings><unit><name>sofa</name><tag>soft</tag></unit></furnshings>)"
                                       R"(<shema><unit type="alaMaKota" levelName="cave"/></shema></shop>)");
    // The new engine keeps the same user folder, so whatever is found below was read back from the
    // document and not left in memory.
    Restart();
    Boot();
    EXPECT_TRUE(TheShop().IsShemaAdded(schematic));
    EXPECT_FALSE(TheShop().IsShemaAdded({Family::zigZag, "cave"}));
    EXPECT_TRUE(TheShop().IsFurnishing("sofa"));
}

TEST_F(DocumentsTest, ACheckpointIsWrittenBackAsItWasRead) {
    // The elements stand in the order in which they are written, since the comparison is of whole
    // texts. Numbers matter as text too: 0.1 and 1.5 have to come back with the same digits, not
    // as longer decimals.
    const std::string text =
        "<savePoint><coinsCollected>3</coinsCollected><levelName>cave</levelName>"
        "<grenadeCurrentThrow>2</grenadeCurrentThrow><toPosition><x>1.5</x><y>-2</y></toPosition>"
        "<cameraToPosition><x>4</x><y>5</y></cameraToPosition><teleportName>gate</teleportName>"
        "<moveLimitZone>main</moveLimitZone>"
        "<allBgMove><position><x>6</x><y>7</y><z>8</z></position><name>far</name></allBgMove>"
        "<guyData><gunA>uzi_gun</gunA><isJet>true</isJet><isHelmet>false</isHelmet><isShoes>true</isShoes>"
        "<jetCount>4</jetCount><jetBoxPos><x>9</x><y>0.1</y></jetBoxPos><guyName>Guy</guyName><guyId>1</guyId></"
        "guyData>"
        "<currentWeaponsCollected>saw</currentWeaponsCollected><currentWeaponsCollected>uzi</currentWeaponsCollected>"
        R"(<currentBlueprintCollected nameId="a" type="bubleBuble"/>)"
        "<isOnlyLoadLevel>false</isOnlyLoadLevel><isDefault>false</isDefault></savePoint>";
    Put("/Data/spd.xml", text);
    // The record is held by value, so setting the default on the next line cannot change it, and
    // SaveToXml has to restore each field from the record alone.
    const SavePoint record = SavePoint::Load().value();
    SavePoint::SavePointDefault();
    ASSERT_TRUE(record.SaveToXml());
    EXPECT_EQ(Shape("/Data/spd.xml"), text);
}

TEST_F(DocumentsTest, ADamagedDocumentIsKeptAsideAndReplacedByTheDefault) {
    // Each row spoils one document in one way. The first is cut off, the second names an unknown
    // family, the third has the wrong root and the fourth holds a fraction where a whole count
    // belongs. A negative count is refused even when it is too small for an int, as with
    // -99999999999, whereas a positive count that is too large is cut to the maximum. In the last
    // row both places are real ones, but they belong to different checkpoints.
    const std::pair<std::string, std::string> cases[] = {
        {"/Data/map.xml", R"(<map><level name="cave"><coins>1)"},
        {"/Data/map.xml", R"(<map><level name="cave"><blueprint type="other"/></level></map>)"},
        {"/Data/shop.xml", "<map/>"},
        {"/Data/shop.xml", "<shop><allCoins>9.5</allCoins></shop>"},
        // Counts that the game never lets fall below zero.
        {"/Data/map.xml", R"(<map><level name="cave"><coins>-1</coins></level></map>)"},
        {"/Data/shop.xml", "<shop><allCoins>-2147483648</allCoins></shop>"},
        {"/Data/shop.xml", "<shop><allCoins>-99999999999</allCoins></shop>"},
        {"/Data/spd.xml", "<savePoint><coinsCollected>-3</coinsCollected><levelName>level_1</levelName></savePoint>"},
        {"/Data/spd.xml",
         "<savePoint><levelName>level_1</levelName><grenadeCurrentThrow>-1</grenadeCurrentThrow></savePoint>"},
        {"/Data/spd.xml", "<savePoint><levelName>level_1</levelName><toPosition><x>far</x></toPosition></savePoint>"},
        // Places that no level holds.
        {"/Data/spd.xml", "<savePoint><levelName>level_1</levelName><toPosition><x>1e6</x></toPosition></savePoint>"},
        {"/Data/spd.xml",
         "<savePoint><levelName>level_1</levelName><cameraToPosition><y>-3.4e38</y></cameraToPosition></savePoint>"},
        {"/Data/spd.xml",
         "<savePoint><levelName>level_1</levelName><allBgMove><position><x>0</x><y>0</y><z>2e5</z>"
         "</position></allBgMove></savePoint>"},
        {"/Data/spd.xml",
         "<savePoint><levelName>level_1</levelName><guyData><jetBoxPos><x>-100001</x></jetBoxPos>"
         "</guyData></savePoint>"},
        // Places within that bound, but outside the level named: beyond its end, and below its cellar.
        {"/Data/spd.xml", "<savePoint><levelName>level_1</levelName><toPosition><x>99999</x></toPosition></savePoint>"},
        {"/Data/spd.xml",
         "<savePoint><levelName>level_1</levelName><toPosition><x>104.9</x><y>2.69</y></toPosition>"
         "<cameraToPosition><x>222</x><y>-60</y></cameraToPosition></savePoint>"},
        // Places inside level_2, but where none of its checkpoints sets the players down: in the rock below its shaft,
        // under its floors and beyond its ends, from which Continue would drop them for ever.
        {"/Data/spd.xml",
         "<savePoint><levelName>level_2</levelName><toPosition><x>41.5</x><y>-20</y></toPosition>"
         "<cameraToPosition><x>48.9</x><y>-9.5</y></cameraToPosition></savePoint>"},
        {"/Data/spd.xml",
         "<savePoint><levelName>level_2</levelName><toPosition><x>41.5</x><y>-34</y></toPosition>"
         "<cameraToPosition><x>48.9</x><y>-9.5</y></cameraToPosition></savePoint>"},
        {"/Data/spd.xml",
         "<savePoint><levelName>level_2</levelName><toPosition><x>150</x><y>-34</y></toPosition>"
         "<cameraToPosition><x>48.9</x><y>-9.5</y></cameraToPosition></savePoint>"},
        {"/Data/spd.xml",
         "<savePoint><levelName>level_2</levelName><toPosition><x>290</x><y>-30</y></toPosition>"
         "<cameraToPosition><x>48.9</x><y>-9.5</y></cameraToPosition></savePoint>"},
        {"/Data/spd.xml",
         "<savePoint><levelName>level_2</levelName><toPosition><x>-10</x><y>10</y></toPosition>"
         "<cameraToPosition><x>48.9</x><y>-9.5</y></cameraToPosition></savePoint>"},
        {"/Data/spd.xml",
         "<savePoint><levelName>level_2</levelName><toPosition><x>-18.4</x><y>-35.1</y></toPosition>"
         "<cameraToPosition><x>48.9</x><y>-9.5</y></cameraToPosition></savePoint>"},
        // The arrival of level_2's first checkpoint, with the camera of its second.
        {"/Data/spd.xml",
         "<savePoint><levelName>level_2</levelName><toPosition><x>48.9</x><y>-11.31</y></toPosition>"
         "<cameraToPosition><x>115.4</x><y>-4.9</y></cameraToPosition></savePoint>"},
    };
    // The store is shared by all rows, so the names of kept copies count up per key. The first bad
    // map goes to /Data/map.xml.unreadable, the second to /Data/map.xml.unreadable.2 and the third
    // to /Data/map.xml.unreadable.3.
    std::map<std::string, int> copies;
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text);
        // The text has to be stored before Boot, because the managers of the new run judge it when
        // they load.
        Put(key, text);
        Restart();
        Boot();
        // Each damaged text of a key is kept under a name of its own.
        const int copy = ++copies[key];
        EXPECT_EQ(Store::Current().Read(key + ".unreadable" + (copy == 1 ? "" : fmt::format(".{}", copy))), text);
        // All three documents are checked in each row, so damage to one must not disturb the
        // others, and the row before must have left a usable default behind.
        EXPECT_THAT(TheMap().allLevelsFinish(), IsEmpty());
        EXPECT_EQ(Shape("/Data/shop.xml"), NEW_SHOP);
        EXPECT_FALSE(TheSaves().isSavePoint());
    }
}

TEST_F(DocumentsTest, ACheckpointLoadsWhereItsLevelCanHoldIt) {
    // level_1's checkpoints set the players down at x 104.9, 173.4 and 216.4, at y 2.69, and put the camera 1.81 above
    // them. A checkpoint loads within a tenth of a unit of one of them, with that one's camera; not elsewhere in the
    // level, nor beyond LEVEL_MARGIN outside its camera zones, which reach from x 6.5 to 273.5 and down to y -27.5.
    // The quarry's zones are as wide and as deep, but it has no checkpoint teleport, so they alone bound its places. A
    // level that is not packaged is bounded only by the reach of every level.
    AddFile("scenes/quarry.xml", R"(<scene><object name="limits"><ZoneLimitation/>
        <object name="main" position="6.5 -27.5"><LimitUnit/><object name="2" position="267 40"/></object>
        </object></scene>)");
    // In the second row the player is 0.05 off in x and y and the camera at most 0.06, so it
    // loads; in the third, y 2.8 is 0.11 above 2.69 and fails. The fourth joins one checkpoint's
    // player to another's camera. In the quarry, x 283 is 9.5 past the end and x -8 is 14.5 before
    // the start, both within the margin, while x 299 and the camera at y -53 are each 25.5 outside
    // it. The cave row stays just inside the reach that -100001 breaks in the table of damaged
    // documents.
    const struct {
        const char* level;
        Vec2 player;
        Vec2 camera;
        bool loads;
    } cases[] = {
        {"level_1", {104.9f, 2.69f}, {104.9f, 4.5f}, true},
        {"level_1", {216.45f, 2.64f}, {216.35f, 4.56f}, true},
        {"level_1", {104.9f, 2.8f}, {104.9f, 4.5f}, false},
        {"level_1", {173.4f, 2.69f}, {104.9f, 4.5f}, false},
        {"level_1", {-8, 3}, {7, 3}, false},
        {"level_1", {283, 2.7f}, {272, 4}, false},
        {"level_1", {220.8f, -29.3f}, {222.6f, -26.8f}, false},
        {"level_1", {299, 2.7f}, {272, 4}, false},
        {"level_1", {220.8f, -29.3f}, {222.6f, -53}, false},
        {"quarry", {-8, 3}, {7, 3}, true},
        {"quarry", {283, 2.7f}, {272, 4}, true},
        {"quarry", {220.8f, -29.3f}, {222.6f, -26.8f}, true},
        {"quarry", {299, 2.7f}, {272, 4}, false},
        {"quarry", {220.8f, -29.3f}, {222.6f, -53}, false},
        {"cave", {99999, 0}, {-99999, 0}, true},
    };
    for (const auto& [level, player, camera, loads] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", level, ToText(player), ToText(camera)));
        SavePoint record;
        record.levelName = level;
        record.toPosition = player;
        record.cameraToPosition = camera;
        // A place that would not load again is not saved either.
        EXPECT_EQ(record.SaveToXml(), loads);
        // WriteDocument puts the record into the store without the check that SaveToXml makes, so
        // Load is tested on refused places as well.
        Put("/Data/spd.xml", WriteDocument(record));
        const std::optional<SavePoint> read = SavePoint::Load();
        EXPECT_EQ(read.has_value(), loads);
        // A refused place gives an empty optional, which must not be dereferenced.
        if (read) {
            EXPECT_EQ(read->toPosition, player);
        }
    }
    // Each refused save logs an error, and the fixture's destructor fails a test that leaves
    // errors behind, so the expected ones are taken out here.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("is not saved, as it would not load again")));
}

TEST_F(DocumentsTest, ASceneInALevelsPlaceHoldsCheckpointsForItsOwnRunAlone) {
    // A test's own level_2, with a checkpoint where the packaged one has none.
    const std::string scene = R"(<scene><object name="lamp" position="499.1 0">
        <TeleBetweenPoints checkPoint="true" destination="right" guyTeleportPosition="0 0.69" cameraTeleportPosition="0 3"/>
        <object name="right" position="0.9 0"/></object></scene>)";
    // The destination lies at 499.1 + 0.9 = 500, and the offsets 0.69 and 3 raise the player and
    // the camera from there, which gives the places in this record. The document is written anew
    // for each call, because a refused one does not stay in place.
    const auto loads = [] {
        Put("/Data/spd.xml",
            "<savePoint><levelName>level_2</levelName><toPosition><x>500</x><y>0.69</y></toPosition>"
            "<cameraToPosition><x>500</x><y>3</y></cameraToPosition></savePoint>");
        return SavePoint::Load().has_value();
    };
    AddFile("scenes/level_2.xml", scene);
    EXPECT_TRUE(loads()) << "at the checkpoint of the test's level_2";
    // Files added to the package go with the engine, so the next run judges the same record by the
    // packaged level again.
    Restart();
    EXPECT_FALSE(loads()) << "beyond the packaged level_2, in the next run";
    AddFile("scenes/level_2.xml", scene);
    EXPECT_TRUE(loads()) << "at the checkpoint of the test's level_2, laid over the packaged one";
}

TEST_F(DocumentsTest, AGunThatNoListNamesIsToldOnceWithItsPlace) {
    // Declared before the listener that captures it by reference, so it is destroyed after the
    // listener has gone.
    std::vector<std::string> warnings;
    const Log::Listener told([&warnings](Log::Level level, std::string_view text) {
        if (level == Log::Level::warning) warnings.emplace_back(text);
    });
    // The line breaks matter, because the warning names the line: laser stands on the fourth. The
    // name uzi_gun is accepted and gives the same index 7 as uzi.
    Put("/Data/shop.xml",
        "<shop>\n<weapons>\n<gun name=\"heavy\"/>\n<gun name=\"laser\"/>\n<gun name=\"uzi_gun\"/>\n"
        "</weapons>\n</shop>");
    Boot();
    // The list is asked for repeatedly, as the warning must come once for the entry and not once
    // for each request.
    for (int crate = 0; crate < 4; ++crate) EXPECT_THAT(TheShop().activeWeapons(), ElementsAre(1, 7));
    Frames(3);
    EXPECT_THAT(warnings, ElementsAre("/Data/shop.xml:4: error active guns index: laser"));
}

TEST_F(DocumentsTest, StoredCoinsStopAtTheBoundsOfTheirCount) {
    // The total and the saved value are separate columns because they can differ: 12 - 20 leaves
    // -8 in memory but 0 in the document. The first row would overflow an int if 5 were simply
    // added, so the sum has to stop at 2147483647.
    const struct {
        const char* stored;
        int added;
        int total;
        int saved;
    } cases[] = {
        {"2147483647", 5, 2147483647, 2147483647},
        {"99999999999", 0, 2147483647, 2147483647},
        // A payment beyond the total, which no purchase makes, leaves it below zero for the run; it is stored as none,
        // so that the save loads again.
        {"12", -20, -8, 0},
    };
    for (const auto& [stored, added, total, saved] : cases) {
        SCOPED_TRACE(stored);
        Put("/Data/shop.xml", fmt::format("<shop><allCoins>{}</allCoins></shop>", stored));
        Restart();
        Boot();
        TheShop().OnAddedCoins(added);
        EXPECT_EQ(TheShop().allCollectedCoints(), total);
        ASSERT_TRUE(TheShop().Save());
        // No weapons element is expected, since the stored shop had none and saving does not add
        // one.
        EXPECT_EQ(Shape("/Data/shop.xml"), fmt::format("<shop><allCoins>{}</allCoins></shop>", saved));
    }
}

}  // namespace
}  // namespace Varnel::Game
