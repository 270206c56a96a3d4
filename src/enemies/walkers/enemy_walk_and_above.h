#pragma once

#include "enemies/walkers/enemy_walk.h"

namespace Varnel::Game {

/// A walker that knows when a player it has seen is out of reach above it, and can pace beneath him.
/// A player in an above area does not count as detected.
class EnemyWalkAndAbove : public EnemyWalk {
public:
    /// Seconds.
    static constexpr float TIME_FOR_JUST_A_MOMENT_AT_ABOVE_END = 1;

    /// Not mirrored by the facing. One without a size finds nobody.
    using AboveArea = Area;

    static void Describe(Type<EnemyWalkAndAbove>& type);

    bool isGuyInAboveArea() const { return currentGuyInAboveArea; }
    /// WatchWhereMoveInAbove has just found the player near an end of the area.
    bool isJustAMomentAtAboveEnd() const;
    /// Drawn anew at each call.
    virtual float randomMoveSpeedAbove() const;

    /// Faces the player above once he nears an end of the area.
    virtual void WatchWhereMoveInAbove();
    /// Dies, and never ends.
    virtual State Dead();

    AboveArea aboveArea;
    /// Counts only while the first is empty.
    AboveArea aboveAreaSecond;
    /// Units a second.
    float walkSpeedInAbove = 1;

protected:
    void OnPulled() override;
    void CheckDetectionArea() override;

    /// Also notes which of the two areas they are in.
    virtual Colliders guysInAboveArea();
    /// Dead and hidden players count too.
    virtual Ref<SceneObject> GetNearestPlayer(const Colliders& guys, Vec2 center) const;
    /// Those of `detected` that are not `above`.
    virtual Colliders FindDetectionAndAbove(const Colliders& above, Colliders detected) const;

    Ref<SceneObject> currentGuyInAboveArea;

private:
    static constexpr float NEVER = -1;

    float aboveTimeChangeDir = NEVER;
    AboveArea currentAboveArea;
};

}  // namespace Varnel::Game
