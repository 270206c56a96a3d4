/*
 * Hands out spawn places by drawing at random among the children that OnCreate collects, rejecting
 * a place given out recently or taken by another player. lastPoint and otherPoint carry the memory
 * from one RandomPoint to the next, so each success narrows what the following call may return.
 * Markers are found again by position, within the same tolerance.
 */
#include "core/world/respawn.h"

#include "core/common/layers.h"
#include "core/common/utils.h"
#include "core/pool/pool_manager.h"
#include "platform/render/outline.h"

namespace Varnel::Game {
namespace {

constexpr int MOST_DRAWS = 8;
/// Places nearer than this are the same point.
constexpr float SAME_POINT_DISTANCE = 0.6f;
/// How far another player has to be from a point.
constexpr float FREE_RADIUS = 2.5f;

}  // namespace

void Respawn::Describe(Type<Respawn>& type) {
    type.Setting("multiPlayers", &Respawn::multiPlayers).Setting("isCoOp", &Respawn::isCoOp);
}

void Respawn::OnCreate() {
    SingleTemp::OnCreate();
    // An object that the base's OnCreate has destroyed must not go on to collect points.
    if (IsDestroyed()) return;
    for (const Ref<SceneObject>& child : Object().Children()) {
        int number = 0;
        // "-2" faces left, "0" and "3" face right, and a name that is not a number is skipped.
        // Only the sign is kept.
        if (TryParse(child->Name(), number)) points.push_back({child, number < 0 ? LEFT : RIGHT});
    }
}

std::optional<RespawnPoint> Respawn::RandomPoint(const SceneObject* guy) {
    if (points.empty()) return std::nullopt;
    // The bound keeps a crowded level from looping forever. A failed call leaves the memory as it
    // was, so fixed points must number at least three, spaced beyond SAME_POINT_DISTANCE, for
    // calls to keep succeeding.
    for (int draw = 0; draw < MOST_DRAWS; ++draw) {
        const Point& point = points[static_cast<size_t>(Utils::RandomRange(0, static_cast<int>(points.size()) - 1))];
        const Vec3 position = point.place->Position();
        if (!IsFree(position, guy)) continue;
        // The old last place moves to otherPoint. After A, B and C the two hold C and B, and A may
        // be drawn again.
        otherPoint = std::exchange(lastPoint, Vec2(position));
        return RespawnPoint{position, point.direction};
    }
    return std::nullopt;
}

bool Respawn::IsFree(Vec2 position, const SceneObject* guy) const {
    for (const std::optional<Vec2>& recent : {lastPoint, otherPoint}) {
        if (recent && Distance(position, *recent) < SAME_POINT_DISTANCE) return false;
    }
    if (!guy) return true;
    const Ref<Collider> near = Physics::OverlapCircle(position, FREE_RADIUS, LayersManager::LAYER_MASK_PLAYER);
    return !near || &near->Object() == guy;
}

Ref<SpriteRenderer> Respawn::GetVeiwPoint(Vec3 position, int number) const {
    for (const Point& point : points) {
        if (Distance(point.place->Position(), position) > SAME_POINT_DISTANCE) continue;
        const Ref<SceneObject> markers = point.place->Child(0);
        return markers ? markers->Find<SpriteRenderer>(ToText(number)) : nullptr;
    }
    return nullptr;
}

void Respawn::OnOutline(Outline& outline) const {
    for (const Point& point : points) {
        const Vec2 position = point.place->Position();
        outline.Circle(position, FREE_RADIUS, Colors::MAGENTA);
        outline.Line(position, position + point.direction, Colors::MAGENTA);
    }
}

void RespawnPlayerShow::Describe(Type<RespawnPlayerShow>& type) {
    type.Setting("explo", &RespawnPlayerShow::explo).Setting("time", &RespawnPlayerShow::time);
}

void RespawnPlayerShow::OnShowExplo() const {
    if (explo) PoolManager::Instance()->PullWithTimeExist(explo, Position(), NO_ROTATION, time);
}

void RespawnPlayerShow::OnCheck(Checker& checker) const { PoolManager::Expect(checker, *this, explo); }

VARNEL_REGISTER(Respawn);
VARNEL_REGISTER(RespawnPlayerShow);

}  // namespace Varnel::Game
