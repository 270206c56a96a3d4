/*
 * Places, draws and edits the window of a single tree node, finding its children's windows through
 * the shared arrangement. Layout comes first: OnGUICalculate and the placing helpers set rect,
 * which OnGUI and the insertion buttons then use. To insert, ShowAdd holds the new node until
 * ActionAdd hands it to the parent or Escape drops it. Inserting and deleting both save the whole
 * document through the host, and the windows move at its next rebuild.
 */
#include "ai/editor/unit_window.h"

#include "ai/editor/unit_arrang.h"
#include "ai/nodes/actions.h"
#include "platform/input/input.h"
#include "platform/render/gui_canvas.h"

namespace Varnel::Game::Behavior {
namespace {

constexpr int ID_WINDOW_ADD = 100;
constexpr int ID_WINDOW_BEHAVIOR_UNITS = 1000;
constexpr float WINDOW_ADD_SIZE = 50;
constexpr float BUTTON_ADD_PASTE_SIZE = 40;
constexpr float USED_COLOR_OFF = 0.975f;
constexpr float LEAF_LINK_OFFSET = 8, BRANCH_LINK_OFFSET = 5;
constexpr float OVERLAP_TOLERANCE = 0.99f;
constexpr float MIN_OPACITY_FOR_BUTTONS = 0.7f;
constexpr float INSERTED_FADE_SECONDS = 1;

const float COLUMN_WIDTH = UnitWindow::WINDOW_BEHAVIOR_UNIT_SIZE.x + UnitWindow::WINDOW_FRAMES.x;

// Counting from 1000 keeps these ids apart from those of the insertion buttons, which start at
// 100.
int windowsCount = ID_WINDOW_BEHAVIOR_UNITS;

Rect Shifted(Rect area, Vec2 offset) { return Rect::Around(area.Center() + offset, area.Size()); }

}  // namespace

std::string ToText(const Location& location) { return fmt::format("L [{},{}]", location.row, location.coll); }

UnitWindow::UnitWindow(BComponent& node, UnitArrang& arrangement)
    : unit(&node), idWindow(windowsCount++), arrang(arrangement), skin(Icon("Window")) {}

std::vector<UnitWindow*> UnitWindow::ChildWindows() const {
    std::vector<UnitWindow*> children;
    for (const auto& child : unit->childrenComponents()) children.push_back(&arrang.WindowOf(*child));
    return children;
}

void UnitWindow::PlaceAt(Vec2 position) {
    rect = {position.x, position.y, WINDOW_BEHAVIOR_UNIT_SIZE.x, WINDOW_BEHAVIOR_UNIT_SIZE.y};
}

// Windows to the left must have been placed already, because this one is pushed clear of them,
// first in its own row and then in its first child's row. Placing the children may push them
// further, so the window is centred over them again at the end.
void UnitWindow::OnGUICalculate(Vec2 position) {
    const auto children = ChildWindows();
    position += ClearOfLeftNeighbour(position, locationArrang);
    if (!children.empty()) {
        position += ClearOfLeftNeighbour(position + GetChildOffsetPosition(0), children.front()->locationArrang);
    }
    PlaceAt(position);
    for (size_t i = 0; i < children.size(); ++i) children[i]->OnGUICalculate(position + GetChildOffsetPosition(i));
    CenterBetweenTwoChildren(position);
}

Vec2 UnitWindow::ClearOfLeftNeighbour(Vec2 position, Location location) const {
    // In the first column, coll - 1 is negative; Find turns it into a huge index and returns null.
    const UnitWindow* neighbour = arrang.Find({location.row, location.coll - 1});
    if (!neighbour || position.x - neighbour->rect.x >= COLUMN_WIDTH) return Vec2(0);
    // If a column and its step were both 200 wide, a neighbour at 300 and a wanted x of 400 would
    // give 300 - 400 + 200 = 100, moving the window to 500.
    return neighbour->rect.Min() - position + arrang.offsetHorizontal();
}

Vec2 UnitWindow::GetChildOffsetPosition(size_t index) const {
    // Needs at least one child, as the size is unsigned. Three children get offsets of -1, 0 and 1
    // steps, two get -0.5 and 0.5.
    const float middle = static_cast<float>(unit->childrenComponents().size() - 1) / 2;
    return arrang.offsetHorizontal() * (static_cast<float>(index) - middle) + arrang.offsetVertical();
}

// Uses only the y of position. Without children it places nothing and returns false, which tells
// the arrangement to find another place for the window.
bool UnitWindow::CenterBetweenTwoChildren(Vec2 position) {
    const auto children = ChildWindows();
    if (children.empty()) return false;
    PlaceAt({(children.front()->rect.x + children.back()->rect.x) / 2, position.y});
    return true;
}

void UnitWindow::PutNextPositionLeft(Vec2 position) { PlaceAt(position - arrang.offsetHorizontal()); }
void UnitWindow::PutNextPositionRight(Vec2 position) { PlaceAt(position + arrang.offsetHorizontal()); }

bool UnitWindow::IsOverlapsWindows(Vec2 position) const {
    // The tolerance keeps rounding from making windows exactly one column apart count as
    // overlapping.
    return std::abs(position.x - rect.x) < OVERLAP_TOLERANCE * COLUMN_WIDTH;
}

void UnitWindow::TransformCurrentAndChildren(Vec2 offset) {
    PlaceAt(rect.Min() + offset);
    for (UnitWindow* child : ChildWindows()) child->TransformCurrentAndChildren(offset);
}

void UnitWindow::OnGUI(Vec2 offset, float visibility) {
    // visibleScale is the opacity taken away, 0 normally and 1 when the window has faded out.
    // During a removal the result can be negative, as in 0.4 - 0.5, so it is clamped where it is
    // drawn.
    currentVisibleScale = Clamp01(keepVisible ? 1 : visibility) - visibleScale;
    for (const UnitWindow* child : ChildWindows()) {
        BComponent& node = *child->unit;
        Host().DrawBezier(Shifted(rect, offset), Shifted(child->rect, offset), currentVisibleScale,
                          node.usedUnitColor(), dynamic_cast<AAction*>(&node) ? LEAF_LINK_OFFSET : BRANCH_LINK_OFFSET);
        // The highlight fades with each drawn frame and is down to half after about 27.
        node.SetUsedUnitColor(node.usedUnitColor() * USED_COLOR_OFF);
    }
    const Vec2 corner = rect.Min() + offset;
    const Gui::Skin framed(skin);
    const Gui::Window frame(idWindow, {corner.x, corner.y, WINDOW_FRAME_SIZE.x, WINDOW_FRAME_SIZE.y},
                            Clamp01(currentVisibleScale));
    DrawContentWindow(CONTENT);
}

// The position in the list is the child index to insert at, so n children give n + 1 places.
// Children at x 0 and 200, each 150 wide, give 0, 175 and 350.
std::vector<Vec2> UnitWindow::InsertionPlaces() const {
    const auto children = ChildWindows();
    if (children.empty()) return {{rect.Center().x, rect.y + WINDOW_ADD_SIZE * 1.5f + WINDOW_FRAMES.y}};

    std::vector<Vec2> places;
    float previousEdge = children.front()->rect.x;
    for (const UnitWindow* child : children) {
        places.emplace_back((previousEdge + child->rect.x) / 2, child->rect.Center().y);
        previousEdge = child->rect.Max().x;
    }
    places.emplace_back(previousEdge, places.back().y);
    return places;
}

void UnitWindow::DrawInsertion(Vec2 offset) {
    if (!unitToAdd) return;
    if (Input::WentDown(Key::Escape)) {
        HideAdd();
        Host().FadeOffUnits(0);
        return;
    }
    const std::vector<Vec2> places = InsertionPlaces();
    // A click moves unitToAdd into the tree, and testing it again ends the loop, since the places
    // no longer match the children.
    for (size_t index = 0; index < places.size() && unitToAdd; ++index) {
        const Gui::Window place(ID_WINDOW_ADD + static_cast<int>(index), places[index] + offset);
        if (Gui::ImageButton(Rect::Around(Vec2(0), Vec2(widnowsAddSize)), Icon("add new"))) ActionAdd(index);
    }
}

void UnitWindow::SetVisibleScale(float value) {
    visibleScale = value;
    for (UnitWindow* child : ChildWindows()) child->SetVisibleScale(value);
}

Rect UnitWindow::ImgOptionsUnitRect(Rect content) {
    const Vec2 corner = content.Center() + Vec2(-0.75f * IMG_OPIONS_SIZE, 1.1f * IMG_OPIONS_SIZE - content.height);
    return {corner.x, corner.y, IMG_OPIONS_SIZE, IMG_OPIONS_SIZE};
}

void UnitWindow::ShowAdd(std::unique_ptr<BComponent> node) {
    unitToAdd = std::move(node);
    arrang.isAddedUsed = true;
    widnowsAddSize = 0;
    Host().AnimButtonsAdds(BUTTON_ADD_PASTE_SIZE, [self = Ref(this)](float size) {
        if (self) self->widnowsAddSize = size;
    });
}

void UnitWindow::ShowPaste() {
    // A copy is inserted, so the clipboard can be pasted again.
    if (arrang.tree.clipboard) ShowAdd(arrang.tree.clipboard->Copy());
}

void UnitWindow::HideAdd() {
    arrang.isAddedUsed = false;
    unitToAdd = nullptr;
    widnowsAddSize = 0;
}

void UnitWindow::ActionAdd(size_t index) {
    // This must precede the move in the next line, which leaves unitToAdd null. The new node then
    // shows at full strength while the others fade back in.
    arrang.WindowOf(*unitToAdd).KeepVisible();
    unit->AddChild(std::move(unitToAdd), index);
    Host().FadeOffUnits(INSERTED_FADE_SECONDS);
    Save();
    Host().OffsetMoveBg();
    HideAdd();
}

void UnitWindow::KeepVisible() {
    keepVisible = true;
    Host().WaitEventFadeOff([self = Ref(this)] {
        if (self) self->keepVisible = false;
    });
    for (UnitWindow* child : ChildWindows()) child->KeepVisible();
}

Sprite UnitWindow::Icon(std::string_view name) { return Sprite::Named(fmt::format("ui/editor#{}", name)); }

IEditWindow& UnitWindow::Host() const { return arrang.window; }

IEditWindow::MenuCallback UnitWindow::WhileShown(IEditWindow::MenuCallback callback) {
    // A menu can outlast its node, so the callback is dropped once the node is gone.
    return [node = unit, callback = std::move(callback)](std::string_view value) {
        if (node) callback(value);
    };
}

bool UnitWindow::ShowsButtons() const {
    // Dimmed units, at 0.4, show no buttons. In a one-second fade they return after half a second,
    // when visibility passes 0.7.
    return !arrang.isAddedUsed && currentVisibleScale > MIN_OPACITY_FOR_BUTTONS && !keepVisible;
}

void UnitWindow::Save() const { Host().SaveAsset(arrang.tree.rootComponent()->ToXml(), arrang.tree.xmlAI); }

// The node must have a parent, so this is not for the root. The caller receives ownership, and
// dropping the result destroys the node.
std::unique_ptr<BComponent> UnitWindow::RemoveFromParent() const { return unit->parent()->RemoveChild(*unit); }

void UnitWindow::Delete() {
    Host().AnimateRemoveUnit(*this, [self = Ref(this)] {
        if (!self || !self->unit) return;
        self->RemoveFromParent();
        // The window belongs to the arrangement, not to the node, so it can still save after the
        // removal; the next rebuild erases it.
        self->Save();
    });
}

}  // namespace Varnel::Game::Behavior
