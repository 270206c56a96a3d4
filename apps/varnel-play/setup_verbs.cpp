#include <fmt/format.h>

#include "command.h"
#include "platform/render/display.h"
#include "platform/services/application_system.h"
#include "platform/services/stand_ins.h"
#include "platform/storage/package.h"
#include "run.h"

/// The verbs that arrange the system which the game finds itself on.
namespace Varnel::Play {
namespace {

VARNEL_ENUM(StorefrontSetting, on, achieved, unknown);

void RequireUnstarted(const Run& run) {
    if (run.Frame() > 0) throw DataError("this must come before the game's first frame");
}

template <class StandIn>
StandIn& Installed(StandIn*& standIn, const Run& run) {
    if (!standIn) {
        RequireUnstarted(run);
        standIn = &StandIn::Install();
    }
    return *standIn;
}

Action LanguageVerb(Line& line) {
    return AtOnce([name = line.Take("a language's name")](Run& run) {
        // Checked when played, since the frame count is not known while the script is read.
        RequireUnstarted(run);
        ApplicationSystem::Current().SetLanguage(name);
    });
}

Action ScreenVerb(Line& line) {
    // Braces guarantee evaluation from left to right, so the width is taken from the line before
    // the height.
    const Resolution size{line.Take<int>("the width"), line.Take<int>("the height")};
    if (size.width < 1 || size.height < 1) throw DataError("a screen needs a width and a height above 0");
    return AtOnce([size] { Display::SetResolution(size, false); });
}

Action DataVerb(Line& line) {
    const std::filesystem::path folder = line.TakeRelativePath();
    // Checked while the script is read, so a wrong folder is reported before the game starts.
    if (!is_directory(folder)) throw DataError(fmt::format("there is no folder {}", folder.string()));
    return AtOnce([folder] { Package::Current().AddFolder(folder); });
}

Action AdvertsVerb(Line& line) {
    const auto mode = line.Take<StandInAdverts::Mode>("how adverts end");
    return AtOnce([mode](Run& run) { Installed(run.adverts, run).mode = mode; });
}

Action StorefrontVerb(Line& line) {
    const auto setting = line.Take<StorefrontSetting>("what to set");
    // "on" takes no identifier; for it, installing the storefront is all that happens.
    const std::string id = setting == StorefrontSetting::on ? "" : line.Take("an achievement's identifier");
    return AtOnce([setting, id](Run& run) {
        StandInStorefront& storefront = Installed(run.storefront, run);
        if (setting == StorefrontSetting::achieved) storefront.achieved.insert(id);
        if (setting == StorefrontSetting::unknown) storefront.unknown.insert(id);
    });
}

// None needs the game. Otherwise Run::Play would let a frame pass before the first of them, and
// RequireUnstarted would then refuse it.
constexpr Verb VERBS[] = {{"language", LanguageVerb, false},
                          {"screen", ScreenVerb, false},
                          {"data", DataVerb, false},
                          {"adverts", AdvertsVerb, false},
                          {"storefront", StorefrontVerb, false}};

}  // namespace

std::span<const Verb> SetupVerbs() { return VERBS; }

}  // namespace Varnel::Play
