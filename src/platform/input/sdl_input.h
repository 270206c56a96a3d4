#pragma once

#include <SDL.h>

#include <array>
#include <memory>

#include "platform/input/input_system.h"

namespace Varnel {

/// Feeds SDL's device events to the InputSystem, and keeps the pads open. It lives as long as the window's loop.
class SdlInput {
public:
    explicit SdlInput(SDL_Window* gameWindow);
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    /// Takes any event. Positions are scaled from the window to a picture of `pictureSize` pixels.
    void Handle(const SDL_Event& event, Vec2 pictureSize);
    /// Shows or hides the cursor; once a frame.
    void UpdateCursor() const;

private:
    struct CloseController {
        void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
    };

    void HandleMouse(const SDL_Event& event, Vec2 pictureSize) const;
    void HandlePad(const SDL_Event& event);
    /// Gives the free slots to the pads that have none.
    void OpenPads();
    /// Counted from 1; 0 for a pad without a slot.
    int PadOf(SDL_JoystickID id) const;

    SDL_Window* window;
    std::array<std::unique_ptr<SDL_GameController, CloseController>, Input::PAD_SLOTS> controllers;
};

}  // namespace Varnel
