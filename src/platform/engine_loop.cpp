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

    FramePacer pacer(std::chrono::steady_clock::now());
    for (int framesUnseen = 0;;) {
        std::this_thread::sleep_until(pacer.NextDue());
        if (input) PollEvents(*input);
        for (int due = pacer.TakeDueFrames(std::chrono::steady_clock::now()); due > 0; --due, ++framesUnseen) {
            if (ApplicationSystem::Current().HasQuit() || (beforeTick && !beforeTick())) return;
            Tick();
        }
        if (framesUnseen >= render.FramesPerPicture() && !World::Current().IsFresh()) {
            render.Draw();
            framesUnseen = 0;
        }
    }
}

}  // namespace Varnel
