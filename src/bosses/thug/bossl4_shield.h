#pragma once

#include <optional>

#include "enemies/traps/enemy_static.h"

namespace Varnel::Game {

/// One side of the thug's shield. It takes hits, and is harmless to touch except during a charge.
class Bossl4ShieldUnit : public EnemyStatic {
public:
    static void Describe(Type<Bossl4ShieldUnit>& type);

    void OnHit(const OptionalHit& message) override { OnBaseHit(message); }

    bool isKillPlayer = false;

private:
    void OnFrame() override;
};

/// Keeps one of its children "left" and "right" active. A missing side is skipped.
class Bossl4Shield : public Component {
public:
    /// An x of zero counts as right.
    void SetDirection(Vec2 value);
    void SetActiveShieldDirection();
    void SetIsKillPlayer(bool value);
    bool isActive() const;
    void SetIsActive(bool value);

private:
    void OnFirstFrame() override;
    void ShowSides(bool left, bool right);

    Ref<Bossl4ShieldUnit> shieldLeft;
    Ref<Bossl4ShieldUnit> shieldRight;
    std::optional<Vec2> _direction;
};

}  // namespace Varnel::Game
