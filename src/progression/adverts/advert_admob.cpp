/*
 * Loads, shows and replaces two kinds of advert, driven by frames and by notices. OnAfterFrame
 * requests an advert that is absent, and the notice handlers drop one that has ended, so that a
 * later frame replaces it. isReward follows the rewarded video from loaded to released and also
 * switches the marker object in the scene.
 */
#include "progression/adverts/advert_admob.h"

#include <fmt/format.h>

#include <cmath>

#include "core/common/utils.h"
#include "platform/base/random.h"

namespace Varnel::Game {
namespace {

bool EndsAdvert(AdvertNotice notice) {
    return notice == AdvertNotice::failedToLoad || notice == AdvertNotice::closed ||
           notice == AdvertNotice::leavingApplication;
}

}  // namespace

VARNEL_REGISTER(AdvertAdmob);

void AdvertAdmob::RewardedObject::Describe(Type<RewardedObject>& type) {
    type.Setting("unit", &RewardedObject::unit)
        .Setting("position", &RewardedObject::position)
        .Setting("rotation", &RewardedObject::rotation);
}

void AdvertAdmob::Describe(Type<AdvertAdmob>& type) {
    type.Setting("appId", &AdvertAdmob::appId)
        .Setting("UnitIdInterstitial", &AdvertAdmob::UnitIdInterstitial)
        .Setting("UnitIdRewald", &AdvertAdmob::UnitIdRewald)
        .Setting("isDontShowInterstitial", &AdvertAdmob::isDontShowInterstitial)
        .Setting("showCountMin", &AdvertAdmob::showCountMin)
        .Setting("showCountMax", &AdvertAdmob::showCountMax)
        .Setting("rewardActivUntTag", &AdvertAdmob::rewardActivUntTag)
        .Setting("rewardedObjects", &AdvertAdmob::rewardedObjects)
        .Readable("countToShow", &AdvertAdmob::countToShow)
        .Readable("isReward", &AdvertAdmob::isReward);
}

void AdvertAdmob::ShowInterstitial() {
    if (!interstitial || !interstitial->IsLoaded()) return;
    // A drawn count of 5 lets four loaded calls pass and shows on the fifth.
    if (--countToShow > 0) return;
    countToShow = randomCountShow();
    interstitial->Show();
}

void AdvertAdmob::ShowReward() {
    if (isReward && reward) reward->Show();
}

int AdvertAdmob::randomCountShow() const {
    // With the defaults, a draw of 0.9 gives 3 + lrint(3.6) = 7, and one of 0.1 gives 3 +
    // lrint(0.4) = 3.
    return showCountMin + static_cast<int>(std::lrint(static_cast<float>(showCountMax) * Random::Value()));
}

void AdvertAdmob::OnCreate() {
    SingleDontDestroy::OnCreate();
    // The base call may destroy this instance, which then must not become the provider.
    if (!IsDestroyed()) provider<IAdverts> = this;
}

void AdvertAdmob::OnFirstFrame() {
    // Comes before the first count is drawn, so that the draw uses the new seed.
    Utils::Reseed();
    AdvertService::Current().Initialize(appId);
    countToShow = randomCountShow();
}

void AdvertAdmob::OnAfterFrame() {
    if (!isDontShowInterstitial && !interstitial) RequestInterstitial();
    if (!reward) RequestReward();
    UpdateReadyMarker();
}

void AdvertAdmob::RequestInterstitial() {
    interstitial = AdvertService::Current().MakeInterstitial();
    // Subscribed before Load, so that a notice raised during loading is not missed.
    interstitial->notices.Add(this, &AdvertAdmob::OnInterstitialNotice);
    interstitial->Load(UnitIdInterstitial);
}

void AdvertAdmob::RequestReward() {
    reward = &AdvertService::Current().RewardedVideo();
    reward->notices.Add(this, &AdvertAdmob::OnRewardNotice);
    reward->Load(UnitIdRewald);
}

void AdvertAdmob::UpdateReadyMarker() {
    // The search by tag repeats while no marker is held. The child is first switched on a later
    // frame than the one that finds it.
    if (!rewardActivUnit) {
        rewardActivUnit = Scene::FindByTag(rewardActivUntTag);
        if (rewardActivUnit) rewardActivUnitChild = rewardActivUnit->Find("unit");
    } else if (rewardActivUnitChild) {
        rewardActivUnitChild->SetActive(isReward);
    }
}

void AdvertAdmob::OnInterstitialNotice(AdvertNotice notice) {
    if (EndsAdvert(notice)) interstitial.reset();
}

// Only the rewarded notice leaves objects in the scene; a video that ends without it is just
// released.
void AdvertAdmob::OnRewardNotice(AdvertNotice notice) {
    if (notice == AdvertNotice::loaded) {
        isReward = true;
    } else if (notice == AdvertNotice::rewarded) {
        PlaceRewardedObjects();
        ReleaseReward();
    } else if (EndsAdvert(notice)) {
        ReleaseReward();
    }
}

void AdvertAdmob::PlaceRewardedObjects() const {
    for (const RewardedObject& entry : rewardedObjects) {
        if (const Ref<SceneObject> copy = Scene::Instantiate(entry.unit, entry.position, entry.rotation)) {
            copy->SetName(fmt::format("[Admob Clone - {}", entry.unit->Name()));
        }
    }
}

void AdvertAdmob::ReleaseReward() {
    // The video belongs to the service, and RequestReward may get the same one again, so a handler
    // left here could be added twice.
    reward->notices.Remove(this);
    reward = nullptr;
    isReward = false;
}

}  // namespace Varnel::Game
