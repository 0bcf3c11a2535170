/*
 * Checks how a freshly opened board is laid out: the size and origin of its cells, the plates
 * stacked on the panel node, the stencil that decides which cells show, the per-cell matrices and
 * the mapping from a touch to a cell. Each test first opens a level, either a sample or a text
 * built with LevelText, and then reads the PanelGame that board() returns. Rows count upwards from
 * the bottom, so the last line of a map text is row 0. The last test also moves the clock forward,
 * because shaking is limited by time.
 */
#include "board/PanelGame.h"

#include "boardview/EffectManager.h"
#include "engine/ClippingNode.h"
#include "engine/Layer.h"
#include "engine/ParticleBatchNode.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "game/LayerGame.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cells = std::set<std::pair<int, int>>;

class PanelGameTest : public LevelSceneTest {
protected:
    // The cells whose stencil square the clipping node holds.
    Cells maskedCells() const {
        // A set forgets the order in which the squares were added, so the tests compare only which
        // cells are covered.
        Cells cells;
        const auto* clip = dynamic_cast<const engine::ClippingNode*>(board().plates.piece_layer->getParent());
        EXPECT_NE(clip, nullptr);
        // EXPECT_NE records a failure and runs on, and the ASSERT macros cannot be used in a
        // function that returns a value, so the null case needs its own return before the pointer
        // is used.
        if (clip == nullptr) {
            return cells;
        }
        const float s = board().cell_size.width;
        for (const engine::Node* square : clip->getStencil()->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(square);
            EXPECT_EQ(sprite->getResourceName(), "effect_white_128.png");
            EXPECT_FLOAT_EQ(sprite->getScaleX(), board().cell_scale.x);
            // Dividing by the cell size and cutting off the fraction gives the index: with 112 per
            // cell, y = 168 becomes row 1. The row comes from y and the column from x, the reverse
            // of the order in a position.
            cells.insert({static_cast<int>(sprite->getPositionY() / s), static_cast<int>(sprite->getPositionX() / s)});
        }
        return cells;
    }
};

// One level shape with the cell size and board origin it must lead to.
struct GeometryCase {
    const char* name;
    int rows;
    int columns;
    std::string map;  // empty: every cell playable
    float cell;
    engine::Vec2 origin;
};

// count copies of the grid line, one per line.
std::string rows_of(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // Newlines go between the lines and not after the last, so two results can be joined with
        // a single newline. A count of zero gives an empty text.
        text += (i > 0 ? "\n" : "") + line;
    }
    return text;
}

