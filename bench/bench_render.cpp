// The software back end drawing a full board scene at 1080 x 1920: a background, a 9 x 9 board (terrain
// tiles and outline, jelly, a piece on every cell, locks and oil, all from the generated sheets, the pieces
// inside the board's clipping node), a top panel of labels and a particle system over the board. Reported per
// frame, with every hardware thread and with one. Set TOVEL_BENCH_SAVE to a file name to keep the frame as a
// PNG.
#include "engine/BitmapLabel.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Panel.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SoftwareBackEnd.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "engine/Text.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using namespace engine;

// Builds one fixed board scene and times how long the software back end takes to draw it.
// boardScene loads the sprite sheets, then fills a board node with terrain, pieces and particles,
// and the scene with a background and labels. The benchmark advances the scene once to fill the
// particle system, draws one untimed frame, and then draws the same still scene in each iteration.
// Everything placed on the board uses cell units of kCell with row 0 at the bottom, so the layers
// line up.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kCells = 9;
constexpr float kCell = 112;  // the board with its outline inside 1080
// 112 / 128 = 0.875, which brings a 128-unit picture down to one cell.
constexpr float kScale = kCell / 128;

// The position is in the coordinates of the node the sprite is later added to. Callers that want
// an edge or corner at that point change the anchor afterwards.
Sprite* framed(const std::string& frame, float x, float y) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(x, y);
    sprite->setScale(kScale);
    return sprite;
}

// Anchored at the board origin, as the board's layers are.
Sprite* layer(Node* board, int z) {
    Sprite* plate = Sprite::createWithSpriteFrameName("batch_back_128.png");
    plate->setAnchorPoint(Vec2());
    board->addChild(plate, z);
    return plate;
}

void addTerrain(Node* board) {
    Sprite* terrain = layer(board, 1);
    for (int row = 0; row < kCells; ++row) {
        for (int col = 0; col < kCells; ++col) {
            const float x = (col + 0.5f) * kCell;
            const float y = (row + 0.5f) * kCell;
            terrain->addChild(framed((row + col) % 2 == 0 ? "map_cell_2.png" : "map_cell_1.png", x, y), 1);
            // The anchor decides which corner of the bar sits at the given point, and so which way
            // the bar extends from it.
            auto edge = [&](const char* frame, float ex, float ey, Vec2 anchor) {
                Sprite* bar = framed(frame, ex, ey);
                bar->setAnchorPoint(anchor);
                terrain->addChild(bar, 1);
            };
            // Half-edge bars along the outside, where the outline runs on into the next cell.
            const bool up = row + 1 < kCells, down = row > 0, left = col > 0, right = col + 1 < kCells;
            // A bar starts level with the cell's centre and covers half of its side. Anchor (1, 0)
            // puts its lower right corner on the board's left edge, so it lies outside and runs
            // up; (1, 1) makes it run down. Row 0 gets only the upper half and row 8 only the
            // lower one, as the corner pictures cover the rest.
            if (col == 0) {
                if (up) edge("map_bar_left.png", x - kCell / 2, y, Vec2(1, 0));
                if (down) edge("map_bar_left.png", x - kCell / 2, y, Vec2(1, 1));
            }
            if (col == kCells - 1) {
                if (up) edge("map_bar_right.png", x + kCell / 2, y, Vec2(0, 0));
                if (down) edge("map_bar_right.png", x + kCell / 2, y, Vec2(0, 1));
            }
            if (row == 0) {
                if (right) edge("map_bar_below.png", x, y - kCell / 2, Vec2(0, 1));
                if (left) edge("map_bar_below.png", x, y - kCell / 2, Vec2(1, 1));
            }
            if (row == kCells - 1) {
                if (right) edge("map_bar_top.png", x, y + kCell / 2, Vec2(0, 0));
                if (left) edge("map_bar_top.png", x, y + kCell / 2, Vec2(1, 0));
            }
        }
    }
    // The corner pictures sit at the centres of the corner cells, 56 and 952 along each axis, and
    // extend outwards from there. The first has its lower right corner at (56, 952), so it covers
    // the top left of the board.
    const float far = (kCells - 0.5f) * kCell;
    const float near = 0.5f * kCell;
    const struct {
        const char* frame;
        float x, y;
        Vec2 anchor;
    } corners[] = {{"map_bar_outer_0.png", near, far, {1, 0}},
                   {"map_bar_outer_1.png", far, far, {0, 0}},
                   {"map_bar_outer_2.png", far, near, {0, 1}},
                   {"map_bar_outer_3.png", near, near, {1, 1}}};
    for (const auto& corner : corners) {
        Sprite* sprite = framed(corner.frame, corner.x, corner.y);
        sprite->setAnchorPoint(corner.anchor);
        terrain->addChild(sprite, 1);
    }
}

