/*
 * Places controls freely in ImGui's current window by drawing straight into its draw list. Window
 * and Skin objects change the shared origin, opacity and frame while they live and put the former
 * values back when they end, so they must be destroyed in reverse order of their making. Menus and
 * framed windows also record where they appeared, which MenuEntryPosition and WindowShown answer
 * from.
 */
#include "platform/render/gui_canvas.h"

#include <imgui.h>

#include <array>
#include <map>
#include <utility>

#include "platform/render/drawing/image.h"

namespace Varnel::Gui {
namespace {

constexpr const char* MENU_ID = "menu";
constexpr float BOX_ROUNDING = 5;
constexpr float HOVER_GROWTH = 2;

// On the screen, the sum of the positions of all open Windows; the opacity is likewise the product
// of their alphas.
Vec2 origin{0};
float opacity = 1;
/// Of the skin in use.
Sprite skinFrame;
// Places on the screen by label. Entries that share a label overwrite each other.
std::map<std::string, Vec2> menuEntries;

/// The windows that were opened with an area, by id, with the count of the GUI frame that last did.
struct Shown {
    ShownWindow window;
    int frameCount = 0;
};
// Entries stay after a window closes, and the frame count tells which are current.
std::map<int, Shown> shownWindows;

// Rounding each corner by itself makes pieces that share an edge meet without a gap.
ImVec2 OnScreen(Vec2 point) { return {std::round(origin.x + point.x), std::round(origin.y + point.y)}; }

ImU32 Faded(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a * opacity}); }

ImDrawList& Drawing() { return *ImGui::GetWindowDrawList(); }

void Tooltip(Rect area, const std::string& text) {
    if (text.empty() || !ImGui::IsWindowHovered()) return;
    // Passing the text through "%s" keeps a percent sign in it from being read as a format.
    if (ImGui::IsMouseHoveringRect(OnScreen(area.Min()), OnScreen(area.Max()))) ImGui::SetTooltip("%s", text.c_str());
}

/// The sprite's borders keep their size, and what lies between them stretches.
void Sliced(Rect area, const Sprite& sprite) {
    const SpriteBorder& border = sprite.Region()->border;
    const Vec2 size = sprite.PixelSize();
    // A sprite 32 wide with borders of 8, in an area 100 wide, is cut at 0, 8, 92 and 100, taking
    // texture shares 0, 0.25, 0.75 and 1.
    const std::array<float, 4> xs{area.x, area.x + border.left, area.Max().x - border.right, area.Max().x};
    const std::array<float, 4> ys{area.y, area.y + border.top, area.Max().y - border.bottom, area.Max().y};
    const std::array<float, 4> us{0, border.left / size.x, 1 - border.right / size.x, 1};
    const std::array<float, 4> vs{0, border.top / size.y, 1 - border.bottom / size.y, 1};
    for (size_t column = 0; column < 3; ++column) {
        for (size_t row = 0; row < 3; ++row) {
            // The texture id is the region's address, which GuiSystem::Draw casts back, so the
            // region must live until then.
            Drawing().AddImage(const_cast<SpriteRegion*>(sprite.Region()), OnScreen({xs[column], ys[row]}),
                               OnScreen({xs[column + 1], ys[row + 1]}), {us[column], vs[row]},
                               {us[column + 1], vs[row + 1]}, Faded(Colors::WHITE));
        }
    }
}

// Must run before the entry is submitted, as that moves the cursor on. Half a letter right and
// down puts the point inside the entry.
void NoteMenuEntry(const std::string& label) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    menuEntries[label] = Vec2(corner.x, corner.y) + ImGui::GetFontSize() / 2;
}

}  // namespace

// The exchange saves the outer value and sets the new one in one step: an origin of 100, 50 with a
// position of 10, 20 becomes 110, 70.
Window::Window(int id, Vec2 position, float alpha)
    : outerOrigin(std::exchange(origin, origin + position)), outerAlpha(std::exchange(opacity, opacity * alpha)) {
    ImGui::PushID(id);
}

Window::Window(int id, Rect area, float alpha) : Window(id, area.Min(), alpha) {
    // The origin already includes the area's corner here, so this is the place on the screen, and
    // the frame below is drawn from 0, 0.
    const Rect shown{origin.x, origin.y, area.width, area.height};
    if (skinFrame) Sliced({0, 0, area.width, area.height}, skinFrame);
    // Recorded with or without a frame. A second window with the same id in the same frame
    // replaces the first.
    shownWindows[id] = {{shown, skinFrame}, ImGui::GetFrameCount()};
}

