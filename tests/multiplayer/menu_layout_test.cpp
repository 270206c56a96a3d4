/*
 * Measures the menu screens at three screen shapes and checks that no panel comes too near an
 * edge. All screens are loaded side by side under one canvas, the resolution is changed, a frame
 * passes so that the layout follows, and the area that each panel covers is compared with a margin
 * scaled to that shape.
 */
#include <fmt/format.h>

#include "platform/render/display.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace Varnel::Game {
namespace {

/// The main menu's screens, each with everything that it may show.
class MenuLayout : public EngineTest {
protected:
    /// Canvas units that a screen, its title included, keeps from every edge of the screen.
    static constexpr float MARGIN = 46;

    /// The screen area that `object` and all below it cover.
    static Rect Covered(const SceneObject& object) {
        // Starts from the object's own bounds and widens them by those of its children,
        // recursively, so a child that sticks out of its parent counts too. A child without a
        // UiRect is skipped with all below it.
        Rect covered = Placement::Of(object).ScreenBounds();
        for (const Ref<SceneObject>& child : object.Children()) {
            if (!child->Get<UiRect>()) continue;
            const Rect inner = Covered(*child);
            const Vec2 low = glm::min(covered.Min(), inner.Min());
            const Vec2 high = glm::max(covered.Max(), inner.Max());
            covered = {low.x, low.y, high.x - low.x, high.y - low.y};
        }
        return covered;
    }
};

TEST_F(MenuLayout, EveryScreenKeepsClearOfTheEdgesOfWideAndSquareScreens) {
    Load(R"(<object template="ui/menu/frame"/><object name="screen"><Canvas/>
              <object template="menu/campaign"/><object template="menu/versus"/><object template="menu/coop"/>
              <object template="menu/options"/><object template="menu/bindings"/><object template="menu/credits"/>
            </object>)");
    for (const Resolution shape : {Resolution{2560, 1080}, Resolution{1920, 1080}, Resolution{1024, 768}}) {
        Display::SetResolution(shape, false);
        Frames();
        // The smaller of the two ratios sets the scale. 2560x1080 gives min(1.33, 1) and keeps 46
        // pixels, while 1024x768 gives min(0.53, 0.71) and about 24.5.
        const float margin = MARGIN * std::min(shape.width / 1920.0f, shape.height / 1080.0f);
        for (const Ref<SceneObject>& screen : At("screen").Children()) {
            const Rect covered = Covered(*screen->Require<SceneObject>("Panel"));
            const std::string where = fmt::format("{} at {}x{}", screen->Name(), shape.width, shape.height);
            EXPECT_GE(covered.Min().y, margin) << where;
            EXPECT_GE(covered.Min().x, margin) << where;
            EXPECT_LE(covered.Max().y, shape.height - margin) << where;
            EXPECT_LE(covered.Max().x, shape.width - margin) << where;
        }
    }
}

}  // namespace
}  // namespace Varnel::Game
