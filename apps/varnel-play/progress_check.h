#pragma once

#include <map>
#include <string>
#include <vector>

#include "progression/achievements/achieve_triggers.h"
#include "progression/shop/shop_document.h"

namespace Varnel::Play {

/// Finds out whether the scenes, taken together, let a player earn every achievement and unlock every schematic.
class ProgressCheck {
public:
    /// The scene's objects have to last until Shortfalls is asked.
    void Note(const std::string& sceneName, const SceneObject& scene);
    std::vector<std::string> Shortfalls() const;

private:
    std::vector<std::string> AllPartNames() const;
    bool CanAward(const Game::AchieveTrigger& trigger) const;
    int PartsFor(const Game::Shop::Xml::ShemaUnit& schematic) const;

    std::vector<Ref<Game::AchieveTrigger>> triggers;
    std::vector<Game::Shop::Xml::ShemaUnit> schematics;
    /// What each level's record holds once all its parts are found.
    std::map<std::string, Game::Blueprint> fullRecords;
};

}  // namespace Varnel::Play
