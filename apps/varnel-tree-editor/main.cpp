/*
 * Takes a template name from the command line, starts the engine, opens a TreeEditor on that
 * template in a new scene and runs the engine until it returns.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>

#include "ai/editor/tree_editor.h"
#include "platform/engine.h"

int main(int argc, char** argv) {
    using namespace Varnel;
    CLI::App app("Edits the behaviour tree of a template, and saves each edit to its document in data/trees/.");
    std::string templateName;
    app.add_option("TEMPLATE", templateName, "A template with a BehaviorAI, such as enemies/thug")->required();
    // Returns from main by itself for --help or bad arguments, before an engine exists.
    CLI11_PARSE(app, argc, argv);

    try {
        Engine engine(EngineOptions::ForThisSystem());
        Scene::Create("editor").Add<Game::Behavior::TreeEditor>().Open(templateName);
        engine.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
