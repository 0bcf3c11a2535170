/*
 * Puts a MagicTool on a real widget from the level layout and checks which nodes are visible after
 * a refresh and which picture and movie the icon gets. The tool reads its own public fields, so a
 * test sets the widget, mode and flags first and then calls of_refresh or of_init_icon.
 */
#include "manager/MagicTool.h"

#include "engine/BitmapLabel.h"
#include "engine/LayoutLoader.h"
#include "engine/Node.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

#include <set>
#include <string>

namespace {

using engine::TestDriver;

// The nodes whose visibility makes up the compared state. A node missing from this list is not
// checked by shown(), which is why sp_selected has a check of its own.
const char* const kStateNodes[] = {"node_magic_normal", "sp_magic_add",   "sp_magic_count_frame",
                                   "node_magic_selected", "sp_lock", "button_magic_for_touch"};

class MagicToolTest : public EngineSceneTest {
protected:
    // The tool's widget of the bottom panel, as the level scene's layout has it.
    engine::Node* widget(const std::string& tool) {
        // Loads a new layout on each call, so visibility and order changed by one case do not
        // reach the next.
        engine::Node* layout = engine::LayoutLoader::createNode("csb/tovelbraskquorp_ui_2021/layer_game.csb");
        node->addChild(layout);
        return TestDriver::find(layout, "node_magic_" + tool);
    }
    static std::set<std::string> shown(engine::Node* widget) {
        std::set<std::string> names;
        for (const char* name : kStateNodes) {
            // The result of find is used at once, so the widget must contain all the listed names.
            if (TestDriver::find(widget, name)->isVisible()) {
                names.insert(name);
            }
        }
        return names;
    }
};

struct RefreshCase {
    const char* name;
    std::int32_t widget_mode;
    bool usable_in_game;
    bool usable_at_start;
    bool selected;
    std::int64_t count;
    std::set<std::string> shown;
    int z_order;
};

// Mode 1 is the widget in the level and looks at usable_in_game; mode 2 is the one before the
// start and looks at usable_at_start. A locked tool shows just the lock, even when selected. An
// armed tool in the level swaps the normal node for the selected one and rises to z order 9, while
// a chosen tool before the start shows both and stays at 0.
TEST_F(MagicToolTest, TheWidgetShowsTheToolsState) {
    const RefreshCase cases[] = {
        {"in level, ready", 1, true, false, false, 2, {"node_magic_normal", "sp_magic_count_frame", "button_magic_for_touch"}, 0},
        {"in level, armed", 1, true, false, true, 2, {"node_magic_selected", "sp_magic_count_frame", "button_magic_for_touch"}, 9},
        {"in level, none left", 1, true, false, false, 0, {"node_magic_normal", "sp_magic_add", "button_magic_for_touch"}, 0},
        {"in level, locked", 1, false, true, true, 2, {"sp_lock"}, 0},
        {"before the start, chosen", 2, false, true, true, 0, {"node_magic_normal", "node_magic_selected", "button_magic_for_touch"}, 0},
        {"before the start, none left", 2, false, true, false, 0, {"node_magic_normal", "sp_magic_add", "button_magic_for_touch"}, 0},
        {"before the start, locked", 2, true, false, false, 3, {"sp_lock"}, 0},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        MagicTool tool("hammer", 1200, 3, "clear one");
        tool.widget = widget("hammer");
        tool.widget_mode = c.widget_mode;
        tool.usable_in_game = c.usable_in_game;
        tool.usable_at_start = c.usable_at_start;
        tool.selected = c.selected;
        tool.count = c.count;
        tool.of_refresh();
        EXPECT_EQ(shown(tool.widget), c.shown);
        EXPECT_EQ(tool.widget->getLocalZOrder(), c.z_order);
        auto* label = dynamic_cast<engine::BitmapLabel*>(TestDriver::find(tool.widget, "label_magic_count"));
        ASSERT_NE(label, nullptr);
        // The number is written even when its frame is hidden, as in the locked case with a count
        // of 3.
        EXPECT_EQ(label->getString(), std::to_string(c.count));
        if (c.widget_mode == 1) {
            EXPECT_FALSE(TestDriver::find(tool.widget, "sp_selected")->isVisible());
        }
    }
}

TEST_F(MagicToolTest, TheIconShowsTheToolsPictureAndItsArmedMovie) {
    struct Case {
        const char* tool;
        std::int32_t widget_mode;
        const char* movie;
    };
    const Case cases[] = {
        {"bomb", 1, "eff_tool_bomb_selected"},
        {"same", 1, "eff_tool_hammer_selected"},
        {"hammer", 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        MagicTool tool(c.tool, 1500, 3, "");
        // The hammer's widget is used for all three tools, so the bomb and same cases prove that
        // the picture follows the tool and not the widget.
        tool.widget = widget("hammer");
        tool.widget_mode = c.widget_mode;
        tool.of_init_icon();
        for (const char* picture : {"magic_gaming_hammer", "magic_gaming_bomb", "magic_gaming_same"}) {
            EXPECT_EQ(TestDriver::find(tool.widget, picture)->isVisible(), picture == "magic_gaming_" + std::string(c.tool))
                << picture;
        }
        engine::Node* armed = TestDriver::find(tool.widget, "node_magic_selected");
        // The layout gives this node one child; the movie added in mode 1 makes it two, and in
        // mode 2 none is added.
        EXPECT_EQ(armed->getChildrenCount(), c.movie != nullptr ? 2u : 1u);
        if (c.movie != nullptr) {
            // Found by the name its layout file gives it.
            EXPECT_NE(TestDriver::find(armed, c.movie), nullptr);
        }
    }
}

// A default tool has no widget, and both calls must return without touching one.
TEST_F(MagicToolTest, WithoutAWidgetNothingHappens) {
    MagicTool tool;
    tool.of_init_icon();
    tool.of_refresh();
    EXPECT_EQ(tool.widget, nullptr);
}

}  // namespace
