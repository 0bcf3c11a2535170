// PanelGame: construction and the build of the board: cell size and origin, the plates, the clipping of the
// piece layer, the per-cell matrices and the effect player.

#include "board/PanelGame.h"

#include "board/BoardScene.h"
#include "boardview/EffectManager.h"
#include "boardview/SpriteSymbol.h"
#include "common/PUI.h"
#include "engine/ClippingNode.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/LayoutLoader.h"
#include "engine/ParticleBatchNode.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a level model into a board on screen, in one run started by the constructor. The layout
// step first settles cell_size, origin and cell_scale, and everything after it reads these. Each
// plate copies origin when it is created, so the centring has to be finished before the first
// plate exists. Inside the plates of_cell_center gives the positions, with row 0 at the bottom,
// and of_touch_to_cell is its inverse for touches. The scene graph holds the nodes that are added
// to it, while the pointers kept here only refer to them.
constexpr const char* kGreenPicture = "background_green_video.png";
constexpr float kGreenBottomMargin = 15;
constexpr float kGreenHeightMargin = 30;

// A cell counts as empty only when its map is 0. The clipping mask asks for map 1 instead, so a
// cell with another value keeps its row from being trimmed but opens nothing in the mask.
bool is_empty_row(const LevelScreen& screen, int row) {
    for (int col = 0; col < screen.column_count; ++col) {
        if (screen.cell_at(row, col).map != 0) {
            return false;
        }
    }
    return true;
}

bool is_empty_column(const LevelScreen& screen, int col) {
    for (int row = 0; row < screen.row_count; ++row) {
        if (screen.cell_at(row, col).map != 0) {
            return false;
        }
    }
    return true;
}

// How many rows (or columns) from `first` stepping by `step` are empty before the first one that is not.
template <typename Test>
int count_empty(int first, int step, int count, Test is_empty) {
    int empty = 0;
    // The range is tested before is_empty, so no cell outside the board is read. On a wholly empty
    // board the count from either end is the full length, and the two cancel out in
    // of_center_board.
    for (int i = first; i >= 0 && i < count && is_empty(i); i += step) {
        ++empty;
    }
    return empty;
}

template <typename T>
void fill_null(PanelGame::Matrix<T*>& matrix, int rows, int columns) {
    // The old matrix is replaced, not cleaned up: nodes it pointed to stay in the scene graph, so
    // this suits a fresh board only.
    matrix = PF::create_matrix<T*>(static_cast<std::uint64_t>(rows), static_cast<std::uint64_t>(columns), nullptr);
}

}  // namespace

PanelGame::PanelGame(const BoardDef& def)
    : scene_(def.scene),
      sounds_(def.sounds),
      screen_(def.screen),
      hidden_(def.hidden),
      target_(def.target),
      counters_(def.counters) {
    display.last_shake_time = engine::Clock::now();
    const auto rows = static_cast<std::uint64_t>(of_row_count());
    const auto columns = static_cast<std::uint64_t>(of_column_count());
    fall.emptied_at = PF::create_matrix<double>(rows, columns, 0.0);
    fall_trails_ = PF::create_matrix<std::vector<CellPos>>(rows, columns, {});
    // The rule book plays by the manager's switches.
    screen_.match_rule->auto_match = g->auto_match;
    screen_.match_rule->auto_clear = g->auto_clear;
    // One cell with an entry in to_cells is enough. The flag is settled before of_init and for the
    // whole level.
    for (const auto& row : screen_.cells) {
        for (const auto& cell : row) {
            has_portals_ = has_portals_ || !cell->to_cells.empty();
        }
    }
    of_init();
}

// Defined here because the header only forward-declares EffectManager, and unique_ptr needs the
// complete type to delete it.
PanelGame::~PanelGame() = default;

// The order matters. The layout step makes the panel, the plates and the cell size that the map
// and the pieces need. The footcloth comes after of_init_symbols, which refills footcloth_nodes
// with null and would lose the overlays made earlier. The effect player comes last because it is
// handed the finished panel_node.
void PanelGame::of_init() {
    dd_init();
    of_init_layout();
    read_timer_bomb_number_pos();
    of_create_map();
    of_init_symbols();
    of_create_footcloth();
    effects = std::make_unique<EffectManager>(panel_node, this, screen_, target_, sounds_);
}

