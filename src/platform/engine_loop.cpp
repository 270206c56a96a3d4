/*
 * Drives the game in real time: the loop sleeps until the pacer's next due time, feeds the waiting
 * events to the input, runs the ticks that are due, and draws once enough of them have gone
 * unseen. A load count that differs from `loads` marks a scene that has loaded but not yet
 * started, and it holds ticking back until the pictures are ready.
 */
#include <optional>
#include <thread>

#include "platform/engine.h"
#include "platform/input/sdl_input.h"
#include "platform/render/render_system.h"
#include "platform/render/window/frame_pacer.h"
#include "platform/render/window/window.h"
#include "platform/scene/world.h"
#include "platform/services/application_system.h"

namespace Varnel {

namespace {

void PollEvents(SdlInput& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) ApplicationSystem::Current().Quit();
        input.Handle(event, Display::Size());
    }
    input.UpdateCursor();
}

}  // namespace

void Engine::Run(const std::function<bool()>& beforeTick) {
    RenderSystem& render = RenderSystem::Current();
    std::optional<SdlInput> input;
    if (const Window* window = render.OpenWindow()) input.emplace(window->Handle());

    const World& world = World::Current();
    FramePacer pacer(std::chrono::steady_clock::now());
    for (int framesUnseen = 0, loads = world.LoadCount();;) {
        std::this_thread::sleep_until(pacer.NextDue());
        if (input) PollEvents(*input);
        // A new scene starts once its pictures are decoded, with the time that loading took given up, so that it
        // neither stalls its first picture nor rushes through its first frames unseen. The last picture stays up.
        if (loads != world.LoadCount()) {
            // The `continue` below bypasses the quit check in the tick loop, so a quit during the
            // wait for pictures has to be caught here.
            if (ApplicationSystem::Current().HasQuit()) return;
            if (!render.IsSceneReady()) {
                pacer.SkipDueFrames(std::chrono::steady_clock::now());
                render.ShowAgain();
                continue;
            }
            loads = world.LoadCount();
            pacer.Restart(std::chrono::steady_clock::now());
        }
        for (int due = pacer.TakeDueFrames(std::chrono::steady_clock::now()); due > 0; --due, ++framesUnseen) {
            if (ApplicationSystem::Current().HasQuit() || (beforeTick && !beforeTick())) return;
            Tick();
            // Breaking out abandons the remaining due ticks and skips `++framesUnseen`, so the new
            // scene does not tick before the wait above has run for it.
            if (loads != world.LoadCount()) {
                render.PrepareScene();
                break;
            }
        }
        if (world.IsFresh()) {
            render.ShowAgain();
        } else if (framesUnseen >= render.FramesPerPicture()) {
            render.Draw();
            framesUnseen = 0;
        }
    }
}

}  // namespace Varnel
