#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "progression/map/map_document.h"

namespace Varnel::Game {

/// What has been collected since a level was entered, in the order of its collection.
/// A copy has coins of its own but shares the lists. That is how a checkpoint or a co-op snapshot, once the run has
/// been taken from it, also keeps the guns and parts that are found later.
struct Run {
    using Weapons = std::vector<std::string>;
    using Blueprints = std::vector<BlueCollections>;

    /// A copy that shares nothing.
    Run Clone() const {
        return {coins, std::make_shared<Weapons>(*weapons), std::make_shared<Blueprints>(*blueprints)};
    }

    int coins = 0;
    std::shared_ptr<Weapons> weapons = std::make_shared<Weapons>();
    std::shared_ptr<Blueprints> blueprints = std::make_shared<Blueprints>();
};

}  // namespace Varnel::Game
