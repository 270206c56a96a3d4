#pragma once

#include <vector>

#include "enemies/crates/enemy_carrier.h"

namespace Varnel::Game {

/// A press, a piston or a closing wall, which something else moves. It kills the units that are in its catch area and
/// in one of its crash zones at once.
class BoxCrushStatic : public EnemyCarrier {
public:
    /// A box beside its owner's position.
    struct AreaCollision {
        static void Describe(Type<AreaCollision>& type);

        Rect At(Vec2 owner) const { return Rect::Around(owner + offset, size); }

        Vec2 offset{0};
        Vec2 size{0};
    };

    /// A pooled effect, its offset from the zone's centre, and its seconds.
    struct TargetHit {
        static void Describe(Type<TargetHit>& type);

        Template unit;
        Vec2 position{0};
        float showTime = 0;
    };

    /// The area of an object that the crusher moves against.
    struct CrashZone {
        static void Describe(Type<CrashZone>& type);

        /// The centre.
        Vec2 position() const;
        Rect Bounds() const { return Rect::Around(position(), colliArea.size); }
        void FitToCollider();
        /// The zone counts if the motion, carried on from `from` as far as the centre is away, crosses its border.
        void SetActive(Vec2 displacement, Vec2 from);
        /// Shows the effects, unless the last call was less than a second ago.
        void ShowAllHit();

        /// Without it the zone never counts.
        Ref<SceneObject> unit;
        /// Takes the area from that object's box collider, made wider and higher by `offetBox2DCollider`.
        bool usedBox2DCollider = true;
        float offetBox2DCollider = 0.25f;
        AreaCollision colliArea;
        /// Shown when the catch area touches the object's collider.
        std::vector<TargetHit> targetsHit;

        bool isActive = false;
        float timeHit = 0;
    };

    static void Describe(Type<BoxCrushStatic>& type);

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// A zone counts only while the crusher moves toward it.
    bool useSpeedDirToCursh = false;
    /// The catch area.
    AreaCollision colliArea;
    std::vector<CrashZone> secondCrashTarget;

private:
    struct CatchUnit {
        Ref<UnitBase> unit;
        Ref<Collider> collider;
    };

    void OnEnable() override;
    void OnStep() override;

    void CrashZonesNewPositon();
    /// The other units in the catch area, once for each collider. Zones that it touches show their effects.
    std::vector<CatchUnit> catchUnit();
    /// The zone whose object has that collider, or none.
    CrashZone* IsTarget(const Collider& collider);
    bool IsUnitCrashZone(const UnitBase& unit) const;
};

}  // namespace Varnel::Game
