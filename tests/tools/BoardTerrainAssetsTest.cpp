// Every file the board's terrain, its tutorial overlay and its cake quarters can ask for exists: boards of
// every outline, wall, door, exit and road turn, each tutorial picture with its critters and every hand, and
// cakes of both kinds at every layer, all with the generated art loaded, and nothing they asked for missing.

#include "host/DesktopGame.h"

#include "board/PanelGame.h"
#include "engine/MissingAssets.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <set>
#include <string>
#include <vector>

namespace {

using engine::MissingAssets;
using engine::TestDriver;

// Each test starts with the art loaded and an empty record of missing names, so nothingMissing()
// speaks of what that test's own boards asked for. The record is one shared instance and keeps its
// names until clear() is called.
class BoardTerrainAssetsTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        DesktopGame::preloadSheets();
        // Cleared last, after the base set-up and the preloading, so that names recorded by those
        // steps do not count against a test.
        MissingAssets::instance().clear();
    }

    // Gives an assertion result instead of a bool, so that a failing EXPECT_TRUE prints the
    // missing names and not just "false".
    static ::testing::AssertionResult nothingMissing() {
        if (MissingAssets::instance().names().empty()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "missing: " << ::testing::PrintToString(MissingAssets::instance().names());
    }

    // The pictures of the board's terrain plates.
    std::set<std::string> terrainPictures() const {
        // A set holds each name once however many sprites use it, so a caller's count() is 1 for
        // shown and 0 for not shown. Only sprites that are direct children of the three plates are
        // seen; a sprite nested deeper would not be found.
        std::set<std::string> names;
        for (const engine::Node* plate : {static_cast<engine::Node*>(board().plates.board_back),
                                          static_cast<engine::Node*>(board().plates.layer_depth3),
                                          static_cast<engine::Node*>(board().plates.piece_layer)}) {
            for (const engine::Node* child : plate->getChildren()) {
                if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) {
                    names.insert(sprite->getResourceName());
                }
            }
        }
        return names;
    }
};

TEST_F(BoardTerrainAssetsTest, EveryTerrainPictureOfABoardWithEveryShapeIsFound) {
    g->doclear_first = false;
    // A ring with a hole in the middle and a notch: outer and inner corners of every side.
    const std::string map = "111111\n111011\n110001\n111011\n111111\n011110";
    const std::string text = LevelText(6, 6).section("map", map).key("target_s12", "2").text();
    // The map text gives just the outline. Walls, door, exit and road are set on the screen's
    // cells in the callback, so one small board holds every shape at once.
    ASSERT_NE(openText(text, [](LevelScreen& screen) {
        screen.cell_at(1, 1).bar_right = true;
        screen.cell_at(1, 1).bar_up = true;
        screen.cell_at(4, 1).has_from = true;
        screen.cell_at(4, 0).is_from = true;
        screen.cell_at(1, 2).exit = true;
        // A loop with every turn and both straight directions.
        screen.roads = {{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {4, 4}, {5, 4},
                         {5, 3}, {5, 2}, {5, 1}, {4, 1}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {1, 1}}};
    }), nullptr);
    TestDriver::advance(1);
    EXPECT_TRUE(nothingMissing());
    // An empty record alone would also pass if the board never asked for a picture. The names of
    // the sprites on the plates are therefore checked too, which proves that each shape was drawn.
    const std::set<std::string> shown = terrainPictures();
    for (const char* name : {"map_cell_1.png", "map_cell_2.png", "map_exit.png", "map_bar_left.png",
                             "map_bar_right.png", "map_bar_top.png", "map_bar_below.png", "map_bar_d0.png",
                             "map_bar_d1.png", "map_road_bar.png", "map_road_angle.png"}) {
        EXPECT_EQ(shown.count(name), 1u) << name;
    }
    // Four outer and four inner corners, numbered 0 to 3. The outer ones come from the board's
    // outside, the inner ones need the hole and the notch in the map.
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(shown.count("map_bar_outer_" + std::to_string(corner) + ".png"), 1u) << corner;
        EXPECT_EQ(shown.count("map_bar_inner_" + std::to_string(corner) + ".png"), 1u) << corner;
    }
}

