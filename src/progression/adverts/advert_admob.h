#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/state/singleton.h"
#include "platform/services/adverts.h"
#include "player/services/progress.h"

namespace Varnel::Game {

/// Keeps one interstitial and one rewarded video loading or loaded. A load that fails is asked for again.
class AdvertAdmob : public SingleDontDestroy<AdvertAdmob>, public IAdverts {
public:
    /// Something that a watched video leaves in the scene, at a world pose.
    struct RewardedObject {
        static void Describe(Type<RewardedObject>& type);

        Template unit;
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
    };

    static void Describe(Type<AdvertAdmob>& type);

    /// Shows one on every few calls. Only calls that find one loaded are counted.
    void ShowInterstitial() override;
    /// Does nothing unless a video is ready.
    void ShowReward();
    int randomCountShow() const;

    /// A video is ready.
    bool isReward = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    void RequestInterstitial();
    void RequestReward();
    void UpdateReadyMarker();
    void OnInterstitialNotice(AdvertNotice notice);
    void OnRewardNotice(AdvertNotice notice);
    void PlaceRewardedObjects() const;
    void ReleaseReward();

    // What the advertising account calls the game and its two adverts.
    std::string appId;
    std::string UnitIdInterstitial;
    std::string UnitIdRewald;

    bool isDontShowInterstitial = false;
    int showCountMin = 3;
    /// The most that chance adds to `showCountMin`.
    int showCountMax = 4;
    /// The tag of the object whose child "unit" shows while a video is ready.
    std::string rewardActivUntTag;
    std::vector<RewardedObject> rewardedObjects;

    std::unique_ptr<Advert> interstitial;
    Ref<Advert> reward;
    int countToShow = 0;
    Ref<SceneObject> rewardActivUnit;
    Ref<SceneObject> rewardActivUnitChild;
};

}  // namespace Varnel::Game
