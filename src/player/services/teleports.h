#pragma once

#include "core/units/unit_base.h"

namespace Varnel::Game {

/// A level's exit, as the player who walks out through it sees it.
class ILevelExit {
public:
    /// The way the player faces while it fades out.
    virtual SideDirect FadeGuyDirect() const = 0;

protected:
    ~ILevelExit() = default;
};

/// A teleport inside a level, which may also be a checkpoint.
class ITeleport {
public:
    /// The way the player faces while it fades out.
    virtual SideDirect FadeGuyDirect() const = 0;
    /// It is entered by pressing up, so the player stands in it rather than walking on.
    virtual bool IsEnteredByKeyUp() const = 0;
    /// Where in the world the player comes out, and the way it faces then.
    virtual Vec2 GuyTeleportPosition() const = 0;
    virtual SideDirect GuyDirectAfter() const = 0;

protected:
    ~ITeleport() = default;
};

}  // namespace Varnel::Game
