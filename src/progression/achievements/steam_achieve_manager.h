#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/singleton.h"
#include "platform/services/storefront.h"
#include "progression/achievements/achievement.h"

namespace Varnel::Game {

/// Awards achievements: to the local list at once, and to the storefront, if one is running, within a second.
class SteamAchieveManager : public SingleDontDestroy<SteamAchieveManager> {
public:
    /// Seconds of game time from one sending of the queues to the next.
    static constexpr float TIME_COUNT = 1;

    using Record = std::shared_ptr<Achievement>;

    static void Describe(Type<SteamAchieveManager>& type);
    /// The storefront's identifier; none for a value that is no achievement.
    static std::optional<std::string> GetId(AchieveNames name);

    /// `actionEvent` is called once the storefront has been told, and never if it has no record of the achievement.
    void OnAchieve(AchieveNames name, std::function<void()> actionEvent = {});
    /// The storefront's answer where it has one, or else the local list's.
    bool IsAchieve(AchieveNames name) const;
    void OnReset(const Record& achievement);
    /// Empty until the storefront's statistics have arrived.
    std::vector<Record> allAchievements() const;

    /// Raised for an achievement that neither the local list nor the storefront had.
    Event<AchieveNames> evtSetAchievement;

private:
    struct UpdateAchieve {
        Record achievement;
        std::function<void()> action;
    };

    void OnFirstFrame() override;
    void OnFrame() override;

    void OnUserStatsReceived(const StatsReceived& stats);
    void SendQueues();
    Record FindRecord(AchieveNames name) const;

    std::optional<uint64_t> gameId;
    std::string userName;
    std::map<AchieveNames, Record> achievements;
    std::vector<UpdateAchieve> currentAchieve;
    std::vector<Record> resetAchieve;
    /// The statistics have been asked for.
    bool requestStats = false;
    /// When the queues are next sent.
    float timeCount = 0;
};

}  // namespace Varnel::Game
