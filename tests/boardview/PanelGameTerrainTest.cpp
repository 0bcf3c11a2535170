// The terrain under the pieces: tiles, the outline of the board's shape, walls, portal doors, exit markers,
// roads, and the developer builds' text of cell positions.

#include "board/PanelGame.h"

#include "common/PUI.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The pictures of a plate and how often each appears.
std::map<std::string, int> census(const engine::Node* plate) {
    // Sprites are counted by their picture, other nodes by their name. Since the whole map can be
    // compared, an unexpected picture fails a test just as a missing one does.
    std::map<std::string, int> counts;
    for (const engine::Node* child : plate->getChildren()) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) {
            ++counts[sprite->getResourceName()];
        } else {
            ++counts[child->getName()];
        }
    }
    return counts;
}

// Finds a direct child by picture and place together, as the same picture appears many times on a
// plate. The small distance allows for float rounding; null means there is none at that spot.
const engine::Sprite* findSprite(const engine::Node* plate, const std::string& frame, const Vec2& position) {
    for (const engine::Node* child : plate->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite != nullptr && sprite->getResourceName() == frame &&
            sprite->getPosition().distance(position) < 0.01f) {
            return sprite;
        }
    }
    return nullptr;
}

// Fixture that opens a level from a drawn map and reads the finished plates. Rows count from the
// bottom, while the map text has its top line first.
class PanelGameTerrainTest : public LevelSceneTest {
protected:
    // The edit sets on the LevelScreen what these tests don't write in the map text, such as
    // walls, doors, exits and roads. The target is a key of its own because exit markers depend on
    // it.
    void open(int rows, int columns, const std::string& map, const std::function<void(LevelScreen&)>& edit = {},
              const std::string& target = "target_score") {
        g->doclear_first = false;
        // A failure here ends only this helper; the test that called it goes on.
        ASSERT_NE(openText(LevelText(rows, columns).section("map", map).key(target, "10").text(), edit), nullptr);
    }

    float s() const { return board().cell_size.width; }
    Vec2 centre(int row, int col) const { return board().of_cell_center(row, col); }
};

// A map and the complete count of pictures its board_back plate must hold, tiles included.
struct OutlineCase {
    const char* name;
    int rows;
    int columns;
    const char* map;  // top line first
    std::map<std::string, int> pictures;
};

// Every outer edge is drawn in halves. In the 3 x 4 rectangle the top has 4 * 2 = 8 halves, of
// which the two corners take one each, leaving 6 bars; a side has 3 * 2 - 2 = 4. The tiles
// alternate, with map_cell_2 at row 0, column 0, hence 6 of each.
TEST_F(PanelGameTerrainTest, CornersAndBarsDrawTheOutlineOfTheBoardsShape) {
    const OutlineCase cases[] = {
        {"one cell alone", 1, 1, "1",
         {{"map_cell_2.png", 1},
          {"map_bar_outer_0.png", 1},
          {"map_bar_outer_1.png", 1},
          {"map_bar_outer_2.png", 1},
          {"map_bar_outer_3.png", 1}}},
        // Corners only at the corner cells, a bar on every edge half between them, no inner corner.
        {"a 3 x 4 rectangle", 3, 4, "1111\n1111\n1111",
         {{"map_cell_1.png", 6},
          {"map_cell_2.png", 6},
          {"map_bar_outer_0.png", 1},
          {"map_bar_outer_1.png", 1},
          {"map_bar_outer_2.png", 1},
          {"map_bar_outer_3.png", 1},
          {"map_bar_top.png", 6},
          {"map_bar_below.png", 6},
          {"map_bar_left.png", 4},
          {"map_bar_right.png", 4}}},
        // The missing top-right cell gets the one inner corner; the cells beside it get their top-right
        // outer corners.
        {"a 2 x 2 square without its top-right cell", 2, 2, "10\n11",
         {{"map_cell_1.png", 2},
          {"map_cell_2.png", 1},
          {"map_bar_outer_0.png", 1},
          {"map_bar_outer_1.png", 2},
          {"map_bar_outer_2.png", 1},
          {"map_bar_outer_3.png", 1},
          {"map_bar_inner_3.png", 1},
          {"map_bar_left.png", 2},
          {"map_bar_below.png", 2}}},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.rows, c.columns, c.map);
        // In the last case no top or right bar is expected: the outer corners and the one inner
        // corner already cover all of those halves.
        EXPECT_EQ(census(board().plates.board_back), c.pictures);
    }
}

