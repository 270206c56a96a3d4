#pragma once

#include <vector>

#include "core/common/area.h"
#include "core/state/states.h"
#include "player/guy/guy.h"

namespace Varnel::Game {

/// An area that notices who comes and goes.
class TriggsBase : public Component {
public:
    static void Describe(Type<TriggsBase>& type);

    /// The first one found locks the area out for good.
    bool isLocked = false;

protected:
    virtual bool isFindSomeone() = 0;
    virtual void OnLockOut() {}

private:
    void OnFirstFrame() override { states.SetState(&TriggsBase::StIdle); }
    void OnAfterFrame() override { states.Step(); }

    State StIdle();
    State StInside();
    State StLockOut();

    States states{this};
};

/// With `isLocked`, holds the first players to walk in still for a moment, so that a staged event can begin.
class TriggsForGuy : public TriggsBase {
public:
    VARNEL_MEMBER_ENUM(Type, lockMove);

    static void Describe(Varnel::Type<TriggsForGuy>& described);

    void OnOutline(Outline& outline) const override;

    /// x and y are the box's centre.
    Rect area;
    Type type = Type::lockMove;
    float timeLockMove = 2;

private:
    bool isFindSomeone() override;
    void OnLockOut() override;
    Area Box() const { return {area.Min(), area.Size()}; }

    /// The living players found by the latest test.
    std::vector<Ref<Guy>> allGuys;
};

}  // namespace Varnel::Game
