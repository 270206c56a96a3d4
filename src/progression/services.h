#pragma once

#include <string>
#include <string_view>

#include "progression/map/run.h"

namespace Varnel::Game {

/// What one co-op level has handed on to the next: `provider<ICoOpSnapshot>`.
class ICoOpSnapshot {
public:
    /// Null until a start is stored. Whoever takes it over shares its lists with the snapshot.
    virtual const Run* SavedStart() const = 0;

protected:
    ~ICoOpSnapshot() = default;
};

/// The frame of a menu scene: `provider<IMenuFrame>`.
class IMenuFrame {
public:
    /// Leaves the menu behind its fade.
    virtual void LoadScene(const std::string& sceneName) = 0;

protected:
    ~IMenuFrame() = default;
};

/// The campaign, as the main menu offers it: `provider<ICampaign>`.
class ICampaign {
public:
    virtual bool IsCampaignLevel(std::string_view sceneName) const = 0;

protected:
    ~ICampaign() = default;
};

/// The level's pause controller: `provider<IPauseLock>`.
class IPauseLock {
public:
    /// The game cannot be paused while the lock is on.
    virtual void SetLockPause(bool isLocked) = 0;

protected:
    ~IPauseLock() = default;
};

/// Does nothing in a scene that cannot be paused.
inline void LockPause(bool isLocked) {
    if (const Ref<IPauseLock> pause = provider<IPauseLock>) pause->SetLockPause(isLocked);
}

}  // namespace Varnel::Game