void PanelGame::dd_init() {
    fall.fall_active = false;
    probe_.moving_marks_time = engine::Clock::now();
    fall.effects_in_flight = 0;
    probe_.match_probe_time = engine::Clock::now();
    probe_.match_probe_armed = false;
}

void PanelGame::of_init_layout() {
    engine::Node* scene_node = scene_.of_scene_node();
    panel_node = PUI::of_find_by_name(scene_node, kPanelName);
    if (panel_node == nullptr) {
        // A layout without the board still gets plates, so that every later step has its nodes.
        panel_node = engine::Node::create();
        scene_node->addChild(panel_node);
    }
    const engine::Size panel = panel_node->getContentSize();
    const int rows = of_row_count();
    const int columns = of_column_count();
    // Cells are square and sized by the longer side of the board. With a panel 1152 wide, 9 rows
    // and 7 columns, m is 9, a cell is 128 and origin.x becomes (1152 - 896) / 2 = 128. The check
    // on m keeps an empty level from dividing by zero.
    const int m = std::max(rows, columns);
    if (m >= 1) {
        cell_size = engine::Size(panel.width / static_cast<float>(m), panel.width / static_cast<float>(m));
    }
    origin = engine::Vec2((panel.width - cell_size.width * static_cast<float>(columns)) / 2, 0);
    of_center_board();

    if (g->green_model) {
        engine::Node* green = PUI::of_find_by_name(scene_node, "panel_green_for_video");
        if (green != nullptr && engine::FileUtils::instance().isFileExist(kGreenPicture)) {
            // White is the neutral tint, so the picture shows in its own colours.
            green->setColor(engine::Color3B::white());
            const engine::Size size = green->getContentSize();
            PUI::of_create_sprite_by_rect(green, engine::Rect(0, 0, size.width, size.height), kGreenPicture, 0);
        }
        // The width left between two side margins of origin.x. For a panel of 1152 and an origin.x
        // of 128 it is 896, and the panel grows by 1152 / 896, about 1.29, so that this part fills
        // the former panel width.
        const float used = panel.width - 2 * origin.x;
        if (used > 0) {
            panel_node->setScale(panel_node->getScaleX() * panel.width / used);
            const engine::Vec2 centre(g->visible_size.width / 2, g->visible_size.height / 2);
            engine::Node* parent = panel_node->getParent();
            // setPosition works in the parent's space, so the screen centre is converted first.
            panel_node->setPosition(parent != nullptr ? parent->convertToNodeSpace(centre) : centre);
            // Measured only after the new scale and position are set, because the world
            // coordinates depend on both.
            const float bottom = panel_node->convertToWorldSpace(engine::Vec2(0, origin.y)).y;
            const float top = panel_node->convertToWorldSpace(engine::Vec2(0, panel.height - origin.y)).y;
            if (bottom < kGreenBottomMargin && top - bottom > 0) {
                // Shrinks width and height alike until the measured span equals the visible height
                // less the margin: a span of 920 on a visible height of 720 is scaled by 690 / 920
                // = 0.75.
                panel_node->setScale(panel_node->getScaleX() * (g->visible_size.height - kGreenHeightMargin) /
                                     (top - bottom));
            }
        }
    }

    // The factor is 1 / 128, so a picture drawn for kPictureCell fills one cell: a cell 96 wide
    // gives 0.75. It must be set before of_init_clipping, which scales the stencil squares with
    // it.
    cell_scale = engine::Vec2(cell_size.width * 0.0078125f, cell_size.height * 0.0078125f);
    // The first two plates share depth 1, and the order in which they are added puts the footcloth
    // above the terrain.
    plates.board_back = of_init_back_create_batch_new("board_back", 1, false);
    plates.footcloth_plate = of_init_back_create_batch_new("footcloth_plate", 1, false);
    plates.layer_depth2 = of_init_back_create_batch_new("layer_depth2", 2, false);
    plates.layer_depth3 = of_init_back_create_batch_new("layer_depth3", 3, false);
    plates.layer_depth4 = of_init_back_create_batch_new("layer_depth4", 4, false);
    of_init_clipping();
    plates.effect_plate = of_init_back_create_batch_new("effect_plate", 8, false);
    if (g->green_model || !g->video_show_chess_board) {
        plates.board_back->setVisible(false);
    }

    plates.particles_coin = engine::ParticleBatchNode::create(kCoinParticleTexture, kParticleCapacity);
    plates.particles_hetu = engine::ParticleBatchNode::create(kHetuTexture, kParticleCapacity);
    plates.particles_hetu_top = engine::ParticleBatchNode::create(kHetuTexture, kParticleCapacity);
    const std::pair<engine::ParticleBatchNode*, int> batches[] = {
        {plates.particles_coin, 7}, {plates.particles_hetu, 7}, {plates.particles_hetu_top, 9}};
    for (const auto& [batch, depth] : batches) {
        // Placed at origin like the plates, so positions from of_cell_center hold in the batches
        // too.
        batch->setPosition(origin);
        panel_node->addChild(batch, depth);
    }
    plates.effect_layer = engine::Layer::create();
    plates.effect_layer->setPosition(origin);
    panel_node->addChild(plates.effect_layer, 8);
}

