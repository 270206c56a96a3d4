#pragma once

#include <string_view>
#include <vector>

#include "core/units/unit_base.h"

namespace Varnel {
class Renderer;
}

namespace Varnel::Game {

/// The base of whatever has energy and can be shot: enemies, crates and the parts of bosses.
/// The hit that uses the energy up calls DestroyMe, inside that hit.
class Enemy : public UnitBase {
public:
    /// A child of this name never flashes, nor does anything below it.
    static constexpr std::string_view FX_BOX = "fx_box";
    /// The shader name of the materials that flash.
    static constexpr std::string_view FLASH_SHADER = "Sprites/Diffuse Flash";
    static constexpr float SHADER_SELFILUM_ON = 1;
    static constexpr float SHADER_FLASHAMOUNT_ON = 0.33f;
    static constexpr Color SHADER_COLOR_ON{1, 0.98f, 0.73f};
    static constexpr float SHADER_SELFILUM_OFF = 0;
    static constexpr float SHADER_FLASHAMOUNT_OFF = 0;
    static constexpr Color SHADER_COLOR_OFF = Colors::WHITE;

    static void Describe(Type<Enemy>& type);

    bool IsEnergy() const { return currentEnergy > 0; }

    void OnHit(const OptionalHit& message) override;
    /// Kills even an indestructible enemy.
    void OnInstancKill(const OptionalHit& message) override;
    void OnResurrection() override;

    void OnCheck(Checker& checker) const override;

    int energy = 10;
    /// Seconds for which a hit's flash stays on.
    float hitTime = 1;
    /// Hits still flash and show their particle.
    bool indestructible = false;
    /// The pooled particle of a hit, and the seconds for which it is shown.
    Template hit;
    float hitShowTime = 2;
    bool isDontUseFlash = false;
    int currentEnergy = 0;

protected:
    /// A half turn about the up axis for an `x` of zero or less.
    static Quat SideRotation(float x) { return x <= 0 ? HIT_DIRECTION_OYLEFT : HIT_DIRECTION_OYRIGHT; }

    void OnEnable() override;
    void OnFirstFrame() override;
    /// The pool has given this copy a new life. Whatever the last one changed is put back here rather than in
    /// OnEnable, because a boss part that is merely shown again must stay as it was.
    virtual void OnPulled();

    /// Destroys the unit without a blow, so without a particle or a death effect.
    void HitDestroy();
    /// Flashes while there is energy left, else destroys the unit.
    virtual Routine HitBlink();
    virtual void ShowHitParticle(const HitMessage& message);
    void ShowHitParticleTurned(const HitMessage& message, Quat rotation);
    /// How to turn an effect toward `heading`: by its side alone, or so that the unit's up axis lies along it.
    Quat TurnToward(Vec2 heading, bool bySide) const;

private:
    void TakeHitMaterials();
    void SetHitMaterial(bool isFlashing);

    std::vector<Ref<Renderer>> hitMaterials;
};

}  // namespace Varnel::Game
