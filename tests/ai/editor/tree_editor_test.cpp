/*
 * Drives the behaviour tree editor as a user would, with fed mouse and key events, and checks the
 * saved document, the window layout and the drawn pixels. Open writes a tree to disk, makes a
 * template that names it and shows it in a fresh editor; the tests then address windows by row,
 * which is the depth in the tree, and column. Adding a node takes two calls in order: Pick chooses
 * the entry in a menu, and InsertAt clicks the place where the node goes.
 */
#include "ai/editor/tree_editor.h"

#include <fstream>
#include <sstream>

#include "ai/editor/node_windows.h"
#include "platform/input/input_system.h"
#include "platform/render/gui_canvas.h"
#include "platform/render/render_system.h"
#include "platform/storage/package.h"
#include "support/engine_test.h"

namespace Varnel::Game::Behavior {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Dancer : public Component {
public:
    static void Describe(Type<Dancer>& type) {
        type.Operation("Hop", &Dancer::Hop).Readable("isTired", &Dancer::isTired);
    }

    void Hop() { ++hops; }

    int hops = 0;
    bool isTired = false;
};
VARNEL_REGISTER(Dancer);

const std::string HOP = R"(<actionVoid componentName="Dancer" action="Hop"/>)";

class TreeEditorTest : public EngineTest {
protected:
    // The file must be on disk before its folder joins the package and the editor opens the
    // template. The member editor is set before the load, so it still points to the new editor
    // when a bad document throws.
    void Open(const std::string& document) {
        create_directories(file.parent_path());
        std::ofstream(file) << document;
        Package::Current().AddFolder(userFolder);
        AddFile("templates/dancer.xml",
                R"(<object><Dancer/><BehaviorAI xmlAI="trees/dance.xml" updateAllTree="true"/></object>)");
        editor = &Scene::Create("editor").Add<TreeEditor>();
        editor->Open("dancer");
        Frames(2);
    }

    UnitWindow& WindowAt(int row, int column) const { return *editor->Arrangement().Find({row, column}); }

    /// Lays the windows out again with steps narrower than the overlap test, so that a window placed beside its left
    /// neighbour lands on it.
    void ArrangeInNarrowSteps() const {
        UnitArrang& arrang = editor->Arrangement();
        arrang.additionalOffset = {-10, 0};
        arrang.OnGUICalculate();
    }

    void Click(Vec2 screenPoint) {
        // The frames between the events let the GUI see the move, the press and the release one at
        // a time.
        for (const InputEvent& event :
             {InputEvent(MouseMoveEvent{screenPoint}), InputEvent(KeyEvent{Key::Mouse0, true}),
              InputEvent(KeyEvent{Key::Mouse0, false})}) {
            InputSystem::Current().Feed(event);
            Frames(3);
        }
    }

    /// Clicks one of a window's buttons, and then entries of its menu.
    void Pick(const UnitWindow& window, Rect (*button)(Rect), std::initializer_list<std::string> entries) {
        Click(editor->ToScreen(window.rect.Min() + button(UnitWindow::CONTENT).Center()));
        // An entry is looked up after the one before it was clicked, so a submenu has had time to
        // open; value() throws if the entry is not on show.
        for (const std::string& entry : entries) Click(Gui::MenuEntryPosition(entry).value());
        Seconds(0.3f);
    }

    void InsertAt(const UnitWindow& parent, size_t index) {
        // at() throws for a place the window does not have; place 0 is before the first child, and
        // place 2 of a node with two children is after both.
        Click(editor->ToScreen(parent.InsertionPlaces().at(index)));
        Seconds(1.1f);
    }

    /// The saved tree in brief, as in "root(sequence(Hop))".
    static std::string Saved() { return Outline(Package::Current().ReadXml("trees/dance.xml")); }

    static std::string Outline(const XmlNode& node) {
        std::string children;
        // A leaf gives its action and another node its element name: a sequence of Hop and isTired
        // becomes "sequence(Hop isTired)", with a space before each child but the first.
        for (const XmlNode& child : node.children) children += (children.empty() ? "" : " ") + Outline(child);
        return node.Get("action", node.name) + (children.empty() ? "" : "(" + children + ")");
    }

