#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "progression/achievements/achieve_triggers.h"
#include "progression/shop/shop_document.h"
#include "weapons/guns_list.h"

namespace Varnel::Play {

/// Finds out whether the scenes, taken together, let a player earn every achievement, unlock every schematic, own
/// every gun that an achievement asks for, and pay for all that only the shop sells with the coins of one campaign.
class ProgressCheck {
public:
    /// The scene's objects have to last until Shortfalls is asked.
    void Note(const std::string& sceneName, const SceneObject& scene);
    std::vector<std::string> Shortfalls() const;

private:
    /// What one scene gives, and where its exits lead.
    struct SceneCoins {
        /// Paid into the shop only by an exit that stores the run. A gem counts at its least.
        int run = 0;
        /// Paid into the shop where they are picked up.
        int shop = 0;
        bool isStoringRun = false;
        std::vector<std::string> leadsTo;
    };
    struct Ware {
        int price = 0;
        Game::GunsList gun = Game::GunsList::none;
        /// Empty unless it is a furnishing.
        std::string furnishing;
        bool isSchematic = false;
    };
    /// A schematic on sale, with what it yields: a gun, a furnishing by name, or neither.
    struct Schematic {
        Game::Shop::Xml::ShemaUnit unit;
        Game::GunsList gun = Game::GunsList::none;
        std::string furnishing;
    };
    /// What a player can come to hold, which the achievements' checks are asked about.
    struct Holdings {
        std::vector<std::string> partNames;
        std::vector<std::string> guns;
    };

    void NoteCoins(const std::string& sceneName, const SceneObject& scene);
    void NoteWares(const SceneObject& scene);
    /// Whether the levels hold enough of its parts.
    bool CanUnlock(const Game::Shop::Xml::ShemaUnit& schematic) const;
    /// The single-player scenes that store a run, and those that their exits lead on to, in the order played.
    std::vector<std::string> CampaignScenes() const;
    std::optional<std::string> CoinShortfall() const;
    std::vector<std::string> AllPartNames() const;
    /// The guns that the crew starts with, finds, buys or builds from a schematic that can be unlocked, each once.
    std::vector<std::string> OwnableGuns() const;
    /// The guns of schematics whose parts the levels hold.
    std::set<Game::GunsList> BuildableGuns() const;
    bool CanAward(const Game::AchieveTrigger& trigger, const Holdings& holdings,
                  std::set<Game::AchieveNames>& asked) const;
    bool CanEarn(Game::AchieveNames name, const Holdings& holdings, std::set<Game::AchieveNames>& asked) const;
    int PartsFor(const Game::Shop::Xml::ShemaUnit& schematic) const;

    std::vector<Ref<Game::AchieveTrigger>> triggers;
    std::vector<Schematic> schematics;
    std::set<Game::GunsList> gunsOnSale;
    std::set<Game::GunsList> gunsFound;
    /// What each level's record holds once all its parts are found.
    std::map<std::string, Game::Blueprint> fullRecords;
    std::map<std::string, SceneCoins> coinsByScene;
    /// By what it is, so that a stock shown in two places counts once.
    std::map<std::string, Ware> wares;
};

}  // namespace Varnel::Play
