/*
 * Turns the XML of an animator or a plain clip into a Controller. For an animator,
 * ControllerReader first declares booleans and states with their clips and then resolves the
 * transitions by name. It stores indices into the controller's own lists, not pointers, so the
 * finished controller can be moved. Names, times and attributes are tested on the way, and a fault
 * is blamed on its place in the file.
 */
#include "platform/animation/controller.h"

#include <algorithm>

namespace Varnel {
namespace {

using Names = std::initializer_list<std::string_view>;

constexpr std::string_view SPACES = " \t\r\n";

template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &Named::name);
    return found == all.end() ? std::nullopt : std::optional<size_t>(found - all.begin());
}

/// A misspelt name would otherwise go unnoticed.
void AllowOnly(const XmlNode& node, Names attributes, Names children = {}) {
    for (const XmlAttribute& attribute : node.attributes) {
        if (std::ranges::count(attributes, attribute.name) == 0) {
            attribute.place.Fail(fmt::format("<{}> has no attribute '{}'", node.name, attribute.name));
        }
    }
    for (const XmlNode& child : node.children) {
        if (std::ranges::count(children, child.name) == 0) {
            child.place.Fail(fmt::format("<{}> cannot hold <{}>", node.name, child.name));
        }
    }
}

const XmlAttribute& Required(const XmlNode& node, std::string_view name) {
    const XmlAttribute* attribute = node.Attribute(name);
    // The dereference below relies on Fail not returning.
    if (!attribute) node.place.Fail(fmt::format("<{}> needs '{}'", node.name, name));
    return *attribute;
}

float ReadSeconds(const XmlNode& node, std::string_view name, float absent = 0) {
    const float seconds = node.Get(name, absent);
    if (seconds < 0) node.place.Fail(fmt::format("'{}' is negative", name));
    return seconds;
}

Track::Key KeyOfValue(std::string_view text) {
    // A text that is neither a colour nor one to four numbers is no error and keeps width 0. "10
    // 20" gives the numbers 10, 20, 0, 1 and width 2.
    Track::Key key{.text = std::string(text)};
    if (Color color; text.starts_with('#') && TryParse(text, color)) {
        key.numbers = {color.r, color.g, color.b, color.a};
        key.width = KeyNumbers::length();
        return key;
    }
    const auto words = Split(text, SPACES);
    if (std::ssize(words) > KeyNumbers::length()) return key;
    for (int i = 0; i < std::ssize(words); ++i) {
        if (!TryParse(words[i], key.numbers[i])) return key;
    }
    key.width = static_cast<int>(words.size());
    return key;
}

/// "TIME: VALUE" or "TIME EASING: VALUE"
Track::Key ParseKey(std::string_view text, Easing easing) {
    // "0.5 out: 10 20" gives the head words 0.5 and out and the value 10 20. The first colon
    // divides, so the value may contain more of them.
    const size_t colon = text.find(':');
    const auto head = Split(text.substr(0, colon), SPACES);
    if (colon == text.npos || head.empty() || head.size() > 2) {
        throw DataError(fmt::format("the key '{}' is not 'time: value'", text));
    }
    Track::Key key = KeyOfValue(Trim(text.substr(colon + 1)));
    key.time = Parsed<float>(head[0]);
    key.easing = head.size() == 2 ? Parsed<Easing>(head[1]) : easing;
    return key;
}

std::vector<Track::Key> ParseKeys(std::string_view text, Easing easing) {
    std::vector<Track::Key> keys;
    for (std::string_view keyText : Split(text, ";")) keys.push_back(ParseKey(keyText, easing));
    if (keys.empty()) throw DataError("a track needs a key");
    // Equal times are let through and make a jump: with "0: 0; 1: 5; 1: 9" the value runs towards
    // 5 and is 9 at time 1. The search in Track::KeyAt relies on this order.
    if (keys[0].time < 0 || !std::ranges::is_sorted(keys, {}, &Track::Key::time)) {
        throw DataError("the times of keys must rise from 0");
    }
    return keys;
}