Window::~Window() {
    ImGui::PopID();
    origin = outerOrigin;
    opacity = outerAlpha;
}

Skin::Skin(const Sprite& frame) : outerFrame(std::exchange(skinFrame, frame)) {}

Skin::~Skin() { skinFrame = outerFrame; }

std::optional<ShownWindow> WindowShown(int id) {
    const auto shown = shownWindows.find(id);
    // The context must be checked before the frame count, which ImGui reads from it.
    if (shown == shownWindows.end() || !ImGui::GetCurrentContext() ||
        shown->second.frameCount != ImGui::GetFrameCount()) {
        return std::nullopt;
    }
    return shown->second.window;
}

void Fill(Rect area, Color color, float rounding) {
    Drawing().AddRectFilled(OnScreen(area.Min()), OnScreen(area.Max()), Faded(color), rounding);
}

void Link(Vec2 from, Vec2 to, Color color, float width) {
    // Moving both control points by the full height makes the ends vertical. From 0, 0 to 40, 100
    // they are 0, 100 and 40, 0.
    const Vec2 bend(0, to.y - from.y);
    Drawing().AddBezierCubic(OnScreen(from), OnScreen(from + bend), OnScreen(to - bend), OnScreen(to), Faded(color),
                             width);
}

void Label(Vec2 position, const std::string& text, Color color) {
    Drawing().AddText(OnScreen(position), Faded(color), text.c_str());
}

float TextWidth(const std::string& text) { return ImGui::CalcTextSize(text.c_str()).x; }

void Box(Rect area, const std::string& text, const std::string& tooltip, Color plate) {
    Fill(area, plate, BOX_ROUNDING);
    // Text wider than the area sticks out evenly on both sides, as nothing clips it.
    Label(area.Center() - Vec2(TextWidth(text), ImGui::GetFontSize()) / 2.0f, text);
    Tooltip(area, tooltip);
}

void Picture(Rect area, const Sprite& sprite, const std::string& tooltip) {
    Drawing().AddImage(const_cast<SpriteRegion*>(sprite.Region()), OnScreen(area.Min()), OnScreen(area.Max()), {0, 0},
                       {1, 1}, Faded(Colors::WHITE));
    Tooltip(area, tooltip);
}

bool ImageButton(Rect area, const Sprite& sprite) {
    // ImGui does not accept an invisible button without a size.
    if (area.width <= 0 || area.height <= 0) return false;
    ImGui::SetCursorScreenPos(OnScreen(area.Min()));
    // The id comes from the sprite, so two buttons with the same sprite need different Windows
    // around them.
    const bool isClicked = ImGui::InvisibleButton(ToText(sprite).c_str(), {area.width, area.height});
    // The picture grows by 2 pixels on every side when hovered, but the area that takes clicks
    // stays the same.
    Picture(Rect::Around(area.Center(), area.Size() + (ImGui::IsItemHovered() ? 2 * HOVER_GROWTH : 0)), sprite);
    return isClicked;
}

Vec2 BackgroundDrag() {
    // ImGui reports a drag only once the mouse has moved past a threshold, so a slightly shaky
    // click moves nothing.
    const bool isDragging = ImGui::IsMouseDragging(ImGuiMouseButton_Left) &&
                            ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    return isDragging ? Vec2(delta.x, delta.y) : Vec2(0);
}

bool Menu(bool opens, const std::function<void()>& entries) {
    // Positions are known only for the latest call, so a closed menu has none. Call this in every
    // frame while the menu is to stay, not just when it opens.
    menuEntries.clear();
    if (opens) ImGui::OpenPopup(MENU_ID);
    if (!ImGui::BeginPopup(MENU_ID)) return false;
    entries();
    ImGui::EndPopup();
    return true;
}

void SubMenu(const std::string& label, const std::function<void()>& entries) {
    NoteMenuEntry(label);
    // ImGui wants EndMenu only after a BeginMenu that returned true.
    if (!ImGui::BeginMenu(label.c_str())) return;
    entries();
    ImGui::EndMenu();
}

bool MenuItem(const std::string& label) {
    NoteMenuEntry(label);
    return ImGui::MenuItem(label.c_str());
}

void Slider(const std::string& label, float& value, float min, float max) {
    NoteMenuEntry(label);
    ImGui::SliderFloat(label.c_str(), &value, min, max, "%.2f");
}

std::optional<Vec2> MenuEntryPosition(const std::string& label) {
    const auto entry = menuEntries.find(label);
    return entry == menuEntries.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace Varnel::Gui
