#pragma once

#include <string>

#include "platform/base/maths.h"

namespace Varnel {
template <class T>
class Document;
}

namespace Varnel::Game {

/// What a checkpoint keeps of one player.
struct DataGuyProperty {
    static void Describe(Document<DataGuyProperty>& doc);

    /// The object names of the guns in the two hands and the super slot; empty for none.
    std::string gunA;
    std::string gunB;
    std::string gunBig;
    bool isJet = false;
    bool isHelmet = false;
    bool isShoes = false;
    /// The jetpack's fuel, or -1 in the record of a player without one.
    int jetCount = 0;
    /// Where the jetpack's crate stands.
    Vec2 jetBoxPos{0};
    std::string guyName;
    int guyId = 0;

    bool operator==(const DataGuyProperty&) const = default;
};

}  // namespace Varnel::Game
