#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ai/editor/components_manager.h"
#include "ai/nodes/composites.h"
#include "ai/nodes/decorators.h"
#include "platform/storage/text_asset.h"

namespace Varnel::Game::Behavior {

class UnitWindow;

/// The values that the host's menus call back with.
namespace MenuValue {
inline constexpr std::string_view COPY_UNIT = "Copy-Unit", CUT_UNIT = "Cut-Unit", HOLD = "Hold";
inline constexpr std::string_view COPY_LEAF = "copy", CUT_LEAF = "cut", PASTE = "Paste";
/// Followed by "Class|Member".
inline constexpr std::string_view ADD_ACTIONS = "Add-Actions:";
inline constexpr std::array BRANCHES{Selector::NAME, Sequence::NAME,   RandomSelector::NAME,
                                     Inverter::NAME, UntilFalse::NAME, UntilTrue::NAME};

/// The class and member named by a value that holds ADD_ACTIONS anywhere: it is split at every ':' into two parts, and
/// the second at every '|' into the two names. None for a value of any other shape.
std::optional<std::pair<std::string_view, std::string_view>> ReadAddActions(std::string_view value);
}  // namespace MenuValue

/// What the node windows ask of the program that shows them.
class IEditWindow {
public:
    using Action = std::function<void()>;
    using MenuCallback = std::function<void(std::string_view value)>;

    virtual const ComponentsManager& components() const = 0;
    /// Lays the tree out afresh.
    virtual void MakeArrangGraph() = 0;
    /// The link from a parent to a child. `used` runs from 0 to 1 and shows how lately the child ran.
    virtual void DrawBezier(Rect parent, Rect child, float visibility, float used, float upperOffset) = 0;
    virtual void SaveAsset(const XmlNode& document, const TextAsset& asset) = 0;
    /// Dims the node windows.
    virtual void FadeOnUnits() = 0;
    /// Lifts the dimming over that many seconds.
    virtual void FadeOffUnits(float seconds) = 0;
    virtual std::filesystem::path GetAssetTextPath(const TextAsset& asset) const = 0;
    /// Calls `refresh` with sizes that grow up to `fullSize`.
    virtual void AnimButtonsAdds(float fullSize, std::function<void(float)> refresh) = 0;
    /// Asks `condition` once a frame, and runs `action` when it first holds.
    virtual void AddSomeEvent(std::function<bool()> condition, Action action) = 0;
    virtual void WaitEventFadeOff(Action action) = 0;
    virtual void AnimateRemoveUnit(UnitWindow& window, Action end) = 0;
    /// A node has been inserted.
    virtual void OffsetMoveBg() = 0;

    virtual void MenuActionMore(MenuCallback callback) = 0;
    virtual void MenuActionDelete(MenuCallback callback, std::string_view actionName) = 0;
    virtual void MenuMoreComponent(MenuCallback callback) = 0;
    /// For MenuValue::HOLD the host has already changed the node's times.
    virtual void MenuMoreComponentRandom(MenuCallback callback, RandomSelector& node) = 0;
    virtual void MenuComponentDelete(MenuCallback callback, std::string_view elementName) = 0;
    virtual void MenuComponentAdd(MenuCallback callback) = 0;

protected:
    ~IEditWindow() = default;
};

}  // namespace Varnel::Game::Behavior
