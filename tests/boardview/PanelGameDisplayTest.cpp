/*
 * Writes model values into cells, has the board draw them, and checks the nodes that result:
 * picture, parent layer, z-order, position, scale, and the moment an old node gives way to a new
 * one. The usual path is openBoard(), then rebuild() for one cell, then a look into board().nodes.
 * A redraw also reads shared settings in board().display, such as the remove delay and the swap
 * flag, so they are set just before it. Replaced nodes may live on for a while; a test that reads
 * one after its removal retains it first, or else compares its address alone.
 */
#include "board/PanelGame.h"

#include "boardview/SpriteSymbol.h"
#include "common/PUI.h"
#include "engine/Action.h"
#include "engine/BitmapLabel.h"
#include "engine/JniHelper.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "engine/Timeline.h"
#include "game/LayerGame.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// One child of a node as a test sees it: its name, else its picture or particle file, and its z-order.
struct Child {
    std::string label;
    int z;

    // EXPECT_EQ on lists of children needs this comparison. The operator<< below lets a failure
    // print an entry as num7.png@1.
    bool operator==(const Child& other) const { return label == other.label && z == other.z; }
};

std::ostream& operator<<(std::ostream& out, const Child& child) {
    return out << child.label << "@" << child.z;
}

// The name wins over the picture, so a named sprite is listed under its name. A node that has
// neither, and is no particle system, still shows up as "?", so an unexpected child makes a
// comparison fail and does not go unseen.
std::string labelOf(const engine::Node* node) {
    if (!node->getName().empty()) {
        return node->getName();
    }
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        return sprite->getResourceName();
    }
    if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(node)) {
        return particles->getFileName();
    }
    return "?";
}

// Keeps the order of getChildren(), so comparing with an expected list checks the order as well.
// The expected lists in the tests stand in rising z-order.
std::vector<Child> childrenOf(const engine::Node* node) {
    std::vector<Child> children;
    for (const engine::Node* child : node->getChildren()) {
        children.push_back({labelOf(child), child->getLocalZOrder()});
    }
    return children;
}

// Empties the content of a cell, keeping its place.
void clearContent(Cell& cell) {
    // Colour 0 is a real piece colour (f0.png), so the colour fields are emptied with -1 and not
    // with 0. The bear, covering, big stone and footcloth fields are not touched: a test that sets
    // them has to write all the values it relies on.
    cell.symbol = SYMBOL_SPACE;
    cell.stone_type = STONE_PLAIN;
    cell.hp = 0;
    cell.stone_color = -1;
    cell.charge_special = 0;
    cell.move_type = MOVE_STONE;
    cell.move_hp = 0;
    cell.chocolate = 0;
    cell.tool = TOOL_NONE;
    cell.timer_count = 0;
    cell.color2 = -1;
    cell.lock = 0;
    cell.oil = 0;
    cell.coin = 0;
    cell.wind = WIND_NONE;
    cell.moveoil = 0;
    cell.collect_type = 0;
    cell.blasted_once = false;
    cell.jelly = 0;
}

class PanelGameDisplayTest : public LevelSceneTest {
protected:
    // A 9 x 9 level (cells of 112) without targets that a rebuilt piece could fly to.
    // No opening clear round: nothing plays the board while a test draws on it.
    void openBoard() {
        // Has to be set before openText() starts the level. The ASSERT in the next line leaves the
        // function with a plain return, which is why openBoard() returns void.
        g->doclear_first = false;
        ASSERT_NE(openText(LevelText(9, 9).key("target_score", "100").text()), nullptr);
    }

    Cell& cell(int row, int col) { return g->screen->cell_at(row, col); }

    // Sets the cell's content and rebuilds its display at once.
    SpriteSymbol* rebuild(int row, int col, const std::function<void(Cell&)>& edit) {
        // Clearing first means that edit names just what differs from an empty cell. The edit has
        // to be finished before of_init_symbol_single, which draws from the model. The returned
        // piece is the new one; the one before it may hang in its layer until its delay and its
        // closing movement are over.
        clearContent(cell(row, col));
        edit(cell(row, col));
        board().of_init_symbol_single(row, col);
        return board().nodes.symbols[row][col];
    }

