/*
 * Plays a script alongside the engine, one frame at a time. Play is a coroutine in which a yield
 * lets one frame pass, and PlayToEnd advances it before each frame until the script or the game
 * ends. ErrorLog gathers logged errors meanwhile and has to outlive the Run, which keeps a
 * reference to it.
 */
#include "run.h"

#include <algorithm>

#include "platform/base/time.h"
#include "platform/scene/project.h"
#include "platform/scene/scene.h"
#include "platform/services/application_system.h"

namespace Varnel::Play {

int FramesIn(float seconds) { return RoundToInt(seconds / Time::FRAME); }

ErrorLog::ErrorLog()
    : listener([this](Log::Level level, std::string_view text) {
          if (level == Log::Level::error) errors.emplace_back(text);
      }) {}

std::vector<std::string> ErrorLog::Unexpected() const {
    std::vector<std::string> unexpected = errors;
    for (const std::string& text : allowed) {
        std::erase_if(unexpected, [&](const std::string& error) { return error.find(text) != error.npos; });
    }
    return unexpected;
}

Run::Run(const EngineOptions& options, ErrorLog& errorLog)
    : errors(errorLog), engine(options), hasWindow(options.hasWindow) {}

void Run::PlayToEnd(const Block& script) {
    State playing = Play(script);
    const auto wantsFrame = [&] {
        if (!playing.Advance()) return false;
        // Commands up to the first yield have already run here, so their settings are in place
        // before the first scene loads.
        if (frame++ == 0 && Scene::Exists(Project::Current().firstScene)) engine.LoadFirstScene();
        return true;
    };

    if (hasWindow) {
        engine.Run(wantsFrame);
    } else {
        while (!ApplicationSystem::Current().HasQuit() && wantsFrame()) engine.Tick();
    }

    // Once the game has quit, the rest of the script sees it as it was left.
    while (wantsFrame()) continue;
}

// The block is read by reference across yields, so it must outlive the returned State.
State Run::Play(const Block& block) {
    for (const Command& command : block) {
        // At frame 0 no scene has loaded, so the command waits one frame first.
        if (command.needsGame && frame == 0) co_yield true;
        State acting = command.place.Blame([&] { return command.action(*this); });
        while (command.place.Blame([&] { return acting.Advance(); })) co_yield true;
    }
}

}  // namespace Varnel::Play
