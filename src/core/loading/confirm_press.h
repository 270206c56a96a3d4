#pragma once

namespace Varnel::Game {

/// What an intro needs of the player's bindings to be skipped; the input service is its `provider`.
class IConfirmPress {
public:
    /// Jump went down in this frame, on the pad set or the first keyboard set.
    virtual bool IsJumpPressDown() const = 0;

protected:
    ~IConfirmPress() = default;
};

}  // namespace Varnel::Game
