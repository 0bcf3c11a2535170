/*
 * Writes small JSON layouts to a temporary asset root, loads them through LayoutLoader and
 * inspects the node trees and timelines that come back. One large dialog covers the node kinds and
 * their properties; smaller files cover layouts that refer to other layouts, and faulty or absent
 * input. A load gives a node even when the file is unusable, and problems go to the log. The
 * loader caches by path and reports a problem once, so a test that rewrites a path must clear the
 * cache first.
 */
#include "engine/LayoutLoader.h"

#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/LogCapture.h"
#include "engine/MissingAssets.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "engine/Text.h"
#include "engine/Timeline.h"

#include "tests/support/EngineSceneTest.h"
#include "tests/support/TempAssetRoot.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

// A dialog with one node of every kind.
const char* const kDialog = R"({
  "node": {
    "name": "csbnode_dialog", "size": [400, 300],
    "children": [
      {"type": "Sprite", "name": "sp_back", "picture": "pic/back.png", "position": [200, 150], "anchor": [0, 1],
       "scale": [2, 0.5], "rotation": 30, "opacity": 128, "color": [255, 0, 0], "cascadeOpacity": true, "z": 5},
      {"type": "Button", "name": "button_close", "normal": "close.png", "pressed": "close_down.png",
       "source": "frame", "title": "X", "titleFontSize": 18, "position": [350, 250], "size": [60, 40]},
      {"type": "Button", "name": "button_buy", "normal": "pic/buy.png", "enabled": false, "visible": false},
      {"type": "Node", "name": "node_box", "position": [100, 100], "z": -1, "children": [
        {"type": "BitmapLabel", "name": "label_count", "text": "12", "font": "number/fnt_blue.fnt", "fontSize": 20},
        {"type": "LoadingBar", "name": "loadingbar_progress", "picture": "pic/bar.png", "percent": 40,
         "direction": "right"}
      ]},
      {"type": "Panel", "name": "panel_game", "size": [300, 200], "background": true,
       "backgroundColor": [10, 20, 30], "backgroundOpacity": 100, "clipping": true, "touchEnabled": true,
       "swallowTouches": false},
      {"type": "Text", "name": "Text_Tips", "text": "hello", "font": "Arial", "fontSize": 10},
      {"type": "ImageView", "name": "img_flag", "picture": "flag.png", "source": "frame"},
      {"type": "ScrollView", "name": "scrollview_map", "size": [100, 100], "innerSize": [100, 500],
       "direction": "vertical", "bounce": true, "background": false,
       "children": [{"type": "Node", "name": "node_level_buttons"}]},
      {"type": "ListView", "name": "listview_photoes", "size": [80, 100], "itemsMargin": 5,
       "children": [{"type": "Panel", "name": "row0", "size": [80, 30]}, {"type": "Panel", "name": "row1", "size": [80, 30]}]}
    ]
  },
  "timeline": {"length": 100, "ranges": {"open": [0, 80]}}
})";

class LayoutLoaderTest : public EngineSceneTest {
protected:
    // A new fixture is built for each test, so a test has to write the files it loads itself.
    TempAssetRoot assets;
};