    // Counts the recorded Java calls of the tracking method whose first argument contains
    // error_event. The count covers everything since the record was last cleared, so a test clears
    // it once the board is open.
    std::size_t errorEvents() const {
        std::size_t count = 0;
        for (const engine::JniCall& call : engine::JniHelper::instance().calls()) {
            if (call.method == "of_satcic_dakto_track" &&
                engine::JniHelper::textArgument(call.arguments, 0).find("error_event") != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
};

// Done when: every cell of level 1 shows the piece its record names, at its centre, in the piece layer.
TEST_F(PanelGameDisplayTest, EveryCellOfTheFirstSampleLevelShowsItsPieceAtItsCentre) {
    ASSERT_NE(openSample(0), nullptr);
    const PanelGame& panel = board();
    const LevelScreen& screen = *g->screen;
    engine::TestDriver::step();  // pieces show after the display delay, 0 here
    ASSERT_EQ(screen.row_count, 9);
    ASSERT_EQ(screen.column_count, 9);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            SCOPED_TRACE(testing::Message() << "cell " << row << ", " << col);
            const Cell& model = screen.cell_at(row, col);
            const SpriteSymbol* symbol = panel.nodes.symbols[row][col];
            ASSERT_NE(symbol, nullptr);
            ASSERT_GE(model.symbol, 0);
            EXPECT_EQ(symbol->getResourceName(), model.of_get_tex_file_symbol(g->use_line_movie));
            EXPECT_EQ(symbol->picture_name, symbol->getResourceName());
            EXPECT_EQ(symbol->kind, model.symbol);
            EXPECT_EQ(symbol->getParent(), panel.plates.piece_layer);
            EXPECT_EQ(symbol->getLocalZOrder(), 1);
            // x comes from the column and y from the row: cell (0, 0) is centred at (56, 56) and
            // cell (2, 5) at (616, 280). Pictures of 128 are drawn into cells of 112, which gives
            // the scale 0.875.
            EXPECT_EQ(symbol->getPosition(), Vec2((col + 0.5f) * 112, (row + 0.5f) * 112));
            EXPECT_FLOAT_EQ(symbol->getScaleX(), 112.0f / 128);
            EXPECT_TRUE(symbol->isVisible());
            EXPECT_EQ(symbol->board, &panel);
        }
    }
}

// One row of the table in the next test: edit writes the model, the rest is what the display must
// show. stone_layer chooses between layer_depth4 and piece_layer as the expected parent. children
// lists all direct children, so an empty list demands a piece without marks.
struct CellCase {
    const char* name;
    std::function<void(Cell&)> edit;
    std::string picture;
    bool stone_layer;
    std::vector<Child> children;
};

TEST_F(PanelGameDisplayTest, EachKindOfCellDrawsItsPieceAndItsMarks) {
    openBoard();
    // With this flag on, a line piece gets an extra child, symbol_line0.png. The row piece in the
    // table expects its skeleton alone, so the flag must be off before anything is drawn.
    g->use_line_movie = false;
    const std::string blank = "batch_back_128.png";
    const CellCase cases[] = {
        {"plain piece", [](Cell& c) { c.symbol = 3; }, "f3.png", false, {}},
        {"row piece: its skeleton on the blank", [](Cell& c) { c.symbol = 2, c.tool = TOOL_ROW; }, blank, false,
         {{"spine_symbol", 0}}},
        {"colour bomb",
         [](Cell& c) { c.symbol = SYMBOL_HOLDER, c.tool = TOOL_SAME; }, blank, false,
         {{"eff_same_daiji", -1}, {"spine_symbol", 0}, {"particle/play_effect_particle_daoju_star.plist", 0}}},
        {"timer bomb", [](Cell& c) { c.symbol = 1, c.tool = TOOL_TIMER_BOMB, c.timer_count = 7; }, "timer_bomb1.png",
         false, {{"num7.png", 1}}},
        {"five more moves", [](Cell& c) { c.symbol = 0, c.tool = TOOL_ADD_MOVES; }, "f0.png", false,
         {{"add5moves.png", 1}}},
        {"coins and a collect mark", [](Cell& c) { c.symbol = 4, c.coin = 2, c.collect_type = 3; }, "f4.png", false,
         {{"coin2.png", 3}, {"target_collect3.png", 1000}}},
        {"two colours", [](Cell& c) { c.symbol = 1, c.color2 = 4; }, "f1.png", false, {{"change.png", 4}}},
        {"moving oil", [](Cell& c) { c.symbol = 2, c.moveoil = 1; }, "f2.png", false,
         {{"moveoil1_back.png", -1}, {"moveoil1.png", 99}}},
        {"moving oil, thick", [](Cell& c) { c.symbol = 2, c.moveoil = 2; }, "f2.png", false, {{"moveoil2.png", 99}}},
        {"stone in the stone layer", [](Cell& c) { c.symbol = SYMBOL_STONE, c.hp = 2; }, "stone2.png", true, {}},
        {"chocolate", [](Cell& c) { c.symbol = SYMBOL_CHOCOLATE, c.chocolate = 2; }, blank, false,
         {{"symbol_chocolate2", 1}}},
        {"ghost", [](Cell& c) { c.symbol = SYMBOL_MOVE_STONE, c.move_type = MOVE_GHOST, c.move_hp = 1; }, blank,
         false, {{"symbol_ghost", 9}}},
        {"orange cats", [](Cell& c) { c.symbol = SYMBOL_GOODS_12; }, blank, false, {{"spine_ani_f12", 0}}},
        {"penguin", [](Cell& c) { c.symbol = SYMBOL_GOODS_13; }, blank, false, {{"spine_ani_f13", 0}}},
        {"factory",
         [](Cell& c) { c.symbol = SYMBOL_STONE, c.stone_type = STONE_FACTORY, c.hp = 3, c.stone_color = 2; }, blank,
         true, {{"node_color_factory", 1}}},
        {"charge stone",
         [](Cell& c) {
             // charge_special leaves no trace among the direct children; the picture it selects
             // sits deeper in the movie and is checked in the next test.
             c.symbol = SYMBOL_STONE, c.stone_type = STONE_CHARGE, c.hp = 3, c.stone_color = 2, c.charge_special = 4;
         },
         blank, true, {{"node_charge_gaming", 1}}},
        {"mailbox", [](Cell& c) { c.symbol = SYMBOL_STONE, c.stone_type = STONE_FIREFLY, c.hp = 4; }, blank, true,
         {{"node_firfly_gaming", 1}}},
    };
    // All cases are drawn in the same cell, one after the other, so the lists of children also
    // prove that no mark of the case before turns up on the new piece.
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteSymbol* symbol = rebuild(2, 2, c.edit);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->getResourceName(), c.picture);
        EXPECT_EQ(symbol->picture_name, c.picture);
        EXPECT_EQ(symbol->getParent(), c.stone_layer ? board().plates.layer_depth4 : board().plates.piece_layer);
        EXPECT_EQ(symbol->kind, cell(2, 2).symbol);
        EXPECT_EQ(symbol->sub_kind, cell(2, 2).stone_type);
        EXPECT_EQ(symbol->special, cell(2, 2).tool);
        EXPECT_EQ(symbol->getPosition(), Vec2(2.5f * 112, 2.5f * 112));
        EXPECT_EQ(childrenOf(symbol), c.children);
    }
}