ClipEvent ReadEvent(const XmlNode& node) {
    AllowOnly(node, {"time", "call", "argument"});
    ClipEvent event{.time = ReadSeconds(node, "time"), .place = node.place};
    if (const auto* argument = node.Attribute("argument")) event.argument = argument->value;
    const std::string& call = Required(node, "call").value;
    // A colon marks a call with a path, which is read as a BoundEvent. Without one the text is a
    // message, and just that form takes the separate argument.
    if (call.find(':') == call.npos) {
        event.message = call;
    } else if (event.argument) {
        node.place.Fail("a call with a path takes its argument in brackets");
    } else {
        event.calls = node.Get<BoundEvent>("call");
    }
    return event;
}

// Fills the controller it is given. The order of its steps matters, as StateNamed and
// ReadConditions find only what has been declared before.
class ControllerReader {
public:
    explicit ControllerReader(Controller& result) : controller(result) {}

    void ReadPlainClip(const XmlNode& root) {
        AllowOnly(root, {"length", "loop"}, {"track", "set", "event"});
        controller.isPlainClip = true;
        // A single nameless state lets a plain clip play through the same structures as an
        // animator.
        controller.states.push_back({.clip = ReadClip(root)});
    }

    void ReadAnimator(const XmlNode& root) {
        AllowOnly(root, {"default"}, {"bool", "state", "any"});
        // Names come first, so that a transition may point ahead.
        for (const XmlNode& node : root.children) {
            if (node.name == "bool") DeclareParameter(node);
            if (node.name == "state") DeclareState(node);
        }
        if (controller.states.empty()) root.place.Fail("an animator needs a state");
        if (const auto* first = root.Attribute("default")) controller.defaultState = StateNamed(*first);
        // These come before the states' own transitions, and since the first open one is taken, a
        // way out from `any` wins over a state's own.
        for (const XmlNode& node : root.children) {
            if (node.name == "any") ReadTransitionsFromAny(node);
        }
        for (const XmlNode& node : root.children) {
            if (node.name == "state") ReadTransitions(node);
        }
    }

private:
    void DeclareParameter(const XmlNode& node) {
        AllowOnly(node, {"name", "value"});
        const std::string& name = Required(node, "name").value;
        if (controller.FindParameter(name)) node.place.Fail(fmt::format("a second boolean '{}'", name));
        controller.parameters.push_back({name, node.Get("value", false)});
    }

    void DeclareState(const XmlNode& node) {
        AllowOnly(node, {"name", "length", "loop", "next"}, {"track", "set", "event", "to"});
        const std::string& name = Required(node, "name").value;
        if (controller.FindState(name)) node.place.Fail(fmt::format("a second state '{}'", name));
        controller.states.push_back({.name = name, .clip = ReadClip(node)});
    }

    Clip ReadClip(const XmlNode& node) {
        Clip clip;
        for (const XmlNode& child : node.children) {
            if (child.name == "track" || child.name == "set") clip.tracks.push_back(ReadTrack(child));
            if (child.name == "event") clip.events.push_back(ReadEvent(child));
        }
        // Playback walks the events with a single index, so they must be in order of time; events
        // at the same time keep the order of the file.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);

        float lastMoment = clip.events.empty() ? 0 : clip.events.back().time;
        for (const Track& track : clip.tracks) lastMoment = std::max(lastMoment, track.keys.back().time);
        // Without a length, the clip ends at its last key or event: keys up to 0.5 and an event at
        // 0.8 give 0.8.
        clip.length = ReadSeconds(node, "length", lastMoment);
        if (clip.length < lastMoment) node.place.Fail("a key or event lies beyond the length");
        // A clip of length 0 does not loop, since wrapping takes the remainder by the length.
        clip.loops = node.Get("loop", false) && clip.length > 0;
        return clip;
    }

