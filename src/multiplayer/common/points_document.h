#pragma once

#include <string>
#include <vector>

#include "platform/storage/document.h"

namespace Varnel::Game {

namespace PointsCount::XML {

struct Player {
    static void Describe(Document<Player>& doc);

    /// The character.
    int id = 0;
    Count winners;
};

struct Level {
    static void Describe(Document<Level>& doc);

    /// Adds a record without wins if there is none.
    Player& GetPlayer(int id);
    void AddPlayerWinners(int id, int value) { GetPlayer(id).winners += value; }

    /// The scene's name.
    std::string name;
    std::vector<Player> players;
};

}  // namespace PointsCount::XML

/// How many matches each character has won alone, stage by stage.
struct Points {
    static constexpr std::string_view DATA_PATH = "/Data/points.xml";

    static void Describe(Document<Points>& doc);
    /// Empty when nothing readable is stored.
    static Points Load();
    static bool Save(const Points& points);

    /// Adds an empty record if there is none, which ends the references given out before.
    PointsCount::XML::Level& GetLevel(const std::string& name);

    std::vector<PointsCount::XML::Level> levels;
};

}  // namespace Varnel::Game
