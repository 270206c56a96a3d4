/*
 * Runs two states in turn: StIdle waits for a guy holding up inside the trigger, and StShowReward
 * waits for that guy to let go before it asks for the video.
 */
#include "progression/adverts/admob_active_reward.h"

#include "player/guy/guy.h"
#include "progression/adverts/advert_admob.h"

namespace Varnel::Game {

VARNEL_REGISTER(AdmobActiveReward);
VARNEL_REGISTER(ShopVideoRew);

void AdmobActiveReward::Describe(Type<AdmobActiveReward>& type) {
    type.Setting("trigger", &AdmobActiveReward::trigger).Readable("state", &AdmobActiveReward::states);
}

void AdmobActiveReward::OnOutline(Outline& outline) const { trigger.Draw(outline, Position(), Colors::RED); }

State AdmobActiveReward::StIdle() {
    while (!(msgGuy = GuyHoldingUpIn(trigger, Position()))) co_yield true;
    states.SetState(&AdmobActiveReward::StShowReward);
}

State AdmobActiveReward::StShowReward() {
    while (msgGuy && msgGuy->IsControlUp()) co_yield true;
    msgGuy = nullptr;
    // The way back to idle is set first, so it holds with or without an advert manager.
    states.SetState(&AdmobActiveReward::StIdle);
    if (const auto adverts = AdvertAdmob::instance()) adverts->ShowReward();
}

}  // namespace Varnel::Game
