#include "ai/editor/unit_arrang.h"

#include <algorithm>

#include "ai/editor/node_windows.h"

namespace Varnel::Game::Behavior {
namespace {

const Vec2 STEP = UnitWindow::WINDOW_BEHAVIOR_UNIT_SIZE + UnitWindow::WINDOW_FRAMES;
const Vec2 MARGIN = UnitWindow::WINDOW_FRAMES;

}  // namespace

Vec2 UnitArrang::offsetHorizontal() const { return {STEP.x + additionalOffset.x, 0}; }
Vec2 UnitArrang::offsetVertical() const { return {0, STEP.y + additionalOffset.y}; }

void UnitArrang::Rebuild() {
    std::erase_if(windows, [](const auto& entry) { return !entry.second->unit; });
    rows.assign(1, {});
    if (tree.rootComponent()) BuildArrangMap(*tree.rootComponent(), 0);
}

void UnitArrang::BuildArrangMap(BComponent& node, size_t row) {
    UnitWindow& nodeWindow = WindowOf(node);
    nodeWindow.locationArrang = {static_cast<int>(row), static_cast<int>(rows[row].size())};
    rows[row].push_back(&nodeWindow);
    if (rows.size() == row + 1) rows.emplace_back();
    for (const auto& child : node.childrenComponents()) BuildArrangMap(*child, row + 1);
}

UnitWindow& UnitArrang::WindowOf(BComponent& node) {
    std::unique_ptr<UnitWindow>& nodeWindow = windows[&node];
    // A window without its node is left over from another that had the same address.
    if (!nodeWindow || !nodeWindow->unit) nodeWindow = MakeWindow(node, *this);
    return *nodeWindow;
}

UnitWindow* UnitArrang::Find(Location location) const {
    const auto row = static_cast<size_t>(location.row), column = static_cast<size_t>(location.coll);
    return row < rows.size() && column < rows[row].size() ? rows[row][column] : nullptr;
}

int UnitArrang::findLongestRow() const {
    return static_cast<int>(std::ranges::max_element(rows, {}, &Row::size) - rows.begin());
}

void UnitArrang::OnGUICalculate() {
    // The longest row places everything below it; the rows above are then centred over what they have.
    const int longest = findLongestRow();
    Vec2 position(MARGIN.x, STEP.y * longest);
    for (UnitWindow* nodeWindow : rows[longest]) {
        nodeWindow->OnGUICalculate(position);
        position += offsetHorizontal();
    }
    for (int row = longest - 1; row >= 0; --row) PlaceRowAbove(rows[row], offsetVertical().y * row);
    MeasureArea();
}

void UnitArrang::PlaceRowAbove(const Row& row, float y) const {
    Row placed, waiting;
    for (UnitWindow* nodeWindow : row) {
        (nodeWindow->CenterBetweenTwoChildren({MARGIN.x, y}) ? placed : waiting).push_back(nodeWindow);
    }
    for (UnitWindow* nodeWindow : waiting) PlaceChildless(*nodeWindow, placed);
}

void UnitArrang::PlaceChildless(UnitWindow& waiting, Row& placed) const {
    const auto next = std::ranges::find_if(
        placed, [&](const UnitWindow* other) { return other->locationArrang.coll > waiting.locationArrang.coll; });
    if (next == placed.begin()) {
        waiting.PutNextPositionLeft((*next)->rect.Min());
    } else if (next == placed.end()) {
        // Last in its row: nothing lies beyond it to make room.
        waiting.PutNextPositionRight(next[-1]->rect.Min());
    } else {
        // The search starts at the left neighbour, which only steps narrower than a window can put in the way.
        waiting.PutNextPositionRight(next[-1]->rect.Min());
        const auto inTheWay = std::find_if(next - 1, placed.end(), [&](const UnitWindow* other) {
            return other->IsOverlapsWindows(waiting.rect.Min());
        });
        for (UnitWindow* moved : std::span(inTheWay, placed.end()))
            moved->TransformCurrentAndChildren(offsetHorizontal());
    }
    placed.insert(next, &waiting);
}

void UnitArrang::MeasureArea() {
    float left = UNBOUNDED, right = MARGIN.x;
    for (const Row& row : rows) {
        if (row.empty()) continue;
        if (row.front()->rect.x < left) left = row.front()->rect.x - MARGIN.x;
        if (row.back()->rect.Max().x > right) right = row.back()->rect.Max().x + MARGIN.x;
    }
    offsetLeft = {left, 0};
    areaSize = {right - left, offsetVertical().y * (rows.size() - 1) + MARGIN.y};
}

void UnitArrang::OnGUI(float visibility) {
    for (const Row& row : rows) {
        for (UnitWindow* nodeWindow : row) nodeWindow->OnGUI(-offsetLeft, visibility);
    }
    // On top of all windows; and an insertion, which changes the tree, must come after the last look at it.
    for (const Row& row : rows) {
        for (UnitWindow* nodeWindow : row) nodeWindow->DrawInsertion(-offsetLeft);
    }
}

}  // namespace Varnel::Game::Behavior