// Marks are placed in the units of the piece's picture, 128 by 128, before the piece is scaled to
// its cell. (64, 64) is therefore the middle, and (96, 96) the middle of the upper right quarter.
TEST_F(PanelGameDisplayTest, MarksSitWhereTheirPiecesPutThem) {
    openBoard();
    SpriteSymbol* line = rebuild(1, 1, [](Cell& c) { c.symbol = 5, c.tool = TOOL_BOMB; });
    auto* spine = dynamic_cast<engine::SkeletonAnimation*>(line->getChildByName("spine_symbol"));
    ASSERT_NE(spine, nullptr);
    EXPECT_EQ(spine->getSkin(), "bomb5");
    EXPECT_EQ(spine->getCurrentAnimation(), "normal");
    EXPECT_TRUE(spine->isCurrentLooping());
    EXPECT_EQ(spine->getPosition(), Vec2(64, 64));

    SpriteSymbol* timer = rebuild(1, 1, [](Cell& c) { c.symbol = 0, c.tool = TOOL_TIMER_BOMB, c.timer_count = 3; });
    // The number sits 8 units below the middle. The board keeps this place in display as well, and
    // both must agree.
    EXPECT_EQ(board().display.timer_bomb_number_pos, Vec2(64, 56));
    EXPECT_EQ(timer->getChildren()[0]->getPosition(), Vec2(64, 56));

    SpriteSymbol* coins = rebuild(1, 1, [](Cell& c) { c.symbol = 1, c.coin = 1, c.collect_type = 2; });
    // The coin has z-order 3 and the collect mark 1000, so they are children 0 and 1.
    const engine::Node* coin = coins->getChildren()[0];
    const engine::Node* collect = coins->getChildren()[1];
    EXPECT_EQ(coin->getPosition(), Vec2(80, 30));
    EXPECT_FLOAT_EQ(coin->getScaleX(), 1.3f);
    EXPECT_EQ(collect->getPosition(), Vec2(96, 96));
    EXPECT_FLOAT_EQ(collect->getScaleX(), 0.5f);

    SpriteSymbol* cats = rebuild(1, 1, [](Cell& c) { c.symbol = SYMBOL_GOODS_12; });
    const engine::Node* rider = cats->getChildByName("spine_ani_f12");
    EXPECT_EQ(rider->getPosition(), Vec2(64, 64));
    EXPECT_FLOAT_EQ(rider->getScaleX(), 0.62f);

    SpriteSymbol* ghost = rebuild(1, 1, [](Cell& c) { c.symbol = SYMBOL_MOVE_STONE, c.move_type = MOVE_GHOST, c.move_hp = 1; });
    EXPECT_EQ(ghost->getLocalZOrder(), 9);

    SpriteSymbol* charge = rebuild(1, 1, [](Cell& c) {
        c.symbol = SYMBOL_STONE, c.stone_type = STONE_CHARGE, c.hp = 3, c.stone_color = 2, c.charge_special = 4;
    });
    // The two numbers of the model pick two pictures inside the movie: charge_special 4 gives
    // charge_tool_4.png, and stone_color 2 gives symbol_charge_frame2.png.
    engine::Node* movie = charge->getChildByName("node_charge_gaming");
    EXPECT_EQ(labelOf(PUI::of_find_by_name(movie, "node_tool")->getChildren().at(0)), "charge_tool_gaming");
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(PUI::of_find_by_name(movie, "charge_tool_gaming"))->getResourceName(),
              "charge_tool_4.png");
    EXPECT_EQ(childrenOf(PUI::of_find_by_name(movie, "node_frame")), (std::vector<Child>{{"symbol_charge_frame2.png", 1}}));
    auto* bar = dynamic_cast<engine::ProgressTimer*>(PUI::of_find_by_name(movie, "bar_charge_circle_gaming"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 98);  // a need of 100, two pieces collected of the stone's three

    SpriteSymbol* mailbox = rebuild(1, 1, [](Cell& c) { c.symbol = SYMBOL_STONE, c.stone_type = STONE_FIREFLY, c.hp = 4; });
    auto* count = dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(mailbox, "label_mail_count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "4");

    // The flag is read when a piece is drawn, so it has to be on before the rebuild. Child 1 is
    // then the line picture, at z-order 2 after the skeleton's 0, and for a column it is turned by
    // 90 degrees.
    g->use_line_movie = true;
    SpriteSymbol* column = rebuild(1, 1, [](Cell& c) { c.symbol = 2, c.tool = TOOL_COL; });
    EXPECT_EQ(childrenOf(column), (std::vector<Child>{{"spine_symbol", 0}, {"symbol_line0.png", 2}}));
    EXPECT_FLOAT_EQ(column->getChildren()[1]->getRotation(), 90);
}

// One cell carries all the marks at once. In the piece layer they stack above the piece, which has
// z-order 1: oil 2, lock 3, wind base 4, blades 5. The jelly lies in layer_depth2 and starts again
// at 0.
TEST_F(PanelGameDisplayTest, JellyOilLockAndWindHaveTheirOwnLayers) {
    openBoard();
    rebuild(3, 1, [](Cell& c) { c.symbol = 0, c.jelly = 2, c.oil = 2, c.lock = 3, c.wind = WIND_SPINNING; });
    const PanelGame& panel = board();
    const Vec2 centre(1.5f * 112, 3.5f * 112);
    struct Layer {
        const char* name;
        engine::Sprite* sprite;
        engine::Node* parent;
        std::string picture;
        int z;
    };
    const Layer layers[] = {
        {"jelly", panel.nodes.jelly_sprites[3][1], panel.plates.layer_depth2, "jelly2.png", 0},
        {"oil", panel.nodes.oil_sprites[3][1], panel.plates.piece_layer, "oil2.png", 2},
        {"lock", panel.nodes.lock_sprites[3][1], panel.plates.piece_layer, "lock3.png", 3},
        {"wind base", panel.nodes.wind_sprites[3][1], panel.plates.piece_layer, "wind_broken.png", 4},
        {"wind blades", panel.nodes.wind_move_sprites[3][1], panel.plates.piece_layer, "wind.png", 5},
    };
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.name);
        ASSERT_NE(layer.sprite, nullptr);
        EXPECT_EQ(layer.sprite->getParent(), layer.parent);
        EXPECT_EQ(layer.sprite->getResourceName(), layer.picture);
        EXPECT_EQ(layer.sprite->getLocalZOrder(), layer.z);
        EXPECT_EQ(layer.sprite->getPosition(), centre);
        EXPECT_FLOAT_EQ(layer.sprite->getScaleX(), 112.0f / 128);
    }
    // Half a turn in half a second means 360 degrees a second. At that speed the tolerance of one
    // degree is less than 3 ms.
    engine::TestDriver::advance(0.5);
    EXPECT_NEAR(panel.nodes.wind_move_sprites[3][1]->getRotation(), 180, 1.0);

    // rebuild() empties the cell first, so oil and lock vanish without being named in the edit.
    // Their pointers must be null right after the call, with no step of the clock. A broken wind
    // keeps its base but has no blades.
    rebuild(3, 1, [](Cell& c) { c.symbol = 0, c.wind = WIND_BROKEN; });
    EXPECT_NE(panel.nodes.wind_sprites[3][1], nullptr);
    EXPECT_EQ(panel.nodes.wind_move_sprites[3][1], nullptr);
    EXPECT_EQ(panel.nodes.oil_sprites[3][1], nullptr);
    EXPECT_EQ(panel.nodes.lock_sprites[3][1], nullptr);
}

