#pragma once

#include <span>
#include <string_view>

#include "platform/base/text.h"

namespace Varnel::Game {

/// Stored documents, pop-ups and trophies all know an achievement by its name here.
VARNEL_ENUM(AchieveNames, PragCourious, PragFirstKey, PragFirepower, PragBlindCorner, PragNothingHere, PragKeyManager,
            PragFreedom, PragIKnowEveryCorner, KXWorkHardPlayHard, KXTurtlesHideout, KXLostAndFound, KXIKnowThisGuy,
            KXNothingIllegalHere, KXHowDidIGetHere, KXKillMe, KXWellDone, KXFirstPrint, KXFirePower, KXOutOfPaper,
            KXAmmore, KXWallerExplorer, SimlJarNumber1, SimlJarNumber2, SimlJarNumber3, SimlJarNumber4, SimlJarNumber5,
            SimlJarNumber6, SimlJarNumber7, SimlJarNumber8, SimlJarNumber9, SimlJarNumber10, SimlJarNumber11,
            SimlJarNumber12, SimlNoJamInIt, SimlKestrix, SimlMinigun, SimlAssaultRifle, SimlBlaster, SimlFlamethrower,
            SimlRepeater, SimlScaldRifle, SimlPlasmaGun, SimlImpulser, SimlWtfish, KXBoxBasher, KXGetThatChoppa,
            KX18Karat, KXBadge2, KXBadge3, KXBadge4, KXBadge5, KXBadge6, KXBadge7, KXBadge8, SimlJarNumber13,
            SimlJarNumber14, SimlJarNumber15, SimlJarNumber16, SimlJarNumber17, SimlJarNumber18, SimlJarNumber19,
            SimlJarNumber20, RWTheAstronaut, RWWheresTheDummy);

struct StorefrontListing {
    AchieveNames name;
    std::string_view id;
};

/// Every achievement with its identifier on the storefront, in the order in which they are reconciled with it.
std::span<const StorefrontListing> StorefrontListings();

}  // namespace Varnel::Game
