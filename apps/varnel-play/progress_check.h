#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "progression/achievements/achieve_triggers.h"
#include "progression/shop/shop_document.h"
#include "weapons/guns_list.h"

namespace Varnel::Play {

/// Finds out whether the scenes, taken together, let a player earn every achievement, unlock every schematic and own
/// every gun that an achievement asks for.
class ProgressCheck {
public:
    /// The scene's objects have to last until Shortfalls is asked.
    void Note(const std::string& sceneName, const SceneObject& scene);
    std::vector<std::string> Shortfalls() const;

private:
    std::vector<std::string> AllPartNames() const;
    /// The guns that the crew starts with, finds, buys or builds from a schematic that can be unlocked.
    std::vector<std::string> OwnableGuns() const;
    bool CanAward(const Game::AchieveTrigger& trigger, std::set<Game::AchieveNames>& asked) const;
    bool CanEarn(Game::AchieveNames name, std::set<Game::AchieveNames>& asked) const;
    int PartsFor(const Game::Shop::Xml::ShemaUnit& schematic) const;

    std::vector<Ref<Game::AchieveTrigger>> triggers;
    /// Each with the gun it yields, if any.
    std::vector<std::pair<Game::Shop::Xml::ShemaUnit, Game::GunsList>> schematics;
    std::set<Game::GunsList> gunsOnSale;
    std::set<Game::GunsList> gunsFound;
    /// What each level's record holds once all its parts are found.
    std::map<std::string, Game::Blueprint> fullRecords;
};

}  // namespace Varnel::Play
