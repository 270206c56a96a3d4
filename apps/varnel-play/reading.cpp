/*
 * Turns the next words of a script line into a Reading, which pairs a printable name with a
 * function that fetches the value later. Words are taken from the shared Line in order, first the
 * thing to read and then an optional offset. Nothing of the game is looked at during parsing; each
 * call of get sees the state of that moment.
 */
#include "reading.h"

#include <fmt/format.h>

#include "objects.h"
#include "platform/scene/scene.h"
#include "platform/services/application_system.h"
#include "platform/services/stand_ins.h"
#include "property.h"
#include "run.h"

namespace Varnel::Play {
namespace {

VARNEL_ENUM(AdvertCount, interstitials, videos);

Reading TakeAdvertCount(Line& line) {
    const auto counted = line.Take<AdvertCount>("\"interstitials\" or \"videos\"");
    return {"shown " + ToText(counted), [counted](const Run& run) {
                // Reads 0 until a script line has set up the adverts.
                if (!run.adverts) return 0;
                return counted == AdvertCount::videos ? run.adverts->videosShown : run.adverts->interstitialsShown;
            }};
}

std::optional<Reading> TakeGameReading(Line& line) {
    if (line.Accept("scene")) return Reading{"scene", [](const Run&) { return Scene::Name(); }};
    if (line.Accept("quit")) return Reading{"quit", [](const Run&) { return ApplicationSystem::Current().HasQuit(); }};
    if (line.Accept("shown")) return TakeAdvertCount(line);
    if (line.Accept("count")) {
        const std::string name = line.Take("an object's name");
        return Reading{"count " + name, [name](const Run&) { return CountActive(name); }};
    }
    if (line.Accept("achieved")) {
        const std::string id = line.Take("an achievement's identifier");
        return Reading{"achieved " + id, [id](const Run&) { return Storefront::Current().IsAchieved(id) == true; }};
    }
    return std::nullopt;
}

Reading TakePropertyReading(Line& line) {
    const std::string text = line.Take("what to read");
    // The Property is built while the line is parsed, so a malformed text raises there and not
    // when the value is first read.
    return {text, [property = Property(text)](const Run&) { return property.Get(); }};
}

Reading WithOffset(Reading reading, Line& line) {
    const bool adds = line.Accept("+");
    if (!adds && !line.Accept("-")) return reading;
    const float offset = line.Take<float>("a number") * (adds ? 1 : -1);
    // "Hero:x - 2" becomes an offset of -2 and is named "Hero:x -2".
    return {fmt::format("{} {:+}", reading.name, offset), [reading, offset](const Run& run) {
                std::optional<Value> value = reading.get(run);
                // A missing value stays missing; otherwise the sum would turn it into a number.
                if (value) value = NumberOf(*value) + offset;
                return value;
            }};
}

}  // namespace

Reading TakeReading(Line& line) {
    const std::optional<Reading> ofGame = TakeGameReading(line);
    return WithOffset(ofGame ? *ofGame : TakePropertyReading(line), line);
}

Reading TakeReadingOrConstant(Line& line) {
    // Peeks, because the word must still be on the line for whichever branch takes it.
    const std::string_view word = line.PeekBare();
    if (word == "scene" || word == "count" || word.find(':') != word.npos) return TakeReading(line);
    return {"", [text = line.Take("a value to compare with")](const Run&) { return text; }};
}

// Goes by way of text, so that a constant, which is held as text, works like a number: "3.5" gives
// 3.5.
float NumberOf(const Value& value) { return Parsed<float>(ValueText(value)); }

}  // namespace Varnel::Play
