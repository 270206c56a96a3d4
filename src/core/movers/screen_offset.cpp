/*
 * Moves what enters one area to an exit at an offset from the portal. OnFrame queries the area on
 * the chosen layers and hands the object it finds to OnTeleport, which mirrors its offset if asked
 * and tells a unit that it was moved. OnFirstFrame lays a trigger child over the same area.
 */
#include "core/movers/screen_offset.h"

#include "core/common/area.h"
#include "core/units/unit_base.h"
#include "platform/render/outline.h"

namespace Varnel::Game {
namespace {

constexpr Color COLOR_CONNECT{0.5f, 0.5f, 0, 0.45f};

Area ToArea(const ScreenOffset::InArea& entry) { return {entry.offsetCenter, entry.size}; }

}  // namespace

void ScreenOffset::InArea::Describe(Type<InArea>& type) {
    type.Setting("offsetCenter", &InArea::offsetCenter).Setting("size", &InArea::size);
}

void ScreenOffset::Append::Describe(Type<Append>& type) {
    type.Setting("position", &Append::position)
        .Setting("reverseX", &Append::reverseX)
        .Setting("reverseY", &Append::reverseY);
}

void ScreenOffset::Describe(Type<ScreenOffset>& type) {
    type.Setting("inArea", &ScreenOffset::inArea)
        .Setting("appeardTo", &ScreenOffset::appeardTo)
        .Setting("layers", &ScreenOffset::layers);
}

void ScreenOffset::OnFirstFrame() {
    SceneObject& triggerPoint = Scene::Create("trigger point", &Object());
    triggerPoint.SetLayer(LayersManager::LAYER_INDEX_SCREEN_OFFSET_BULLET);
    BoxCollider& trigger = triggerPoint.Add<BoxCollider>();
    trigger.SetTrigger(true);
    // Offset and size are copied once: a later change to inArea reaches the query in OnFrame but
    // not this trigger.
    trigger.SetOffset(inArea.offsetCenter);
    trigger.SetSize(inArea.size);
}

void ScreenOffset::OnFrame() {
    if (const Ref<Collider> entered = ToArea(inArea).Overlap(Position(), layers.mask)) OnTeleport(entered->Object());
}

void ScreenOffset::OnTeleport(SceneObject& hit) const {
    const Vec2 portal = Position();
    const Vec2 mirror{appeardTo.reverseX ? -1 : 1, appeardTo.reverseY ? -1 : 1};
    // With the portal at (10, 0), an exit of (-20, 0) and reverseX, an object at (10.5, 1) has the
    // offset (0.5, 1), mirrored to (-0.5, 1), and lands at (-10.5, 1).
    hit.SetPosition2D(portal + appeardTo.position + (Vec2(hit.Position()) - portal) * mirror);
    hit.SkipInterpolation();
    if (const auto unit = hit.Get<UnitBase>()) unit->OnTeleported();
}

void ScreenOffset::OnOutline(Outline& outline) const {
    const Vec2 portal = Position();
    const Vec2 exit = portal + appeardTo.position;
    ToArea(inArea).Draw(outline, portal, Colors::RED);
    outline.FilledBox(exit, inArea.size, COLOR_CONNECT);
    outline.Box(exit, inArea.size, Colors::GREY);
    outline.Line(portal, exit, Colors::GREY);
}

VARNEL_REGISTER(ScreenOffset);

}  // namespace Varnel::Game
