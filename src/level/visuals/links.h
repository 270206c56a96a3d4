#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// Opens a web link when a button or a clip calls "Hit".
class FxUrl : public Component {
public:
    static void Describe(Type<FxUrl>& type);

    void Hit() const;

    /// The game has no site of its own to fall back on, so an empty link opens nothing.
    std::string url;
};

/// The same, with a placeholder for a link.
class Fx_Url : public FxUrl {
public:
    Fx_Url() { url = "url"; }
};

}  // namespace Varnel::Game
