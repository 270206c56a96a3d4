#pragma once

#include <utility>

#include "core/state/states.h"
#include "platform/render/sprite_renderer.h"
#include "player/gear/guy_gear.h"
#include "player/services/crates.h"

namespace Varnel::Game {

class AnimMoveSprite;

/// Turns each unit of a crate's fuel into one burst, at a fresh press of jump in the air, and is thrown away when the
/// fuel is spent or its wearer dies.
class JetPack : public GuyGear {
public:
    static void Describe(Type<JetPack>& type);

    /// The crate that the fuel came from.
    Ref<IJetPackCrate> GetJet() const { return jetPackBox; }
    /// Lets the last crate close again and takes the fuel of this one; none leaves no fuel.
    void SetJet(Ref<IJetPackCrate> crate);
    int fuelCount() const { return fuel; }
    /// Tells the HUD.
    void SetFuelCount(int count);
    bool IsGetJet() const { return fuel > 0; }
    /// Worn, from the arrival of fuel until it has been thrown away.
    bool IsActive() const { return state != &JetPack::StateIdle; }
    /// Whether a burst waits for the physics step. Asking clears it.
    bool IsJet() { return std::exchange(isJet, false); }

    /// Follows the body's animation.
    void SetAnim(Guy& guy);

    bool wantThrowJet = false;
    bool isNoRespawn = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    State StateIdle();
    State StateActive();
    State StGuyWasClimb();
    State StTeleport();
    State StateJet();
    State StateThrow();

    /// The state that calls the jetpack away from the ground, or from flight; none to stay.
    States::StateMethod NextFromActive();
    States::StateMethod NextFromFlight();
    void Burst();
    void ShowSmoke();
    void Launch(SceneObject& prop) const;
    IJetPackCrate::Supply Supply() const;

    Sound catchSound;

    Ref<SpriteRenderer> sprite;
    Ref<SceneObject> smokePosition;
    Ref<AnimMoveSprite> spriteAnim;
    Ref<IJetPackCrate> jetPackBox;
    int fuel = 0;
    bool isJet = false;
    States state{this};
};

}  // namespace Varnel::Game
