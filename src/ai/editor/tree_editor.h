#pragma once

#include <optional>

#include "ai/editor/unit_arrang.h"
#include "platform/render/gui.h"

namespace Varnel::Game::Behavior {

/// Shows the tree of a template's BehaviorAI over the whole window, and saves every edit to its document.
class TreeEditor : public Component, public GuiClient, private IEditWindow {
public:
    /// Raises a DataError for an unknown template, one without a tree, or a document that cannot be read.
    void Open(std::string_view templateName);

    UnitArrang& Arrangement() { return *arrang; }
    /// Where on the screen a point of the arrangement is shown.
    Vec2 ToScreen(Vec2 point) const { return point - arrang->offsetLeft + scroll; }

    void OnGui() override;

private:
    struct PendingEvent {
        std::function<bool()> condition;
        Action action;
    };

    const ComponentsManager& components() const override { return *catalogue; }
    void MakeArrangGraph() override;
    void DrawBezier(Rect parent, Rect child, float opacity, float used, float upperOffset) override;
    void SaveAsset(const XmlNode& document, const TextAsset& asset) override;
    void FadeOnUnits() override;
    void FadeOffUnits(float seconds) override;
    std::filesystem::path GetAssetTextPath(const TextAsset& asset) const override;
    void AnimButtonsAdds(float fullSize, std::function<void(float)> refresh) override;
    void AddSomeEvent(std::function<bool()> condition, Action action) override;
    void WaitEventFadeOff(Action action) override;
    void AnimateRemoveUnit(UnitWindow& window, Action end) override;
    void OffsetMoveBg() override { isLayoutStale = true; }

    void MenuActionMore(MenuCallback callback) override;
    void MenuActionDelete(MenuCallback callback, std::string_view actionName) override;
    void MenuMoreComponent(MenuCallback callback) override;
    void MenuMoreComponentRandom(MenuCallback callback, RandomSelector& node) override;
    void MenuComponentDelete(MenuCallback callback, std::string_view elementName) override;
    void MenuComponentAdd(MenuCallback callback) override;

    /// Calls `show` once a frame with a share that rises to 1, and then `end`.
    void Animate(
        std::function<void(float)> show, Action end = [] {});
    void OpenMenu(MenuCallback callback, Action entries);
    /// A menu entry that calls back with `value`.
    bool Offer(const std::string& label, std::string_view value);
    void OfferCopyAndCut(std::string_view copyValue, std::string_view cutValue);
    void OfferLeaves();
    void DrawMenu();
    void RunEvents();
    void Scroll();

    std::unique_ptr<Behaviors> tree;
    std::optional<ComponentsManager> catalogue;
    std::optional<UnitArrang> arrang;
    bool isLayoutStale = false;

    /// Where the arrangement's top left corner is on the screen.
    Vec2 scroll{0};
    float visibility = 1;
    /// Visibility gained per second.
    float fadeSpeed = 0;
    std::vector<PendingEvent> events;
    std::string status;
    bool hasSaveFailed = false;

    Action menuEntries;
    MenuCallback menuCallback;
    bool isMenuNew = false;
    std::optional<std::string> picked;
};

}  // namespace Varnel::Game::Behavior
