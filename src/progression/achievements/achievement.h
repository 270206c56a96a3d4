#pragma once

#include <optional>
#include <string>

#include "progression/achievements/achieve_names.h"

namespace Varnel::Game {

/// An achievement as the storefront has it.
struct Achievement {
    /// Reads it from the storefront, and settles what that and the local list disagree on. None if the storefront
    /// does not know it.
    static std::optional<Achievement> Build(AchieveNames achievement);

    /// Tells the storefront, unless it is achieved already.
    void Achieve();
    void Reset();

    std::string id;
    bool isAchieved = false;
    /// The storefront's own title and description.
    std::string name;
    std::string desc;
    /// Its name in AchieveNames.
    std::string secondName;
};

}  // namespace Varnel::Game
