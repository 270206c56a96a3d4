#pragma once

#include <vector>

#include "enemies/crates/box_crush.h"

namespace Varnel::Game {

/// A crate that answers a step by bringing things out of the pool, by breaking a while later, or both.
/// It falls like a plain crate. Without gravity it blows up the enemies and crates that it is moved onto.
class BoxStep : public BoxCrush {
public:
    struct InOutUnit {
        static void Describe(Type<InOutUnit>& type);

        Template unit;
        /// From the crate.
        Vec2 unitPosition{0};
        /// Seconds until it comes out.
        float timeToShow = 0;
        /// Seconds until it goes back. With 0 it stays, and the crate answers no further step.
        float timeStay = 0;
    };

    static void Describe(Type<BoxStep>& type);

    void OnStepUnit(UnitBase& unit) override;
    void OnStepBox(Box& crate) override;
    void OnCheck(Checker& checker) const override;

    /// An enemy's step counts too.
    bool additionallEnemyUnits = false;
    /// So does a crate's landing.
    bool additionallEnemyBox = false;
    /// Seconds from the first step to the crate's end; 0 for never.
    float destroyTimeWhenStep = 0;
    /// Those that are out when the crate ends stay out.
    std::vector<InOutUnit> units;

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    State StFall() override { return Box::StFall(); }
    void PressOn(UnitBase& unit) override;

    bool isUnitInside() const { return unitsShowCount > 0; }
    void CheckUnitInside();
    void ActiveUnitsList();
    Routine UnitShowTime(InOutUnit entry);
    Routine TimeToDestroyMe();

    float timeCheck = 0;
    bool isUnitStep = false;
    /// The units that are out or on their way.
    int unitsShowCount = 0;
    bool isDestroyTickTime = false;
};

}  // namespace Varnel::Game
