/*
 * Keeps the storefront's records by name and passes awards and resets to them through two queues.
 * The first frame subscribes to the statistics, OnFrame asks for them until the request is
 * accepted, and their arrival fills the records. OnAchieve updates the local list at once, while
 * the storefront's part waits for SendQueues. With no storefront running at the first frame,
 * gameId stays empty and OnFrame does nothing.
 */
#include "progression/achievements/steam_achieve_manager.h"

#include <algorithm>

#include "progression/achievements/achieve_local.h"

namespace Varnel::Game {

VARNEL_REGISTER(SteamAchieveManager);

void SteamAchieveManager::Describe(Type<SteamAchieveManager>& type) {
    type.Readable("userName", &SteamAchieveManager::userName)
        .Readable("requestStats", &SteamAchieveManager::requestStats);
}

std::optional<std::string> SteamAchieveManager::GetId(AchieveNames name) {
    const auto listings = StorefrontListings();
    const auto listing = std::ranges::find(listings, name, &StorefrontListing::name);
    return listing == listings.end() ? std::nullopt : std::optional<std::string>(listing->id);
}

void SteamAchieveManager::OnAchieve(AchieveNames name, std::function<void()> actionEvent) {
    bool isNew = true;
    if (const Record record = FindRecord(name)) {
        if (record->isAchieved) isNew = false;
        currentAchieve.push_back({record, std::move(actionEvent)});
    }
    if (const auto local = AchieveLocal::instance()) {
        // Asked before the name is added below, or no award would count as new. It also catches a
        // second award made before the queue is sent, when the record still reads false.
        if (local->IsAchievementExist(ToText(name))) isNew = false;
        local->SetAchieveAdded(ToText(name));
    }
    if (isNew) evtSetAchievement.Raise(name);
}

bool SteamAchieveManager::IsAchieve(AchieveNames name) const {
    if (const Record record = FindRecord(name)) return record->isAchieved;
    const auto local = AchieveLocal::instance();
    return local && local->IsAchievementExist(ToText(name));
}

void SteamAchieveManager::OnReset(const Record& achievement) {
    resetAchieve.push_back(achievement);
    if (const auto local = AchieveLocal::instance()) local->RemoveAchieve(achievement->secondName);
}

std::vector<SteamAchieveManager::Record> SteamAchieveManager::allAchievements() const {
    std::vector<Record> records;
    for (const auto& [name, record] : achievements) records.push_back(record);
    return records;
}

void SteamAchieveManager::OnFirstFrame() {
    Storefront& storefront = Storefront::Current();
    if (!storefront.IsRunning()) return;
    gameId = storefront.AppId();
    userName = storefront.UserName();
    storefront.statsReceived.Add(this, &SteamAchieveManager::OnUserStatsReceived);
}

void SteamAchieveManager::OnFrame() {
    Storefront& storefront = Storefront::Current();
    if (!gameId || !storefront.IsRunning()) return;
    if (!requestStats) requestStats = storefront.RequestStats();
    // Queues sent at 5.2 are not sent again before 6.2.
    if (Time::Now() < timeCount) return;
    timeCount = Time::Now() + TIME_COUNT;
    SendQueues();
}

void SteamAchieveManager::OnUserStatsReceived(const StatsReceived& stats) {
    if (!Storefront::Current().IsRunning() || stats.gameId != gameId || !stats.isOk) return;
    for (const StorefrontListing& listing : StorefrontListings()) {
        // Should statistics arrive again, keeping the existing records preserves the pointers
        // already handed out and avoids reconciling twice. A name whose Build failed gets another
        // try.
        if (achievements.contains(listing.name)) continue;
        if (std::optional<Achievement> built = Achievement::Build(listing.name)) {
            achievements[listing.name] = std::make_shared<Achievement>(std::move(*built));
        }
    }
}

void SteamAchieveManager::SendQueues() {
    // The queue is emptied first, so an action that calls OnAchieve adds to the new queue instead
    // of the one being walked.
    for (const UpdateAchieve& update : std::exchange(currentAchieve, {})) {
        update.achievement->Achieve();
        if (update.action) update.action();
    }
    // Resets follow awards, so a record in both queues ends up cleared.
    for (const Record& record : std::exchange(resetAchieve, {})) record->Reset();
}

SteamAchieveManager::Record SteamAchieveManager::FindRecord(AchieveNames name) const {
    const auto found = achievements.find(name);
    return found == achievements.end() ? nullptr : found->second;
}

}  // namespace Varnel::Game
