/*
 * Gives the multiplayer tests a joined party and an arena to place it in. Join comes first,
 * because it creates the container that knows the party and the level, and LoadArena then loads a
 * scene under that level's name.
 */
#pragma once

#include <initializer_list>

#include "input/bindings/input_control.h"
#include "multiplayer/container_mulit_player.h"
#include "player/guy/guy.h"
#include "support/engine_test.h"

namespace Varnel::Game {

/// A party of keyboard players, set to play the scene "level".
class MultiplayerTest : public EngineTest {
protected:
    // The order of the list gives the slots: Join({2, 0, 3}) puts character 2 in slot 0 and
    // character 3 in slot 2. The input manager is loaded first, since the controls are copied from
    // its keyboard bindings.
    void Join(std::initializer_list<int> characters) {
        Load(R"(<object template="managers/input"/>)", "start");
        std::vector<Container> joined;
        for (const int character : characters) {
            const int slot = static_cast<int>(joined.size());
            joined.push_back({std::make_shared<MultiPlayerControl>(*InputControl::instance()->Keyboard(slot), slot),
                              character, slot});
        }
        const auto party = ContainerMulitPlayer::Make();
        party->Add(joined);
        party->SetMultiLevel("level");
    }

    void LoadArena() {
        Load(R"(<use template="versus/kit" zone="yard"/>
                <object template="ground/solid" zone="yard" position="-9 0" size="18 2"/>
                <object template="spawn/crew">
                  <object name="-1" template="spawn/point" position="-4 0.7"/>
                  <object name="-2" template="spawn/point" position="0 0.7"/>
                  <object name="-3" template="spawn/point" position="4 0.7"/>
                </object>)",
             "level");
    }

    static size_t PlayerCount() { return Scene::FindAll<Guy>().size(); }
};

}  // namespace Varnel::Game
