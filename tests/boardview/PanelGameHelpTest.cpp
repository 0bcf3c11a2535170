// The tutorial overlay of a help level: the mask's holes, the help picture's place, the pointing hands, the
// overlay's removal and a tool lesson's two steps; level 2 of the sample pack shows its tutorial.

#include "board/PanelGame.h"

#include "common/PUI.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "level/LevelScreen.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include "tests/support/BoardPlayTest.h"
#include "tests/support/BoardText.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Vec2;
using Changes = std::vector<std::pair<std::pair<int, int>, std::string>>;

// Fixture for the help overlay. The helpers read it afresh through board().plates on each call,
// since of_hide_help() clears or rebuilds it: help_node is the dark mask, help_page the layer
// holding the picture and the hands.
class PanelGameHelpTest : public BoardPlayTest {
protected:
    // A 9 x 9 level with a help step: the open cells of the help screen and the hint's points ("row,col"
    // lines).
    void openHelp(const Changes& open_cells, const std::string& points, const std::string& tool = "",
                  const std::string& tool_points = "") {
        // The help grid is "0" everywhere but at the open cells, so a test names only the holes it
        // wants. Points and cells are independent keys: a test may point at a cell it doesn't
        // open.
        g->doclear_first = false;
        LevelText text(9, 9);
        text.key("target_score", "100")
            .help("help_png_begin", "help_page_1.png")
            .help("help_screen", "\n" + LevelText::grid_with(9, 9, "0", "", open_cells) + "\n")
            .help("help_points", points);
        // The tool keys are left out altogether for an ordinary swap lesson, instead of being
        // written empty.
        if (!tool.empty()) {
            text.help("helping_magic_gaming", tool).help("helping_magic_gaming_points", tool_points);
        }
        // A failed ASSERT returns from this helper only, and the calling test runs on.
        ASSERT_NE(openText(text.text()), nullptr);
    }

    // Null both when there is no overlay and when the node is of another type, so one check of
    // mask() covers presence and type.
    engine::ClippingNode* mask() const { return dynamic_cast<engine::ClippingNode*>(board().plates.help_node); }

    // The holes of the mask's stencil.
    std::vector<engine::DrawNode::Primitive> holes() const {
        // Needs a mask, as the stencil is read without a check. An empty result means either no
        // "help_holes" node or one with nothing drawn.
        const engine::DrawNode* drawn =
            dynamic_cast<const engine::DrawNode*>(PUI::of_find_by_name(mask()->getStencil(), "help_holes"));
        return drawn != nullptr ? drawn->getPrimitives() : std::vector<engine::DrawNode::Primitive>{};
    }

    // The hands on the help layer, by their movie's name.
    std::vector<const engine::Node*> hands() const {
        std::vector<const engine::Node*> found;
        for (const engine::Node* child : board().plates.help_page->getChildren()) {
            // rfind with start 0 can match only at the front, so this is a "starts with" test that
            // skips the help picture. Only direct children of the layer are looked at.
            if (child->getName().rfind("help_hand_", 0) == 0) {
                found.push_back(child);
            }
        }
        return found;
    }

    // The cell's width serves for both x and y in these tests, which therefore expect square
    // cells.
    float s() const { return board().cell_size.width; }
};

TEST_F(PanelGameHelpTest, ALevelWithoutAHelpStepShowsNothingAndASwapChangesNothing) {
    ASSERT_TRUE(openBoard(BoardText(kTwoMoves).key("moves_total", "20")));
    EXPECT_EQ(board().plates.help_node, nullptr);
    EXPECT_EQ(board().plates.help_page, nullptr);
    // The board hides the overlay after every swap; without one nothing is made or removed.
    const std::size_t children = board().panel_node->getChildrenCount();
    swap({0, 2}, {1, 2});
    EXPECT_EQ(g->moves_left, 19);  // an ordinary swap was made
    // Counted right after the swap and again once the board has settled, so that a node made for a
    // short time would show as well as one left behind.
    EXPECT_EQ(board().panel_node->getChildrenCount(), children);
    ASSERT_TRUE(settle());
    EXPECT_EQ(board().panel_node->getChildrenCount(), children);
    EXPECT_EQ(board().plates.help_node, nullptr);
    EXPECT_EQ(board().plates.help_page, nullptr);
    EXPECT_EQ(PUI::of_find_by_name(board().panel_node, "help_mask"), nullptr);
}

