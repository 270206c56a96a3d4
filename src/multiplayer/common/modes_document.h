#pragma once

#include <optional>
#include <vector>

#include "platform/storage/document.h"

namespace Varnel::Game {

VARNEL_ENUM(MatchTypes, death, race);

/// The options of one match type.
struct Mode {
    static constexpr std::string_view PROP_NAME_KNIFE = "knife";
    static constexpr std::string_view PROP_NAME_BEST_OFF = "bestOff";
    static constexpr std::string_view PROP_NAME_GRENADE = "grenade";

    static void Describe(Document<Mode>& doc);

    bool knife = false;
    /// The kills that win a match.
    int bestOff = 5;
    std::optional<MatchTypes> type;
    bool grenade = false;
};

struct Modesdoc {
    static constexpr std::string_view DATA_MODE = "/Data/modes.xml";

    static void Describe(Document<Modesdoc>& doc);
    /// Empty when nothing readable is stored.
    static Modesdoc Load();
    static bool Save(const Modesdoc& modes);

    /// Adds a mode with the default values if there is none, which ends the references given out before.
    Mode& GetMode(MatchTypes type);

    std::vector<Mode> modes;
};

}  // namespace Varnel::Game
