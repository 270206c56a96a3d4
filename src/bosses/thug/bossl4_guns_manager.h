#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Varnel::Game {

class Gun;

/// The shielded thug's guns, which are its children. Each but the dizzy gun is named like the clip of its attack,
/// and is active only during that attack.
class Bossl4GunsManager : public Component {
public:
    /// The whole name of the gun that fires while he is dizzy.
    static constexpr std::string_view DIZZY_GUN = "gun dizzy";
    /// Part of the name of each power gun.
    static constexpr std::string_view POWER_GUN = "Power";

    static void Describe(Type<Bossl4GunsManager>& type);

    /// Empty between attacks.
    std::string currentGunName() const;

    void OnRandomActiveGun() { DrawFrom(guns); }
    void OnRandomPowerGun() { DrawFrom(power); }
    /// Takes the first gun whose name contains `name`, normal guns first, or else the first normal gun.
    void OnSelectedActiveGun(std::string_view name);
    void OnHideGun();

    /// `target` may be none.
    void OnShoot(Ref<SceneObject> target);
    void OnShootDizzyGunEvent(const std::string& pointName);

private:
    using Guns = std::vector<Ref<Gun>>;

    void OnFirstFrame() override;
    void DrawFrom(const Guns& choice);
    void TakeOut(Ref<Gun> gun);

    Guns guns;
    Guns power;
    Ref<Gun> currentGun;
    Ref<Gun> gunDizzy;
    bool hasReportedNoGun = false;
};

}  // namespace Varnel::Game