    Track ReadTrack(const XmlNode& node) {
        Track track{.isRelative = node.Get("relative", false), .place = node.place};
        // A `set` becomes a track with one key at time 0, so its value holds for the whole clip.
        if (node.name == "set") {
            AllowOnly(node, {"path", "property", "value", "relative"});
            track.keys = {KeyOfValue(Required(node, "value").value)};
        } else {
            AllowOnly(node, {"path", "property", "keys", "ease", "relative"});
            const XmlAttribute& keys = Required(node, "keys");
            track.keys = keys.place.Blame([&] { return ParseKeys(keys.value, node.Get("ease", Easing::linear)); });
        }
        // Tracks of different states that name the same path and property get the same index, and
        // with it the same binding in the player.
        track.property = Intern({node.Get<std::string>("path", "."), Required(node, "property").value});
        return track;
    }

    size_t Intern(const AnimatedProperty& property) {
        auto& properties = controller.properties;
        // When nothing is found, this is the size of the list, which is the place that push_back
        // fills next.
        const size_t index = std::ranges::find(properties, property) - properties.begin();
        if (index == properties.size()) properties.push_back(property);
        return index;
    }

    void ReadTransitionsFromAny(const XmlNode& node) {
        AllowOnly(node, {}, {"to"});
        for (const XmlNode& child : node.children) {
            const Controller::Transition transition = ReadTransition(child);
            for (size_t from = 0; from < controller.states.size(); ++from) {
                // The target is left out, or it would enter itself again in each frame while the
                // conditions hold. With states idle, walk and hurt, a way to hurt is added to idle
                // and walk.
                if (from != transition.target) controller.states[from].transitions.push_back(transition);
            }
        }
    }

    void ReadTransitions(const XmlNode& node) {
        auto& transitions = controller.states[StateNamed(Required(node, "name"))].transitions;
        for (const XmlNode& child : node.children) {
            if (child.name == "to") transitions.push_back(ReadTransition(child));
        }
        // Added last, so `next` is taken at the clip's end when no other transition is open.
        if (const auto* next = node.Attribute("next")) {
            transitions.push_back({.target = StateNamed(*next), .waitsForEnd = true});
        }
    }

    Controller::Transition ReadTransition(const XmlNode& node) const {
        AllowOnly(node, {"state", "when", "atEnd", "fade"});
        Controller::Transition transition{.target = StateNamed(Required(node, "state"))};
        if (const auto* when = node.Attribute("when")) transition.conditions = ReadConditions(*when);
        // Needs the conditions to be read first: without any, the transition waits for the clip's
        // end by default; with some, it is open as soon as they hold.
        transition.waitsForEnd = node.Get("atEnd", transition.conditions.empty());
        transition.fadeTime = ReadSeconds(node, "fade");
        return transition;
    }

    std::vector<Controller::Condition> ReadConditions(const XmlAttribute& when) const {
        std::vector<Controller::Condition> conditions;
        for (std::string_view word : Split(when.value, ", ")) {
            const bool isNegated = word.starts_with('!');
            if (isNegated) word.remove_prefix(1);
            const auto parameter = controller.FindParameter(word);
            if (!parameter) when.place.Fail(fmt::format("no boolean '{}'", word));
            // "run, !hurt" gives run with expected true and hurt with expected false, and both
            // must hold.
            conditions.push_back({*parameter, !isNegated});
        }
        return conditions;
    }

    size_t StateNamed(const XmlAttribute& attribute) const {
        const auto state = controller.FindState(attribute.value);
        if (!state) attribute.place.Fail(fmt::format("no state '{}'", attribute.value));
        return *state;
    }

    Controller& controller;
};

}  // namespace

Controller Controller::Read(std::string name, const XmlNode& root) {
    Controller controller{.name = std::move(name)};
    ControllerReader reader(controller);
    if (root.name == "animator") {
        reader.ReadAnimator(root);
    } else if (root.name == "clip") {
        reader.ReadPlainClip(root);
    } else {
        root.place.Fail("expected <animator> or <clip>");
    }
    return controller;
}

// An unknown name is no error here: the reader raises one, while Animator logs it or answers
// false.
std::optional<size_t> Controller::FindParameter(std::string_view parameter) const {
    return IndexOf(parameters, parameter);
}

std::optional<size_t> Controller::FindState(std::string_view state) const { return IndexOf(states, state); }

}  // namespace Varnel
