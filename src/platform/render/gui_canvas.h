#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/sprite.h"

/// The part of the immediate GUI that tools use: freely placed controls and pop-up menus. For use inside OnGui.
/// Places are pixels, with y downward, from the top left of the innermost Window, or else of the screen.
namespace Varnel::Gui {

/// For as long as it exists, windows are framed by `frame`, a sprite that is sliced to the size of each; afterwards
/// by the one before. Outside any skin they have no frame.
class Skin {
public:
    explicit Skin(const Sprite& frame);
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;
    ~Skin();

private:
    Sprite outerFrame;
};

/// For as long as it exists, controls are placed from `position`, are told apart by `id`, and fade by `alpha`.
class Window {
public:
    Window(int id, Vec2 position, float alpha = 1);
    /// Framed by the skin in use, which fades with the controls.
    Window(int id, Rect area, float alpha = 1);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

private:
    Vec2 outerOrigin;
    float outerAlpha;
};

/// A window that the last frame opened with an area: where it was on the screen, and its skin's frame, none outside
/// a skin.
struct ShownWindow {
    Rect area;
    Sprite frame;
};
std::optional<ShownWindow> WindowShown(int id);

void Fill(Rect area, Color color, float rounding = 0);
/// A curve that leaves `from` downward and reaches `to` from above.
void Link(Vec2 from, Vec2 to, Color color, float width);
void Label(Vec2 position, const std::string& text, Color color = {});
float TextWidth(const std::string& text);
/// Centred text on a plate.
void Box(Rect area, const std::string& text, const std::string& tooltip, Color plate);
void Picture(Rect area, const Sprite& sprite, const std::string& tooltip = "");
bool ImageButton(Rect area, const Sprite& sprite);
/// How far the mouse has dragged the empty background in this frame.
Vec2 BackgroundDrag();

/// Shows the pop-up menu, which opens at the mouse when `opens` is set. Answers whether it is still open.
bool Menu(bool opens, const std::function<void()>& entries);
void SubMenu(const std::string& label, const std::function<void()>& entries);
/// Picking an item closes the menu.
bool MenuItem(const std::string& label);
void Slider(const std::string& label, float& value, float min, float max);
/// Where on the screen the open menu has the entry with this label.
std::optional<Vec2> MenuEntryPosition(const std::string& label);

}  // namespace Varnel::Gui
