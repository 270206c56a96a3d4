/*
 * Starts the engine, loads the first scene and runs it; a std::exception on the way is logged and
 * gives a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include "platform/base/log.h"
#include "platform/engine.h"

int main() {
    using namespace Varnel;
    try {
        Engine engine(EngineOptions::ForThisSystem());
        engine.LoadFirstScene();
        engine.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