// Tells the kind of a node by its dynamic type. A null node gives false, and a class derived from
// T also counts as T.
template <typename T>
bool isA(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

TEST_F(LayoutLoaderTest, ALayoutGivesNodesOfEveryKindByName) {
    assets.write("csb/dialog.csb", kDialog);
    Node* root = LayoutLoader::createNode("csb/dialog.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "csbnode_dialog");
    EXPECT_EQ(root->getContentSize(), Size(400, 300));
    struct Case {
        const char* name;
        std::function<bool(Node*)> kind;
    };
    // "node_level_buttons" sits inside the scroll view and "row1" inside the list, so these rows
    // also show that the search by name goes below the direct children.
    const Case cases[] = {
        {"sp_back", isA<Sprite>},           {"button_close", isA<Button>},   {"label_count", isA<BitmapLabel>},
        {"loadingbar_progress", isA<LoadingBar>}, {"panel_game", isA<Panel>}, {"Text_Tips", isA<Text>},
        {"img_flag", isA<ImageView>},       {"scrollview_map", isA<ScrollView>}, {"listview_photoes", isA<ListView>},
        {"node_level_buttons", isA<Node>},  {"row1", isA<Panel>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = TestDriver::find(root, c.name);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(c.kind(node));
    }
    // A counter-check: the kind test must be able to say no.
    EXPECT_FALSE(isA<Button>(TestDriver::find(root, "panel_game")));
}

TEST_F(LayoutLoaderTest, PropertiesOfTheFileAreSet) {
    assets.write("csb/dialog.csb", kDialog);
    Node* root = LayoutLoader::createNode("csb/dialog.csb");

    Node* back = TestDriver::find(root, "sp_back");
    EXPECT_EQ(back->getPosition(), Vec2(200, 150));
    EXPECT_EQ(back->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(back->getScaleX(), 2);
    EXPECT_EQ(back->getScaleY(), 0.5f);
    EXPECT_EQ(back->getRotation(), 30);
    EXPECT_EQ(back->getOpacity(), 128);
    EXPECT_EQ(back->getColor(), Color3B(255, 0, 0));
    EXPECT_TRUE(back->isCascadeOpacityEnabled());
    // No picture file is written in this test, so the sprite exists but marks its picture as
    // missing; the other properties are set all the same.
    EXPECT_TRUE(static_cast<Sprite*>(back)->isMissing());
    // Children in drawing order: z -1, then z 0 in file order, then z 5.
    EXPECT_EQ(root->getChildren().front()->getName(), "node_box");
    EXPECT_EQ(root->getChildren().back()->getName(), "sp_back");

    auto* close = static_cast<Button*>(TestDriver::find(root, "button_close"));
    EXPECT_EQ(close->getContentSize(), Size(60, 40));
    // The file gives this button no anchor, so this is the button's default. The panel below
    // starts from (0, 0) instead.
    EXPECT_EQ(close->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(close->getTitleText(), "X");
    EXPECT_EQ(close->getTitleFontSize(), 18);
    EXPECT_EQ(close->getPressedPicture().getName(), "close_down.png");
    // The single "source" key of the button applies to the pressed picture too, not just the
    // normal one.
    EXPECT_EQ(close->getPressedPicture().getSource(), PictureSource::Frame);
    EXPECT_TRUE(close->isEnabled());
    auto* buy = static_cast<Button*>(TestDriver::find(root, "button_buy"));
    EXPECT_FALSE(buy->isEnabled());
    EXPECT_FALSE(buy->isVisible());
    // No "size" is given for this button, so its size comes from its picture.
    EXPECT_EQ(buy->getContentSize(), Size(128, 128));  // the placeholder of a missing picture
    EXPECT_TRUE(MissingAssets::instance().contains("pic/buy.png"));

    auto* label = static_cast<BitmapLabel*>(TestDriver::find(root, "label_count"));
    EXPECT_EQ(label->getString(), "12");
    EXPECT_EQ(label->getFontFile(), "number/fnt_blue.fnt");
    // Two characters at font size 20 give a width of 20, which is 10 for each, and a height of 20.
    EXPECT_EQ(label->getContentSize(), Size(20, 20));
    auto* bar = static_cast<LoadingBar*>(TestDriver::find(root, "loadingbar_progress"));
    EXPECT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::Right);

    auto* panel = static_cast<Panel*>(TestDriver::find(root, "panel_game"));
    EXPECT_TRUE(panel->isBackgroundColorEnabled());
    EXPECT_EQ(panel->getBackgroundColor(), Color3B(10, 20, 30));
    EXPECT_EQ(panel->getBackgroundOpacity(), 100);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());
    // The file sets this to false explicitly, next to touchEnabled true: a panel can react to
    // touches and still let them through.
    EXPECT_FALSE(panel->isSwallowTouches());
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));

    auto* text = static_cast<Text*>(TestDriver::find(root, "Text_Tips"));
    EXPECT_EQ(text->getString(), "hello");
    EXPECT_EQ(text->getFontName(), "Arial");

    auto* scroll = static_cast<ScrollView*>(TestDriver::find(root, "scrollview_map"));
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(100, 500));
    // The container is 500 high in a view of 100, so y = 100 - 500 = -400 lines up the two top
    // edges and the view starts at the top of its content.
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -400));
    EXPECT_TRUE(scroll->isBounceEnabled());
    // Children listed under a scroll view belong to its inner container, so that they move with
    // the content.
    EXPECT_EQ(TestDriver::find(root, "node_level_buttons")->getParent(), scroll->getInnerContainer());

    auto* list = static_cast<ListView*>(TestDriver::find(root, "listview_photoes"));
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItemsMargin(), 5);
    // The two rows need 30 + 5 + 30 = 65, less than the view's 100, so the container does not
    // shrink below the view.
    EXPECT_EQ(list->getInnerContainerSize(), Size(80, 100));

    // The last frame comes from "length", not from the "open" range, which ends at 80.
    EXPECT_EQ(LayoutLoader::createTimeline("csb/dialog.csb")->getLastFrame(), 100);
}

