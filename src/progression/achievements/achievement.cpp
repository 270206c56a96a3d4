/*
 * Builds the storefront's record of an achievement and brings the local list and the storefront
 * into line. An award in the local list goes back through the manager a second later; one that the
 * storefront alone has is written to the local list directly, so no pop-up event is raised.
 */
#include "progression/achievements/achievement.h"

#include "platform/services/storefront.h"
#include "progression/achievements/achieve_local.h"
#include "progression/achievements/steam_achieve_manager.h"

namespace Varnel::Game {
namespace {

constexpr float LATE_AWARD_SECONDS = 1;

Routine AwardLater(Ref<SteamAchieveManager> manager, AchieveNames achievement) {
    co_await Wait(LATE_AWARD_SECONDS);
    manager->OnAchieve(achievement);
}

void Reconcile(AchieveNames achievement, const Achievement& record) {
    const auto local = AchieveLocal::instance();
    if (!local) return;
    if (local->IsAchievementExist(record.secondName)) {
        // The manager files the record only after Build returns, so awarding at once would find no
        // record and queue nothing for the storefront.
        if (const auto manager = SteamAchieveManager::instance()) manager->Start(AwardLater(manager, achievement));
    } else if (record.isAchieved) {
        local->SetAchieveAdded(record.secondName);
    }
}

}  // namespace

std::optional<Achievement> Achievement::Build(AchieveNames achievement) {
    const std::optional<std::string> listedId = SteamAchieveManager::GetId(achievement);
    if (!listedId) {
        Log::Warning("Wrong Achieve name!! [{}]", ToText(achievement));
        return std::nullopt;
    }
    const Storefront& storefront = Storefront::Current();
    const std::optional<bool> isAchievedThere = storefront.IsAchieved(*listedId);
    if (!isAchievedThere) return std::nullopt;

    Achievement record{.id = *listedId,
                       .isAchieved = *isAchievedThere,
                       .name = storefront.DisplayAttribute(*listedId, "name"),
                       .desc = storefront.DisplayAttribute(*listedId, "desc"),
                       .secondName = ToText(achievement)};
    Reconcile(achievement, record);
    return record;
}

void Achievement::Achieve() {
    // The flag is set in the same step as it is read, so further calls send nothing until Reset
    // clears it.
    if (!std::exchange(isAchieved, true)) Storefront::Current().SetAchievement(id);
}

void Achievement::Reset() {
    Storefront::Current().ClearAchievement(id);
    isAchieved = false;
}

}  // namespace Varnel::Game
