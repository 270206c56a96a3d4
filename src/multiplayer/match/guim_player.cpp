/*
 * Shows a versus player's kills and character, and keeps the deaths as a plain number. The kill
 * count lives in the row of marks itself: GUIMPlayer reads it back from KillsCounter, adds one and
 * sets it again.
 */
#include "multiplayer/match/guim_player.h"

#include "input/bindings/multi_player_control.h"
#include "multiplayer/common/children.h"
#include "multiplayer/match/unlock_knife_and_grenade.h"

namespace Varnel::Game {

VARNEL_REGISTER(KillsCounter);
VARNEL_REGISTER(GUIMPlayer);

bool KillsCounter::isKillsMax() const {
    const auto loadout = UnlockKnifeAndGrenade::instance();
    // SetKillCount stops at the number of marks, so the row needs at least killToWin() marks for
    // this to become true. Without a loadout no count is enough.
    return loadout && killCount() >= loadout->killToWin();
}

void KillsCounter::OnCreate() {
    count = MarkRow(NumberedChildren(Object(), 1));
    count.SetCount(0);
    // The last match has left the controls locked.
    MultiPlayerControl::isLock = false;
}

void GUIMPlayer::Describe(Type<GUIMPlayer>& type) {
    type.Readable("playerId", &GUIMPlayer::playerId)
        .Readable("killsCounter", &GUIMPlayer::killsCounter)
        .Readable("deathCounter", &GUIMPlayer::deathCounter);
}

void GUIMPlayer::ListNeeds(Needs& needs) const {
    Component::ListNeeds(needs);
    needs.AddShownInPlay(Object());
}

void GUIMPlayer::ShowFor(int character) {
    Object().SetActive(true);
    playerId = character;
    if (const auto faces = Find("faces")) ShowOnlyChild(*faces, character);
    const auto loadout = UnlockKnifeAndGrenade::instance();
    if (const auto goal = Find("goal"); goal && loadout)
        MarkRow(NumberedChildren(*goal, 1)).SetCount(loadout->killToWin());
}

void GUIMPlayer::SetKillsCounter(int value) {
    if (kills) kills->SetKillCount(value);
}

void GUIMPlayer::OnCreate() {
    kills = Require<KillsCounter>("kills");
    // ShowFor undoes this, and the winner screen skips panels that are still hidden.
    Object().SetActive(false);
}

}  // namespace Varnel::Game
