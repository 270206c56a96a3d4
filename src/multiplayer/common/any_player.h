#pragma once

namespace Varnel::Game {

/// What is held on any pad or keyboard set, for the screens that all players steer. The end of a match does not lock
/// it.
namespace AnyPlayer {

bool IsLeft();
bool IsRight();
bool IsUp();
bool IsDown();
bool IsJump();
bool IsBack();

}  // namespace AnyPlayer

}  // namespace Varnel::Game
