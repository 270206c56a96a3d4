#pragma once

namespace Varnel::Game {

/// Marks a crate. Shots hurt its triggers as they fly through them.
class ICrate {
protected:
    virtual ~ICrate() = default;
};

/// The crate that a gun came out of.
class IWeaponCrate {
public:
    /// In multi-player games the crate offers no new gun for as long as this is called once a second.
    virtual void OnStillBeOpen() = 0;

protected:
    ~IWeaponCrate() = default;
};

/// Seconds between two calls of OnStillBeOpen.
inline constexpr float CRATE_REMINDER_INTERVAL = 1;

}  // namespace Varnel::Game
