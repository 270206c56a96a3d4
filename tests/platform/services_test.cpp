#include "platform/services/application.h"
#include "platform/services/stand_ins.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

using ServicesTest = EngineTest;
using enum AdvertNotice;

TEST_F(ServicesTest, OnlyWebLinksAreOpened) {
    Application::OpenUrl("https://example.org/");
    EXPECT_TRUE(TakeErrors().empty());
    // A local file, a command-line option and an empty link must each report an error.
    for (const char* link : {"file:///etc/passwd", "--help", ""}) Application::OpenUrl(link);
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(ServicesTest, AdvertNoticesComeWithAFrameAndTheRewardBeforeTheClosing) {
    Advert& video = StandInAdverts::Install().RewardedVideo();
    const Tracked owner;
    std::vector<AdvertNotice> heard;
    video.notices.Add(&owner, [&](AdvertNotice notice) { heard.push_back(notice); });

    video.Load("unit");
    EXPECT_TRUE(heard.empty());
    Frames();
    video.Show();
    Frames();
    EXPECT_THAT(heard, testing::ElementsAre(loaded, opening, started, rewarded, closed));
}

TEST_F(ServicesTest, HandlerMayDestroyItsAdvert) {
    std::unique_ptr<Advert> advert = StandInAdverts::Install().MakeInterstitial();
    advert->Load("unit");
    Frames();
    const Tracked owner;
    // Added after the loading notice, so the first one heard follows Show. The handler destroys
    // the advert together with the list that is calling it.
    advert->notices.Add(&owner, [&](AdvertNotice) { advert.reset(); });
    advert->Show();
    Frames();
    EXPECT_EQ(advert, nullptr);
}

}  // namespace
}  // namespace Varnel
