#pragma once

#include "platform/audio/audio_source.h"

namespace Varnel::Game {

class Guy;

/// A piece of a player's gear, which sits on an object below the player's.
class GuyGear : public Component {
protected:
    Guy& Wearer() const;
    /// Once, on this object's AudioSource. It may be none.
    void PlaySound(Sound sound) const;

private:
    mutable Ref<Guy> wearer;
};

/// Gear that shows what it is about to do with its children "views/loaded" and "views/used".
class GearWithViews : public GuyGear {
public:
    enum class Views { none, loaded, used };

    /// The loaded look goes away by itself; the used look stays until another is set.
    void SetViews(Views views);

protected:
    void OnCreate() override;
    void OnDisable() override;

    /// Seconds for which the loaded look shows.
    float loadedTime = 1;

private:
    Routine ShowLoaded();

    Ref<SceneObject> viewLoaded;
    Ref<SceneObject> viewUsed;
};

}  // namespace Varnel::Game
