/*
 * Turns lines that wait, load a scene or judge a condition into Actions. The words are parsed at
 * once, while the scene and the condition are looked at only when the Action runs. A yield passes
 * one frame, and a demand that is not met throws a DataError, which ends the Action.
 */
#include <fmt/format.h>

#include "command.h"
#include "condition.h"
#include "platform/scene/scene.h"
#include "run.h"

/// The verbs that let time pass and judge what happens.
namespace Varnel::Play {
namespace {

/// Enough for the first scene's managers to have been created and to have had their first frames.
constexpr int START_UP_FRAMES = 3;

// Zero or fewer frames yield nothing, so the line ends in the frame in which it began.
Action Pause(int frames) {
    return [frames](Run&) -> State {
        for (int passed = 0; passed < frames; ++passed) co_yield true;
    };
}

Action WaitVerb(Line& line) { return Pause(FramesIn(line.Take<float>("the number of seconds"))); }

Action FramesVerb(Line& line) { return Pause(line.Take<int>("the number of frames")); }

Action SceneVerb(Line& line) {
    return [name = line.TakeRest("a scene's name")](Run& run) -> State {
        if (!Scene::Exists(name)) throw DataError(fmt::format("there is no scene \"{}\"", name));
        while (run.Frame() < START_UP_FRAMES) co_yield true;
        Scene::Load(name);
        // The name is compared a frame after Load, not at once; the second yield gives the new
        // scene one more frame before the next line.
        co_yield true;
        if (Scene::Name() != name) throw DataError(fmt::format("scene \"{}\" did not load", name));
        co_yield true;
    };
}

Action UntilVerb(Line& line) {
    return [goal = TimedCondition(line)](Run& run) -> State {
        // Tested before the first frame and again after each one: a limit of 2 frames gives three
        // tests, and if the third fails too, it throws.
        for (int framesLeft = FramesIn(goal.seconds); !goal.condition.Holds(run); --framesLeft) {
            if (framesLeft <= 0) {
                throw DataError(fmt::format("not reached within {} s: {}", goal.seconds, goal.condition.Explain(run)));
            }
            co_yield true;
        }
    };
}

Action ExpectVerb(Line& line) {
    return AtOnce([condition = Condition(line)](Run& run) {
        if (!condition.Holds(run)) throw DataError("expected " + condition.Explain(run));
    });
}

Action AllowVerb(Line& line) {
    return AtOnce([text = line.TakeRest("the error's text")](Run& run) { run.Errors().Allow(text); });
}

constexpr Verb VERBS[] = {{"wait", WaitVerb, false}, {"frames", FramesVerb, false}, {"scene", SceneVerb},
                          {"until", UntilVerb},      {"expect", ExpectVerb},        {"allow", AllowVerb, false}};

}  // namespace

std::span<const Verb> FlowVerbs() { return VERBS; }

}  // namespace Varnel::Play