// Shifts by half the difference between the empty lines on opposite sides. With 2 empty columns on
// the left and none on the right, origin.x moves by (0 - 2) * 0.5 = -1 cell. The counts are whole
// numbers, so the test against 0.1 simply means that they differ.
void PanelGame::of_center_board() {
    const LevelScreen& screen = screen_;
    const auto row_empty = [&screen](int row) { return is_empty_row(screen, row); };
    const auto column_empty = [&screen](int col) { return is_empty_column(screen, col); };
    const int bottom = count_empty(0, 1, screen.row_count, row_empty);
    const int top = count_empty(screen.row_count - 1, -1, screen.row_count, row_empty);
    const int left = count_empty(0, 1, screen.column_count, column_empty);
    const int right = count_empty(screen.column_count - 1, -1, screen.column_count, column_empty);
    if (std::abs(left - right) > 0.1) {
        origin.x += static_cast<float>(right - left) * 0.5f * cell_size.width;
    }
    if (std::abs(bottom - top) > 0.1) {
        origin.y += static_cast<float>(top - bottom) * 0.5f * cell_size.height;
    }
}

// Builds the stencil in two passes: the first marks the cells to show, the second puts a square on
// each. Marks are only ever set, never taken back, so the order of the cells does not matter. A
// lone playable cell in row 1, without portals or spawners near it, opens rows 0, 1 and 2 of its
// column.
void PanelGame::of_init_clipping() {
    const int rows = of_row_count();
    const int columns = of_column_count();
    Matrix<int> mask = PF::create_matrix<int>(static_cast<std::uint64_t>(rows), static_cast<std::uint64_t>(columns), 0);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const Cell& cell = screen_.cell_at(row, col);
            if (cell.map != 1) {
                continue;
            }
            mask[row][col] = 1;
            // The pieces entering or leaving a cell are seen over the neighbour they slide through.
            if (row > 0 && !cell.is_from) {
                // The cell at row - 1 lies directly above that spawner. A spawner does not open
                // the cell above itself, and without this test the playable cell higher up would
                // open it after all.
                const bool spawner_two_below = row - 2 >= 0 && screen_.cell_at(row - 2, col).spawner;
                if (!spawner_two_below) {
                    mask[row - 1][col] = 1;
                }
            }
            // A cell with has_from set, or a spawner, leaves the cell above it clipped, so pieces
            // there stay hidden unless that cell is playable itself.
            if (row < rows - 1 && !cell.has_from && !cell.spawner) {
                mask[row + 1][col] = 1;
            }
        }
    }

    engine::Node* stencil = engine::Node::create();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            if (mask[row][col] != 1) {
                continue;
            }
            engine::Sprite* square = engine::Sprite::createWithSpriteFrameName(kStencilFrame);
            square->setScale(cell_scale.x, cell_scale.y);
            // The clipping node sits at origin, so its stencil takes board coordinates without
            // adding the origin again.
            square->setPosition(of_cell_center(row, col));
            stencil->addChild(square);
        }
    }
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setContentSize(engine::Size(cell_size.width * static_cast<float>(columns),
                                      cell_size.height * static_cast<float>(rows)));
    clip->setAnchorPoint(engine::Vec2(0, 0));
    clip->setPosition(origin);
    panel_node->addChild(clip, 6);

    plates.piece_layer = engine::Sprite::createWithSpriteFrameName(kBlankFrame);
    plates.piece_layer->setAnchorPoint(engine::Vec2(0, 0));
    // The parent already stands at origin. Adding it here as well would shift the pieces against
    // the other plates and spoil of_touch_to_cell.
    plates.piece_layer->setPosition(0, 0);
    clip->addChild(plates.piece_layer, 1);
}

