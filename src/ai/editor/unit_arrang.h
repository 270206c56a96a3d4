#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ai/behaviors.h"
#include "ai/editor/unit_window.h"

namespace Varnel::Game::Behavior {

/// The windows of one tree, in rows by depth. y runs downward.
class UnitArrang {
public:
    UnitArrang(Behaviors& edited, IEditWindow& host) : tree(edited), window(host) { Rebuild(); }

    /// Maps the tree as it is now; needed after every edit.
    void Rebuild();
    /// Gives every window its rectangle, and finds areaSize and offsetLeft.
    void OnGUICalculate();
    void OnGUI(float visibility);

    /// Made at the first request; it lasts as long as the node.
    UnitWindow& WindowOf(BComponent& node);
    /// Null beyond the map.
    UnitWindow* Find(Location location) const;
    /// The first of the longest rows.
    int findLongestRow() const;

    Vec2 offsetHorizontal() const;
    Vec2 offsetVertical() const;

    Behaviors& tree;
    IEditWindow& window;
    Vec2 areaSize{0};
    Vec2 offsetLeft{0};
    /// Extra room between the windows.
    Vec2 additionalOffset{0};
    /// Some window is showing its insertion buttons, and the others hide their own buttons meanwhile.
    bool isAddedUsed = false;

private:
    using Row = std::vector<UnitWindow*>;

    void BuildArrangMap(BComponent& node, size_t row);
    void PlaceRowAbove(const Row& row, float y) const;
    void PlaceChildless(UnitWindow& waiting, Row& placed) const;
    void MeasureArea();

    std::map<const BComponent*, std::unique_ptr<UnitWindow>> windows;
    /// It always ends with an empty row.
    std::vector<Row> rows;
};

}  // namespace Varnel::Game::Behavior