TEST_F(PanelGameHelpTest, TheMaskOpensTheHelpCellsAndThePictureStandsAboveTheHighest) {
    openHelp({{{2, 4}, "1"}, {{3, 4}, "1"}, {{3, 5}, "1"}}, "2,4\n3,4");
    ASSERT_NE(mask(), nullptr);
    // An inverted clipping node draws its content outside the stencil's shapes, so each shape
    // drawn there becomes a hole in the dark picture.
    EXPECT_TRUE(mask()->isInverted());
    EXPECT_EQ(mask()->getLocalZOrder(), 10);
    // With the mask at the board's origin, a hole's corner is simply column * s, row * s, with no
    // further offset.
    EXPECT_EQ(mask()->getPosition(), board().origin);
    EXPECT_EQ(mask()->getParent(), board().panel_node);
    const std::vector<engine::DrawNode::Primitive> drawn = holes();
    ASSERT_EQ(drawn.size(), 3u);
    std::vector<Vec2> corners;
    for (const engine::DrawNode::Primitive& hole : drawn) {
        ASSERT_EQ(hole.points.size(), 4u);
        // The first point of a hole is its lower-left corner: cell row 2, column 4 gives (4s, 2s).
        corners.push_back(hole.points.front());
        EXPECT_FLOAT_EQ(hole.fill.a, 1);
    }
    // The comparison is ordered: holes are expected from the bottom row up, and from left to right
    // within a row.
    EXPECT_EQ(corners, (std::vector<Vec2>{Vec2(4 * s(), 2 * s()), Vec2(4 * s(), 3 * s()), Vec2(5 * s(), 3 * s())}));
    // The dark picture covers the screen's height and half of it more on each side.
    ASSERT_EQ(mask()->getChildrenCount(), 1u);

    engine::Node* layer = board().plates.help_page;
    ASSERT_NE(layer, nullptr);
    // One above the mask's 10, so the picture and the hand are not darkened by it.
    EXPECT_EQ(layer->getLocalZOrder(), 11);
    const auto* picture = dynamic_cast<const engine::Sprite*>(PUI::of_find_by_name(layer, "sp_help_picture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getResourceName(), "pic/help/help_page_1.png");
    // The highest open row is 3 and its top edge lies at (3 + 1) * s. With the anchor at the
    // picture's bottom middle, the picture stands on that edge.
    EXPECT_FLOAT_EQ(picture->getPosition().y, 4 * s());
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0.5f, 0));
    // Compared in world space because the layer need not start at the screen's left edge; the
    // picture is centred on the screen, not on the open cells.
    EXPECT_FLOAT_EQ(layer->convertToWorldSpace(picture->getPosition()).x, g->visible_size.width / 2);
}

TEST_F(PanelGameHelpTest, WithoutAnOpenCellThePictureSitsOnTheBoardsFoot) {
    // The points alone open no hole and don't lift the picture: its height comes from the open
    // cells, and with none it falls back to 0.
    openHelp({}, "4,4\n4,5");
    EXPECT_TRUE(holes().empty());
    const engine::Node* picture = PUI::of_find_by_name(board().plates.help_page, "sp_help_picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getPosition().y, 0);
}

// One hint and the hand expected for it: the help_points text, the movie's name and the cell on
// whose centre the hand stands.
struct HandCase {
    const char* points;
    const char* movie;
    CellPos at;
};

// The order of the two points doesn't matter. A pair in one row puts the hand on the left cell, a
// pair in one column on the upper one (rows count upward, so 5 rather than 4), and a single point
// is tapped where it lies.
TEST_F(PanelGameHelpTest, TheHandShowsTheHintMoveByItsDirection) {
    const HandCase cases[] = {
        {"4,4\n4,5", "help_hand_left_right", {4, 4}},
        {"4,5\n4,4", "help_hand_left_right", {4, 4}},
        {"4,4\n5,4", "help_hand_up_down", {5, 4}},
        {"5,4\n4,4", "help_hand_up_down", {5, 4}},
        {"3,3", "help_hand_click", {3, 3}},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.points);
        // The open cell stays the same in every case, so the hand's place can only come from the
        // points; the last case taps 3,3, which is not open.
        openHelp({{{4, 4}, "1"}}, c.points);
        const std::vector<const engine::Node*> found = hands();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]->getName(), c.movie);
        EXPECT_EQ(found[0]->getPosition(), board().of_cell_center(c.at.row, c.at.col));
        EXPECT_FLOAT_EQ(found[0]->getScaleX(), 1.5f * board().cell_scale.x);
        EXPECT_EQ(found[0]->getLocalZOrder(), 1);
    }
}

