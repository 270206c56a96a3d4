#pragma once

#include <set>
#include <vector>

#include "platform/base/text.h"
#include "platform/services/adverts.h"
#include "platform/services/storefront.h"

/// Outside services that work, for scripted play and tests. Install one before the game first asks for the service.
namespace Varnel {

/// Every request is answered in the next frame.
class StandInAdverts final : public AdvertService {
public:
    /// `skipped` closes a video before its reward; `leaving` follows the advert's link; `failing` loads nothing.
    VARNEL_MEMBER_ENUM(Mode, watched, skipped, leaving, failing);

    static StandInAdverts& Install();

    void Initialize(const std::string& givenAppId) override { appId = givenAppId; }
    std::unique_ptr<Advert> MakeInterstitial() override { return std::make_unique<Shown>(*this); }
    Advert& RewardedVideo() override { return video; }
    void DeliverNotices() override;

    Mode mode = Mode::watched;
    std::string appId;
    int loads = 0;
    int interstitialsShown = 0;
    int videosShown = 0;

private:
    struct Shown final : Advert {
        explicit Shown(StandInAdverts& owner) : service(owner) {}
        void Load(const std::string& unitId) override;
        bool IsLoaded() const override { return isLoaded; }
        void Show() override;
        void Post(AdvertNotice notice) { service.posted.push_back({this, notice}); }

        StandInAdverts& service;
        bool isLoaded = false;
    };

    struct Posted {
        Ref<Shown> advert;
        AdvertNotice notice;
    };

    Shown video{*this};
    std::vector<Posted> posted;
};

/// Knows every achievement but those in `unknown`, and sends the statistics in the frame after they are asked for.
class StandInStorefront final : public Storefront {
public:
    static StandInStorefront& Install();

    bool IsRunning() const override { return isRunning; }
    uint64_t AppId() const override { return APP_ID; }
    std::string UserName() const override { return "Player"; }
    bool RequestStats() override;
    std::optional<bool> IsAchieved(const std::string& id) const override;
    std::string DisplayAttribute(const std::string& id, const std::string& attribute) const override;
    void SetAchievement(const std::string& id) override { achieved.insert(id); }
    void ClearAchievement(const std::string& id) override { achieved.erase(id); }
    void DeliverNotices() override;

    bool isRunning = true;
    bool acceptsRequests = true;
    std::set<std::string> achieved;
    std::set<std::string> unknown;

private:
    static constexpr uint64_t APP_ID = 1;
    static constexpr uint64_t USER_ID = 2;

    bool areStatsDue = false;
};

}  // namespace Varnel
