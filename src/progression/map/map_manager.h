#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/singleton.h"
#include "player/services/progress.h"
#include "progression/map/run.h"
#include "progression/save_code.h"

namespace Varnel::Game {

/// Keeps the records of the finished levels, and the run through the current one.
/// The records are loaded at the first frame; until then there are none.
class MapManager : public SingleDontDestroy<MapManager>, public IRunProgress {
public:
    static constexpr std::string_view DATA_MAP = "/Data/map.xml";

    static void Describe(Type<MapManager>& type);

    // The run. The HUD is told of its coins.

    int currentCollectedCoins() const { return run.coins; }
    void SetCurrentCollectedCoins(int coins);
    const Run::Weapons& currentCollectedWeapons() const { return *run.weapons; }
    const Run::Blueprints& currentCollectedBlueprints() const { return *run.blueprints; }
    Run CopyOfRun() const { return run.Clone(); }
    /// From now on the run shares its lists with `saved`.
    void TakeOverRun(const Run& saved);

    void OnCollectCoins(int val);
    void OnCollectGun(const std::string& name) override { run.weapons->push_back(name); }
    void CollectBlueprint(const BlueCollections& part);

    /// Turns the run into the current level's record, pays it into the shop, saves both and clears the run.
    void FinishLevel();

    // The records. Pointers and spans hold until the next FinishLevel.

    /// Null for a level that was never finished.
    const Map::Xml::Level* GetLevel(std::string_view name) const;
    std::span<const Map::Xml::Level> allLevelsFinish() const;
    std::vector<std::string> allCollectBlueprintNames() const;
    /// Only the current level's record counts, not the run.
    bool IsBlueprintCollected(const BlueCollections& part) const;

    // What the run has, or else what the current level's record has.

    int coinsCollect() const override;
    std::optional<Map::Xml::Weapon> weaponCollect() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override { map.Open(); }
    void OnSceneLoaded() override;

    const Map::Xml::Level* CurrentLevel() const;
    Map::Xml::Level& OpenCurrentLevel();
    void RecordRun(Map::Xml::Level& level) const;
    void PayRunIntoShop() const;
    void ClearRun();

    SaveCode<Map::Xml::Map> map{DATA_MAP};
    Run run;
};

}  // namespace Varnel::Game
