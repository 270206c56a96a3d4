/*
 * Runs a screen-filling editor for one behaviour tree: Open loads and arranges the tree, and OnGui
 * then does each frame's work in a fixed order. Queued events run first, a stale layout is
 * rebuilt, the dimming advances, and only then are the tree, the status bar and the menu drawn.
 * Saving an edit does not move windows on the spot; it sets isLayoutStale for the next rebuild
 * step. Animations and delayed actions share the one event queue.
 */
#include "ai/editor/tree_editor.h"

#include "ai/behavior_ai.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/gui_canvas.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"

namespace Varnel::Game::Behavior {
namespace {

constexpr Color BACKGROUND{0.08f, 0.11f, 0.2f}, STATUS_BAR{0.13f, 0.18f, 0.29f}, FAILURE{1, 0.48f, 0.4f};
constexpr Color IDLE_LINK{0.52f, 0.59f, 0.67f}, USED_LINK{1, 0.82f, 0.25f};
constexpr float LINK_WIDTH = 2;
constexpr float STATUS_HEIGHT = 32, STATUS_INDENT = 7;
/// Room around the tree, and pixels scrolled by a wheel notch and by a frame of a held arrow key.
constexpr float MARGIN = 60, WHEEL_STEP = 120, KEY_STEP = 18;
constexpr float DIMMED = 0.4f;
constexpr float ANIMATION_SECONDS = 0.15f;
constexpr float MAX_HOLD_TIME = 5;

float KeyAxis(Key negative, Key positive) {
    return (Input::IsHeld(positive) ? 1 : 0) - (Input::IsHeld(negative) ? 1 : 0);
}

}  // namespace

void TreeEditor::Open(std::string_view templateName) {
    const Ref<BehaviorAI> ai = Template::Named(templateName)->GetInTree<BehaviorAI>();
    if (!ai || !ai->xmlAI) throw DataError(fmt::format("the template \"{}\" has no behaviour tree", templateName));
    tree = ai->MakeNewBehaviors(ai->xmlAI.Text());
    if (!tree->rootComponent()) throw DataError(fmt::format("\"{}\" must hold at least <root/>", ai->xmlAI.Name()));
    catalogue.emplace(ai->Object());
    arrang.emplace(*tree, static_cast<IEditWindow&>(*this));
    MakeArrangGraph();

    // Drawing shifts the arrangement by offsetLeft, so scroll counts from the tree's left edge.
    // With the root's centre 500 from that edge and a screen 1920 wide, scroll.x becomes 960 - 500
    // = 460.
    const float rootX = arrang->WindowOf(*tree->rootComponent()).rect.Center().x - arrang->offsetLeft.x;
    scroll = {Display::Size().x / 2 - rootX, MARGIN};
    status = ai->xmlAI.Name() + "    Drag, turn the wheel or press the arrows to scroll. Every edit is saved at once.";
}

void TreeEditor::OnGui() {
    if (!arrang) return;
    // An event may remove nodes and leave windows without a unit. It has to run before the
    // rebuild, which drops those windows, so that nothing below draws them.
    RunEvents();
    if (std::exchange(isLayoutStale, false)) MakeArrangGraph();
    visibility = MoveTowards(visibility, 1, fadeSpeed * Time::UnscaledDelta());
    Scroll();

    const Vec2 screen = Display::Size();
    Gui::Fill({0, 0, screen.x, screen.y}, BACKGROUND);
    {
        const Gui::Window surface(0, scroll);
        arrang->OnGUI(visibility);
    }
    Gui::Fill({0, 0, screen.x, STATUS_HEIGHT}, STATUS_BAR);
    Gui::Label(Vec2(STATUS_INDENT), status, hasSaveFailed ? FAILURE : Colors::WHITE);
    DrawMenu();
}

// The right arrow lowers scroll.x, which moves the tree left. For a tree 1000 wide the clamp stops
// scroll.x at 120 - 1000 = -880, where its last 120 pixels still show.
void TreeEditor::Scroll() {
    scroll += Gui::BackgroundDrag();
    scroll -= Vec2(KeyAxis(Key::LeftArrow, Key::RightArrow), KeyAxis(Key::UpArrow, Key::DownArrow)) * KEY_STEP;
    if (!menuEntries) scroll.x += Input::MouseWheel() * WHEEL_STEP;
    // Some of the tree always stays in view.
    scroll = glm::clamp(scroll, Vec2(2 * MARGIN) - arrang->areaSize, Display::Size() - 2 * MARGIN);
}

void TreeEditor::MakeArrangGraph() {
    arrang->Rebuild();
    arrang->OnGUICalculate();
}

void TreeEditor::DrawBezier(Rect parent, Rect child, float opacity, float used, float upperOffset) {
    // The link ends inside the child, below its top edge: an upperOffset of 8 puts the end 16
    // pixels down.
    Gui::Link({parent.Center().x, parent.Max().y}, {child.Center().x, child.y + 2 * upperOffset},
              Lerp(IDLE_LINK, USED_LINK, used).WithAlpha(Clamp01(opacity)), LINK_WIDTH);
}

std::filesystem::path TreeEditor::GetAssetTextPath(const TextAsset& asset) const {
    // The build links to the source tree's documents, and it is those that an edit is for.
    return std::filesystem::canonical(Package::Current().Locate(asset.Name()));
}

void TreeEditor::SaveAsset(const XmlNode& document, const TextAsset& asset) {
    // The tree in memory has already changed, so the layout is stale even if writing fails.
    isLayoutStale = true;
    // The path is looked up inside the try too: canonical throws for a missing file, and that
    // should reach the status bar.
    try {
        WriteFileAtomically(GetAssetTextPath(asset), WriteXml(document));
        Package::Current().Forget(asset.Name());
        status = "Saved " + asset.Name();
        hasSaveFailed = false;
    } catch (const std::exception& error) {
        status = fmt::format("{} was not saved: {}", asset.Name(), error.what());
        hasSaveFailed = true;
        Log::Error("{}", status);
    }
}

void TreeEditor::FadeOnUnits() {
    visibility = DIMMED;
    // With no speed the dimming holds until FadeOffUnits is called.
    fadeSpeed = 0;
}

// For one second the speed is 0.6, which takes visibility from 0.4 to 1 in that second. Zero
// seconds is kept out of the division.
void TreeEditor::FadeOffUnits(float seconds) { fadeSpeed = seconds > 0 ? (1 - DIMMED) / seconds : UNBOUNDED; }

void TreeEditor::AddSomeEvent(std::function<bool()> condition, Action action) {
    events.push_back({std::move(condition), std::move(action)});
}

void TreeEditor::RunEvents() {
    // The queue is emptied first because an action may add events, which would upset a loop over
    // the same vector. Those wait for the next call, as do events whose condition fails.
    for (PendingEvent& event : std::exchange(events, {})) {
        if (event.condition()) {
            event.action();
        } else {
            events.push_back(std::move(event));
        }
    }
}

// The condition does the work: whenever RunEvents tests it, it calls show, so show(1) has run
// before end does. After 0.06 s the share is 0.06 / 0.15 = 0.4; a long frame may jump straight to
// 1.
void TreeEditor::Animate(std::function<void(float)> show, Action end) {
    const auto advance = [show = std::move(show), start = Time::UnscaledNow()] {
        const float share = Clamp01((Time::UnscaledNow() - start) / ANIMATION_SECONDS);
        show(share);
        return share == 1;
    };
    AddSomeEvent(advance, std::move(end));
}

void TreeEditor::AnimButtonsAdds(float fullSize, std::function<void(float)> refresh) {
    FadeOnUnits();
    Animate([fullSize, refresh = std::move(refresh)](float share) { refresh(fullSize * share); });
}

void TreeEditor::WaitEventFadeOff(Action action) {
    // The exact comparison relies on MoveTowards landing on its target.
    AddSomeEvent([this] { return visibility == 1; }, std::move(action));
}

void TreeEditor::AnimateRemoveUnit(UnitWindow& window, Action end) {
    const auto fade = [leaving = Ref(&window)](float share) {
        // The window or its node may go during the animation, and SetVisibleScale walks the node's
        // children, so both are tested.
        if (leaving && leaving->unit) leaving->SetVisibleScale(share);
    };
    Animate(fade, std::move(end));
}

void TreeEditor::OpenMenu(MenuCallback callback, Action entries) {
    menuCallback = std::move(callback);
    menuEntries = std::move(entries);
    isMenuNew = true;
}

void TreeEditor::DrawMenu() {
    if (!menuEntries) return;
    // The entries are cleared only after Gui::Menu returns, so they are not destroyed while they
    // run.
    if (!Gui::Menu(std::exchange(isMenuNew, false), menuEntries)) menuEntries = nullptr;
    if (picked) menuCallback(*std::exchange(picked, std::nullopt));
}

bool TreeEditor::Offer(const std::string& label, std::string_view value) {
    const bool isPicked = Gui::MenuItem(label);
    // picked keeps its own copy of the text, since OfferLeaves passes a temporary string that is
    // gone when DrawMenu reads it.
    if (isPicked) picked = value;
    return isPicked;
}

void TreeEditor::OfferCopyAndCut(std::string_view copyValue, std::string_view cutValue) {
    Offer("Copy", copyValue);
    Offer("Cut", cutValue);
}

void TreeEditor::MenuActionMore(MenuCallback callback) {
    OpenMenu(std::move(callback), [this] { OfferCopyAndCut(MenuValue::COPY_LEAF, MenuValue::CUT_LEAF); });
}

void TreeEditor::MenuActionDelete(MenuCallback callback, std::string_view actionName) {
    MenuComponentDelete(std::move(callback), actionName);
}

void TreeEditor::MenuMoreComponent(MenuCallback callback) {
    OpenMenu(std::move(callback), [this] { OfferCopyAndCut(MenuValue::COPY_UNIT, MenuValue::CUT_UNIT); });
}

void TreeEditor::MenuMoreComponentRandom(MenuCallback callback, RandomSelector& node) {
    // The sliders work on a copy of the times held by the menu, so closing it without the last
    // entry leaves the node unchanged.
    OpenMenu(std::move(callback), [this, selector = Ref(&node), hold = node.holdTime]() mutable {
        OfferCopyAndCut(MenuValue::COPY_UNIT, MenuValue::CUT_UNIT);
        Gui::Slider("Time min", hold.min, 0, MAX_HOLD_TIME);
        Gui::Slider("Time max", hold.max, 0, MAX_HOLD_TIME);
        // The node gets its times here, before DrawMenu passes HOLD to the callback.
        if (Offer("Set these times", MenuValue::HOLD) && selector) selector->holdTime = hold;
    });
}

void TreeEditor::MenuComponentDelete(MenuCallback callback, std::string_view elementName) {
    OpenMenu(std::move(callback), [this, label = fmt::format("Delete {}", elementName)] { Offer(label, ""); });
}

void TreeEditor::MenuComponentAdd(MenuCallback callback) {
    OpenMenu(std::move(callback), [this] {
        for (const std::string_view kind : MenuValue::BRANCHES) Offer(std::string(kind), kind);
        if (tree->clipboard) Offer("Paste", MenuValue::PASTE);
        OfferLeaves();
    });
}

void TreeEditor::OfferLeaves() {
    for (const std::string& component : catalogue->componentsNames()) {
        const auto& members = catalogue->GetActionsFromComponent(component)->allActions;
        if (members.empty()) continue;
        Gui::SubMenu(component, [&] {
            for (const std::string_view member : members) {
                // The value carries both names: member Open of component Door gives the prefix
                // followed by "Door|Open".
                Offer(std::string(member), fmt::format("{}{}|{}", MenuValue::ADD_ACTIONS, component, member));
            }
        });
    }
}

}  // namespace Varnel::Game::Behavior
