#include "ui/main_menu/campaign.h"

#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

using CampaignTest = EngineTest;

TEST_F(CampaignTest, AZoneOrdersItsLevelsByNumberAndSkipsWhatIsNoLevel) {
    Load(R"(
        <object name="zone"><Zone/>
          <object name="buttons">
            <object name="level 10"><Button/></object>
            <object name="level 11"><Button interactable="false"/></object>
            <object name="level 2"><Button/></object>
            <object name="level 12"/>
            <object name="level 99999999999"><Button/></object>
            <object name="extra"><Button/></object>
          </object>
        </object>)");
    EXPECT_EQ(At<Zone>("zone").selected()->Object().Name(), "level 10");
    EXPECT_EQ(TakeErrors().size(), 3u);
}

}  // namespace
}  // namespace Varnel::Game
