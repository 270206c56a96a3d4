#pragma once

#include "platform/base/ref.h"

namespace Varnel::Game {

/// One player's panel of the versus HUD.
class IVersusPanel {
public:
    /// Shows the panel, for the character with that index among the level's player templates.
    virtual void ShowFor(int playerId) = 0;
    virtual void CountDeath() = 0;
    virtual void CountKill() = 0;
    virtual bool isKillsMax() const = 0;

protected:
    ~IVersusPanel() = default;
};

/// `provider<IVersusHud>`
class IVersusHud {
public:
    virtual Ref<IVersusPanel> PanelOf(int playerNumber) const = 0;
    virtual void OnShowWinner() = 0;

protected:
    ~IVersusHud() = default;
};

/// What a versus match arms its players with: `provider<IVersusLoadout>`.
class IVersusLoadout {
public:
    virtual bool isKnife() const = 0;
    virtual bool isGrenade() const = 0;

protected:
    ~IVersusLoadout() = default;
};

/// `provider<IMultiPlayerGame>` is set for as long as a versus or co-op game runs.
class IMultiPlayerGame {
protected:
    virtual ~IMultiPlayerGame() = default;
};

}  // namespace Varnel::Game
