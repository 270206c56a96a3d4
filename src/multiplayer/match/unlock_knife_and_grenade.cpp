#include "multiplayer/match/unlock_knife_and_grenade.h"

namespace Varnel::Game {

VARNEL_REGISTER(UnlockKnifeAndGrenade);

void UnlockKnifeAndGrenade::Describe(Type<UnlockKnifeAndGrenade>& type) {
    type.Setting("type", &UnlockKnifeAndGrenade::type)
        .Readable("isKnife", &UnlockKnifeAndGrenade::isKnife)
        .Readable("isGrenade", &UnlockKnifeAndGrenade::isGrenade)
        .Readable("killToWin", &UnlockKnifeAndGrenade::killToWin);
}

void UnlockKnifeAndGrenade::OnCreate() {
    SingleTemp::OnCreate();
    if (!IsDestroyed()) provider<IVersusLoadout> = this;
}

}  // namespace Varnel::Game
