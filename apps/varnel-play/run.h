#pragma once

#include <string>
#include <vector>

#include "command.h"
#include "platform/base/log.h"
#include "platform/engine.h"

namespace Varnel {
class StandInAdverts;
class StandInStorefront;
}  // namespace Varnel

namespace Varnel::Play {

/// The frames in that many seconds of real time.
int FramesIn(float seconds);

/// The errors that the game logs, less those that a script allows.
class ErrorLog {
public:
    ErrorLog();

    /// Allows every error that contains `text`, earlier ones too.
    void Allow(std::string text) { allowed.push_back(std::move(text)); }
    std::vector<std::string> Unexpected() const;

private:
    std::vector<std::string> errors;
    std::vector<std::string> allowed;
    Log::Listener listener;
};

/// One playing of a script: the game, and what the verbs share.
class Run {
public:
    Run(const EngineOptions& options, ErrorLog& errorLog);

    /// Raises a ScriptError at the first line that fails.
    void PlayToEnd(const Block& script);
    /// Yields once for every frame that the commands take.
    State Play(const Block& block);

    /// The frames that the script has let pass.
    int Frame() const { return frame; }
    ErrorLog& Errors() const { return errors; }

    /// Null until the script asks for them.
    StandInAdverts* adverts = nullptr;
    StandInStorefront* storefront = nullptr;

private:
    ErrorLog& errors;
    Engine engine;
    bool hasWindow;
    int frame = 0;
};

}  // namespace Varnel::Play
