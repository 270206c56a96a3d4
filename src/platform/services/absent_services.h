/*
 * Null implementations of the advert and storefront interfaces, which let callers use both
 * services without testing for their absence. Requests do nothing and no event is ever raised, so
 * code that waits for a notice must cope with none coming.
 */
#pragma once

#include "platform/services/adverts.h"
#include "platform/services/storefront.h"

/// The outside services as the game ships.
namespace Varnel {

/// Loads never end: a failure would be retried every frame.
class AbsentAdverts final : public AdvertService {
public:
    void Initialize(const std::string&) override {}
    // The caller owns each interstitial, whereas the rewarded video is one member shared by all
    // callers.
    std::unique_ptr<Advert> MakeInterstitial() override { return std::make_unique<EndlessLoad>(); }
    Advert& RewardedVideo() override { return video; }
    void DeliverNotices() override {}

private:
    struct EndlessLoad final : Advert {
        void Load(const std::string&) override {}
        bool IsLoaded() const override { return false; }
        void Show() override {}
    };

    EndlessLoad video;
};

class AbsentStorefront final : public Storefront {
public:
    bool IsRunning() const override { return false; }
    uint64_t AppId() const override { return 0; }
    std::string UserName() const override { return {}; }
    bool RequestStats() override { return false; }
    // No value means the achievement is unknown, which differs from false, known but not achieved.
    std::optional<bool> IsAchieved(const std::string&) const override { return std::nullopt; }
    std::string DisplayAttribute(const std::string&, const std::string&) const override { return {}; }
    void SetAchievement(const std::string&) override {}
    void ClearAchievement(const std::string&) override {}
    void DeliverNotices() override {}
};

}  // namespace Varnel
