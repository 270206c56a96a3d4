#pragma once

#include "platform/render/gui.h"
#include "platform/scene/component.h"

/// Aids for the developers' room. They load scenes directly, without the loading overlay.
namespace Varnel::Game {

/// Restarts the scene on F5.
class Spadowa : public Component {
    void OnFrame() override;
};

/// A button that leads to the developers' room.
class gotoTestData : public Component, public GuiClient {
    void OnGui() override;
};

/// A button that leads to the first level.
class gotoLevelOne : public Component, public GuiClient {
    void OnGui() override;
};

/// Holds the place of a network layer, which the game does not have.
class UNetSystemManager : public Component {};

}  // namespace Varnel::Game