// In these cases the longer side sets the cell size. Nine rows of five take 5 * 112 = 560 across
// and leave 448, half of which is the offset of 224; five rows of nine stay at y = 0, so spare
// height is not shared out. Two empty top rows lift the board by half their height, 2 * 112 / 2 =
// 112, and one empty right column moves it by 56.
TEST_F(PanelGameTest, CellSizeAndOriginFollowTheLevelShape) {
    // "panel_game" is 1008 wide: 112 per cell for nine cells.
    const GeometryCase cases[] = {
        {"9 x 9", 9, 9, "", 112, {0, 0}},
        {"6 x 6", 6, 6, "", 168, {0, 0}},
        {"5 rows of 9", 5, 9, "", 112, {0, 0}},
        {"9 rows of 5: centred across", 9, 5, "", 112, {224, 0}},
        {"top two rows empty: one cell higher", 9, 9, rows_of("000000000", 2) + "\n" + rows_of("111111111", 7), 112,
         {0, 112}},
        {"last column empty: half a cell right", 9, 9, rows_of("111111110", 9), 112, {56, 0}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelText text(c.rows, c.columns);
        if (!c.map.empty()) {
            text.section("map", c.map);
        }
        // A level that fails to open ends the whole test, since the checks below need its board.
        ASSERT_NE(openText(text.text()), nullptr);
        EXPECT_FLOAT_EQ(board().cell_size.width, c.cell);
        EXPECT_FLOAT_EQ(board().cell_size.height, c.cell);
        // Nine cells across give 112 / 128 = 0.875, six give 168 / 128 = 1.3125.
        EXPECT_FLOAT_EQ(board().cell_scale.x, c.cell / 128);
        EXPECT_FLOAT_EQ(board().origin.x, c.origin.x);
        EXPECT_FLOAT_EQ(board().origin.y, c.origin.y);
        // The clipping node carries the origin, so the piece layer inside it can stay at (0, 0).
        EXPECT_EQ(board().plates.piece_layer->getParent()->getPosition(), c.origin);
    }
}

TEST_F(PanelGameTest, PlatesLieAtTheOriginInTheirOrder) {
    ASSERT_NE(openSample(0), nullptr);
    PanelGame& panel = board();
    ASSERT_EQ(panel.panel_node->getName(), "panel_game");
    struct Plate {
        const char* name;
        engine::Node* node;
        int z;
    };
    // The clipping node is reached through its child, the piece layer.
    engine::Node* clip = panel.plates.piece_layer->getParent();
    // Three pairs share a z order: terrain and footcloth, the two lower particle plates, and cover
    // and touch layer. Between equal values the order of arrival decides what is drawn on top.
    const Plate plates[] = {
        {"terrain", panel.plates.board_back, 1},     {"footcloth", panel.plates.footcloth_plate, 1},
        {"jelly", panel.plates.layer_depth2, 2},     {"road", panel.plates.layer_depth3, 3},
        {"stone", panel.plates.layer_depth4, 4},     {"clip", clip, 6},
        {"coin particles", panel.plates.particles_coin, 7}, {"clear particles", panel.plates.particles_hetu, 7},
        {"cover", panel.plates.effect_plate, 8},     {"touch layer", panel.plates.effect_layer, 8},
        {"top particles", panel.plates.particles_hetu_top, 9},
    };
    for (const Plate& plate : plates) {
        SCOPED_TRACE(plate.name);
        ASSERT_NE(plate.node, nullptr);
        // Z orders are compared among siblings only, so the list means something only while every
        // plate hangs directly on the panel node.
        EXPECT_EQ(plate.node->getParent(), panel.panel_node);
        EXPECT_EQ(plate.node->getLocalZOrder(), plate.z);
        EXPECT_EQ(plate.node->getPosition(), panel.origin);
        EXPECT_EQ(plate.node->getAnchorPoint(), engine::Vec2(0, 0));
    }
    // The terrain plate comes before the footcloth plate, so the carpet is drawn over the tiles.
    EXPECT_LT(panel.plates.board_back->getOrderOfArrival(), panel.plates.footcloth_plate->getOrderOfArrival());
    // This z order counts inside the clipping node and says nothing about the plates above.
    EXPECT_EQ(panel.plates.piece_layer->getLocalZOrder(), 1);
    EXPECT_EQ(panel.plates.piece_layer->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(panel.plates.board_back->getResourceName(), "batch_back_128.png");
    EXPECT_EQ(clip->getContentSize(), engine::Size(9 * 112, 9 * 112));
    EXPECT_EQ(panel.plates.particles_hetu->getCapacity(), 500);
    EXPECT_TRUE(panel.plates.board_back->isVisible());
    ASSERT_NE(panel.effects, nullptr);
    EXPECT_EQ(panel.effects->board_node, panel.panel_node);
    EXPECT_EQ(panel.effects->board, &panel);
    EXPECT_EQ(panel.display.clear_wait, 1.7f);
    EXPECT_TRUE(panel.play.end_dialog_allowed);
    // The value held before any touch; it lies outside the board's cells.
    EXPECT_EQ(panel.gesture.touch_start, engine::Vec2(-1, -1));
}

TEST_F(PanelGameTest, TheChessBoardBackCanBeSwitchedOff) {
    // Set before the level is opened, so that the board is built with it. The plate is still
    // created and only hidden.
    g->video_show_chess_board = false;
    ASSERT_NE(openSample(0), nullptr);
    EXPECT_FALSE(board().plates.board_back->isVisible());
}

// A change to the level's cells and whether the gap at (1, 0) still shows afterwards.
struct MaskCase {
    const char* name;
    std::function<void(LevelScreen&)> edit;
    bool lower_gap_shown;  // the empty cell (1, 0) between playable cells is shown
};

TEST_F(PanelGameTest, TheClipShowsPlayableCellsAndTheGapsPiecesSlideThrough) {
    // Column 1 has no cells; (1, 0) is a gap between (0, 0) and (2, 0).
    const std::string map = "101\n101\n001\n101";
    // The gap can be opened from the cell above, (2, 0), or from the one below, (0, 0), and one of
    // them is enough. The spawner at (0, 0) shuts off both. With a portal, is_from stops the upper
    // cell and has_from the lower one, so the last case, with only is_from set, still shows the
    // gap.
    const MaskCase cases[] = {
        {"plain", [](LevelScreen&) {}, true},
        {"a spawner two rows below hides the gap from above and itself does not reach up",
         [](LevelScreen& s) { s.cell_at(0, 0).spawner = true; }, false},
        {"a portal's two ends reach neither way",
         [](LevelScreen& s) {
             s.cell_at(2, 0).is_from = true;
             s.cell_at(0, 0).has_from = true;
         },
         false},
        {"a sending end alone still gets the gap from below",
         [](LevelScreen& s) { s.cell_at(2, 0).is_from = true; }, true},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openText(LevelText(4, 3).section("map", map).text(), c.edit), nullptr);
        // The seven playable cells show in every case. Column 1 has no playable cell to open it,
        // so none of its cells may turn up.
        Cells expected = {{0, 0}, {2, 0}, {3, 0}, {0, 2}, {1, 2}, {2, 2}, {3, 2}};
        if (c.lower_gap_shown) {
            expected.insert({1, 0});
        }
        EXPECT_EQ(maskedCells(), expected);
    }
}

TEST_F(PanelGameTest, TheMatricesHoldOneEntryPerCell) {
    // Four rows and six columns differ on purpose in these checks: a matrix built with the two
    // swapped would fail.
    ASSERT_NE(openText(LevelText(4, 6).text()), nullptr);
    const PanelGame& panel = board();
    for (const auto* matrix :
         {&panel.nodes.jelly_sprites, &panel.nodes.lock_sprites, &panel.nodes.oil_sprites, &panel.nodes.wind_sprites,
          &panel.nodes.wind_move_sprites, &panel.nodes.jellybear_sprites, &panel.nodes.symbol_extra_sprites}) {
        ASSERT_EQ(matrix->size(), 4u);
        EXPECT_EQ((*matrix)[0].size(), 6u);
    }
    for (const auto* matrix :
         {&panel.nodes.footcloth_nodes, &panel.nodes.covering_nodes, &panel.nodes.bigstone_nodes}) {
        ASSERT_EQ(matrix->size(), 4u);
        EXPECT_EQ((*matrix)[3].size(), 6u);
    }
    ASSERT_EQ(panel.fall.emptied_at.size(), 4u);
    EXPECT_EQ(panel.fall.emptied_at[0], std::vector<double>(6, 0.0));
}

TEST_F(PanelGameTest, ATouchFindsItsCellAndPointsOffTheBoardAreOutside) {
    ASSERT_NE(openSample(0), nullptr);
    const float s = board().cell_size.width;
    // Offsets are x then y, cells row then column, so an offset of (3, 2) expects cell (2, 3). An
    // offset of -0.9 from the centre lies 0.4 of a cell outside the edge and must round down to
    // -1; cutting off the fraction would wrongly give 0. At the far end 8.45 + 0.5 = 8.95 still
    // belongs to cell 8.
    const struct {
        engine::Vec2 offset;  // from the centre of cell (0, 0), in cells
        CellPos cell;
    } cases[] = {
        {{0, 0}, {0, 0}}, {{3, 2}, {2, 3}}, {{-0.9f, 0}, {0, -1}}, {{0, -0.9f}, {-1, 0}}, {{8.45f, 8.45f}, {8, 8}},
    };
    for (const auto& c : cases) {
        engine::Touch touch(0, cellPoint(0, 0) + c.offset * s);
        EXPECT_EQ(board().of_touch_to_cell(&touch), c.cell);
    }
}

TEST_F(PanelGameTest, ThePanelShakesAtMostOnceEveryTwoSeconds) {
    ASSERT_NE(openSample(0), nullptr);
    ASSERT_TRUE(settle());
    PanelGame& panel = board();
    const engine::Vec2 home = panel.panel_node->getPosition();
    // The node may already have actions running, so the checks count from here and not from zero.
    const std::size_t before = panel.panel_node->getNumberOfRunningActions();
    panel.play_panel_shake(0);  // the board was built less than 2 s ago
    EXPECT_EQ(panel.panel_node->getNumberOfRunningActions(), before);
    // Longer than the two-second limit by itself, however much time settle() used.
    engine::TestDriver::advance(2.1);
    panel.play_panel_shake(0);
    EXPECT_EQ(panel.panel_node->getNumberOfRunningActions(), before + 1);
    // No time has passed since the accepted shake, so that one is still running and the refused
    // one must add nothing to it.
    panel.play_panel_shake(0);
    EXPECT_EQ(panel.panel_node->getNumberOfRunningActions(), before + 1);
    engine::TestDriver::advance(1);
    // The shake has to end where it began, or repeated shakes would make the panel drift.
    EXPECT_NEAR(panel.panel_node->getPosition().x, home.x, 0.01);
    EXPECT_NEAR(panel.panel_node->getPosition().y, home.y, 0.01);
}

}  // namespace
