#pragma once

#include "platform/physics/collider.h"

namespace Varnel::Game {

/// The crate that a jetpack comes out of.
class IJetPackCrate {
public:
    struct Supply {
        int fuelCount = 0;
        /// The crate stays open once the jetpack is spent.
        bool isNoRespawn = false;
        /// Pooled: the smoke of a burst, and the jetpack as it is thrown away.
        Template smoke;
        Template throwJet;
    };

    virtual Supply JetPackSupply() const = 0;
    virtual Vec2 CratePosition() const = 0;
    /// Opens for the player of that collider as a touch would, and gives that much fuel.
    virtual void OnTrigger(Collider& player, int fuelCount) = 0;
    virtual void OnCloseAgain() = 0;

protected:
    ~IJetPackCrate() = default;
};

/// A crate or hazard that may be proof against the crew's gear. The gear asks the object of each collider it meets.
class IGearProof {
public:
    /// A stomp that meets it hits nothing and gives no bounce.
    virtual bool IsShoeProof() const = 0;
    /// A head-butt takes no notice of it.
    virtual bool IsHelmetProof() const { return false; }

protected:
    ~IGearProof() = default;
};

}  // namespace Varnel::Game
