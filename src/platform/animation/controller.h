#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace Varnel {

/// A file of data/animators/, shared by all that play it. A plain clip is a controller of one state.
struct Controller {
    struct Parameter {
        std::string name;
        bool initial = false;
    };

    struct Condition {
        size_t parameter = 0;
        bool expected = true;
    };

    struct Transition {
        size_t target = 0;
        std::vector<Condition> conditions;
        bool waitsForEnd = false;
        float fadeTime = 0;
    };

    struct State {
        std::string name;
        Clip clip;
        /// In order of precedence, those from any state included.
        std::vector<Transition> transitions;
    };

    /// Reads an <animator> or a <clip>. Raises a DataError that names file and line.
    static Controller Read(std::string name, const XmlNode& root);

    std::optional<size_t> FindParameter(std::string_view parameter) const;
    std::optional<size_t> FindState(std::string_view state) const;

    std::string name;
    bool isPlainClip = false;
    std::vector<AnimatedProperty> properties;
    std::vector<Parameter> parameters;
    /// At least one.
    std::vector<State> states;
    size_t defaultState = 0;
};

}  // namespace Varnel