// Times run from the second rebuild, made with a delay of 0.35 s. Until then the new piece is
// hidden and the old one unchanged. After that the new one shows while the old one swells, old
// jelly and lock are gone by 0.47 s, and the old piece is gone after 0.35 + 0.06 + 0.16 = 0.57 s.
TEST_F(PanelGameDisplayTest, ARebuildRetiresTheOldNodesAfterTheDisplayDelay) {
    openBoard();
    PanelGame& panel = board();
    SpriteSymbol* old_piece = rebuild(2, 2, [](Cell& c) { c.symbol = 1, c.jelly = 2, c.lock = 1; });
    engine::Sprite* old_jelly = panel.nodes.jelly_sprites[2][2];
    engine::Sprite* old_lock = panel.nodes.lock_sprites[2][2];
    const engine::Node* layer = panel.plates.piece_layer;
    engine::TestDriver::step();

    // The delay is raised for one rebuild and put back to 0 straight after it. The nodes drawn in
    // between still wait 0.35 s, as the checks below show, so the value counts at the time of the
    // redraw.
    panel.display.symbol_remove_delay = 0.35f;
    SpriteSymbol* new_piece = rebuild(2, 2, [](Cell& c) { c.symbol = 3, c.jelly = 1, c.lock = 1; });
    panel.display.symbol_remove_delay = 0;
    engine::Sprite* new_lock = panel.nodes.lock_sprites[2][2];
    EXPECT_NE(new_piece, old_piece);
    EXPECT_TRUE(panel.nodes.jelly_sprites[2][2]->isVisible());  // a new jelly shows at once
    EXPECT_FALSE(new_piece->isVisible());
    EXPECT_FALSE(new_lock->isVisible());
    // The retired nodes move up by one, the jelly from 0 to 1 and the lock from 3 to 4, and so lie
    // above their successors at the usual z-order.
    EXPECT_EQ(old_jelly->getLocalZOrder(), 1);
    EXPECT_EQ(old_lock->getLocalZOrder(), 4);

    // Compares addresses and never reads the child. The old nodes are not retained here, so once
    // they have left their layer they may no longer exist, and asking them for their parent would
    // touch freed memory.
    const auto hasChild = [](const engine::Node* parent, const engine::Node* child) {
        for (const engine::Node* each : parent->getChildren()) {
            if (each == child) {
                return true;
            }
        }
        return false;
    };
    engine::TestDriver::advance(0.32);
    EXPECT_FALSE(new_piece->isVisible());
    EXPECT_TRUE(hasChild(layer, old_piece));
    EXPECT_FLOAT_EQ(old_piece->getScaleX(), 112.0f / 128);
    engine::TestDriver::advance(0.05);  // 0.37 s: the new piece shows, the old one pops
    EXPECT_TRUE(new_piece->isVisible());
    EXPECT_TRUE(new_lock->isVisible());
    EXPECT_GT(old_piece->getScaleX(), 112.0f / 128);
    EXPECT_TRUE(hasChild(panel.plates.layer_depth2, old_jelly));
    engine::TestDriver::advance(0.10);  // 0.47 s
    EXPECT_FALSE(hasChild(panel.plates.layer_depth2, old_jelly));
    EXPECT_FALSE(hasChild(layer, old_lock));
    engine::TestDriver::advance(0.13);  // 0.60 s: 0.35 + 0.06 + 0.16 are over
    EXPECT_FALSE(hasChild(layer, old_piece));
    EXPECT_TRUE(hasChild(layer, new_piece));
}