// One tutorial to open: the help picture's file name and the text given unchanged to the level as
// help_points, a pair of numbers per line. The cases cover two neighbouring cells in each
// direction and a single cell.
struct HelpCase {
    const char* picture;
    const char* points;
};

TEST_F(BoardTerrainAssetsTest, EveryTutorialPictureCritterAndHandIsFound) {
    const HelpCase cases[] = {
        {"help_page_1.png", "4,4\n4,5"},
        {"help_page_6.png", "4,4\n5,4"},
        {"help_page_11.png", "4,4"},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.picture);
        g->doclear_first = false;
        const std::string text = LevelText(9, 9)
                                     .key("target_score", "100")
                                     .help("help_png_begin", c.picture)
                                     .help("help_screen", "\n" + LevelText::grid_with(9, 9, "0", "", {{{4, 4}, "1"}}))
                                     .help("help_points", c.points)
                                     .text();
        ASSERT_NE(openText(text), nullptr);
        // Without an overlay nothing would be asked for and the check below would pass for no
        // reason, so its presence is asserted first.
        ASSERT_NE(board().plates.help_node, nullptr);
        TestDriver::advance(1);
        EXPECT_TRUE(nothingMissing());
        // Emptied after each picture, so that a name missing in one case is not reported again
        // under the next case's trace.
        MissingAssets::instance().clear();
    }
    // A tool lesson: the hand on the tool's button, then on the tool's cell.
    g->items->of_get_magic("hammer")->count = 2;
    // This lesson names a tool and a cell for it, in place of the grid and points of the cases
    // above. The tool must be in stock, hence the count of 2 set before the level opens.
    const std::string lesson = LevelText(9, 9)
                                   .key("target_score", "100")
                                   .help("help_png_begin", "help_page_1.png")
                                   .help("helping_magic_gaming", "hammer")
                                   .help("helping_magic_gaming_points", "3,3")
                                   .text();
    ASSERT_NE(openText(lesson), nullptr);
    // The tool is marked as selected before the help is hidden, which takes the lesson on to its
    // second step. The record is not cleared in between, so the single check below covers both
    // positions of the hand.
    g->items->of_get_magic("hammer")->selected = true;
    board().of_hide_help();
    TestDriver::advance(1);
    EXPECT_TRUE(nothingMissing());
}

TEST_F(BoardTerrainAssetsTest, EveryCakeQuarterAtEveryLayerIsFound) {
    g->doclear_first = false;
    ASSERT_NE(openText(LevelText(9, 9).key("target_score", "100").text()), nullptr);
    // The cells of one cake in the order of its quarter numbers: index i is added to the anchor's
    // stone type, so (1, 1) gets anchor + 0, (2, 1) anchor + 1, (2, 2) anchor + 2 and (1, 2)
    // anchor + 3. Changing this order would put quarters in the wrong corners.
    const int quarters[][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    for (const int anchor : {STONE_10_LOWER_LEFT, STONE_20_LOWER_LEFT}) {
        // The first kind is tried with hp 1 to 3 and the second with 1 to 6, so nine cakes are
        // shown in turn on the same four cells.
        const int layers = anchor == STONE_10_LOWER_LEFT ? 3 : 6;
        for (int hp = 1; hp <= layers; ++hp) {
            for (int i = 0; i < 4; ++i) {
                Cell& quarter = g->screen->cell_at(quarters[i][0], quarters[i][1]);
                quarter.symbol = SYMBOL_STONE;
                quarter.stone_type = anchor + i;
                quarter.hp = hp;
                quarter.tool = TOOL_NONE;
            }
            // The cells were written directly, so the board has to be told to draw them. One call
            // on the anchor cell serves the whole cake, and it comes after all four quarters have
            // the same hp.
            board().of_init_symbol_single(1, 1);
        }
    }
    // Nothing is cleared inside the loops, so this one check speaks for all nine cakes.
    TestDriver::advance(0.5);
    EXPECT_TRUE(nothingMissing());
}

}  // namespace
