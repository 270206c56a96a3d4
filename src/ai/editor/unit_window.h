#pragma once

#include <memory>
#include <vector>

#include "ai/editor/edit_window.h"
#include "platform/render/gui_canvas.h"

namespace Varnel::Game::Behavior {

class UnitArrang;

/// A node's cell: its depth, and its place from the left in that row.
struct Location {
    int row = 0;
    int coll = 0;
};

/// As in "L [2,0]", the row first.
std::string ToText(const Location& location);

/// The window of one node: its place, its links to its children, and the buttons that insert a new one among them.
class UnitWindow : public Tracked {
public:
    static inline const Vec2 WINDOW_BEHAVIOR_UNIT_SIZE{150, 70};
    /// The frame window is larger than the laid-out rectangle, whose top left corner it shares: 180 x 99.
    static inline const Vec2 WINDOW_FRAME_SIZE = WINDOW_BEHAVIOR_UNIT_SIZE * 1.2f + Vec2(0, 15);
    /// The gap between windows.
    static inline const Vec2 WINDOW_FRAMES{10, 30};
    static inline const Vec2 IMG_SIZE{64, 64};
    static constexpr float IMG_OPIONS_SIZE = 24;
    /// Where a window's kind draws itself, in the window's own coordinates.
    static constexpr Rect CONTENT{43, 10, 75, 75};

    UnitWindow(BComponent& node, UnitArrang& arrangement);

    // Layout

    /// Places this window near `position`, and all below it.
    void OnGUICalculate(Vec2 position);
    /// At the height of `position`. False for a node without children.
    bool CenterBetweenTwoChildren(Vec2 position);
    void PutNextPositionLeft(Vec2 position);
    void PutNextPositionRight(Vec2 position);
    bool IsOverlapsWindows(Vec2 position) const;
    void TransformCurrentAndChildren(Vec2 offset);

    // Drawing

    void OnGUI(Vec2 offset, float visibility);
    void DrawInsertion(Vec2 offset);
    /// The centres of the buttons that insert at each index, from 0 to the number of children.
    std::vector<Vec2> InsertionPlaces() const;
    /// Dims this window and all below it, from 0 to 1.
    void SetVisibleScale(float value);
    /// The anchor that the small buttons are placed around.
    static Rect ImgOptionsUnitRect(Rect content);

    // Editing

    /// Offers the places where `node` can go; a click on one inserts it and saves.
    void ShowAdd(std::unique_ptr<BComponent> node);
    void ShowPaste();
    void HideAdd();

    const Ref<BComponent> unit;
    /// Of the frame window.
    const int idWindow;
    Location locationArrang;
    Rect rect{-1, -1, -1, -1};

protected:
    virtual void DrawContentWindow(Rect content) = 0;

    /// The editor's images by their names: icons, buttons and the skin.
    static Sprite Icon(std::string_view name);
    IEditWindow& Host() const;
    /// A menu's callback that does nothing once this window's node is gone.
    IEditWindow::MenuCallback WhileShown(IEditWindow::MenuCallback callback);
    /// Not while a node is being inserted, nor while this window is dimmed or newly added.
    bool ShowsButtons() const;
    void Save() const;
    /// Hands the node over, which leaves this window without a place until the next Rebuild.
    std::unique_ptr<BComponent> RemoveFromParent() const;
    /// Plays the removal, then removes the node and saves.
    void Delete();

    UnitArrang& arrang;

private:
    std::vector<UnitWindow*> ChildWindows() const;
    void PlaceAt(Vec2 position);
    Vec2 GetChildOffsetPosition(size_t index) const;
    /// The shift that a window at `position` needs to clear the left neighbour of the cell `location`.
    Vec2 ClearOfLeftNeighbour(Vec2 position, Location location) const;
    void ActionAdd(size_t index);
    void KeepVisible();

    /// The frame, by the skin named "Window".
    const Sprite skin;
    std::unique_ptr<BComponent> unitToAdd;
    float widnowsAddSize = 0;
    float visibleScale = 0;
    float currentVisibleScale = 1;
    bool keepVisible = false;
};

}  // namespace Varnel::Game::Behavior