// All matrices are sized before the first cell is built, because the per-cell build stores its
// nodes in them by row and column.
void PanelGame::of_init_symbols() {
    of_init_symbol_create_sp_matrix(nodes.jelly_sprites);
    of_init_symbol_create_sp_matrix(nodes.jellybear_sprites);
    of_init_symbol_create_sp_matrix(nodes.symbol_extra_sprites);
    of_init_symbol_create_sp_matrix(nodes.symbols);
    of_init_symbol_create_sp_matrix(nodes.lock_sprites);
    of_init_symbol_create_sp_matrix(nodes.oil_sprites);
    of_init_symbol_create_sp_matrix(nodes.wind_sprites);
    of_init_symbol_create_sp_matrix(nodes.wind_move_sprites);
    of_init_symbol_create_sp_matrix(nodes.footcloth_nodes);
    of_init_symbol_create_sp_matrix(nodes.covering_nodes);
    of_init_symbol_create_sp_matrix(nodes.bigstone_nodes);
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            of_init_symbol_single(row, col);
        }
    }
}

engine::Sprite* PanelGame::of_init_back_create_batch_new(const std::string& /*name*/, int depth, bool /*flag*/) {
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName(kBlankFrame);
    plate->setAnchorPoint(engine::Vec2(0, 0));
    plate->setPosition(origin);
    panel_node->addChild(plate, depth);
    return plate;
}

engine::SpriteBatchNode* PanelGame::of_init_back_create_batch(const std::string& name, int depth, bool antialias) {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(name);
    batch->setAnchorPoint(engine::Vec2(0, 0));
    batch->setPosition(origin);
    // The filter belongs to the texture, not to the batch, so whatever else draws from the same
    // texture changes with it.
    if (engine::Texture2D* texture = batch->getTexture()) {
        if (antialias) {
            texture->setAntiAliasTexParameters();
        } else {
            texture->setAliasTexParameters();
        }
    }
    panel_node->addChild(batch, depth);
    return batch;
}

void PanelGame::of_init_symbol_create_sp_matrix(Matrix<engine::Sprite*>& matrix) const {
    fill_null(matrix, of_row_count(), of_column_count());
}

void PanelGame::of_init_symbol_create_sp_matrix(Matrix<SpriteSymbol*>& matrix) const {
    fill_null(matrix, of_row_count(), of_column_count());
}

void PanelGame::of_init_symbol_create_sp_matrix(Matrix<engine::Node*>& matrix) const {
    fill_null(matrix, of_row_count(), of_column_count());
}

// The layout is only read for one position and is not added to the panel. Without an "sp_pos" node
// the default of (64, 64) stays.
void PanelGame::read_timer_bomb_number_pos() {
    engine::Node* layout = engine::LayoutLoader::createNode(kTimerBombPosLayout);
    if (engine::Node* pos = PUI::of_find_by_name(layout, "sp_pos")) {
        display.timer_bomb_number_pos = pos->getPosition();
    }
}

// The half cell moves the point from the lower left corner to the middle: with cells of 128, row 0
// and column 2 give (320, 64).
engine::Vec2 PanelGame::of_cell_center(int row, int col) const {
    return {(static_cast<float>(col) + 0.5f) * cell_size.width, (static_cast<float>(row) + 0.5f) * cell_size.height};
}

// Converting through the piece layer undoes the panel's position and scale as well as the origin.
// With cells of 128, the point (300, -5) gives row -1 and column 2, where a plain cast would turn
// the row into 0. Callers must test the result with is_inside before using it as an index.
CellPos PanelGame::of_touch_to_cell(const engine::Touch* touch) const {
    const engine::Vec2 point = plates.piece_layer->convertToNodeSpace(touch->getLocation());
    return {static_cast<int>(std::floor(point.y / cell_size.height)),
            static_cast<int>(std::floor(point.x / cell_size.width))};
}