TEST_F(LayoutLoaderTest, EveryCallMakesAFreshTreeWhoseButtonsClick) {
    assets.write("csb/dialog.csb", kDialog);
    Node* first = LayoutLoader::createNode("csb/dialog.csb");
    Node* second = LayoutLoader::createNode("csb/dialog.csb");
    // The nodes must be distinct while the descriptions are equal: caching may share what was read
    // from the file, but not the nodes.
    EXPECT_NE(TestDriver::find(first, "button_close"), TestDriver::find(second, "button_close"));
    EXPECT_EQ(TestDriver::describeTree(first), TestDriver::describeTree(second));

    // Only the first tree is attached, so the searches without a root below find its nodes and not
    // those of the second.
    node->addChild(first);
    static_cast<BitmapLabel*>(TestDriver::find("label_count"))->setString("7");
    EXPECT_EQ(static_cast<BitmapLabel*>(TestDriver::find(first, "label_count"))->getString(), "7");
    auto* close = static_cast<Button*>(TestDriver::find("button_close"));
    std::vector<Node*> senders;
    close->setClickCallback([&senders](Node* sender) { senders.push_back(sender); });
    EXPECT_TRUE(TestDriver::click(close));
    // The button is 60 x 40 with its anchor in the middle, so it covers x 320 to 380 and y 230 to
    // 270; the tap hits its centre. Together with the direct click, this makes two entries with
    // the button as sender.
    TestDriver::tap(Vec2(350, 250));
    EXPECT_EQ(senders, (std::vector<Node*>{close, close}));
    // This button is both disabled and invisible in the file, so the click is refused.
    EXPECT_FALSE(TestDriver::click(TestDriver::find("button_buy")));
}

TEST_F(LayoutLoaderTest, ALayoutCanHoldAnotherLayout) {
    assets.write("csb/tool.csb", R"({"node": {"name": "tool_root", "position": [1, 2], "children": [
        {"type": "BitmapLabel", "name": "label_magic_count", "text": "3"},
        {"type": "Button", "name": "button_magic_for_touch"}]}})");
    // Both entries refer to the same file under different names. Their own names replace
    // "tool_root", which is how the test finds them.
    assets.write("csb/panel.csb", R"({"node": {"name": "panel_down", "children": [
        {"type": "File", "file": "csb/tool.csb", "name": "node_magic_hammer", "position": [50, 60]},
        {"type": "File", "file": "csb/tool.csb", "name": "node_magic_bomb"}]}})");
    Node* root = LayoutLoader::createNode("csb/panel.csb");
    Node* hammer = TestDriver::find(root, "node_magic_hammer");
    Node* bomb = TestDriver::find(root, "node_magic_bomb");
    ASSERT_NE(hammer, nullptr);
    ASSERT_NE(bomb, nullptr);
    // The entry's position wins over the (1, 2) stored in the referred file.
    EXPECT_EQ(hammer->getPosition(), Vec2(50, 60));
    EXPECT_EQ(bomb->getPosition(), Vec2(1, 2));  // the referred file's own position where none is given
    EXPECT_NE(TestDriver::find(hammer, "label_magic_count"), nullptr);
    // Two references to one file must give two separate subtrees, or changing one tool would
    // change the other.
    EXPECT_NE(TestDriver::find(hammer, "button_magic_for_touch"), TestDriver::find(bomb, "button_magic_for_touch"));
}