TEST_F(PanelGameDisplayTest, TheOldPieceLeavesByItsOwnRule) {
    openBoard();
    PanelGame& panel = board();
    // Times count from the rebuild that retires the piece. At not_before it must still be in its
    // layer, at time it must be gone; a not_before of 0 leaves out the first check. With both at 0
    // the piece has to be gone before the clock moves.
    struct Case {
        const char* name;
        std::function<void()> set_up;
        double time;        // when the old piece has left its layer
        double not_before;  // ... and not before
        bool slides;        // it moves to the next cell first
    };
    const Case cases[] = {
        {"a piece a target still needs goes at once", [] { g->target->need[TARGET_COLOR_0 + 1] = 5; }, 0, 0, false},
        {"the same piece of a met target pops after the delay",
         [] { g->target->need[TARGET_COLOR_0 + 1] = 5, g->target->done[TARGET_COLOR_0 + 1] = 5; }, 0.6, 0.5, false},
        {"a piece gathering into a special slides there in 0.1 s",
         [] { g->screen->combine_sources[2][2] = CellPos(2, 3); }, 0.12, 0.05, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one board, so the target and the combine source are reset before the old
        // piece is drawn. Otherwise the met target of the second case would still stand in the
        // third.
        g->target->need[TARGET_COLOR_0 + 1] = 0;
        g->target->done[TARGET_COLOR_0 + 1] = 0;
        g->screen->combine_sources[2][2] = CellPos();
        SpriteSymbol* old_piece = rebuild(2, 2, [](Cell& cell) { cell.symbol = 1; });
        // Needed because the parent is read after the piece has left its layer, when the layer's
        // own reference is gone.
        old_piece->retain();
        engine::TestDriver::step();
        // Runs between the two rebuilds: the old piece is drawn under neutral conditions, and the
        // rebuild that retires it finds the target or the combine source already in place.
        c.set_up();
        panel.display.symbol_remove_delay = 0.35f;
        // The empty edit leaves the cell at SYMBOL_SPACE, as this test looks at the old piece
        // alone.
        rebuild(2, 2, [](Cell&) {});
        panel.display.symbol_remove_delay = 0;
        if (c.not_before > 0) {
            engine::TestDriver::advance(c.not_before);
            EXPECT_EQ(old_piece->getParent(), panel.plates.piece_layer);
        }
        if (c.slides) {
            // The slide goes from column 2 to column 3 of the same row, from x = 280 to x = 392.
            // At 0.05 s, half of its 0.1 s, the piece must be between the two, with y still at
            // 280.
            EXPECT_GT(old_piece->getPositionX(), 2.5f * 112);
            EXPECT_LT(old_piece->getPositionX(), 3.5f * 112);
            EXPECT_FLOAT_EQ(old_piece->getPositionY(), 2.5f * 112);
        }
        // The second case gets 0.5 + 0.1 = 0.6 s in all, which is past the 0.57 s of delay and
        // pop; the third gets 0.05 + 0.07 = 0.12 s, past the 0.1 s of the slide.
        engine::TestDriver::advance(c.time - c.not_before);
        EXPECT_EQ(old_piece->getParent(), nullptr);
        old_piece->release();
    }
}

// The two pieces take turns. At 0.3 s the old one is smaller and the new one still has scale 0; at
// 0.5 s the old one is gone and the new one is growing; at 0.65 s it has its full 0.875. The model
// swaps symbol and color2, from 1 and 3 to 3 and 1.
TEST_F(PanelGameDisplayTest, AColourChangeShrinksTheOldPieceAndGrowsTheNewOne) {
    openBoard();
    PanelGame& panel = board();
    SpriteSymbol* old_piece = rebuild(2, 2, [](Cell& c) { c.symbol = 1, c.color2 = 3; });
    old_piece->retain();
    engine::TestDriver::step();
    // The flag is on for a single rebuild. It must be off again before the last one below, which
    // expects the full scale at once.
    panel.display.color_swapping = true;
    SpriteSymbol* new_piece = rebuild(2, 2, [](Cell& c) { c.symbol = 3, c.color2 = 1; });
    panel.display.color_swapping = false;
    const float k = 112.0f / 128;
    EXPECT_FLOAT_EQ(new_piece->getScaleX(), 0);
    engine::TestDriver::advance(0.3);
    EXPECT_LT(old_piece->getScaleX(), k);
    EXPECT_FLOAT_EQ(new_piece->getScaleX(), 0);
    engine::TestDriver::advance(0.2);  // 0.5 s
    EXPECT_EQ(old_piece->getParent(), nullptr);
    EXPECT_GT(new_piece->getScaleX(), 0);
    engine::TestDriver::advance(0.15);  // 0.65 s
    EXPECT_FLOAT_EQ(new_piece->getScaleX(), k);
    old_piece->release();

    // Without the flag there is no growth.
    SpriteSymbol* plain = rebuild(2, 2, [](Cell& c) { c.symbol = 1, c.color2 = 3; });
    EXPECT_FLOAT_EQ(plain->getScaleX(), k);
}

TEST_F(PanelGameDisplayTest, ATimerBombShowsDuringTheDelayAndANegativeDelayIsZero) {
    openBoard();
    PanelGame& panel = board();
    panel.display.symbol_remove_delay = 0.35f;
    // A timer bomb is exempt from the hiding that other new pieces go through, so it is visible
    // although the delay of 0.35 s has not passed.
    SpriteSymbol* timer = rebuild(1, 1, [](Cell& c) { c.symbol = 2, c.tool = TOOL_TIMER_BOMB, c.timer_count = 5; });
    EXPECT_TRUE(timer->isVisible());
    panel.display.symbol_remove_delay = -1;
    SpriteSymbol* piece = rebuild(1, 2, [](Cell& c) { c.symbol = 2; });
    // The redraw writes the corrected delay back into display. Even with a delay of 0 the piece
    // stays hidden until the next step of the clock, so a test that checks visibility has to step
    // once first.
    EXPECT_EQ(panel.display.symbol_remove_delay, 0);
    EXPECT_FALSE(piece->isVisible());
    engine::TestDriver::step();
    EXPECT_TRUE(piece->isVisible());
}

// The block starts at cell (1, 1), and the frame sits at its middle. With 2 rows and 3 columns it
// spans x from 112 to 448 and y from 112 to 336, so the middle is (280, 224). A block wider than
// high gets the other name and a turn of 90 degrees.
TEST_F(PanelGameDisplayTest, AJellyBearLyingAcrossIsTurned) {
    openBoard();
    struct Case {
        int rows;
        int columns;
        const char* name;
        float rotation;
        Vec2 position;
    };
    const Case cases[] = {
        {2, 3, "name_sp_bear_heng", 90, {112 * 2.5f, 112 * 2}},
        {2, 2, "name_sp_bear_shu", 0, {112 * 2, 112 * 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild(1, 1, [&c](Cell& cell) {
            cell.symbol = 0, cell.bear_anchor = 1, cell.bear_rows = c.rows, cell.bear_cols = c.columns;
        });
        engine::Sprite* frame = board().nodes.jellybear_sprites[1][1];
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getName(), c.name);
        EXPECT_EQ(frame->getParent(), board().plates.layer_depth2);
        EXPECT_EQ(frame->getLocalZOrder(), -1);
        EXPECT_EQ(frame->getResourceName(), "jellybear_frame.png");
        EXPECT_FLOAT_EQ(frame->getRotation(), c.rotation);
        EXPECT_EQ(frame->getPosition(), c.position);
        const engine::Size size = frame->getContentSize();
        // The picture is scaled before it is turned, so its width runs along the rows and its
        // height along the columns. Both cases have 2 rows, hence the fixed 2; for 3 columns the
        // height becomes 336. In the square case the two directions are equal.
        EXPECT_FLOAT_EQ(frame->getScaleX(), 112.0f * 2 / size.width);
        EXPECT_FLOAT_EQ(frame->getScaleY(), 112.0f * static_cast<float>(c.columns) / size.height);
        auto* critter = dynamic_cast<engine::SkeletonAnimation*>(frame->getChildren().at(0));
        ASSERT_NE(critter, nullptr);
        EXPECT_EQ(critter->getCurrentAnimation(), "ani_shu");
        EXPECT_EQ(critter->getOpacity(), 180);
    }
}

// The covering is one node for a block of 2 rows and 3 columns, held by its anchor cell (1, 1).
// Its origin is the lower left corner of that cell, (112, 112), and not the cell's centre.
TEST_F(PanelGameDisplayTest, ACoveringCountsDownOneStepAtATime) {
    PUI::of_add_cache("pic/board/board_obstacles");
    openBoard();
    rebuild(1, 1, [](Cell& c) {
        c.symbol = 0, c.covered = 1, c.covering_anchor = 1, c.covering_rows = 2, c.covering_cols = 3,
        c.covering_color = 4, c.covering_need = 3;
    });
    engine::Node* covering = board().nodes.covering_nodes[1][1];
    ASSERT_NE(covering, nullptr);
    EXPECT_EQ(covering->getParent(), board().plates.effect_plate);
    EXPECT_EQ(covering->getLocalZOrder(), -1);
    EXPECT_EQ(covering->getPosition(), Vec2(112, 112));
    // The frame's picture covers all six cells of the block, not one.
    const auto* frame = dynamic_cast<const engine::Sprite*>(PUI::of_find_by_name(covering, "sp_convering_frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_NEAR(frame->getTextureRect().size.width * frame->getScaleX(), 336, 12);
    EXPECT_NEAR(frame->getTextureRect().size.height * frame->getScaleY(), 224, 12);
    EXPECT_EQ(frame->getAnchorPoint(), Vec2(0, 0));
    engine::Node* target = PUI::of_find_by_name(covering, "node_covering_collect_target");
    // The middle of the block in the covering's own coordinates: half of 336 and half of 224. The
    // scale works out at 1.2 * 0.875 = 1.05.
    EXPECT_EQ(target->getPosition(), Vec2(168, 112));
    EXPECT_FLOAT_EQ(target->getScaleX(), 1.2f * 112 / 128);
    // The demo picture is hidden but not removed, so it still appears in the list of children,
    // next to the real piece f4.png for colour 4.
    EXPECT_FALSE(PUI::of_find_by_name(covering, "sp_target_single_demo")->isVisible());
    EXPECT_EQ(childrenOf(PUI::of_find_by_name(target, "node_symbol")),
              (std::vector<Child>{{"sp_target_single_demo", 0}, {"f4.png", 0}}));

    auto* label = dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(covering, "label_real"));
    engine::Node* tick = PUI::of_find_by_name(covering, "sp_right");
    EXPECT_EQ(label->getString(), "3");
    // The model drops from 3 to 0 in one go, yet each refresh lowers the label by one. The fourth
    // refresh finds it at 0 and must not go below; by then the tick has taken the label's place.
    cell(1, 1).covering_need = 0;
    const char* const shown[] = {"2", "1", "0", "0"};
    for (const char* count : shown) {
        board().of_covering_ui_refresh(1, 1, true);
        EXPECT_EQ(label->getString(), count);
    }
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(tick->isVisible());
    // A rebuild of the cell keeps the node and changes nothing.
    board().of_init_symbol_single(1, 1);
    EXPECT_EQ(board().nodes.covering_nodes[1][1], covering);
    EXPECT_EQ(label->getString(), "0");
}

// hp is 1 and bigstone_hp is 3, so the three marks prove that the count comes from bigstone_hp.
// The node has sixteen marks, numbered from 0, and those from 3 on must be hidden. The 6 in
// bigstone selects the node's name.
TEST_F(PanelGameDisplayTest, ABigStoneShowsOneMarkPerHitLeft) {
    openBoard();
    rebuild(0, 0, [](Cell& c) {
        c.symbol = SYMBOL_STONE, c.stone_type = STONE_BIG, c.hp = 1, c.bigstone = 6, c.bigstone_anchor = 1,
        c.bigstone_hp = 3;
    });
    engine::Node* stone = board().nodes.bigstone_nodes[0][0];
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->getParent(), board().plates.piece_layer);
    EXPECT_EQ(stone->getName(), "node_bigstone6");
    EXPECT_FLOAT_EQ(stone->getScaleX(), 112.0f / 128);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(PUI::of_find_by_name(stone, "sp_collect" + std::to_string(i))->isVisible(), i < 3) << i;
    }
}

// Rows grow upwards, so row 2 holds the upper quarters, and the table runs clockwise from the
// lower left. A single movie on the anchor's piece draws all four. (128, 128) is the upper right
// corner of the anchor's picture, where the four cells meet.
TEST_F(PanelGameDisplayTest, ACakeBombShowsEachQuarterAtItsHitPoints) {
    openBoard();
    const struct {
        int row;
        int col;
        int type;
        int hp;
    } quarters[] = {{1, 1, STONE_10_LOWER_LEFT, 1}, {2, 1, STONE_10_UPPER_LEFT, 2}, {2, 2, STONE_10_UPPER_RIGHT, 3},
                    {1, 2, STONE_10_LOWER_RIGHT, 1}};
    for (const auto& q : quarters) {
        rebuild(q.row, q.col, [&q](Cell& c) { c.symbol = SYMBOL_STONE, c.stone_type = q.type, c.hp = q.hp; });
    }
    engine::Node* movie = board().nodes.symbols[1][1]->getChildByName("node_symbol_cakebomb_showing");
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->getPosition(), Vec2(128, 128));
    // Gives the number of the one visible layer of a quarter, 0 when none is visible, and -1 as
    // soon as a second one is. A check for 2 therefore also proves that layers 1 and 3 are hidden.
    const auto shownLayer = [movie](int angle) {
        engine::Node* node = PUI::of_find_by_name(movie, "node_angle" + std::to_string(angle));
        int shown = 0;
        for (int j = 1; j <= 3; ++j) {
            if (PUI::of_find_by_name(node, "sp_layer" + std::to_string(j))->isVisible()) {
                shown = shown == 0 ? j : -1;
            }
        }
        return shown;
    };
    EXPECT_EQ(shownLayer(0), 1);
    EXPECT_EQ(shownLayer(1), 2);
    EXPECT_EQ(shownLayer(2), 3);
    EXPECT_EQ(shownLayer(3), 1);
    // A quarter that loses a layer hands the refresh over to the anchor.
    cell(2, 2).hp = 2;
    // The model is changed directly and just the upper right quarter is redrawn. Its layer must go
    // from 3 to 2 in the movie that already exists; the same pointer afterwards shows that it was
    // updated and not built anew.
    board().of_init_symbol_single(2, 2);
    EXPECT_EQ(shownLayer(2), 2);
    EXPECT_EQ(board().nodes.symbols[1][1]->getChildByName("node_symbol_cakebomb_showing"), movie);
}

