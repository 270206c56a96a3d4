/*
 * Takes the joined players across scene loads and spawns a character for each in the level they
 * are bound for. Once it is created, it offers itself as provider of two interfaces, through which
 * other code names the next level and hands over the cash. Each scene load first stops the
 * spawning under way, then either ends the object or starts placing the players one after another.
 * The list of players is not emptied by this, so the same level can be loaded again and gets
 * everybody back.
 */
#include "multiplayer/container_mulit_player.h"

#include "core/loading/names.h"
#include "platform/base/log.h"
#include "player/guy/guy.h"
#include "ui/menu/menu_manager.h"

namespace Varnel::Game {

namespace {

constexpr float VERSUS_DELAY_SECONDS = 2;
constexpr float CO_OP_DELAY_SECONDS = 0.25f;
constexpr float PLACING_SECONDS = 0.1f;

// An index outside the list gives an empty template, which TryPlace then reports, instead of a
// read past the end.
Template CharacterOf(const Respawn& spawns, int index) {
    const bool isListed = index >= 0 && index < std::ssize(spawns.multiPlayers);
    return isListed ? spawns.multiPlayers[static_cast<size_t>(index)] : Template();
}

/// False when no spawn point is to be had just now. An entry without a character is reported and counts as dealt with.
bool TryPlace(Respawn& spawns, const Container& entry) {
    const Template character = CharacterOf(spawns, entry.instanceID);
    if (!character || !character->Get<Guy>()) {
        Log::Error("{}: there is no player template {}", spawns.Object().Path(), entry.instanceID);
        // A missing character will not turn up by waiting; false would keep StartMultiLevel at
        // this entry, and the players behind it would not be placed.
        return true;
    }
    const std::optional<RespawnPoint> point = spawns.RandomPoint(nullptr);
    if (!point) return false;
    const Ref<Guy> guy = Scene::Instantiate(character, point->position)->Get<Guy>();
    guy->SetMultiContainer(entry);
    guy->SetDirection({point->direction, 0});
    return true;
}

}  // namespace

VARNEL_REGISTER(ContainerMulitPlayer);

void ContainerMulitPlayer::Describe(Type<ContainerMulitPlayer>& type) {
    type.NotPlaced()
        .Readable("multiLevelName", &ContainerMulitPlayer::multiLevelName)
        .Readable("lockWasLoaded", &ContainerMulitPlayer::lockWasLoaded);
}

Ref<ContainerMulitPlayer> ContainerMulitPlayer::Make() {
    return &Scene::Create("container").Add<ContainerMulitPlayer>();
}

void ContainerMulitPlayer::Add(std::span<const Container> joined, std::string_view levelName) {
    players.insert(players.end(), joined.begin(), joined.end());
    if (const auto menu = MenuManager::instance()) menu->LoadScene(std::string(levelName));
}

void ContainerMulitPlayer::CarryCash(const std::string& sceneName, int cash) {
    container = cash;
    nexSceneName = sceneName;
}

void ContainerMulitPlayer::OnCreate() {
    SingleDontDestroy::OnCreate();
    // A second instance is destroyed by the base call. It must leave before the next lines, or it
    // would replace the living one as provider.
    if (IsDestroyed()) return;
    provider<IMultiPlayerGame> = this;
    provider<ICoOpParty> = this;
}

void ContainerMulitPlayer::OnSceneLoaded() {
    // A routine left from the level before would go on with that scene's spawn points.
    spawning.Stop();
    // The menu is tested first, because the last co-op exit names it as the next level.
    if (Scene::Name() == MAIN_MENU_SCENE) {
        DestroySingleton();
    } else if (Scene::Name() == multiLevelName) {
        spawning = Start(StartMultiLevel());
    }
}

Routine ContainerMulitPlayer::StartMultiLevel() {
    const Ref<Respawn> spawns = Respawn::instance();
    if (!spawns) co_return Log::Error("The level \"{}\" has no spawn points", multiLevelName);
    co_await Wait(spawns->isCoOp ? CO_OP_DELAY_SECONDS : VERSUS_DELAY_SECONDS);
    // Counts by index, because Add may grow the vector while the routine waits. Each try comes
    // after a wait, so the first player appears after 0.35 s at the earliest in co-op and after
    // 2.1 s in versus.
    for (size_t index = 0; index < players.size(); ++index) {
        do {
            co_await Wait(PLACING_SECONDS);
        } while (!TryPlace(*spawns, players[index]));
    }
}

}  // namespace Varnel::Game
