/*
 * Draws the window of each tree node and turns clicks on its buttons into edits of the tree.
 * MakeWindow picks the window class for a node; the window draws its content and, on a click, asks
 * the host for a menu. The host answers later through a callback with one of the MenuValue texts,
 * which the Event methods translate into copying, cutting or adding nodes. The clipboard belongs
 * to the tree, so what one window copies is there for the others.
 */
#include "ai/editor/node_windows.h"

#include <algorithm>

#include "ai/editor/unit_arrang.h"
#include "ai/nodes/actions.h"
#include "ai/nodes/decorators.h"
#include "platform/render/gui_canvas.h"

namespace Varnel::Game::Behavior {
namespace {

/// Every piece between the separators, empty ones too.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // For the last piece `end` is npos, and substr cuts the oversized length down to what is
        // left. "a::b" gives "a", "" and "b"; an empty text gives one empty piece.
        pieces.push_back(text.substr(start, end - start));
        if (end == text.npos) return pieces;
        start = end + 1;
    }
}

constexpr float BUTTON = UnitWindow::IMG_OPIONS_SIZE;

Rect BesideAnchor(Rect content, Vec2 offset, float size = BUTTON) {
    const Vec2 corner = UnitWindow::ImgOptionsUnitRect(content).Min() + offset;
    return {corner.x, corner.y, size, size};
}

/// The window of a node that has children: an icon, and buttons for its options, a new child and its removal.
class WinComposit : public UnitWindow {
public:
    WinComposit(BComponent& node, UnitArrang& arrangement, std::string_view icon, std::string tip = "")
        : UnitWindow(node, arrangement), img(Icon(icon)), tooltip(std::move(tip)) {}

protected:
    void DrawContentWindow(Rect content) override {
        Gui::Picture({content.x, content.y, IMG_SIZE.x, IMG_SIZE.y}, img, Tooltip());
        DrawMenu(content);
    }

    virtual std::string Tooltip() const { return tooltip; }

    virtual void DrawMenu(Rect content) {
        if (!ShowsButtons()) return;
        DrawOptionsAndDelete(content);
        DrawAdd(content);
    }

    virtual void OpenOptions() {
        // The callback captures this window and may be called after drawing has ended, so here, as
        // for the other menus, it goes through WhileShown.
        Host().MenuMoreComponent(WhileShown([this](std::string_view value) { EventOptionsComponent(value); }));
    }

    void DrawOptionsAndDelete(Rect content) {
        if (Gui::ImageButton(OptionsButtonRect(content), Icon("opcje"))) OpenOptions();
        if (Gui::ImageButton(DeleteButtonRect(content), Icon("usun"))) {
            // The value is ignored: any call from this menu deletes the node.
            Host().MenuComponentDelete(WhileShown([this](std::string_view) { Delete(); }), unit->name());
        }
    }

    void DrawAdd(Rect content) {
        if (!Gui::ImageButton(AddButtonRect(content), Icon("add"))) return;
        Host().MenuComponentAdd(WhileShown([this](std::string_view value) { EventAddComponent(value); }));
    }

    void EventOptionsComponent(std::string_view value) {
        if (value != MenuValue::COPY_UNIT && value != MenuValue::CUT_UNIT) return;
        // The copy has to be taken before RemoveFromParent, whose result is dropped here. Copying
        // alone leaves the document as it was, so only a cut goes on to Save.
        arrang.tree.clipboard = unit->Copy();
        if (value == MenuValue::COPY_UNIT) return;
        RemoveFromParent();
        Save();
    }

private:
    void EventAddComponent(std::string_view value) {
        if (value == MenuValue::PASTE) {
            // The values are told apart in this order, and one that fits no case is ignored.
            // "Add-Actions:Guy|Jump" leads to CreateAction with "Guy" and "Jump".
            ShowPaste();
        } else if (const auto names = MenuValue::ReadAddActions(value)) {
            CreateAction(std::string(names->first), std::string(names->second));
        } else if (std::ranges::count(MenuValue::BRANCHES, value) > 0) {
            // An element with nothing but a name builds an empty branch. The test against BRANCHES
            // keeps leaf names out, which BuildComponent would refuse for want of an action
            // attribute.
            ShowAdd(arrang.tree.BuildComponent({.name = std::string(value)}));
        }
    }

