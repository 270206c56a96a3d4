#pragma once

#include <memory>
#include <string>

#include "platform/base/event.h"

namespace Varnel {

enum class AdvertNotice { loaded, failedToLoad, opening, started, rewarded, closed, leavingApplication };

/// An interstitial or the rewarded video.
class Advert : public Tracked {
public:
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    /// Raised at the start of a frame, never inside the call that asked; `rewarded` comes before `closed`.
    /// A handler may destroy the advert.
    Event<AdvertNotice> notices;
};

/// The advertising network. The shipped game has none: its adverts stay loading for ever.
class AdvertService {
public:
    static AdvertService& Current();
    virtual ~AdvertService() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<Advert> MakeInterstitial() = 0;
    virtual Advert& RewardedVideo() = 0;
    /// The engine calls this once a frame.
    virtual void DeliverNotices() = 0;
};

}  // namespace Varnel