TEST_F(PanelGameHelpTest, RemovingTheOverlayTakesTheMaskAtOnceAndFadesThePictureAndHand) {
    openHelp({{{4, 4}, "1"}, {{4, 5}, "1"}}, "4,4\n4,5");
    // Kept before the removal, because plates.help_page is cleared at once while the layer itself
    // lives on until it has faded.
    engine::Node* layer = board().plates.help_page;
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(g->screen->has_help);
    board().of_hide_help();
    EXPECT_FALSE(g->screen->has_help);
    EXPECT_EQ(board().plates.help_node, nullptr);
    EXPECT_EQ(PUI::of_find_by_name(board().panel_node, "help_mask"), nullptr);
    EXPECT_EQ(board().plates.help_page, nullptr);
    // Still fading.
    engine::TestDriver::advance(0.05);
    ASSERT_EQ(layer->getParent(), board().panel_node);
    EXPECT_GT(layer->getOpacity(), 0);
    EXPECT_LT(layer->getOpacity(), 255);
    // Together 0.15 seconds have passed since the removal, by which time the fade must be over and
    // the layer detached.
    engine::TestDriver::advance(0.1);
    bool still_there = false;
    for (const engine::Node* child : board().panel_node->getChildren()) {
        // Only the addresses are compared. The layer may already have been destroyed here, so it
        // must not be dereferenced.
        still_there = still_there || child == layer;
    }
    EXPECT_FALSE(still_there);
}

TEST_F(PanelGameHelpTest, AToolLessonOpensTheButtonFirstAndTheToolsCellsOnceArmed) {
    // Set before the level opens, so the lesson starts with hammers in stock.
    g->items->of_get_magic("hammer")->count = 2;
    openHelp({}, "", "hammer", "6,2");
    MagicTool* hammer = g->items->of_get_magic("hammer");
    ASSERT_EQ(g->screen->helping_magic_gaming, "hammer");
    ASSERT_NE(hammer->widget, nullptr);
    // Only the tool button has a hole, and the hand taps it.
    std::vector<engine::DrawNode::Primitive> drawn = holes();
    ASSERT_EQ(drawn.size(), 1u);
    // A dot has a single point, its centre, unlike the four-cornered holes of the cells.
    EXPECT_EQ(drawn[0].shape, engine::DrawNode::Shape::Dot);
    const engine::Node* region = PUI::of_find_by_name(hammer->widget, "panel_help_region");
    ASSERT_NE(region, nullptr);
    const engine::Size area = region->getContentSize();
    const Vec2 button = region->convertToWorldSpace(Vec2(area.width / 2, area.height / 2));
    // The dot is in the mask's coordinates and the button in its widget's, so both are taken to
    // world space; half a unit allows for rounding on the way.
    EXPECT_LT(mask()->convertToWorldSpace(drawn[0].points.front()).distance(button), 0.5f);
    std::vector<const engine::Node*> found = hands();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->getName(), "help_hand_click");
    EXPECT_LT(board().plates.help_page->convertToWorldSpace(found[0]->getPosition()).distance(button), 0.5f);

    // Armed: the next step opens the tool's cell, which is used up as it is drawn, and taps it.
    hammer->selected = true;
    board().of_hide_help();
    ASSERT_NE(mask(), nullptr);
    drawn = holes();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].shape, engine::DrawNode::Shape::Polygon);
    // The tool point "6,2" is row 6, column 2, so x is 2s and y is 6s.
    EXPECT_EQ(drawn[1].points.front(), Vec2(2 * s(), 6 * s()));
    EXPECT_EQ(g->screen->help_screen[6][2], 0);
    EXPECT_EQ(PUI::of_find_by_name(board().plates.help_page, "sp_help_picture"), nullptr);
    // One higher than the 11 of the first step's layer.
    EXPECT_EQ(board().plates.help_page->getLocalZOrder(), 12);
    found = hands();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->getName(), "help_hand_click");
    EXPECT_EQ(found[0]->getPosition(), board().of_cell_center(6, 2));
}

// Done when: level 2 of the sample pack shows its tutorial, and once the taught swap is made the overlay goes
// and the level can be paused.
TEST_F(PanelGameHelpTest, TheSecondSampleLevelShowsItsTutorialAndPausesOnceItIsDone) {
    // The index counts from 0, so 1 opens the second level.
    ASSERT_NE(openSample(1), nullptr);
    ASSERT_TRUE(settle());
    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(holes().size(), 2u);
    ASSERT_EQ(hands().size(), 1u);
    EXPECT_EQ(hands()[0]->getName(), "help_hand_up_down");
    // The hand stands on the upper cell of the pair 5,4 and 4,4, the same pair the drag below
    // swaps.
    EXPECT_EQ(hands()[0]->getPosition(), board().of_cell_center(5, 4));
    // Here layer is the inherited member, not the help layer that other tests keep under this
    // name. Pausing is refused as long as the tutorial is up.
    EXPECT_FALSE(layer->of_can_pause());
    // A real drag, not a call of of_hide_help(), so the test covers the whole way from the touch
    // to the overlay's removal.
    engine::TestDriver::drag(cellPoint(5, 4), cellPoint(4, 4));
    ASSERT_TRUE(settle());
    EXPECT_EQ(board().plates.help_node, nullptr);
    EXPECT_FALSE(g->screen->has_help);
    EXPECT_TRUE(layer->of_can_pause());
}

}  // namespace