TEST_F(PanelGameTerrainTest, EachOutlinePictureReachesFromItsCellTowardItsSide) {
    // The top line is "10", so the missing cell is row 1, column 1.
    open(2, 2, "10\n11");
    const engine::Node* back = board().plates.board_back;
    // The inner corner on the missing cell, toward its lower-left.
    const engine::Sprite* inner = findSprite(back, "map_bar_inner_3.png", centre(1, 1));
    ASSERT_NE(inner, nullptr);
    // The anchor is the point of the picture that lies on its position. Anchor (1, 1) makes it
    // reach down and to the left of the cell's centre, and (0, 0) up and to the right.
    EXPECT_EQ(inner->getAnchorPoint(), Vec2(1, 1));
    const engine::Sprite* outer = findSprite(back, "map_bar_outer_1.png", centre(0, 1));
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->getAnchorPoint(), Vec2(0, 0));
    // The left edge of the left column: the upper half of the lower cell and the lower half of the upper.
    const engine::Sprite* upper = findSprite(back, "map_bar_left.png", centre(0, 0) - Vec2(s() / 2, 0));
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->getAnchorPoint(), Vec2(1, 0));
    const engine::Sprite* lower = findSprite(back, "map_bar_left.png", centre(1, 0) - Vec2(s() / 2, 0));
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->getAnchorPoint(), Vec2(1, 1));
    // Tiles, bars and corners share one scale and one order, so they fit together whatever size
    // the cells get.
    for (const engine::Node* child : back->getChildren()) {
        EXPECT_FLOAT_EQ(child->getScaleX(), board().cell_scale.x);
        EXPECT_EQ(child->getLocalZOrder(), 1);
    }
}

TEST_F(PanelGameTerrainTest, WallsAndPortalDoorsStandOnTheirEdges) {
    open(3, 3, "111\n111\n111", [](LevelScreen& screen) {
        screen.cell_at(1, 1).bar_right = true;
        screen.cell_at(1, 1).bar_up = true;
        screen.cell_at(1, 2).bar_right = true;  // the board's edge: nothing to wall off
        // has_from puts a door at the top of its cell and is_from one at the bottom. Cell 0,0 has
        // both flags and gets two doors, which with the one on 2,0 makes three.
        screen.cell_at(2, 0).has_from = true;
        screen.cell_at(0, 0).is_from = true;
        screen.cell_at(0, 0).has_from = true;
    });
    const engine::Node* pieces = board().plates.piece_layer;
    const engine::Sprite* right = findSprite(pieces, "map_bar_d0.png", centre(1, 1) + Vec2(s() / 2, 0));
    const engine::Sprite* top = findSprite(pieces, "map_bar_d1.png", centre(1, 1) + Vec2(0, s() / 2));
    ASSERT_NE(right, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(right->getLocalZOrder(), 2);
    // Two cells ask for a right wall but only one is drawn, as the second lies on the board's
    // edge.
    EXPECT_EQ(census(pieces)["map_bar_d0.png"], 1);
    std::vector<const engine::Node*> doors;
    for (const engine::Node* child : board().plates.layer_depth4->getChildren()) {
        if (child->getName() == "eff_door_behind") {
            doors.push_back(child);
            EXPECT_EQ(child->getLocalZOrder(), -1);
            EXPECT_FLOAT_EQ(child->getScaleX(), board().cell_scale.x);
        }
    }
    ASSERT_EQ(doors.size(), 3u);
    // The doors all carry the same name, so they can be told apart only by where they stand.
    const auto doorAt = [&doors](const Vec2& point) -> const engine::Node* {
        for (const engine::Node* door : doors) {
            if (door->getPosition().distance(point) < 0.01f) {
                return door;
            }
        }
        return nullptr;
    };
    // The two kinds are set in from the edge by slightly different amounts, 0.45 of a cell above
    // the centre and 0.43 below it.
    const engine::Node* entry = doorAt(centre(2, 0) + Vec2(0, 0.45f * s()));
    const engine::Node* leave = doorAt(centre(0, 0) - Vec2(0, 0.43f * s()));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(leave, nullptr);
    EXPECT_FLOAT_EQ(entry->getRotation(), 0);
    // The lower door is the same movie turned upside down.
    EXPECT_FLOAT_EQ(leave->getRotation(), 180);
    EXPECT_NE(doorAt(centre(0, 0) + Vec2(0, 0.45f * s())), nullptr);
}

TEST_F(PanelGameTerrainTest, ExitMarkersShowOnlyWhenTheLevelNeedsGoods) {
    // The exit flag is set in both rounds, so the target alone decides whether the marker shows.
    const auto withExit = [](LevelScreen& screen) { screen.cell_at(0, 1).exit = true; };
    for (const bool goods : {false, true}) {
        SCOPED_TRACE(goods ? "goods target" : "score target");
        open(3, 3, "111\n111\n111", withExit, goods ? "target_s12" : "target_score");
        const engine::Sprite* marker =
            findSprite(board().plates.board_back, "map_exit.png", centre(0, 1) - Vec2(0, s() / 1.8f));
        if (!goods) {
            EXPECT_EQ(marker, nullptr);
            continue;
        }
        ASSERT_NE(marker, nullptr);
        // Above the tiles and the outline, which lie at 1 on the same plate.
        EXPECT_EQ(marker->getLocalZOrder(), 2);
        EXPECT_EQ(marker->getOpacity(), 180);
        EXPECT_EQ(marker->getNumberOfRunningActions(), 2u);
    }
}

// A road in running order. The pieces are read by the same index as the road's cells, so both
// lists need the same length.
struct RoadCase {
    const char* name;
    std::vector<CellPos> road;
    // Per cell of the road: the picture and its turn.
    std::vector<std::pair<std::string, float>> pieces;
};

TEST_F(PanelGameTerrainTest, RoadCellsTurnBySidesOfTheirNeighbours) {
    const std::string bar = "map_road_bar.png";
    const std::string angle = "map_road_angle.png";
    // The angle picture at 0 joins the left and upper sides, and turns run clockwise. In the loop,
    // cell 0,0 has its neighbours to the right and above, so it is turned by 90; cell 1,1 has them
    // to the left and below, which gives -90.
    const RoadCase cases[] = {
        // The wrap from the last cell to the first is no neighbour: the ends run straight on.
        {"an open row running right", {{0, 0}, {0, 1}, {0, 2}}, {{bar, 180}, {bar, 180}, {bar, 180}}},
        {"an open column running up", {{0, 1}, {1, 1}, {2, 1}}, {{bar, 90}, {bar, 90}, {bar, 90}}},
        {"an open row running left", {{2, 2}, {2, 1}, {2, 0}}, {{bar, 0}, {bar, 0}, {bar, 0}}},
        {"two cells and back", {{1, 0}, {1, 1}}, {{bar, 0}, {bar, 180}}},
        {"a loop of four", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{angle, 90}, {angle, 0}, {angle, -90}, {angle, 180}}},
        {"a gap leaves a cell straight", {{0, 0}, {2, 2}}, {{bar, 0}, {bar, 0}}},
    };
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The assignment replaces all roads of the level, so the plate holds the pieces of this
        // one road only.
        open(3, 3, "111\n111\n111", [&c](LevelScreen& screen) { screen.roads = {c.road}; });
        const engine::Node* roads = board().plates.layer_depth3;
        ASSERT_EQ(roads->getChildrenCount(), c.road.size());
        for (std::size_t i = 0; i < c.road.size(); ++i) {
            SCOPED_TRACE(i);
            const engine::Sprite* piece =
                findSprite(roads, c.pieces[i].first, centre(c.road[i].row, c.road[i].col));
            ASSERT_NE(piece, nullptr);
            // The angle is compared as a number, so 270 in place of -90 would fail although it
            // looks the same.
            EXPECT_FLOAT_EQ(piece->getRotation(), c.pieces[i].second);
            EXPECT_EQ(piece->getLocalZOrder(), 2);
        }
    }
}

