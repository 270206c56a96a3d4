/*
 * Gathers what the player collects in a level and, once it is finished, writes it into that
 * level's record and credits the coins and guns to the shop. Loading a scene settles what the run
 * starts with: a checkpoint of the level, a co-op snapshot, or nothing. The lookups read the
 * document in memory and never load it, while FinishLevel opens it and may add a record. The run's
 * lists sit behind shared pointers, so changes made here show in a saved run that shares them.
 */
#include "progression/map/map_manager.h"

#include <algorithm>

#include "core/loading/fx_loader_view.h"
#include "player/services/hud.h"
#include "progression/checkpoint/level_extent.h"
#include "progression/checkpoint/save_point_data.h"
#include "progression/services.h"
#include "progression/shop/shop_manager.h"

namespace Varnel::Game {

using Map::Xml::Level;

VARNEL_REGISTER(MapManager);

void MapManager::Describe(Type<MapManager>& type) {
    type.Readable("currentCollectedCoins", &MapManager::currentCollectedCoins)
        .Readable("weaponCount", [](MapManager& self) { return static_cast<int>(self.run.weapons->size()); })
        .Readable("blueprintCount", [](MapManager& self) { return static_cast<int>(self.run.blueprints->size()); })
        .Readable("finishedCount", [](MapManager& self) { return static_cast<int>(self.allLevelsFinish().size()); })
        .Operation("OnCollectCoins", &MapManager::OnCollectCoins)
        .Operation("OnCollectGun", &MapManager::OnCollectGun)
        .Operation("FinishLevel", &MapManager::FinishLevel);
}

void MapManager::SetCurrentCollectedCoins(int coins) {
    run.coins = coins;
    if (const Ref<IHud> hud = provider<IHud>) hud->SetCachCount(nullptr, coins);
}

// The assignment swaps the list pointers, so the lists held until now stay intact for whoever else
// shares them. The coins are set again only to reach the HUD.
void MapManager::TakeOverRun(const Run& saved) {
    run = saved;
    SetCurrentCollectedCoins(saved.coins);
}

void MapManager::OnCollectCoins(int val) { SetCurrentCollectedCoins(SaturatingAdd(run.coins, val)); }

void MapManager::CollectBlueprint(const BlueCollections& part) {
    if (!IsBlueprintCollected(part)) run.blueprints->push_back(part);
}

// The record and the shop both read the run, so it has to be cleared last.
void MapManager::FinishLevel() {
    RecordRun(OpenCurrentLevel());
    map.Save();
    PayRunIntoShop();
    // The HUD goes on showing the coins behind the results.
    ClearRun();
}

const Level* MapManager::GetLevel(std::string_view name) const {
    const auto levels = allLevelsFinish();
    const auto found = std::ranges::find(levels, name, &Level::name);
    return name.empty() || found == levels.end() ? nullptr : &*found;
}

std::span<const Level> MapManager::allLevelsFinish() const {
    if (!map.document) return {};
    return map.document->levels;
}

std::vector<std::string> MapManager::allCollectBlueprintNames() const {
    std::vector<std::string> names;
    for (const Level& level : allLevelsFinish()) {
        if (level.blueprint) std::ranges::copy(level.blueprint->names, std::back_inserter(names));
    }
    return names;
}

bool MapManager::IsBlueprintCollected(const BlueCollections& part) const {
    const Level* level = CurrentLevel();
    return level && level->blueprint && level->blueprint->type == part.type &&
           level->blueprint->IsContains(part.nameId);
}

// The record fills in only for a run without coins and is no high score: with 30 on record, a run
// at 0 gives 30, but a run at 5 gives 5.
int MapManager::coinsCollect() const {
    const Level* level = CurrentLevel();
    return run.coins > 0 || !level ? run.coins : std::max<int>(run.coins, level->coins);
}

std::optional<Map::Xml::Weapon> MapManager::weaponCollect() const {
    if (!run.weapons->empty()) return Map::Xml::Weapon{run.weapons->back()};
    const Level* level = CurrentLevel();
    return level ? level->weapon : std::nullopt;
}

void MapManager::OnCreate() {
    SingleDontDestroy::OnCreate();
    // An instance that the base call has destroyed must not register itself as the progress
    // service.
    if (!IsDestroyed()) provider<IRunProgress> = this;
}

void MapManager::OnSceneLoaded() {
    // Read now, while the level loads, rather than at its first checkpoint in play.
    LevelExtent(Scene::Name());

    // A checkpoint of this level puts its own run back, whether it hears of the load before or after this manager.
    const Ref<SavePointData> checkpoint = SavePointData::instance();
    if (checkpoint && checkpoint->IsOfCurrentLevel()) return;

    const Ref<ICoOpSnapshot> snapshot = provider<ICoOpSnapshot>;
    if (!snapshot) {
        ClearRun();
        // ClearRun does not reach the HUD, so the zero is sent separately.
        SetCurrentCollectedCoins(0);
    } else if (const Run* start = snapshot->SavedStart()) {
        TakeOverRun(*start);
    }
}

const Level* MapManager::CurrentLevel() const { return GetLevel(FxLoaderView::currentLevelName()); }

// A replayed level gets its old record back, so no name is added twice. Adding one can move the
// whole vector, which invalidates earlier pointers into it.
Level& MapManager::OpenCurrentLevel() {
    const std::string& name = FxLoaderView::currentLevelName();
    std::vector<Level>& levels = map.Open().levels;
    const auto found = std::ranges::find(levels, name, &Level::name);
    if (found != levels.end()) return *found;
    levels.emplace_back().name = name;
    return levels.back();
}

// Coins are overwritten even by a lower number, while an earlier gun or blueprint stays if the run
// brought none. Of several guns, the last one found is recorded.
void MapManager::RecordRun(Level& level) const {
    level.coins = run.coins;
    if (!run.weapons->empty()) level.weapon = Map::Xml::Weapon{run.weapons->back()};
    if (run.blueprints->empty()) return;
    if (!level.blueprint) level.blueprint = Blueprint::MakeNewBlueprint(run.blueprints->front().type);
    level.blueprint->AddCollected(*run.blueprints);
}

void MapManager::PayRunIntoShop() const {
    const Ref<ShopManager> shop = ShopManager::instance();
    if (!shop) return;
    shop->OnAddedCoins(run.coins);
    for (const std::string& weapon : *run.weapons) shop->SaveCollectedsGuns(weapon);
    shop->Save();
}

// The lists are emptied in place, so a saved run that shares them loses its entries too. A copy
// made with Run::Clone is not touched.
void MapManager::ClearRun() {
    run.coins = 0;
    run.weapons->clear();
    run.blueprints->clear();
}

}  // namespace Varnel::Game
