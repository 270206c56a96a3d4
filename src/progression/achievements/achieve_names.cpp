/*
 * Holds the fixed table that pairs achievement values with their storefront ids, and hands it out
 * as a read-only view.
 */
#include "progression/achievements/achieve_names.h"

namespace Varnel::Game {
namespace {

using enum AchieveNames;

// The ids cannot be worked out from the enumerator names, so each pair is written out.
// KXFirstPrint has an id with RW while KX18Karat has one with KX, the Siml ids are spelled SiML
// with a small i, and some drop words, as PragIKnowEveryCorner does in ACHI_PRAG_EVERYCORNER. Copy
// an id exactly, letter case included. The compiler does not notice a value that is left out or
// listed twice.
constexpr StorefrontListing LISTINGS[] = {
    {PragCourious, "ACHI_PRAG_COURIOUS"},
    {PragBlindCorner, "ACHI_PRAG_BLINDCORNER"},
    {PragFirepower, "ACHI_PRAG_FIREPOWER"},
    {PragFirstKey, "ACHI_PRAG_FIRSTKEY"},
    {PragFreedom, "ACHI_PRAG_FREEDOM"},
    {PragIKnowEveryCorner, "ACHI_PRAG_EVERYCORNER"},
    {PragKeyManager, "ACHI_PRAG_KEYMANAGER"},
    {PragNothingHere, "ACHI_PRAG_NOTHINGHERE"},
    {KXFirstPrint, "ACHI_RW_FIRSTPRINT"},
    {KXFirePower, "ACHI_RW_FIREPOWER"},
    {KXOutOfPaper, "ACHI_RW_OUTOFPAPER"},
    {KXAmmore, "ACHI_RW_AMMORE"},
    {KXWallerExplorer, "ACHI_RW_WALLEREXPLORER"},
    {KXWorkHardPlayHard, "ACHI_RW_WORKHARD"},
    {KXTurtlesHideout, "ACHI_RW_TURTLESHIDEOUT"},
    {KXLostAndFound, "ACHI_RW_LOSTANDFOUND"},
    {KXIKnowThisGuy, "ACHI_RW_KNOWTHISGUY"},
    {KXNothingIllegalHere, "ACHI_RW_NOTHINGILLEGAL"},
    {KXHowDidIGetHere, "ACHI_RW_HOWDIDIGETHERE"},
    {KXKillMe, "ACHI_RW_KILLME"},
    {KXWellDone, "ACHI_RW_WELLDONE"},
    {KXBoxBasher, "ACHI_RW_BOXBASHER"},
    {KXGetThatChoppa, "ACHI_RW_GETTHATCHOPPA"},
    {RWTheAstronaut, "ACHI_RW_ASTRONAUT"},
    {RWWheresTheDummy, "ACHI_RW_THEDUMMY"},
    {KX18Karat, "ACHI_KX_18KARAT"},
    {KXBadge2, "ACHI_KX_BADGE2"},
    {KXBadge3, "ACHI_KX_BADGE3"},
    {KXBadge4, "ACHI_KX_BADGE4"},
    {KXBadge5, "ACHI_KX_BADGE5"},
    {KXBadge6, "ACHI_KX_BADGE6"},
    {KXBadge7, "ACHI_KX_BADGE7"},
    {KXBadge8, "ACHI_KX_BADGE8"},
    {SimlJarNumber1, "ACHI_SiML_JAR1"},
    {SimlJarNumber2, "ACHI_SiML_JAR2"},
    {SimlJarNumber3, "ACHI_SiML_JAR3"},
    {SimlJarNumber4, "ACHI_SiML_JAR4"},
    {SimlJarNumber5, "ACHI_SiML_JAR5"},
    {SimlJarNumber6, "ACHI_SiML_JAR6"},
    {SimlJarNumber7, "ACHI_SiML_JAR7"},
    {SimlJarNumber8, "ACHI_SiML_JAR8"},
    {SimlJarNumber9, "ACHI_SiML_JAR9"},
    {SimlJarNumber10, "ACHI_SiML_JAR10"},
    {SimlJarNumber11, "ACHI_SiML_JAR11"},
    {SimlJarNumber12, "ACHI_SiML_JAR12"},
    {SimlJarNumber13, "ACHI_SiML_JAR13"},
    {SimlJarNumber14, "ACHI_SiML_JAR14"},
    {SimlJarNumber15, "ACHI_SiML_JAR15"},
    {SimlJarNumber16, "ACHI_SiML_JAR16"},
    {SimlJarNumber17, "ACHI_SiML_JAR17"},
    {SimlJarNumber18, "ACHI_SiML_JAR18"},
    {SimlJarNumber19, "ACHI_SiML_JAR19"},
    {SimlJarNumber20, "ACHI_SiML_JAR20"},
    {SimlNoJamInIt, "ACHI_SiML_NOJAM"},
    {SimlKestrix, "ACHI_SiML_KESTRIX"},
    {SimlMinigun, "ACHI_SiML_MINIGUN"},
    {SimlAssaultRifle, "ACHI_SiML_ASSAULTRIFLE"},
    {SimlBlaster, "ACHI_SiML_BLASTER"},
    {SimlFlamethrower, "ACHI_SiML_FLAMETHROWER"},
    {SimlRepeater, "ACHI_SiML_REPEATER"},
    {SimlScaldRifle, "ACHI_SiML_SCALDRIFLE"},
    {SimlPlasmaGun, "ACHI_SiML_PLASMAGUN"},
    {SimlImpulser, "ACHI_SiML_IMPULSER"},
    {SimlWtfish, "ACHI_SiML_WTFISH"},
};

}  // namespace

// The view points into the table itself and copies nothing. The table lives as long as the
// program, so a caller may keep the span. Its length follows from the rows, so a new row needs no
// count changed here, and callers walk the rows in the order in which they are written.
std::span<const StorefrontListing> StorefrontListings() { return LISTINGS; }

}  // namespace Varnel::Game