TEST_F(LayoutLoaderTest, AFileNodeTakesTheWidgetAndScrollKeysOfTheKindItsRootTurnsOutToBe) {
    assets.write("csb/button.csb", R"({"node": {"type": "Button", "name": "button_root"}})");
    assets.write("csb/scroll.csb", R"({"node": {"type": "ScrollView", "name": "scroll_root"}})");
    assets.write("csb/plain.csb", R"({"node": {"name": "plain_root"}})");
    // These entries have no names, so the roots keep the names from their own files. The button
    // gets a scroll key it cannot use, and the plain root gets bad values for keys it does not
    // have.
    assets.write("csb/holder.csb", R"({"node": {"children": [
        {"type": "File", "file": "csb/button.csb", "enabled": false, "direction": "vertical"},
        {"type": "File", "file": "csb/scroll.csb", "touchEnabled": false, "direction": "horizontal", "bounce": 1},
        {"type": "File", "file": "csb/plain.csb", "enabled": 2, "direction": 3}]}})");
    // The capture has to exist before the load, because the expected line is logged while the tree
    // is built.
    LogCapture log;
    Node* root = LayoutLoader::createNode("csb/holder.csb");
    auto* button = dynamic_cast<Button*>(TestDriver::find(root, "button_root"));
    auto* scroll = dynamic_cast<ScrollView*>(TestDriver::find(root, "scroll_root"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(scroll->isTouchEnabled());
    EXPECT_EQ(scroll->getDirection(), ScrollView::Direction::Horizontal);
    // Only the scroll view's bad "bounce" counts: a plain root takes neither widget nor scroll keys.
    ASSERT_EQ(log.lines().size(), 1u);
    // The message names the holder file and the entry's empty name, not "scroll_root": the fault
    // lies in the file that wrote the key.
    EXPECT_EQ(log.lines().front().text, R"(csb/holder.csb: "bounce" of node "": expected true or false)");
}

TEST_F(LayoutLoaderTest, ProblemsAreReportedInTheOrderTheBuildMeetsThem) {
    // Nearly every value has the wrong type, so the order of the messages shows the order of the
    // steps. "direction" on the sprite must stay silent, since a sprite has no such key.
    assets.write("csb/bad.csb", R"({"node": {"name": 5, "type": "ScrollView", "background": 1, "position": "x",
        "bounce": 2, "touchEnabled": 3, "children": [{"type": "Sprite", "picture": 4, "direction": 1}, 7]}})");
    LogCapture log;
    LayoutLoader::createNode("csb/bad.csb");
    // The background is needed to create the node, before its name is set. Then come the common
    // properties, the touch keys, the scroll keys and at last the children. The bad name appears
    // twice because it is read once to label messages and once as a property.
    const std::vector<std::string> expected = {
        R"("name" of a node: expected a text)",
        R"("background" of node "": expected true or false)",
        R"("name" of node "": expected a text)",
        R"("position" of node "": expected [x, y])",
        R"("touchEnabled" of node "": expected true or false)",
        R"("bounce" of node "": expected true or false)",
        R"("picture" of node "": expected a text)",
        R"(node "": expected an object)",
    };
    std::vector<std::string> lines;
    for (const LogLine& line : log.lines()) {
        lines.push_back(line.text);
    }
    std::vector<std::string> expected_lines;
    for (const std::string& problem : expected) {
        // Each message starts with the path of the file at fault.
        expected_lines.push_back("csb/bad.csb: " + problem);
    }
    EXPECT_EQ(lines, expected_lines);
}

