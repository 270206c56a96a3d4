#pragma once

namespace Varnel::Game {

class UnitBase;

/// A component that carries the units standing on its object's collider.
class IElevator {
public:
    /// At every physics step in which the unit stands here.
    virtual void OnStepUnit(UnitBase& unit) = 0;
    /// Once, when the unit has left, unless it went straight onto another carrier.
    virtual void OnUnstepUnit(UnitBase& unit) = 0;

protected:
    ~IElevator() = default;
};

}  // namespace Varnel::Game
