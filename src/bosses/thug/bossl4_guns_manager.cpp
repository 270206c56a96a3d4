/*
 * Sorts the child guns at the first frame into normal, power and dizzy ones, then serves the
 * boss's attacks from those lists. An attack draws a gun, which makes it current and activates it,
 * shoots it as often as needed, and ends by hiding it. Drawing does not put the previous gun away,
 * so the hide has to come between two draws. The dizzy gun stays outside this cycle and fires
 * without being drawn.
 */
#include "bosses/thug/bossl4_guns_manager.h"

#include <utility>

#include "core/common/utils.h"
#include "weapons/guns/gun.h"

namespace Varnel::Game {
namespace {

bool IsNamedWith(const Gun& gun, std::string_view part) { return gun.Object().Name().find(part) != std::string::npos; }

}  // namespace

void Bossl4GunsManager::Describe(Type<Bossl4GunsManager>& type) {
    type.Readable("currentGunName", &Bossl4GunsManager::currentGunName);
}

void Bossl4GunsManager::OnFirstFrame() {
    const Ref<SceneObject> boss = Object().Parent();
    for (const Ref<Gun>& gun : Utils::ToList<Gun>(Object())) {
        if (boss) gun->unitArms = boss->Get<IUnitRoot>();
        if (gun->Object().Name() == DIZZY_GUN) {
            gunDizzy = gun;
        } else {
            (IsNamedWith(*gun, POWER_GUN) ? power : guns).push_back(gun);
        }
    }
}

std::string Bossl4GunsManager::currentGunName() const { return currentGun ? currentGun->Object().Name() : ""; }

void Bossl4GunsManager::DrawFrom(const Guns& choice) {
    // Checked before the draw, since an empty list would give the range 0 to -1.
    if (choice.empty()) return TakeOut(nullptr);
    TakeOut(choice[Utils::RandomRange(0, static_cast<int>(choice.size()) - 1)]);
}

void Bossl4GunsManager::OnSelectedActiveGun(std::string_view name) {
    for (const Guns* kind : {&guns, &power}) {
        for (const Ref<Gun>& gun : *kind) {
            if (gun && IsNamedWith(*gun, name)) return TakeOut(gun);
        }
    }
    // With no normal gun either, the empty reference goes on to the error report in TakeOut.
    TakeOut(guns.empty() ? Ref<Gun>() : guns.front());
}

void Bossl4GunsManager::TakeOut(Ref<Gun> gun) {
    if (!gun) {
        // The flag is set by the test itself, so the log gets one line however many attacks find
        // no gun.
        if (!std::exchange(hasReportedNoGun, true)) Log::Error("{}: no gun for this attack", Object().Path());
        return;
    }
    currentGun = gun;
    gun->Object().SetActive(true);
}

void Bossl4GunsManager::OnHideGun() {
    if (currentGun) currentGun->Object().SetActive(false);
    currentGun = nullptr;
}

void Bossl4GunsManager::OnShoot(Ref<SceneObject> target) {
    if (!currentGun) return;
    // Set before the shot, and also when there is none, so that a shot does not reuse the target
    // of the last one.
    currentGun->target = target;
    currentGun->OnShot();
}

void Bossl4GunsManager::OnShootDizzyGunEvent(const std::string& pointName) {
    if (gunDizzy) gunDizzy->OnShotCurrentPointName(pointName);
}

VARNEL_REGISTER(Bossl4GunsManager);

}  // namespace Varnel::Game
