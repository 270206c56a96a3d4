#include "platform/render/gui_canvas.h"

#include <imgui.h>

#include <map>
#include <utility>

namespace Varnel::Gui {
namespace {

constexpr const char* MENU_ID = "menu";
constexpr float BOX_ROUNDING = 5;
constexpr float HOVER_GROWTH = 2;

Vec2 origin{0};
float opacity = 1;
std::map<std::string, Vec2> menuEntries;

ImVec2 OnScreen(Vec2 point) { return {std::round(origin.x + point.x), std::round(origin.y + point.y)}; }

ImU32 Faded(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a * opacity}); }

ImDrawList& Drawing() { return *ImGui::GetWindowDrawList(); }

void Tooltip(Rect area, const std::string& text) {
    if (text.empty() || !ImGui::IsWindowHovered()) return;
    if (ImGui::IsMouseHoveringRect(OnScreen(area.Min()), OnScreen(area.Max()))) ImGui::SetTooltip("%s", text.c_str());
}

void NoteMenuEntry(const std::string& label) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    menuEntries[label] = Vec2(corner.x, corner.y) + ImGui::GetFontSize() / 2;
}

}  // namespace

Window::Window(int id, Vec2 position, float alpha)
    : outerOrigin(std::exchange(origin, origin + position)), outerAlpha(std::exchange(opacity, opacity * alpha)) {
    ImGui::PushID(id);
}

Window::~Window() {
    ImGui::PopID();
    origin = outerOrigin;
    opacity = outerAlpha;
}

void Fill(Rect area, Color color, float rounding) {
    Drawing().AddRectFilled(OnScreen(area.Min()), OnScreen(area.Max()), Faded(color), rounding);
}

void Link(Vec2 from, Vec2 to, Color color, float width) {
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
    Label(area.Center() - Vec2(TextWidth(text), ImGui::GetFontSize()) / 2.0f, text);
    Tooltip(area, tooltip);
}

void Picture(Rect area, const Sprite& sprite, const std::string& tooltip) {
    Drawing().AddImage(const_cast<SpriteRegion*>(sprite.Region()), OnScreen(area.Min()), OnScreen(area.Max()), {0, 0},
                       {1, 1}, Faded(Colors::WHITE));
    Tooltip(area, tooltip);
}

bool ImageButton(Rect area, const Sprite& sprite) {
    if (area.width <= 0 || area.height <= 0) return false;
    ImGui::SetCursorScreenPos(OnScreen(area.Min()));
    const bool isClicked = ImGui::InvisibleButton(ToText(sprite).c_str(), {area.width, area.height});
    Picture(Rect::Around(area.Center(), area.Size() + (ImGui::IsItemHovered() ? 2 * HOVER_GROWTH : 0)), sprite);
    return isClicked;
}

Vec2 BackgroundDrag() {
    const bool isDragging = ImGui::IsMouseDragging(ImGuiMouseButton_Left) &&
                            ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    return isDragging ? Vec2(delta.x, delta.y) : Vec2(0);
}

bool Menu(bool opens, const std::function<void()>& entries) {
    menuEntries.clear();
    if (opens) ImGui::OpenPopup(MENU_ID);
    if (!ImGui::BeginPopup(MENU_ID)) return false;
    entries();
    ImGui::EndPopup();
    return true;
}

void SubMenu(const std::string& label, const std::function<void()>& entries) {
    NoteMenuEntry(label);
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