// The goods' skeletons draw centred on their origin: at the piece's middle they fill their own cell.
TEST_F(PanelGameDisplayTest, TheGoodsStandInTheMiddleOfTheirOwnCell) {
    openBoard();
    for (const int goods : {SYMBOL_GOODS_12, SYMBOL_GOODS_13}) {
        SCOPED_TRACE(goods);
        SpriteSymbol* symbol = rebuild(0, 3, [goods](Cell& c) { c.symbol = goods; });
        ASSERT_NE(symbol, nullptr);
        const engine::Node* skeleton =
            symbol->getChildByName(goods == SYMBOL_GOODS_12 ? "spine_ani_f12" : "spine_ani_f13");
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->getPosition(), Vec2(64, 64));
        // The two points belong to different nodes, so they are compared in world space. 64 units
        // at scale 0.875 are 56, half a cell, which puts the skeleton on the cell's centre, (392,
        // 56) in the piece layer.
        EXPECT_EQ(symbol->convertToWorldSpace(skeleton->getPosition()),
                  board().plates.piece_layer->convertToWorldSpace(board().of_cell_center(0, 3)));
    }
}

// Each quarter of a cake shows the picture of its own corner, unmirrored, so its number reads right.
TEST_F(PanelGameDisplayTest, EveryCakeQuarterShowsItsOwnCornerWithItsNumberUpright) {
    openBoard();
    for (const int anchor : {STONE_10_LOWER_LEFT, STONE_20_LOWER_LEFT}) {
        SCOPED_TRACE(anchor);
        // The order must match both the numbers of the node_angle nodes and the stone types:
        // anchor + i relies on the four types of a cake having consecutive values, clockwise from
        // the lower left.
        const int quarters[][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
        for (int i = 0; i < 4; ++i) {
            clearContent(cell(quarters[i][0], quarters[i][1]));
            cell(quarters[i][0], quarters[i][1]).symbol = SYMBOL_STONE;
            cell(quarters[i][0], quarters[i][1]).stone_type = anchor + i;
            cell(quarters[i][0], quarters[i][1]).hp = 2;
        }
        // One redraw at the anchor is enough, but it has to come after all four cells are set,
        // because the movie takes its quarters from them.
        board().of_init_symbol_single(1, 1);
        engine::Node* movie = board().nodes.symbols[1][1]->getChildByName("node_symbol_cakebomb_showing");
        ASSERT_NE(movie, nullptr);
        const std::string stem = anchor == STONE_10_LOWER_LEFT ? "cake_a_layer2" : "cake_b_layer2";
        const char* suffixes[] = {".png", "_q1.png", "_q2.png", "_q3.png"};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // The name sp_layer2 occurs under each of the angle nodes, so the search first goes to
            // the angle and then to the layer. For i = 1 the first cake must show
            // cake_a_layer2_q1.png.
            const auto* layer = dynamic_cast<const engine::Sprite*>(
                PUI::of_find_by_name(PUI::of_find_by_name(movie, "node_angle" + std::to_string(i)), "sp_layer2"));
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer->getResourceName(), stem + suffixes[i]);
            EXPECT_FALSE(layer->isFlippedX());
            EXPECT_FALSE(layer->isFlippedY());
            EXPECT_TRUE(layer->isVisible());
        }
    }
}