void addCells(Node* board) {
    Sprite* jelly = layer(board, 2);
    // The stencil is one opaque square over the whole board, 1008 units a side. The pieces, locks
    // and oil are drawn through it, while the jelly lies directly on the board below.
    DrawNode* shape = DrawNode::create();
    shape->drawSolidRect(Vec2(), Vec2(kCells * kCell, kCells * kCell), Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(shape);
    board->addChild(clip, 6);
    Sprite* pieces = layer(clip, 1);
    const char* specials[] = {"row", "col", "bomb", "fish"};
    for (int row = 0; row < kCells; ++row) {
        for (int col = 0; col < kCells; ++col) {
            const float x = (col + 0.5f) * kCell;
            const float y = (row + 0.5f) * kCell;
            // A fixed formula spreads the six colours without a random source, so every run draws
            // the same picture. Row 2, column 4 gives 14 + 12 + 8 = 34, which is colour 4.
            const int colour = (row * 7 + col * 3 + row * col) % 6;
            jelly->addChild(framed("jelly" + std::to_string(1 + (row + col) % 2) + ".png", x, y));
            const int cell = row * kCells + col;
            // Seven of the 81 cells (5, 16, 27 and so on up to 71) carry a special piece. Cell 5
            // has colour 3 and 5 % 4 = 1, which makes "col3.png".
            const std::string face = cell % 11 == 5 ? specials[cell % 4] + std::to_string(colour) : "f" + std::to_string(colour);
            pieces->addChild(framed(face + ".png", x, y), 1);
            // Every third cell gets a cover: cell 1 is odd and takes oil, cell 4 is even and takes
            // a lock. Their orders 2 and 3 keep both above the pieces at 1.
            if (cell % 3 == 1) {
                pieces->addChild(framed(cell % 2 == 0 ? "lock1.png" : "oil1.png", x, y), cell % 2 == 0 ? 3 : 2);
            }
        }
    }
}

void addPanel(Scene* scene) {
    const char* names[] = {"Moves", "Score", "Level 12", "Target"};
    for (int i = 0; i < 4; ++i) {
        Text* text = Text::create(names[i], "Arial", 44);
        // The four columns stand at x = 150, 410, 670 and 930, well above the board, whose top
        // edge is at 420 + 1008 = 1428.
        text->setPosition(150.0f + 260.0f * i, 1750);
        scene->addChild(text, 2);
        BitmapLabel* number = BitmapLabel::create(std::to_string(25 + 1117 * i), "number/fnt_blue.fnt");
        number->setFontSize(56);
        number->setPosition(150.0f + 260.0f * i, 1670);
        scene->addChild(number, 2);
    }
}

void addSparkles(Node* board) {
    ParticleSettings settings;
    // 150 particles a second living 2 seconds make 300, so the system just reaches its limit and
    // stays full.
    settings.total_particles = 300;
    settings.emission_rate = 150;
    settings.life = 2;
    // A variance of 180 to both sides of 90 sends the particles in all directions.
    settings.angle = 90;
    settings.angle_variance = 180;
    settings.speed = 80;
    settings.start_size = 40;
    settings.end_size = 8;
    settings.start_color = Color4F(1, 0.9f, 0.5f, 1);
    settings.end_color = Color4F(1, 0.6f, 0.2f, 0);
    // Particles start up to 400 from the board's centre at 504, so between 104 and 904 on each
    // axis.
    settings.position_variance = Vec2(400, 400);
    settings.blend_func = BlendFunc::additive();
    ParticleSystem* system = ParticleSystem::createWithSettings(settings);
    system->setPosition(kCells * kCell / 2, kCells * kCell / 2);
    // Added to the board and not to the clipping node, so sparkles may drift over the board's
    // edge.
    board->addChild(system, 10);
}

Scene* boardScene() {
    TestDriver::reset();
    // The sheets must be loaded before any sprite is created, because the sprites look up their
    // frames by name.
    for (const char* sheet : {"pic/board/board_pieces.plist", "pic/board/board_obstacles.plist",
                              "pic/board/board_terrain.plist"}) {
        SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
    Scene* scene = Scene::create();
    TestDriver::runScene(scene);
    Panel* background = Panel::create(Size(kWidth, kHeight));
    background->setBackgroundColorEnabled(true);
    background->setBackgroundColor(Color3B(40, 52, 90));
    scene->addChild(background, -1);
    Node* board = Node::create();
    // (1080 - 1008) / 2 leaves 36 units on each side.
    board->setPosition((kWidth - kCells * kCell) / 2, 420);
    board->setContentSize(Size(kCells * kCell, kCells * kCell));
    scene->addChild(board, 1);
    addTerrain(board);
    addCells(board);
    addSparkles(board);
    addPanel(scene);
    return scene;
}

void BM_SoftwareFrameOfABoardScene(benchmark::State& state) {
    boardScene();
    // A thread count of 0 asks for every hardware thread. The back end must exist before the scene
    // is advanced.
    SoftwareBackEnd back_end(kWidth, kHeight, static_cast<unsigned>(state.range(0)));
    TestDriver::advance(2.0);  // the particles fill up (they move only while a renderer exists)
    back_end.renderScene();  // textures and texts decoded once, as in play
    for (auto _ : state) {
        // Time does not advance inside the loop, so each iteration draws the same particles.
        back_end.renderScene();
        benchmark::ClobberMemory();
    }
    state.counters["polygons"] = static_cast<double>(back_end.renderer().lastPolygonCount());
    // The file is written after the timed loop. Both thread counts write to the same name, so the
    // later run's frame remains.
    if (const char* file = std::getenv("TOVEL_BENCH_SAVE")) {
        back_end.savePng(file);
    }
    TestDriver::reset();
}
// Real time is what counts here: the drawing is shared among threads, and the main thread's
// processor time would leave out the others' work.
BENCHMARK(BM_SoftwareFrameOfABoardScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
