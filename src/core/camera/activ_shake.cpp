/*
 * Starts a camera shake whenever its object is enabled, by handing itself to each shaker on the
 * tagged camera object. The settings therefore live here, and the shakers read them from the
 * component they are given.
 */
#include "core/camera/activ_shake.h"

#include "core/camera/shakers.h"

namespace Varnel::Game {
namespace {

constexpr std::string_view TAG_SHAKEN_CAMERA = "Cam In";

}  // namespace

// The default amplitude of 0.1 means 0.1 * 180 = 18 degrees.
void ActivShake::RotateShake::Describe(Type<RotateShake>& type) {
    type.Setting("isUsed", &RotateShake::isUsed)
        .Setting("amplitude", &RotateShake::amplitude)
        .Setting("frequency", &RotateShake::frequency)
        .Setting("suppressAmplitude", &RotateShake::suppressAmplitude);
}

// The defaults 0.6 and 8 have their middle at 4.3 and span 7.4, so a zoom amplitude of 0.5 stands
// for 3.7.
void ActivShake::ZoomRange::Describe(Type<ZoomRange>& type) {
    type.Setting("min", &ZoomRange::min).Setting("max", &ZoomRange::max);
}

void ActivShake::ZoomShake::Describe(Type<ZoomShake>& type) {
    type.Setting("isUsed", &ZoomShake::isUsed)
        .Setting("amplitude", &ZoomShake::amplitude)
        .Setting("frequency", &ZoomShake::frequency)
        .Setting("suppressAmplitude", &ZoomShake::suppressAmplitude)
        .Setting("range", &ZoomShake::range);
}

// The suppress factors compound: 0.965 leaves about 17% after 50 physics steps, 0.989 about 58%.
// Small changes to them matter.
void ActivShake::Describe(Type<ActivShake>& type) {
    type.Setting("time", &ActivShake::time)
        .Setting("amplitude", &ActivShake::amplitude)
        .Setting("frequency", &ActivShake::frequency)
        .Setting("lockX", &ActivShake::lockX)
        .Setting("lockY", &ActivShake::lockY)
        .Setting("suppressAmplitude", &ActivShake::suppressAmplitude)
        .Setting("suppressMove", &ActivShake::suppressMove)
        .Setting("priority", &ActivShake::priority)
        .Setting("rotate", &ActivShake::rotate)
        .Setting("zoom", &ActivShake::zoom);
}

void ActivShake::OnEnable() {
    // Found once and kept. If there is no such object, the shake is dropped and the next enabling
    // looks again.
    if (!camIn) camIn = Scene::FindByTag(TAG_SHAKEN_CAMERA);
    if (!camIn) return;
    for (const Ref<Shaker>& shaker : camIn->GetAll<Shaker>()) shaker->Shake(*this);
}

VARNEL_REGISTER(ActivShake);

}  // namespace Varnel::Game
