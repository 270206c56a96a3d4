#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/event.h"

namespace Varnel {

struct StatsReceived {
    uint64_t gameId = 0;
    bool isOk = false;
    uint64_t userId = 0;
};

/// The achievements that a storefront keeps for its user. The shipped game has none: it is never running.
class Storefront {
public:
    static Storefront& Current();
    virtual ~Storefront() = default;

    virtual bool IsRunning() const = 0;
    /// What notices about this game carry as their `gameId`.
    virtual uint64_t AppId() const = 0;
    virtual std::string UserName() const = 0;
    /// Whether the request was sent. The answer is `statsReceived`.
    virtual bool RequestStats() = 0;

    /// None for an achievement that the storefront does not know.
    virtual std::optional<bool> IsAchieved(const std::string& id) const = 0;
    /// `attribute` is "name" or "desc".
    virtual std::string DisplayAttribute(const std::string& id, const std::string& attribute) const = 0;
    virtual void SetAchievement(const std::string& id) = 0;
    virtual void ClearAchievement(const std::string& id) = 0;

    /// The engine calls this once a frame; the events are raised nowhere else.
    virtual void DeliverNotices() = 0;

    Event<const StatsReceived&> statsReceived;
    Event<> statsStored;
    Event<const std::string&> achievementStored;
};

}  // namespace Varnel
