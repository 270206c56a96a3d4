#pragma once

#include <string>

#include "player/gear/guy_gear.h"

namespace Varnel::Game {

/// A player's weapon holder: two hand slots and one for a super gun.
class TwoManager : public GuyGear {
public:
    /// How many slots hold a gun.
    int anyActiveCount() const;
    void OnThrowAll();
    /// Follows the body's animation.
    void SetAnim(Guy& guy);

    // The object name of the gun in each slot, for checkpoints; empty for none.
    std::string ActiveGunNameA() const;
    std::string ActiveGunNameB() const;
    std::string ActiveGunNameBig() const;
    void SetActiveGunNameA(const std::string& name);
    void SetActiveGunNameB(const std::string& name);
    void SetActiveGunNameBig(const std::string& name);

    /// From a press that has thrown a gun away until its release.
    bool isThrowNow = false;
};

}  // namespace Varnel::Game
