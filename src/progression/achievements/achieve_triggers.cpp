/*
 * Decides when a scene component earns its achievement and hands the award to SteamAchieveManager.
 * AchieveUserInArea polls for the player frame by frame, while the AchieveCheck family runs one
 * delayed test through the virtual IsDeserved. The parts and guns branches fetch their names from
 * MapManager or ShopManager and leave the verdict to IsMetBy, which needs no manager. A missing
 * manager counts as not deserved, so such a check ends without an award.
 */
#include "progression/achievements/achieve_triggers.h"

#include <algorithm>

#include "core/common/layers.h"
#include "player/guy/guy.h"
#include "progression/achievements/achieve_local.h"
#include "progression/achievements/steam_achieve_manager.h"
#include "progression/map/map_manager.h"
#include "progression/shop/shop_manager.h"

namespace Varnel::Game {
namespace {

/// Lets the managers load their documents first.
constexpr float CHECK_DELAY_SECONDS = 0.1f;

}  // namespace

VARNEL_REGISTER(AchieveUserInArea);
VARNEL_REGISTER(AchieveFirstKey);
VARNEL_REGISTER(AchieveAllKeys);
VARNEL_REGISTER(AchieveAllBlueprints);
VARNEL_REGISTER(AchieveAllWeapons);
VARNEL_REGISTER(AchieveTakeNewGun);
VARNEL_REGISTER(AchieveIKnowEveryCorner);

void AchieveTrigger::Describe(Type<AchieveTrigger>& type) { type.Setting("achievement", &AchieveTrigger::achievement); }

bool AchieveTrigger::IsEarned() const {
    const auto manager = SteamAchieveManager::instance();
    return manager && manager->IsAchieve(achievement);
}

bool AchieveTrigger::Award() const {
    const auto manager = SteamAchieveManager::instance();
    if (manager) manager->OnAchieve(achievement);
    return manager;
}

void AchieveUserInArea::Describe(Type<AchieveUserInArea>& type) {
    type.Base<AchieveTrigger>().Setting("area", &AchieveUserInArea::area);
}

void AchieveUserInArea::OnOutline(Outline& outline) const { area.Draw(outline, Position(), Colors::RED); }

void AchieveUserInArea::OnFrame() {
    if (IsEarned()) {
        Object().SetActive(false);
    } else if (!isTryAchieve && IsPlayerInside()) {
        // A storefront record reads as unearned until the queued award is sent, so this flag keeps
        // the frames in between from awarding again. Without a manager Award returns false, and
        // the next frame tries again.
        isTryAchieve = Award();
    }
}

bool AchieveUserInArea::IsPlayerInside() const {
    const Ref<Collider> collider = area.Overlap(Position(), LayersManager::LAYER_MASK_PLAYER);
    const Ref<Guy> guy = collider ? collider->Object().Get<Guy>() : nullptr;
    return guy && !guy->isDie;
}

Routine AchieveCheck::Check() {
    co_await Wait(CHECK_DELAY_SECONDS);
    // There is no second look: a condition that comes true later goes unnoticed by this run.
    if (!IsEarned() && IsDeserved()) Award();
}

bool AchievePartsCheck::IsDeserved() const {
    const auto map = MapManager::instance();
    return map && IsMetBy(map->allCollectBlueprintNames());
}

void AchieveAllKeys::Describe(Type<AchieveAllKeys>& type) {
    type.Base<AchieveTrigger>().Setting("allKeysCountMax", &AchieveAllKeys::allKeysCountMax);
}

// The limit is inclusive: with 29 set, 29 names pass and 28 do not.
bool AchieveAllKeys::IsMetBy(std::span<const std::string> partNames) const {
    return std::ssize(partNames) >= allKeysCountMax;
}

void AchieveAllBlueprints::Describe(Type<AchieveAllBlueprints>& type) {
    type.Base<AchieveTrigger>().Setting("allBlueprints", &AchieveAllBlueprints::allBlueprints);
}

// Counts found parts, not entries: with the entries "RedKey" and "BlueKey", the parts "Red" and
// "Blue" give 2 >= 2. The match is case-sensitive, and an empty list is met at once.
bool AchieveAllBlueprints::IsMetBy(std::span<const std::string> partNames) const {
    const auto isListed = [this](const std::string& part) {
        return std::ranges::any_of(allBlueprints,
                                   [&part](const std::string& entry) { return entry.find(part) != entry.npos; });
    };
    return std::ranges::count_if(partNames, isListed) >= std::ssize(allBlueprints);
}

bool AchieveGunsCheck::IsDeserved() const {
    const auto shop = ShopManager::instance();
    return shop && IsMetBy(shop->allCollectedGuns());
}

void AchieveAllWeapons::Describe(Type<AchieveAllWeapons>& type) {
    type.Base<AchieveTrigger>().Setting("allGuns", &AchieveAllWeapons::allGuns);
}

bool AchieveAllWeapons::IsMetBy(std::span<const std::string> ownedGuns) const {
    const auto isOwned = [&](const std::string& gun) { return std::ranges::find(ownedGuns, gun) != ownedGuns.end(); };
    return std::ranges::all_of(allGuns, isOwned);
}

void AchieveTakeNewGun::Describe(Type<AchieveTakeNewGun>& type) {
    type.Base<AchieveTrigger>().Setting("basicGuns", &AchieveTakeNewGun::basicGuns);
}

// Strikes one name per listed gun from a copy, so a repeated name can count as new: owning A, A
// and B with A and B listed leaves one A. A listed gun that is not owned is skipped.
bool AchieveTakeNewGun::IsMetBy(std::span<const std::string> ownedGuns) const {
    std::vector<std::string> guns(ownedGuns.begin(), ownedGuns.end());
    for (const std::string& basic : basicGuns) {
        if (const auto found = std::ranges::find(guns, basic); found != guns.end()) guns.erase(found);
    }
    return !guns.empty();
}

void AchieveIKnowEveryCorner::Describe(Type<AchieveIKnowEveryCorner>& type) {
    type.Base<AchieveTrigger>().Setting("cornersAchieve", &AchieveIKnowEveryCorner::cornersAchieve);
}

bool AchieveIKnowEveryCorner::IsDeserved() const {
    const auto local = AchieveLocal::instance();
    // Built before the null test but called only after it, as the return below tests local first.
    const auto isHeld = [&local](AchieveNames corner) { return local->IsAchievementExist(ToText(corner)); };
    // all_of is true for an empty list, hence the separate test for one.
    return local && !cornersAchieve.empty() && std::ranges::all_of(cornersAchieve, isHeld);
}

}  // namespace Varnel::Game