// The smallest board, 4 x 3: a line of x and y per row after the header, the bottom row first.
TEST_F(PanelGameTerrainTest, TheCellPositionsAreWrittenUnderTheWritableDirectory) {
    // Four rows of three columns, so that a mix-up of rows and columns would change the shape of
    // the text.
    open(4, 3, "111\n111\n111\n111");
    const std::string text = engine::FileUtils::instance().getStringFromFile(
        engine::FileUtils::instance().writablePath() + "sdcard/skivorne_tovel/map_postion");
    // The positions are cell centres measured from the board's corner: half a cell is 126 and each
    // step adds 252, so the top row's y is 126 + 3 * 252 = 882. Each line, the last pair included,
    // ends with a tab before the line break.
    EXPECT_EQ(text,
              "map_cell_width = 252\nmap_cell_height = 252\nscale_map_x = 1.96875\nscale_map_y = 1.96875\n"
              "126\t126\t378\t126\t630\t126\t\n"
              "126\t378\t378\t378\t630\t378\t\n"
              "126\t630\t378\t630\t630\t630\t\n"
              "126\t882\t378\t882\t630\t882\t\n");
    // Never into the working directory.
    EXPECT_FALSE(std::ifstream("sdcard/skivorne_tovel/map_postion").is_open());
}

TEST_F(PanelGameTerrainTest, TheTilesPictureIsSampledByNearestPixelAndAMissingTileFrameIsLeftAlone) {
    // The pictures are loaded before the level so that the texture can be seen in its first state;
    // the check that it is antialiased shows that opening the board is what changes it.
    PUI::of_add_cache("pic/board/board_terrain");
    const engine::SpriteFrame* tile = engine::SpriteFrameCache::instance().getSpriteFrameByName("map_cell_1.png");
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->getTexture(), nullptr);
    ASSERT_TRUE(tile->getTexture()->isAntialiased());
    open(2, 2, "11\n11");
    EXPECT_FALSE(tile->getTexture()->isAntialiased());

    // With the frame gone the second board must still open and place its tiles. From here on the
    // tile pointer is not used again, since its frame has left the cache.
    engine::SpriteFrameCache::instance().removeSpriteFrameByName("map_cell_1.png");
    open(2, 2, "11\n11");
    std::map<std::string, int> pictures = census(board().plates.board_back);
    // The full 2 x 2 board alternates its tiles, two of each, and the sprites without a frame are
    // still counted under their picture's name.
    EXPECT_EQ(pictures["map_cell_1.png"], 2);
    EXPECT_EQ(pictures["map_cell_2.png"], 2);
}

}  // namespace
