#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// One kind of pooled object that a placer puts out.
struct ThrowObject {
    static void Describe(Type<ThrowObject>& type);

    Template obj{};
    int minCount = 0;
    int maxCount = 0;
    /// Seconds until a copy goes away; with 0 or less it stays.
    float destroyTime = -1;
};

/// At each enabling, throws pooled objects out in a fan. They are destroyed afterwards, not returned.
/// It does nothing before the pool is ready.
class FxThrower : public Component {
public:
    static void Describe(Type<FxThrower>& type);

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    Vec2 fromDirection{0};
    Vec2 toDirection{0};
    /// Units a second.
    float fromForce = 1;
    float toFroce = 2;
    /// Degrees a second.
    float rotationSpeedFrom = 100;
    float rotationSpeedTo = 1000;
    std::vector<ThrowObject> objects;

private:
    void OnEnable() override;
    void CreateObject(const ThrowObject& entry, Vec2 position) const;
};

/// At each enabling, scatters pooled objects over a rectangle. It does nothing before the pool is ready.
class FxPutInArea : public Component {
public:
    static void Describe(Type<FxPutInArea>& type);

    void OnOutline(Outline& outline) const override;
    void OnCheck(Checker& checker) const override;

    /// Half the width and half the height.
    Vec2 areaSize{0};
    std::vector<ThrowObject> units;

private:
    static constexpr Color GIZMO_AREA_COLOR{1, 0, 0, 0.5f};

    void OnEnable() override;
    void CreateObject(const ThrowObject& entry) const;
};

}  // namespace Varnel::Game
