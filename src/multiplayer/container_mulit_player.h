#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/state/singleton.h"
#include "core/world/respawn.h"
#include "level/exits/services.h"
#include "player/guy/container.h"
#include "player/services/versus.h"

namespace Varnel::Game {

/// Carries the joined players from the menu into their levels, and places them at each load of the one it is set to.
/// It ends when the main menu is loaded.
class ContainerMulitPlayer : public SingleDontDestroy<ContainerMulitPlayer>,
                             public IMultiPlayerGame,
                             public ICoOpParty {
public:
    static constexpr std::string_view STAGE_MENU = "menu_multiplayer_stage";

    static void Describe(Type<ContainerMulitPlayer>& type);
    /// A new container on an object of its own; none while another one lives.
    static Ref<ContainerMulitPlayer> Make();

    /// Takes the players on, and has the menu lead to a co-op level or, for versus, to the stage menu.
    void Add(std::span<const Container> joined, std::string_view levelName = STAGE_MENU);
    void SetMultiLevel(const std::string& name) override { multiLevelName = name; }
    const std::string& GetMultiLevelName() const { return multiLevelName; }
    void CarryCash(const std::string& sceneName, int cash) override;

    /// The co-op cash, and the scene that is to start with it.
    std::optional<int> container;
    std::string nexSceneName;

private:
    void OnCreate() override;
    void OnSceneLoaded() override;
    Routine StartMultiLevel();
    bool lockWasLoaded() const { return static_cast<bool>(spawning); }

    std::vector<Container> players;
    std::string multiLevelName;
    RoutineHandle spawning;
};

}  // namespace Varnel::Game