TEST_F(PanelGameDisplayTest, ACellWithoutAPictureIsDrawnBlankAndReportedOnce) {
    openBoard();
    // Cleared after the board is open, so that calls made while opening the level do not count.
    engine::JniHelper::instance().clear();
    // A moving stone without hit points has no picture.
    SpriteSymbol* first = rebuild(1, 1, [](Cell& c) { c.symbol = SYMBOL_MOVE_STONE, c.move_hp = 0; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getResourceName(), "batch_back_128.png");
    EXPECT_TRUE(board().display.symbol_error_reported);
    EXPECT_EQ(errorEvents(), 1u);
    // A different cell with the same trouble adds no second event: the report is made once per
    // board, and symbol_error_reported remembers it.
    rebuild(1, 2, [](Cell& c) { c.symbol = SYMBOL_MOVE_STONE, c.move_hp = 0; });
    EXPECT_EQ(errorEvents(), 1u);
}

TEST_F(PanelGameDisplayTest, FootclothAndTilesLieUnderThePieces) {
    // The map has a hole in the middle, so eight of the nine cells exist. The callback sets the
    // footcloth early enough for the opening itself to draw it, as the check right after it
    // demands.
    ASSERT_NE(openText(LevelText(3, 3).section("map", "111\n101\n111").text(), [](LevelScreen& s) {
        s.cell_at(0, 0).footcloth = 1;
    }), nullptr);
    PanelGame& panel = board();
    ASSERT_NE(panel.nodes.footcloth_nodes[0][0], nullptr);
    EXPECT_EQ(panel.nodes.footcloth_nodes[0][0]->getParent(), panel.plates.footcloth_plate);
    EXPECT_EQ(panel.nodes.footcloth_nodes[0][0]->getName(), "symbol_footcloth");
    EXPECT_FLOAT_EQ(panel.nodes.footcloth_nodes[0][0]->getScaleX(), panel.cell_scale.x);
    engine::Node* first = panel.nodes.footcloth_nodes[0][0];
    // The carpet plays its movie once and keeps its last frame; it does not loop.
    const auto* movie = dynamic_cast<const engine::Timeline*>(first->getActionByTag(engine::Action::kInvalidTag));
    ASSERT_NE(movie, nullptr);
    EXPECT_FALSE(movie->isLooping());
    engine::TestDriver::advance(1);
    EXPECT_EQ(first->getParent(), panel.plates.footcloth_plate);
    EXPECT_EQ(movie->getCurrentFrame(), movie->getLastFrame());
    cell(2, 2).footcloth = 1;
    // The method can be called again on a board that already has footcloths: the node at (0, 0)
    // must stay the same object, and the missing one at (2, 2) is added.
    panel.of_create_footcloth();
    EXPECT_EQ(panel.nodes.footcloth_nodes[0][0], first);
    EXPECT_NE(panel.nodes.footcloth_nodes[2][2], nullptr);
    // One tile per existing cell, the checkerboard by the parity of row and column.
    std::vector<Child> tiles;
    for (const engine::Node* tile : panel.plates.board_back->getChildren()) {
        // rfind with position 0 can match at the start of the label alone, so this is a test for
        // the prefix. Other children of board_back stay out of the count.
        if (labelOf(tile).rfind("map_cell_", 0) == 0) {
            tiles.push_back({labelOf(tile), tile->getLocalZOrder()});
        }
    }
    EXPECT_EQ(tiles.size(), 8u);
    // Row plus column is even at (0, 0) and gives map_cell_2. The second tile is a neighbour with
    // an odd sum, be it along the row or the column, and gives map_cell_1.
    EXPECT_EQ(tiles.front(), (Child{"map_cell_2.png", 1}));
    EXPECT_EQ(tiles[1], (Child{"map_cell_1.png", 1}));
}

}  // namespace
