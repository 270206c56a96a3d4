/*
 * Reads and changes the running game for scripts. Each parser takes its words when the script is
 * read and returns an Action that looks up objects and templates only when the line runs, so they
 * need not exist earlier. An object or a reading that is missing at that moment raises a DataError
 * rather than being skipped.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "command.h"
#include "objects.h"
#include "platform/audio/audio_system.h"
#include "platform/render/render_system.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "property.h"
#include "reading.h"

/// The verbs that look into the game, or reach into it as no player could.
namespace Varnel::Play {
namespace {

VARNEL_ENUM(Switch, off, on);

/// At once, so that it keeps its place among the log's lines.
void Print(std::string_view text) {
    fmt::print("{}", text);
    std::fflush(stdout);
}

/// What the reading names, which must be there.
Value ValueOf(const Reading& reading, const Run& run) {
    const std::optional<Value> value = reading.get(run);
    // A condition takes a missing reading as not holding; here it is an error.
    if (!value) throw DataError(fmt::format("there is no {} in scene \"{}\"", reading.name, Scene::Name()));
    return *value;
}

Action PrintVerb(Line& line) {
    std::vector<Reading> readings;
    do {
        // Runs at least once, so a bare "print" is refused as the script is read.
        readings.push_back(TakeReading(line));
    } while (!line.IsAtEnd());

    return AtOnce([readings](Run& run) {
        std::vector<std::string> texts;
        for (const Reading& reading : readings) {
            // All values are read before anything is printed, so a missing one leaves no half
            // line.
            texts.push_back(ValueText(ValueOf(reading, run)));
        }
        Print(fmt::format("{}\n", fmt::join(texts, " ")));
    });
}

Action TreeVerb(Line& line) {
    return AtOnce([path = line.IsAtEnd() ? "/" : line.Take("an object's path")] {
        if (path != "/") return Print(DescribeTree(RequireObject(path)));
        // "/" prints each object at the top of the scene, without the root that holds them.
        for (const Ref<SceneObject>& top : Scene::Root().Children()) Print(DescribeTree(*top));
    });
}

/// Whether a value names a property, which is then read when the line runs.
bool IsProperty(std::string_view word) {
    // A word without a colon is no property, so numbers and plain words skip the trial below.
    if (word.find(':') == word.npos) return false;
    try {
        [[maybe_unused]] const Property property{std::string(word)};
        return true;
    } catch (const DataError&) {
        return false;  // Such as a bound call, "/door:SetActive(true)".
    }
}

/// The value may be another object's property, as in "set Guy:x jar_1:x + 0.5".
Action SetVerb(Line& line) {
    const Property property(line.Take("what to set"));
    // PeekBare is empty for a quoted word, so Guy:x in quotes is set as text, while bare it is
    // read as a property.
    if (IsProperty(line.PeekBare())) {
        Reading reading = TakeReading(line);
        // The reading has to use up the line: words after it are an error, not part of the value.
        line.ExpectEnd();
        return AtOnce([property, reading](Run& run) { property.Set(ValueText(ValueOf(reading, run))); });
    }
    return AtOnce([property, value = line.TakeRest("a value")] { property.Set(value); });
}

Action SpawnVerb(Line& line) {
    const std::string name = line.Take("a template's name");
    return AtOnce([name, point = line.TakePoint()] {
        const Template original = Template::Named(name);
        // The line gives x and y; depth and rotation stay the template's own.
        Scene::Instantiate(original, Vec3(point, original->LocalPosition().z), original->LocalRotation());
    });
}

Action SendVerb(Line& line) {
    const std::string path = line.Take("an object's path");
    const std::string message = line.Take("an operation's name");
    // All later words make one argument, so hello there is sent as "hello there"; with none, Send
    // gets the message alone.
    const std::optional<std::string> argument = line.IsAtEnd() ? std::nullopt : std::optional(line.TakeRest("text"));
    return AtOnce([=] {
        SceneObject& target = RequireObject(path);
        const auto answers = [&](const Ref<Component>& component) { return bool(component->FindOperation(message)); };
        // Asked before sending, so that a misspelt operation or an inactive object fails the line.
        if (!target.IsActive() || std::ranges::none_of(target.GetAll<Component>(), answers)) {
            throw DataError(fmt::format("nothing active on \"{}\" answers {}", path, message));
        }
        argument ? target.Send(message, *argument) : target.Send(message);
    });
}

Action OutlinesVerb(Line& line) {
    const bool areShown = line.Take<Switch>("\"on\" or \"off\"") == Switch::on;
    return AtOnce([areShown] { RenderSystem::Current().SetOutlinesVisible(areShown); });
}

Action ShotVerb(Line& line) {
    return [file = line.Take("a file's name")](Run&) -> State {
        // A fresh world gets one frame before the shot; otherwise the line takes none.
        if (World::Current().IsFresh()) co_yield true;
        RenderSystem::Current().SaveShot(file);
    };
}

Action RecordVerb(Line& line) {
    // Only a bare off stops the recording; in quotes it is a file's name.
    if (line.Accept("off")) return AtOnce([] { AudioSystem::Current().StopRecording(); });
    return AtOnce([file = line.Take("a file's name")] { AudioSystem::Current().StartRecording(file); });
}

constexpr Verb VERBS[] = {{"print", PrintVerb}, {"tree", TreeVerb},           {"set", SetVerb},
                          {"spawn", SpawnVerb}, {"send", SendVerb},           {"outlines", OutlinesVerb, false},
                          {"shot", ShotVerb},   {"record", RecordVerb, false}};

}  // namespace

std::span<const Verb> ProbeVerbs() { return VERBS; }

}  // namespace Varnel::Play
