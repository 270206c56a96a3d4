/*
 * Reads the command line, then either plays a script or checks the game's content, and turns the
 * outcome into the exit code. A run can fail in two ways: by an exception, which main prints, or
 * by unexpected errors in the log, which Succeeds looks at once the game has ended.
 */
#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "platform/base/log.h"
#include "platform/storage/package.h"
#include "run.h"
#include "script.h"
#include "temporary_folder.h"

namespace Varnel::Play {
namespace {

struct Arguments {
    std::string script;
    std::string userFolder;
    uint32_t seed = 1;
    bool hasWindow = false;
    bool checksContent = false;
    /// Laid over the game's data before the check.
    std::vector<std::filesystem::path> checkedData;
};

bool Succeeds(const Arguments& arguments) {
    // Declared first so that it outlives the engine that saves into it; filled only when no folder
    // was given.
    std::optional<TemporaryFolder> freshFolder;
    const std::filesystem::path userFolder =
        arguments.userFolder.empty() ? freshFolder.emplace().Path() : std::filesystem::path(arguments.userFolder);
    EngineOptions options = EngineOptions::Headless(userFolder, arguments.seed);
    options.hasWindow = arguments.hasWindow;

    // Stands before the engine starts and is read after the engine's block has ended, so it spans
    // start-up and shutdown too.
    ErrorLog errors;
    if (arguments.checksContent) {
        // Named so that it lives to the end of the block, since the package and the check work on
        // the current engine's state.
        const Engine engine(options);
        for (const std::filesystem::path& folder : arguments.checkedData) Package::Current().AddFolder(folder);
        CheckContent();
    } else {
        // Read in full first, so that a mistake in the script shows before the game starts.
        const Block script = ReadScript(arguments.script);
        Run(options, errors).PlayToEnd(script);
    }

    const std::vector<std::string> unexpected = errors.Unexpected();
    if (!unexpected.empty()) {
        fmt::print(stderr, "{}: {} error(s) logged, the first being: {}\n",
                   arguments.checksContent ? "check" : Log::Visible(arguments.script), unexpected.size(),
                   unexpected.front());
    }
    return unexpected.empty();
}

}  // namespace
}  // namespace Varnel::Play

int main(int argc, char** argv) {
    Varnel::Play::Arguments arguments;
    CLI::App app("Plays Varnel from a script; docs/scripted-play.md describes the language.");
    CLI::Option* script = app.add_option("script", arguments.script, "The script to play");
    app.add_option("--user-dir", arguments.userFolder, "Where the game saves (default: a fresh temporary folder)");
    app.add_option("--seed", arguments.seed, "Seeds all that is random")->capture_default_str();
    app.add_flag("--window", arguments.hasWindow, "Play on screen, in real time");
    CLI::Option* check =
        app.add_flag("--check", arguments.checksContent, "Check every scene and template")->excludes(script);
    app.add_option("--data", arguments.checkedData, "With --check: a folder whose files replace the game's")
        ->needs(check)
        ->check(CLI::ExistingDirectory);
    app.callback([&] {
        // The excludes() above refuses a script together with --check; this refuses having
        // neither.
        if (!*script && !arguments.checksContent) throw CLI::RequiredError("A script or --check");
    });
    // An argument quoted back, a script's name among them, is written out as in the log's lines.
    app.failure_message([](const CLI::App* parsed, const CLI::Error& error) {
        std::string message = CLI::FailureMessage::simple(parsed, error);
        const std::string_view what = error.what();
        // Only the error's own text is rewritten; the line break and the hint that follow it stay
        // as they are.
        if (message.starts_with(what)) message.replace(0, what.size(), Varnel::Log::Visible(what));
        return message;
    });
    // Returns from main on a parse error, and also on --help, which CLI11 raises in the same way.
    CLI11_PARSE(app, argc, argv);

    try {
        // False means unexpected errors in the log; a script that cannot go on throws instead.
        return Varnel::Play::Succeeds(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // As the log's lines: the names of scripts and scenes in it must not act on a terminal.
        fmt::print(stderr, "{}\n", Varnel::Log::Visible(error.what()));
        return EXIT_FAILURE;
    }
}
