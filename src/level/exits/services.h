#pragma once

#include <string>

#include "platform/base/ref.h"

namespace Varnel::Game {

/// The level-completed screen, whose fade the exits use in place of their own: `provider<ICompletedScreen>`.
class ICompletedScreen {
public:
    virtual void OnFadeStart() = 0;
    virtual void OnFadeDone() = 0;
    /// The fade has covered the level, and waits.
    virtual bool isWaitFor() const = 0;
    /// The fade has been let go.
    virtual bool isExit() const = 0;
    /// The level's record is up to date. Results that are read before this are those of an earlier run.
    virtual void OnRunStored() = 0;

protected:
    ~ICompletedScreen() = default;
};

/// `provider<ILevelMusic>`
class ILevelMusic {
public:
    virtual void OnLevelMusicEnd() = 0;

protected:
    ~ILevelMusic() = default;
};

/// Does nothing where there is no music.
inline void EndLevelMusic() {
    if (const Ref<ILevelMusic> music = provider<ILevelMusic>) music->OnLevelMusicEnd();
}

/// What takes the co-op players from level to level: `provider<ICoOpParty>`.
class ICoOpParty {
public:
    /// The players are to be placed when that level loads.
    virtual void SetMultiLevel(const std::string& sceneName) = 0;
    /// The HUD of that level is to start with this cash.
    virtual void CarryCash(const std::string& sceneName, int cash) = 0;

protected:
    ~ICoOpParty() = default;
};

/// The cash that the co-op HUD counts for all players: `provider<ICoOpCash>`.
class ICoOpCash {
public:
    virtual int cashCount() const = 0;

protected:
    ~ICoOpCash() = default;
};

}  // namespace Varnel::Game
