#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/xml.h"

namespace Varnel::Game {

// clang-format off
VARNEL_ENUM(DialogIDs, empty,
    l1_intro_j, l1_intro2, l1_coins, l1_hole, l1_helmet, l1_helmet2, l1_weapon, l1_weapon2,
    l1_blueprint_j, l1_blueprint2, l1_blueprint3, l1_truck_j, l1_newgun, l1_newgun2, l1_longjump,
    l2_signalost, l2_signalost2, l2_jetpack_j,
    l3_start_h, l3_start_j, l3_start2_h, l3_start3_h, l3_start4_h, l3_start5_h,
    l4_start_j, l4_start_h, l4_start2_j, l4_start2_h, l4_tutorial_suit,
    l5_start_j, l5_start2_j, l5_start_h, l5_start3_j, l5_tutorial_grenade, l5_start2_h);
// clang-format on

/// The table of dialog lines. What cannot be read of it is logged and left out.
struct Texts {
    /// A line in one language.
    struct Lang {
        static std::optional<Lang> FromXML(const XmlNode& element);

        std::string lang;
        std::string txt;
    };

    struct Dialog {
        static std::optional<Dialog> FromXML(const XmlNode& element);

        DialogIDs id = DialogIDs::empty;
        std::vector<Lang> langs;
    };

    static Texts FromXML(std::string_view xml);

    /// The line in that language, or else in English.
    std::optional<std::string> Find(DialogIDs id, std::string_view language) const;

    std::vector<Dialog> dialogs;
};

}  // namespace Varnel::Game
