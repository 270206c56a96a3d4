/*
 * Reads a script file into a Block of commands, which Run::Play later carries out. ScriptReader
 * works line by line and calls itself for nested blocks: ReadInto fills a block until "end",
 * "else" or the end of the file, and its caller decides which of these is allowed. Included files
 * are read at the same time, so mistakes in them surface before anything is played. Loops and
 * branches become Actions that own their bodies.
 */
#include "script.h"

#include <fmt/format.h>

#include <sstream>

#include "condition.h"
#include "platform/storage/files.h"
#include "run.h"

namespace Varnel::Play {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 16;

const Verb& FindVerb(std::string_view name) {
    // The result refers to an element of a verb table and not to this temporary list, so those
    // tables have to outlive the call.
    for (const auto& verbs : {FlowVerbs(), InputVerbs(), ProbeVerbs(), SetupVerbs()}) {
        for (const Verb& verb : verbs) {
            if (verb.name == name) return verb;
        }
    }
    throw DataError(fmt::format("\"{}\" is not a verb", name));
}

Action Repeated(int times, Block body) {
    // The coroutine reaches its captures through the lambda, so the Action must live as long as
    // the State it returned. A count of 0 or less plays nothing.
    return [times, body = std::move(body)](Run& run) -> State {
        for (int round = 0; round < times; ++round) {
            for (State playing = run.Play(body); playing.Advance();) co_yield true;
        }
    };
}

Action Looped(TimedCondition loop, Block body) {
    return [loop = std::move(loop), body = std::move(body)](Run& run) -> State {
        const int deadline = run.Frame() + FramesIn(loop.seconds);
        // The condition is tested before the deadline, so a loop that is done just as its time
        // runs out ends normally. A long round may overrun, as the time is checked between rounds.
        while (loop.condition.Holds(run)) {
            if (run.Frame() >= deadline) {
                throw DataError(fmt::format("still going after {} s: {}", loop.seconds, loop.condition.Explain(run)));
            }
            const int roundStart = run.Frame();
            for (State playing = run.Play(body); playing.Advance();) co_yield true;
            // A round that took no frame lets one pass. Otherwise the loop would spin with the
            // game standing still and its deadline would not come nearer.
            if (run.Frame() == roundStart) co_yield true;
        }
    };
}

// The condition is tested once, when the action starts; a change while the chosen block plays does
// not switch blocks.
Action Branched(Condition condition, Block body, Block otherwise) {
    return [condition = std::move(condition), body = std::move(body), otherwise = std::move(otherwise)](Run& run) {
        return run.Play(condition.Holds(run) ? body : otherwise);
    };
}

class ScriptReader {
public:
    ScriptReader(const std::filesystem::path& path, int includeDepth)
        : text(ReadWholeFile(path)), place{path}, depth(includeDepth) {}

    Block ReadAll() {
        Block block;
        if (ReadInto(block) != Closer::endOfFile) place.Fail("there is no block to close here");
        return block;
    }

private:
    enum class Closer { endOfFile, end, otherwise };

    Closer ReadInto(Block& block) {
        for (std::string lineText; std::getline(text, lineText);) {
            // Counted before the line is parsed, so that a mistake in it is blamed on the right
            // line.
            ++place.line;
            Line line = place.Blame([&] { return Line(lineText, place); });
            if (line.IsAtEnd()) continue;
            const bool isEnd = line.Accept("end");
            const bool isCloser = isEnd || line.Accept("else");
            // Reading a command with a body moves the reader's place on to later lines, so blame
            // goes by the line's own place.
            line.Where().Blame([&] {
                if (!isCloser) block.push_back(ReadCommand(line));
                line.ExpectEnd();
            });
            if (isCloser) return isEnd ? Closer::end : Closer::otherwise;
        }
        return Closer::endOfFile;
    }

    Command ReadCommand(Line& line) {
        // Marked as not needing the game, so that an included script can still arrange things
        // before the first frame; Play checks its commands one by one.
        if (line.Accept("include")) return {line.Where(), ReadInclude(line), false};
        if (line.Accept("if")) return {line.Where(), ReadIf(line)};
        if (line.Accept("repeat")) {
            const int times = line.Take<int>("the number of rounds");
            return {line.Where(), Repeated(times, ReadBody())};
        }
        if (line.Accept("while")) {
            const TimedCondition loop(line);
            return {line.Where(), Looped(loop, ReadBody())};
        }
        const Verb& verb = FindVerb(line.Take("a verb"));
        return {line.Where(), verb.parse(line), verb.needsGame};
    }

    Action ReadInclude(Line& line) const {
        // The first script has depth 0, so 16 includes may nest, and the script at depth 16 may
        // not include another.
        if (depth == MAX_INCLUDE_DEPTH) throw DataError("includes are nested too deep; does a script include itself?");
        // The included file is read to its end by a reader of its own, so a block cannot open in
        // one file and close in another.
        return Repeated(1, ScriptReader(line.TakeRelativePath(), depth + 1).ReadAll());
    }

    Action ReadIf(Line& line) {
        const Condition condition(line);
        Block body;
        const Closer closer = ReadInto(body);
        if (closer == Closer::endOfFile) FailUnclosed();
        // After "else", ReadBody accepts just "end", so a second "else" is refused.
        return Branched(condition, std::move(body), closer == Closer::otherwise ? ReadBody() : Block());
    }

    Block ReadBody() {
        Block body;
        if (ReadInto(body) != Closer::end) FailUnclosed();
        return body;
    }

    [[noreturn]] static void FailUnclosed() { throw DataError("this block is not closed by \"end\""); }

    std::istringstream text;
    Place place;
    int depth;
};

}  // namespace

Block ReadScript(const std::filesystem::path& path) { return ScriptReader(path, 0).ReadAll(); }

}  // namespace Varnel::Play
