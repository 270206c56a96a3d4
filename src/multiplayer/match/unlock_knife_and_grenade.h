#pragma once

#include "core/state/singleton.h"
#include "multiplayer/common/modes_document.h"
#include "player/services/versus.h"

namespace Varnel::Game {

/// The options of a versus level's match type, as they were stored when the level started.
class UnlockKnifeAndGrenade : public SingleTemp<UnlockKnifeAndGrenade>, public IVersusLoadout {
public:
    static void Describe(Type<UnlockKnifeAndGrenade>& type);

    bool isKnife() const override { return mode.knife; }
    bool isGrenade() const override { return mode.grenade; }
    int killToWin() const { return mode.bestOff; }

    MatchTypes type = MatchTypes::death;

private:
    void OnCreate() override;
    void OnFirstFrame() override { mode = Modesdoc::Load().GetMode(type); }

    Mode mode;
};

}  // namespace Varnel::Game
