/*
 * Gathers what a set of scenes offers a player and reports what stays out of reach. Note adds one
 * scene's triggers, parts, guns, coins, exits and wares to shared collections; noting a scene
 * twice would count its coins twice. Shortfalls then reads the collections together, because a
 * schematic sold in one scene may need parts from another. It has to run after the last Note, as
 * an earlier call judges just the scenes noted so far. CanUnlock feeds the later answers: it
 * decides which guns and furnishings can be built, and so what can be owned, awarded or left to
 * buy.
 */
#include "progress_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <typeinfo>

#include "level/exits/exit_variants.h"
#include "level/pickups/coin_gift.h"
#include "player/guns/throwed_gun.h"
#include "progression/blueprints/blueprint_collect.h"
#include "progression/shop/screen/wares.h"

namespace Varnel::Play {

using namespace Game;

void ProgressCheck::Note(const std::string& sceneName, const SceneObject& scene) {
    std::ranges::copy(scene.GetAllInTree<AchieveTrigger>(), std::back_inserter(triggers));
    for (const auto& pickup : scene.GetAllInTree<ThrowedGun>()) {
        // A gun pickup counts as found just when its object also carries FirstAddGun.
        if (pickup->Object().Get<FirstAddGun>()) gunsFound.insert(pickup->throwedGun);
    }
    for (const auto& pickup : scene.GetAllInTree<BlueprintCollect>()) {
        const BlueCollections part = pickup->Part();
        // The first part met under a scene's name creates the record and fixes its type;
        // try_emplace hands back that same record for later parts.
        Blueprint& record = fullRecords.try_emplace(sceneName, Blueprint::MakeNewBlueprint(part.type)).first->second;
        record.AddCollected({&part, 1});
    }
    NoteCoins(sceneName, scene);
    NoteWares(scene);
}

void ProgressCheck::NoteCoins(const std::string& sceneName, const SceneObject& scene) {
    // Creates an entry even for a scene without coins or exits, since CampaignScenes follows exits
    // just to scenes that have one.
    SceneCoins& found = coinsByScene[sceneName];
    // Takes the lower end whichever way round the range is written: a gift of 5 to 10 adds 5, and
    // so does one of 10 to 5.
    for (const auto& coin : scene.GetAllInTree<CoinGift>()) {
        (dynamic_cast<const CoinShopGift*>(&*coin) ? found.shop : found.run) +=
            std::min(coin->value.from, coin->value.to);
    }
    // Co-op exits carry a party's run, which is not the campaign's.
    for (const auto& exit : scene.GetAllInTree<TeleBetweenLevels>()) {
        // typeid compares the exact class, so an exit of a further derived class matches neither
        // branch and adds nothing; a dynamic_cast would let it in.
        if (typeid(*exit) == typeid(TeleBetweenLevels)) {
            found.isStoringRun = true;
            found.leadsTo.push_back(exit->nextSceneName);
        } else if (typeid(*exit) == typeid(TeleBetweenLevelsQuiet)) {
            // Leads on without marking the run as stored, so the scene's run coins stay unpaid
            // unless another of its exits stores them.
            found.leadsTo.push_back(exit->menuSceneName);
        }
    }
}

void ProgressCheck::NoteWares(const SceneObject& scene) {
    for (const auto& item : scene.GetAllInTree<CurrentGunBuy>()) {
        // The prefix keeps a gun and a furnishing of the same name apart. For a repeated key, the
        // price noted first stands.
        wares.try_emplace("gun " + ToText(item->Gun()), Ware{.price = item->price, .gun = item->Gun()});
        gunsOnSale.insert(item->Gun());
    }
    for (const auto& item : scene.GetAllInTree<CurrentFurnshingBuy>()) {
        wares.try_emplace("furnishing " + item->Name(), Ware{.price = item->price, .furnishing = item->Name()});
    }
    for (const auto& item : scene.GetAllInTree<CurrentSchematicsBuy>()) {
        wares.try_emplace(fmt::format("schematic {} {}", item->shemaUnit.levelName, ToText(item->shemaUnit.type)),
                          Ware{.price = item->price, .isSchematic = true});
        schematics.push_back({item->shemaUnit, item->FinalGun(), item->FinalFurnishing()});
    }
}

std::vector<std::string> ProgressCheck::Shortfalls() const {
    std::vector<std::string> shortfalls;
    for (const Schematic& schematic : schematics) {
        const Shop::Xml::ShemaUnit& unit = schematic.unit;
        if (!CanUnlock(unit)) {
            shortfalls.push_back(fmt::format("A schematic needs {} {} parts from {}, which has {}", unit.count,
                                             ToText(unit.type), unit.levelName, PartsFor(unit)));
        }
    }

    const Holdings holdings{.partNames = AllPartNames(), .guns = OwnableGuns()};
    std::vector<std::string> outOfReach;
    for (const AchieveNames name : EnumValues<AchieveNames>()) {
        // Starts empty for each achievement, as it holds just the chain of questions under way.
        std::set<AchieveNames> asked;
        if (!CanEarn(name, holdings, asked)) outOfReach.push_back(ToText(name));
    }
    if (!outOfReach.empty()) shortfalls.push_back(fmt::format("No scene can award {}", fmt::join(outOfReach, ", ")));
    if (std::optional<std::string> shortfall = CoinShortfall()) shortfalls.push_back(std::move(*shortfall));
    return shortfalls;
}

std::vector<std::string> ProgressCheck::CampaignScenes() const {
    std::set<std::string> ledTo;
    // A scene that some exit leads to is no starting point, even if that exit is its own.
    for (const auto& [name, found] : coinsByScene) ledTo.insert(found.leadsTo.begin(), found.leadsTo.end());
    std::vector<std::string> order;
    for (const auto& [name, found] : coinsByScene) {
        // With exits from A to B and from B to C, ledTo holds B and C. If A stores a run, it alone
        // starts the order, and the search below extends that to A, B, C.
        if (found.isStoringRun && !ledTo.contains(name)) order.push_back(name);
    }
    // A ring of levels has no first one; then each scene that stores a run starts the search.
    if (order.empty()) {
        for (const auto& [name, found] : coinsByScene) {
            if (found.isStoringRun) order.push_back(name);
        }
    }
    // Each scene once, along its exits from the first level on.
    for (std::size_t next = 0; next < order.size(); ++next) {
        const auto found = coinsByScene.find(order[next]);
        if (found == coinsByScene.end()) continue;
        for (const std::string& to : found->second.leadsTo) {
            // Exits to scenes that were not noted are dropped, and looking for a repeat is what
            // ends a ring.
            if (coinsByScene.contains(to) && std::ranges::find(order, to) == order.end()) order.push_back(to);
        }
    }
    return order;
}

/// What cannot be had without the shop: a gun that is neither the crew's from the start, nor found, nor built, a
/// furnishing that no schematic yields, and every schematic.
std::optional<std::string> ProgressCheck::CoinShortfall() const {
    // Guns on sale are left out, because the question is which guns can be had without buying
    // them.
    std::set<GunsList> gunsHad = gunsFound;
    for (const int gun : Shop::Xml::Shop::Default().weapons->actives()) gunsHad.insert(static_cast<GunsList>(gun));
    gunsHad.merge(BuildableGuns());
    std::set<std::string, std::less<>> furnishingsBuilt;
    for (const Schematic& schematic : schematics) {
        if (!schematic.furnishing.empty() && CanUnlock(schematic.unit)) furnishingsBuilt.insert(schematic.furnishing);
    }

    // For example, a found gun priced 300 adds nothing, while a schematic at 200 and a gun at 150
    // that is not in gunsHad bring the sum to 350.
    int asked = 0;
    for (const auto& [name, ware] : wares) {
        // An empty furnishing name marks the ware as a gun, unless it is a schematic, which is
        // settled first.
        const bool isOnlySold =
            ware.isSchematic ||
            (ware.furnishing.empty() ? !gunsHad.contains(ware.gun) : !furnishingsBuilt.contains(ware.furnishing));
        if (isOnlySold) asked += ware.price;
    }

    int campaign = 0;
    std::vector<std::string> byScene;
    for (const std::string& name : CampaignScenes()) {
        // The lookup cannot fail, because CampaignScenes returns just names that are keys of
        // coinsByScene.
        const SceneCoins& found = coinsByScene.at(name);
        // With 30 shop coins and 50 run coins, a scene pays 80 if an exit stores the run and 30 if
        // none does.
        const int paid = found.shop + (found.isStoringRun ? found.run : 0);
        campaign += paid;
        if (paid > 0) byScene.push_back(fmt::format("{} {}", name, paid));
    }
    if (campaign >= asked) return std::nullopt;
    return fmt::format(
        "The campaign gives at least {} coins ({}), which cannot pay the {} that the shop asks for all "
        "that only it sells",
        campaign, fmt::join(byScene, ", "), asked);
}

std::vector<std::string> ProgressCheck::AllPartNames() const {
    std::vector<std::string> names;
    for (const auto& [level, record] : fullRecords) std::ranges::copy(record.names, std::back_inserter(names));
    return names;
}

std::vector<std::string> ProgressCheck::OwnableGuns() const {
    std::set<GunsList> guns = gunsOnSale;
    guns.insert(gunsFound.begin(), gunsFound.end());
    guns.merge(BuildableGuns());
    // Each once, like a crew's own list: a starting gun that is also sold, found or built is still no new gun.
    std::vector<std::string> names = Shop::Xml::Shop::Default().weapons->activesByName();
    for (const GunsList gun : guns) {
        // Compared as text, because the starting guns come as names while the others are enum
        // values.
        if (std::string name = ToText(gun); std::ranges::find(names, name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::set<GunsList> ProgressCheck::BuildableGuns() const {
    std::set<GunsList> guns;
    for (const Schematic& schematic : schematics) {
        if (schematic.gun != GunsList::none && CanUnlock(schematic.unit)) guns.insert(schematic.gun);
    }
    return guns;
}

/// An achievement that asks for others can be earned when they all can; `asked` breaks a ring of such.
bool ProgressCheck::CanEarn(AchieveNames name, const Holdings& holdings, std::set<AchieveNames>& asked) const {
    // The set holds the achievements on the current path. Meeting one again means that it would
    // depend on itself, so this path fails.
    if (!asked.insert(name).second) return false;
    // One trigger that can award it is enough; an achievement without a trigger cannot be earned.
    const bool canEarn = std::ranges::any_of(triggers, [&](const auto& trigger) {
        return trigger->achievement == name && CanAward(*trigger, holdings, asked);
    });
    // Taken off again so that a shared need can be asked about twice: if A needs B and C, and both
    // need D, a D left behind by B would make C fail.
    asked.erase(name);
    return canEarn;
}

bool ProgressCheck::CanAward(const AchieveTrigger& trigger, const Holdings& holdings,
                             std::set<AchieveNames>& asked) const {
    if (const auto* check = dynamic_cast<const AchievePartsCheck*>(&trigger)) return check->IsMetBy(holdings.partNames);
    if (const auto* check = dynamic_cast<const AchieveGunsCheck*>(&trigger)) return check->IsMetBy(holdings.guns);
    if (const auto* check = dynamic_cast<const AchieveIKnowEveryCorner*>(&trigger)) {
        const auto& corners = check->Corners();
        // all_of is true for an empty list, so a check without corners has to be refused
        // explicitly.
        return !corners.empty() &&
               std::ranges::all_of(corners, [&](AchieveNames corner) { return CanEarn(corner, holdings, asked); });
    }
    // A trigger of another class has no condition that is tested here, so its presence in a scene
    // is enough.
    return true;
}

bool ProgressCheck::CanUnlock(const Shop::Xml::ShemaUnit& schematic) const {
    return PartsFor(schematic) >= schematic.count;
}

int ProgressCheck::PartsFor(const Shop::Xml::ShemaUnit& schematic) const {
    const auto found = fullRecords.find(schematic.levelName);
    // A level without a record, or with one of another type, counts as 0 parts. With 4 parts of
    // the right type, a schematic with a count of 3 can be unlocked and one with 5 cannot.
    return found != fullRecords.end() && found->second.type == schematic.type ? found->second.collected() : 0;
}

}  // namespace Varnel::Play
