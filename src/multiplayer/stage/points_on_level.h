#pragma once

#include "core/state/singleton.h"
#include "multiplayer/common/points_document.h"
#include "platform/ui/widgets.h"

namespace Varnel::Game {

/// One character's bar of wins. It glides between its siblings "border down" and "border top".
class ColumnView : public Component {
public:
    static void Describe(Type<ColumnView>& type);

    int playerId = 0;
    int pointView = 0;
    /// The wins that reach the top.
    int maxPoints = 1;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<SceneObject> borderTop, borderDown;
    Vec3 myPosition{0};
};

/// The stage menu's statistics: a bar among its children and a label under "Points" for each character.
class PointsOnLevel : public SingleTemp<PointsOnLevel> {
public:
    void OnShowStatisticOnLevel(const std::string& levelName);
    /// Scales the bars to the longest.
    void TakeMaxPoints() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override { TakeMaxPoints(); }

    std::vector<Ref<ColumnView>> allColumns;
    std::vector<Ref<UiText>> allTxt;
    Points levelPoints;
};

}  // namespace Varnel::Game
