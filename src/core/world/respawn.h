#pragma once

#include <optional>
#include <vector>

#include "core/state/singleton.h"
#include "platform/render/sprite_renderer.h"

namespace Varnel::Game {

struct RespawnPoint {
    Vec3 position{0};
    /// LEFT or RIGHT.
    Vec2 direction = RIGHT;
};

/// The spawn points of a versus or co-op level: its children with a whole number for a name, a negative one to face
/// left. A point's first child holds a marker for each player, named by the player's number.
class Respawn : public SingleTemp<Respawn> {
public:
    static void Describe(Type<Respawn>& type);

    /// False in a level without spawn points.
    static bool IsCoOpLevel() { return instance() && instance()->isCoOp; }

    /// A point other than the last two given out and, if `guy` is given, with no other player near it.
    /// None after a few unlucky draws: ask again later.
    std::optional<RespawnPoint> RandomPoint(const SceneObject* guy);
    /// That player's marker at the point at `position`; none if there is no such point or marker.
    Ref<SpriteRenderer> GetVeiwPoint(Vec3 position, int number) const;

    void OnOutline(Outline& outline) const override;

    std::vector<Template> multiPlayers;
    bool isCoOp = false;

private:
    struct Point {
        Ref<SceneObject> place;
        Vec2 direction;
    };

    void OnCreate() override;
    bool IsFree(Vec2 position, const SceneObject* guy) const;

    std::vector<Point> points;
    std::optional<Vec2> lastPoint;
    std::optional<Vec2> otherPoint;
};

/// On the pooled appearance of a player: the burst that ends it.
class RespawnPlayerShow : public Component {
public:
    static void Describe(Type<RespawnPlayerShow>& type);

    /// The effect outlasts this object's return to the pool.
    void OnShowExplo() const;

    void OnCheck(Checker& checker) const override;

private:
    Template explo;
    /// Seconds.
    float time = 2;
};

}  // namespace Varnel::Game