    void CreateAction(const std::string& componentName, const std::string& memberName) {
        const GroupComponentMethods* group = Host().components().GetActionsFromComponent(componentName);
        if (!group) return;
        const ActionTarget target{memberName, componentName, arrang.tree.FindComponent(componentName)};
        const auto isIn = [&](const auto& names) { return std::ranges::count(names, memberName) > 0; };
        // The order decides when a name is in several lists: a name that is both a bool property
        // and an operation becomes an ActionProperty. A name in none of them adds nothing.
        if (isIn(group->allProperties)) {
            ShowAdd(std::make_unique<ActionProperty>(target));
        } else if (isIn(group->allVoid)) {
            ShowAdd(std::make_unique<ActionVoid>(target));
        } else if (isIn(group->allBool)) {
            ShowAdd(std::make_unique<ActionBool>(target));
        } else if (isIn(group->allEnumerators)) {
            ShowAdd(std::make_unique<ActionEnumerator>(target));
        }
    }

    Sprite img;
    std::string tooltip;
};

/// Offers a new child only while it has none.
class WinCompositOneChild : public WinComposit {
public:
    using WinComposit::WinComposit;

private:
    void DrawMenu(Rect content) override {
        if (arrang.isAddedUsed) return;
        // A node without a parent cannot be copied, cut or deleted from its window.
        if (unit->parent()) DrawOptionsAndDelete(content);
        if (unit->childrenComponents().empty()) DrawAdd(content);
    }
};

class WinRandomSelector : public WinComposit {
public:
    WinRandomSelector(RandomSelector& node, UnitArrang& arrangement)
        : WinComposit(node, arrangement, "ico_random"), selector(node) {}

private:
    std::string Tooltip() const override {
        // Made anew at each drawing, so that it follows a change of the hold times.
        return fmt::format("Hold random choice\nTime min:{}; max:{};", selector.holdTime.min, selector.holdTime.max);
    }

    void OpenOptions() override {
        Host().MenuMoreComponentRandom(
            WhileShown([this](std::string_view value) { EventOptionsComponentRandom(value); }), selector);
    }

    void EventOptionsComponentRandom(std::string_view value) {
        // The host has already written the new times into the node, so only saving is left.
        // EventOptionsComponent then ignores this value, but handles copy and cut.
        if (value == MenuValue::HOLD) Save();
        EventOptionsComponent(value);
    }

    // The same node as `unit`, under its own type for access to holdTime.
    RandomSelector& selector;
};

/// The window of a leaf: the member's name, or why it is unbound.
class WinAction : public UnitWindow {
public:
    WinAction(AAction& node, UnitArrang& arrangement) : UnitWindow(node, arrangement), actionUnit(node) {
        // A new class of leaf needs a row in KINDS, because the entry found here is used directly.
        const auto kind = std::ranges::find(KINDS, node.name(), &Kind::element);
        txtType = kind->word;
        imgActionType = Icon(kind->icon);
    }

private:
    struct Kind {
        std::string_view element, word, icon;
    };

    static constexpr Kind KINDS[] = {{ActionBool::NAME, "Bool", "ActionBollean"},
                                     {ActionEnumerator::NAME, "Enumerator", "ActionEnumerator"},
                                     {ActionProperty::NAME, "Property", "ActionProperty"},
                                     {ActionVoid::NAME, "Void", "ActionVoid"}};
    static constexpr Rect TEXT_BOX{2, 20, 142.5f, 25};
    static constexpr float TEXT_SHARE = 0.95f;
    static constexpr size_t LETTERS_DROPPED_FOR_DOTS = 5;
    static constexpr Color BOUND_PLATE{0.21f, 0.27f, 0.42f}, UNBOUND_PLATE{0.64f, 0.12f, 0.21f};

    void DrawContentWindow(Rect content) override {
        // Asked at each drawing, so the text and the colour of the plate follow the state of the
        // leaf.
        const bool isError = actionUnit.isError();
        const std::string text = isError ? "Lack: " + actionUnit.messageError() : actionUnit.actionName();
        const auto tooltip = fmt::format(" {2}: {0} \n Component: {1} ", text, actionUnit.componentName(), txtType);
        // The box may show a shortened text; the tooltip has it in full. The width allowed is 0.95
        // of 142.5, about 135.4.
        Gui::Box(TEXT_BOX, wrapText(text, TEXT_BOX.width * TEXT_SHARE), tooltip, isError ? UNBOUND_PLATE : BOUND_PLATE);
        if (!ShowsButtons()) return;

        if (Gui::ImageButton(OptionsButtonRect(content), Icon("opcje"))) {
            Host().MenuActionMore(WhileShown([this](std::string_view value) { EventCallMoreAction(value); }));
        }
        if (Gui::ImageButton(DeleteButtonRect(content), Icon("usun"))) {
            Host().MenuActionDelete(WhileShown([this](std::string_view) { Delete(); }), actionUnit.actionName());
        }
        const Vec2 size = WINDOW_BEHAVIOR_UNIT_SIZE;
        // Reached only when the buttons are shown, so the icon for the kind of leaf appears
        // together with them.
        Gui::Picture(BesideAnchor(content, {-0.4f * size.x, size.y - WINDOW_FRAMES.y}, 1.5f * BUTTON), imgActionType);
    }