TEST_F(LayoutLoaderTest, ALayoutHoldingItselfEndsWithAnEmptyNodeReportedOnce) {
    assets.write("csb/loop.csb", R"({"node": {"name": "outer", "children": [{"type": "File", "file": "csb/loop.csb"}]}})");
    LogCapture log;
    // The outer node is built once; the reference back to the same file gives an empty node
    // instead of going deeper. The second load repeats this without another log line.
    Node* root = LayoutLoader::createNode("csb/loop.csb");
    LayoutLoader::createNode("csb/loop.csb");
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(root->getChildren().front()->getChildrenCount(), 0u);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(LayoutLoaderTest, AMissingLayoutIsAnEmptyNodeWhoseMovieStillEndsAndIsReportedOnce) {
    LogCapture log;
    Node* movie = LayoutLoader::createNode("csb/none.csb");
    LayoutLoader::createNode("csb/none.csb");
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->getChildrenCount(), 0u);
    node->addChild(movie);
    Timeline* timeline = LayoutLoader::createTimeline("csb/none.csb");
    ASSERT_NE(timeline, nullptr);
    // An absent file still needs a timeline that ends, because callers may wait for its last frame
    // to remove the movie, as this test does.
    EXPECT_EQ(timeline->getLastFrame(), LayoutLoader::kMissingLastFrame);
    timeline->runOn(movie);
    timeline->play(0, false);
    // The callback removes the node that the timeline is running on, so stepping has to cope with
    // the movie vanishing in the middle of a frame.
    timeline->setLastFrameCallback([movie] { movie->removeFromParent(); });

    // After 59 frames the movie is still attached; the next step reaches the last frame and the
    // callback removes it.
    TestDriver::stepFrames(59);
    EXPECT_EQ(movie->getParent(), node);
    TestDriver::step();
    EXPECT_EQ(node->getChildrenCount(), 0u);
    TestDriver::stepFrames(5);

    // Two node loads and one timeline load hit the same absent file, yet they share one warning.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().priority, LogPriority::Warn);
    EXPECT_TRUE(log.contains("csb/none.csb"));
    EXPECT_TRUE(MissingAssets::instance().contains("csb/none.csb"));
    EXPECT_FALSE(LayoutLoader::isLayoutFile("csb/none.csb"));
}

TEST_F(LayoutLoaderTest, FaultsInAFileAreReportedOnceAndSkipped) {
    struct Case {
        const char* text;
        // The expected number of log lines over all three loads of a case, followed by the number
        // of children of the root.
        std::size_t lines;
        std::size_t children;
    };
    // Text that is no JSON object costs one line and gives an empty node. The last row has two
    // timeline faults: a position frame without a value and an empty size list.
    const Case cases[] = {
        {"not json", 1, 0},
        {"[1, 2]", 1, 0},
        // The unknown type becomes a plain node; the bad position is skipped.
        {R"({"node": {"name": "a", "position": "left", "children": [{"type": "Gizmo", "name": "b"}]}})", 2, 1},
        {R"({"node": {"name": "a"}, "timeline": {"nodes": {"a": {"position": [{"frame": 0}], "size": []}}}})", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // All cases use the same path, so without this the loader would go on using the text of
        // the previous case.
        LayoutLoader::clearCache();
        assets.write("csb/bad.csb", c.text);
        // A new capture for each case starts the line count from zero.
        LogCapture log;
        Node* root = LayoutLoader::createNode("csb/bad.csb");
        // Loading again must add no lines, so the totals below would reveal a repeated report.
        LayoutLoader::createNode("csb/bad.csb");
        LayoutLoader::createTimeline("csb/bad.csb");
        ASSERT_NE(root, nullptr);
        // The skipped position "left" leaves the default in place.
        EXPECT_EQ(root->getPosition(), Vec2(0, 0));
        EXPECT_EQ(root->getChildrenCount(), c.children);
        EXPECT_EQ(log.lines().size(), c.lines);
    }
}

}  // namespace