    const std::filesystem::path file = userFolder / "trees/dance.xml";
    Ref<TreeEditor> editor;
};

TEST_F(TreeEditorTest, ADesignerBuildsATreeWithThePointerAndTheGamePlaysIt) {
    Open("<root/>");
    Pick(WindowAt(0, 0), AddButtonRect, {"sequence"});
    InsertAt(WindowAt(0, 0), 0);
    Pick(WindowAt(1, 0), AddButtonRect, {"Dancer", "Hop"});
    InsertAt(WindowAt(1, 0), 0);
    Pick(WindowAt(1, 0), AddButtonRect, {"Dancer", "isTired"});
    InsertAt(WindowAt(1, 0), 0);
    EXPECT_EQ(Saved(), "root(sequence(isTired Hop))");

    Pick(WindowAt(1, 0), OptionsButtonRect, {"Copy"});
    Pick(WindowAt(1, 0), AddButtonRect, {"Paste"});
    InsertAt(WindowAt(1, 0), 2);
    EXPECT_EQ(Saved(), "root(sequence(isTired Hop sequence(isTired Hop)))");

    Pick(WindowAt(2, 0), DeleteButtonRect, {"Delete isTired"});
    // Row 3 holds the children of the pasted sequence, so this cut takes its isTired and leaves
    // the outer nodes alone.
    Pick(WindowAt(3, 0), OptionsButtonRect, {"Cut"});
    EXPECT_EQ(Saved(), "root(sequence(Hop sequence(Hop)))");

    Pick(WindowAt(1, 0), AddButtonRect, {"Paste"});
    // Escape drops the pending paste, so the click that follows on an insertion place changes
    // nothing.
    InputSystem::Current().Feed(KeyEvent{Key::Escape, true});
    Frames(2);
    InsertAt(WindowAt(1, 0), 0);
    EXPECT_EQ(Saved(), "root(sequence(Hop sequence(Hop)))");

    Load(R"(<object template="dancer"/>)");
    Frames();
    // The outer Hop and the one in the nested sequence both run in the single frame, since the
    // template updates the whole tree at once.
    EXPECT_EQ(At<Dancer>("dancer").hops, 2);
}

TEST_F(TreeEditorTest, ParentsSitOverTheirChildrenAndNoWindowsOverlap) {
    Open("<root>" + HOP + "<selector>" + HOP + HOP + "</selector></root>");
    EXPECT_EQ(WindowAt(0, 0).rect.Min(), Vec2(90, 0));
    EXPECT_EQ(WindowAt(1, 1).rect.Min(), Vec2(170, 100));
    EXPECT_EQ(WindowAt(2, 1).rect.Min(), Vec2(250, 200));
    EXPECT_EQ(editor->Arrangement().areaSize, Vec2(410, 330));

    // Subtrees of unequal width side by side put windows of different parents next to each other
    // in a row, where they could overlap.
    const std::string one = "<inverter>" + HOP + "</inverter>";
    const std::string wide = "<sequence>" + HOP + one + HOP + HOP + one + HOP + HOP + "</sequence>";
    Open("<root><selector>" + HOP + HOP + wide + HOP + one + HOP + one + wide + HOP + "</selector></root>");
    const UnitArrang& arrang = editor->Arrangement();
    for (int row = 0; arrang.Find({row, 0}); ++row) {
        for (int column = 1; arrang.Find({row, column}); ++column) {
            EXPECT_GE(WindowAt(row, column).rect.x, WindowAt(row, column - 1).rect.Max().x) << row << ' ' << column;
        }
    }
}

TEST_F(TreeEditorTest, WhatIsInTheWayOfAChildlessWindowIsSoughtFromItsLeftNeighbour) {
    const std::string two = "<selector>" + HOP + HOP + "</selector>";
    Open("<root>" + two + HOP + two + "</root>");
    // The left neighbour is in the way of the window placed beside it.
    ArrangeInNarrowSteps();
    // The left neighbour and the childless window both stand at 235; the neighbour's first leaf is
    // at 160, half a step of 150 to its left.
    EXPECT_EQ(WindowAt(1, 0).rect.x, 235);
    EXPECT_EQ(WindowAt(2, 0).rect.x, 160);
    EXPECT_EQ(WindowAt(1, 1).rect.x, 235);
    EXPECT_EQ(WindowAt(1, 2).rect.x, 535);
}

TEST_F(TreeEditorTest, AChildlessWindowPlacedLastInItsRowMovesNothing) {
    Open("<root><selector>" + HOP + HOP + HOP + "</selector>" + HOP + "</root>");
    // The new window lands on its left neighbour, which stays all the same.
    ArrangeInNarrowSteps();
    // With the offset of -10 a step is 150, so the new window stands at 160 + 150 = 310. Nothing
    // follows it in its row, and the selector keeps its place over the middle of its three leaves,
    // the first at 10.
    EXPECT_EQ(WindowAt(1, 0).rect.x, 160);
    EXPECT_EQ(WindowAt(1, 1).rect.x, 310);
    EXPECT_EQ(WindowAt(2, 0).rect.x, 10);
}

TEST_F(TreeEditorTest, TheBackdropAndTheStatusBarReachTheEdgesOfTheScreen) {
    Open("<root/>");
    const Bitmap shot = RenderSystem::Current().TakeShot();
    const int right = shot.Width() - 1, bottom = shot.Height() - 1;
    const Pixel bar = shot.Row(0)[right / 2], backdrop = shot.Row(bottom)[right / 2];
    EXPECT_NE(bar, backdrop);
    EXPECT_NE(backdrop & ~ALPHA_BITS, 0u);
    for (const int x : {0, 3, right / 2, right - 3, right}) {
        EXPECT_EQ(shot.Row(0)[x], bar) << x;
        EXPECT_EQ(shot.Row(bottom)[x], backdrop) << x;
    }
    for (const int y : {1, bottom / 2, bottom - 1}) {
        // Colours may change down the screen, so an edge pixel is compared with one eight pixels
        // further in on the same row.
        for (const int x : {0, right}) EXPECT_EQ(shot.Row(y)[x], shot.Row(y)[x == 0 ? 8 : right - 8]) << x << ' ' << y;
    }
}

TEST(AddActionsValue, NamesAClassAndAMemberWhereverItStands) {
    using Names = std::optional<std::pair<std::string_view, std::string_view>>;
    // In these cases a value is read if it has one colon, right after the prefix, and one bar;
    // text before the prefix and an empty member are allowed. A second bar, as in
    // "Dancer|Hop|Hop", gives nullopt.
    const std::pair<std::string_view, Names> cases[] = {
        {"Add-Actions:Dancer|Hop", std::pair("Dancer", "Hop")},
        {"Leaves Add-Actions:Dancer|Hop", std::pair("Dancer", "Hop")},
        {"Add-Actions:Dancer|", std::pair("Dancer", "")},
        {"Add-Actions:Dancer", std::nullopt},
        {"Add-Actions:Dancer|Hop|Hop", std::nullopt},
        {"Add-Actions:Dancer|Hop:", std::nullopt},
        {"Add-Actions::Dancer|Hop", std::nullopt},
        {"Add-Actions Dancer|Hop", std::nullopt},
    };
    for (const auto& [value, names] : cases) EXPECT_EQ(MenuValue::ReadAddActions(value), names) << value;
}

TEST_F(TreeEditorTest, EachNodeIsFramedInTheWindowSkinAndKnowsItsCell) {
    Open("<root><sequence>" + HOP + HOP + HOP + "</sequence></root>");
    const UnitArrang& arrang = editor->Arrangement();
    int framed = 0;
    for (int row = 0; arrang.Find({row, 0}); ++row) {
        for (int column = 0; arrang.Find({row, column}); ++column, ++framed) {
            const UnitWindow& window = WindowAt(row, column);
            const auto shown = Gui::WindowShown(window.idWindow);
            ASSERT_TRUE(shown) << row << ' ' << column;
            const Vec2 corner = editor->ToScreen(window.rect.Min());
            EXPECT_EQ(shown->area, (Rect{corner.x, corner.y, 180, 99})) << row << ' ' << column;
            EXPECT_EQ(ToText(shown->frame), "ui/editor#Window");
        }
    }
    EXPECT_EQ(framed, 5);
    EXPECT_EQ(ToText(WindowAt(2, 2).locationArrang), "L [2,2]");
    EXPECT_EQ(ToText(WindowAt(1, 0).locationArrang), "L [1,0]");
}

TEST_F(TreeEditorTest, NodesCanBeAddedAfterACutLeafHasLeftTheClipboard) {
    Open("<root><sequence>" + HOP + HOP + "</sequence></root>");
    Pick(WindowAt(2, 0), OptionsButtonRect, {"Cut"});
    Pick(WindowAt(2, 0), OptionsButtonRect, {"Copy"});
    Pick(WindowAt(1, 0), AddButtonRect, {"Paste"});
    InsertAt(WindowAt(1, 0), 0);
    EXPECT_EQ(Saved(), "root(sequence(Hop Hop))");
}

TEST_F(TreeEditorTest, OnlyTheRepeatingDecoratorsOfferAChildWhenTheyHaveOne) {
    Open("<root><sequence><inverter>" + HOP + "</inverter><untilTrue>" + HOP + "</untilTrue></sequence></root>");
    // The root and the inverter each have a child already, so the click opens no menu that offers
    // a selector.
    for (const auto& [row, column] : {std::pair(0, 0), std::pair(2, 0)}) {
        Click(editor->ToScreen(WindowAt(row, column).rect.Min() + AddButtonRect(UnitWindow::CONTENT).Center()));
        EXPECT_FALSE(Gui::MenuEntryPosition("selector")) << row << ' ' << column;
    }

    Pick(WindowAt(2, 1), AddButtonRect, {"selector"});
    // The new selector takes the place of the old child: Hop is gone from the saved tree.
    InsertAt(WindowAt(2, 1), 0);
    EXPECT_EQ(Saved(), "root(sequence(inverter(Hop) untilTrue(selector)))");
}

TEST_F(TreeEditorTest, SettingTheHoldTimesSavesThem) {
    Open(R"(<root><randomSelector timeMin="0.5" timeMax="1.5">)" + HOP + "</randomSelector></root>");
    Pick(WindowAt(1, 0), OptionsButtonRect, {"Set these times"});
    std::stringstream saved;
    saved << std::ifstream(file).rdbuf();
    // Outline leaves out the times, so the raw text is read. Open wrote the tree without a line
    // break, so one after the tag shows that the editor wrote the file anew.
    EXPECT_THAT(saved.str(), HasSubstr("<randomSelector timeMin=\"0.5\" timeMax=\"1.5\">\n"));
    EXPECT_EQ(Saved(), "root(randomSelector(Hop))");
}

TEST_F(TreeEditorTest, TheTreeScrollsByWheelAndKeys) {
    Open("<root>" + HOP + "</root>");
    const Vec2 before = editor->ToScreen({0, 0});
    InputSystem::Current().Feed(MouseWheelEvent{-1});
    InputSystem::Current().Feed(KeyEvent{Key::UpArrow, true});
    Frames(2);
    EXPECT_LT(editor->ToScreen({0, 0}).x, before.x);
    EXPECT_GT(editor->ToScreen({0, 0}).y, before.y);
}

TEST_F(TreeEditorTest, WhatCannotBeOpenedOrSavedIsReported) {
    EXPECT_THROW(Open("<root>"), DataError);
    EXPECT_THROW(editor->Open("nothing"), DataError);

    Open("<root>" + HOP + "</root>");
    // With its folder gone the file can't be written; the failure comes out as one logged error,
    // not as an exception.
    remove_all(file.parent_path());
    Pick(WindowAt(1, 0), OptionsButtonRect, {"Cut"});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("trees/dance.xml was not saved")));
}

}  // namespace
}  // namespace Varnel::Game::Behavior