    void EventCallMoreAction(std::string_view value) {
        if (value == MenuValue::COPY_LEAF) {
            arrang.tree.clipboard = unit->Copy();
        } else if (value == MenuValue::CUT_LEAF) {
            // Unlike a branch, a leaf that is cut goes into the clipboard itself, not as a copy.
            arrang.tree.clipboard = RemoveFromParent();
            Save();
        }
    }

    // Shortens the text to one line with dots at the end; it does not break lines.
    static std::string wrapText(const std::string& text, float maxWidth) {
        if (Gui::TextWidth(text) <= maxWidth) return text;
        // Looks for the shortest beginning that is too wide. The return above is what makes the
        // loop end: the whole text is known to be too wide, so some length up to the full one
        // stops it.
        size_t tooLong = 1;
        while (Gui::TextWidth(text.substr(0, tooLong)) <= maxWidth) ++tooLong;
        // If 20 letters are the first too many, 15 are kept before the dots. With 5 or fewer only
        // the dots remain; the min keeps the unsigned subtraction from wrapping round.
        return text.substr(0, tooLong - std::min(tooLong, LETTERS_DROPPED_FOR_DOTS)) + "...";
    }

    const AAction& actionUnit;
    std::string_view txtType;
    Sprite imgActionType;
};

}  // namespace

// Seen from the anchor's left edge, options spans -1.1 to -0.1 button widths, add 0 to 1 and
// delete 1.1 to 2.1, which leaves a gap of a tenth between neighbours.
Rect OptionsButtonRect(Rect content) { return BesideAnchor(content, {-1.1f * BUTTON, -1}); }
Rect DeleteButtonRect(Rect content) { return BesideAnchor(content, {1.1f * BUTTON, -1}); }
Rect AddButtonRect(Rect content) { return BesideAnchor(content, {0, content.Max().y - 0.9f * BUTTON}); }

std::optional<std::pair<std::string_view, std::string_view>> MenuValue::ReadAddActions(std::string_view value) {
    if (value.find(ADD_ACTIONS) == value.npos) return std::nullopt;
    // ADD_ACTIONS itself ends in ':', so a match gives at least two parts, and a further ':' in
    // the names makes the value invalid.
    const auto parts = Pieces(value, ':');
    if (parts.size() != 2) return std::nullopt;
    const auto names = Pieces(parts[1], '|');
    if (names.size() != 2) return std::nullopt;
    // Both names are views into `value`, so they must be copied if they are to outlast it.
    return std::pair(names[0], names[1]);
}

std::unique_ptr<UnitWindow> MakeWindow(BComponent& node, UnitArrang& arrang) {
    // Leaves and random selectors are recognised by class, since their windows need the node's own
    // type; the rest are told apart by name.
    if (auto* leaf = dynamic_cast<AAction*>(&node)) return std::make_unique<WinAction>(*leaf, arrang);
    if (auto* random = dynamic_cast<RandomSelector*>(&node))
        return std::make_unique<WinRandomSelector>(*random, arrang);

    const std::string_view kind = node.name();
    if (kind == RootSelector::NAME) return std::make_unique<WinCompositOneChild>(node, arrang, "root");
    if (kind == Inverter::NAME) return std::make_unique<WinCompositOneChild>(node, arrang, "ico_invert");
    if (kind == UntilTrue::NAME) return std::make_unique<WinComposit>(node, arrang, "ico_repeat", "Execute until TRUE");
    if (kind == UntilFalse::NAME)
        return std::make_unique<WinComposit>(node, arrang, "ico_repeat", "Execute until FALSE");
    // The fallback for the remaining names: a Selector gets "ico_quest", and anything else, such
    // as a Sequence, gets "ico_right".
    return std::make_unique<WinComposit>(node, arrang, kind == Selector::NAME ? "ico_quest" : "ico_right");
}

}  // namespace Varnel::Game::Behavior
