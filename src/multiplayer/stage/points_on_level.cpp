#include "multiplayer/stage/points_on_level.h"

#include "core/common/utils.h"
#include "platform/base/time.h"

namespace Varnel::Game {

namespace {

/// The share of the remaining way that a bar covers in a second.
constexpr float GLIDE_RATE = 6;

}  // namespace

VARNEL_REGISTER(ColumnView);
VARNEL_REGISTER(PointsOnLevel);

void ColumnView::Describe(Type<ColumnView>& type) {
    type.Setting("playerId", &ColumnView::playerId).Readable("pointView", &ColumnView::pointView);
}

void ColumnView::OnCreate() {
    borderTop = Require("../border top");
    borderDown = Require("../border down");
    myPosition = Object().LocalPosition();
    if (borderDown) myPosition.y = borderDown->LocalPosition().y;
}

void ColumnView::OnFrame() {
    if (!borderTop || !borderDown) return;
    const float range = std::abs(borderTop->LocalPosition().y - borderDown->LocalPosition().y);
    const float height = static_cast<float>(pointView) / static_cast<float>(maxPoints) * range;
    Object().SetLocalPosition(
        Lerp(Object().LocalPosition(), myPosition + Vec3(0, height, 0), Time::Delta() * GLIDE_RATE));
}

void PointsOnLevel::OnShowStatisticOnLevel(const std::string& levelName) {
    PointsCount::XML::Level& level = levelPoints.GetLevel(levelName);
    for (const auto& column : allColumns) {
        column->pointView = level.GetPlayer(column->playerId).winners;
        allTxt.at(static_cast<size_t>(column->playerId))->text = ToText(column->pointView);
    }
    TakeMaxPoints();
}

void PointsOnLevel::TakeMaxPoints() const {
    int most = 1;
    for (const auto& column : allColumns) most = std::max(most, column->pointView);
    for (const auto& column : allColumns) column->maxPoints = most;
}

void PointsOnLevel::OnCreate() {
    SingleTemp::OnCreate();
    if (IsDestroyed()) return;
    allColumns = Utils::ToList<ColumnView>(Object());
    if (const auto labels = Require("Points")) allTxt = Utils::ToList<UiText>(*labels);
    levelPoints = Points::Load();
}

}  // namespace Varnel::Game
