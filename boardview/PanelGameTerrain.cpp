// PanelGame, the terrain under the pieces: the checkerboard tiles, the outline of the board's shape from
// corner and half-edge pictures, walls, portal doors, exit markers, roads and the footcloth. Built once with
// the board; only the footcloth is refreshed after a clear.

#include "board/PanelGame.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/FadeTo.h"
#include "engine/FileUtils.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"

#include <cstdlib>

using engine::Vec2;

namespace {

constexpr const char* kFootclothLayout = "csb/tovelbraskquorp_ui_spine_symbol/symbol_footcloth.csb";
constexpr const char* kDoorLayout = "csb/tovelbraskquorp_effect_2021/eff_door_behind.csb";
constexpr const char* kDebugFolder = "sdcard/skivorne_tovel";
constexpr const char* kDebugName = "map_postion";

// Direction codes of a road neighbour seen from its cell.
enum RoadSide { SIDE_SAME = -1, SIDE_LEFT = 0, SIDE_ABOVE = 1, SIDE_RIGHT = 2, SIDE_BELOW = 3 };

// Exactly one step along a row or a column: a diagonal neighbour gives 2 and the cell itself 0,
// and both are refused.
bool is_next_to(const CellPos& a, const CellPos& b) {
    return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
}

bool in_line(const CellPos& a, const CellPos& b) {
    return a.row == b.row || a.col == b.col;
}

// Point (2, 2) mirrored through (2, 3) gives (2, 4). The result may lie off the board, which is
// harmless while it serves as a direction and not as an index.
CellPos mirror_through(const CellPos& point, const CellPos& centre) {
    return CellPos(2 * centre.row - point.row, 2 * centre.col - point.col);
}

// The side of `cell` on which the adjacent `other` lies.
int side_of(const CellPos& cell, const CellPos& other) {
    // Rows count upward, so row + 1 lies above. The same cell, a diagonal one or a distant one
    // falls through to SIDE_SAME.
    if (other.row == cell.row && other.col == cell.col - 1) {
        return SIDE_LEFT;
    }
    if (other.row == cell.row + 1 && other.col == cell.col) {
        return SIDE_ABOVE;
    }
    if (other.row == cell.row && other.col == cell.col + 1) {
        return SIDE_RIGHT;
    }
    if (other.row == cell.row - 1 && other.col == cell.col) {
        return SIDE_BELOW;
    }
    return SIDE_SAME;
}

// The code of a neighbour; with opposite set, one that is not adjacent gives the code across the cell.
int direct_code(const CellPos& cell, const CellPos& other, bool opposite) {
    if (other == cell) {
        return SIDE_SAME;
    }
    const int side = side_of(cell, other);
    if (side != SIDE_SAME || !opposite) {
        return side;
    }
    // Columns are compared before rows, so a distant cell that differs in both counts as left or
    // right. From (2, 2), the cell (2, 5) lies toward the right, code 2, and the result is (2 + 2)
    // % 4 = 0, the left side.
    const int toward = other.col < cell.col   ? SIDE_LEFT
                       : other.col > cell.col ? SIDE_RIGHT
                       : other.row > cell.row ? SIDE_ABOVE
                                              : SIDE_BELOW;
    return (toward + 2) % 4;
}

}  // namespace

bool PanelGame::is_map_present(int row, int col) const {
    // The bounds test comes first, so cell_at is not asked for a cell off the board. Such a cell
    // counts as absent, which gives the board's rim the same outline as a gap inside it.
    return is_inside(row, col) && cell_at(row, col).map > 0;
}

void PanelGame::of_create_map() {
    // The builders below read the scale and cell size from terrain_, so both must be set before
    // the first sprite is made.
    terrain_.map_scale = cell_scale;
    terrain_.map_cell_size = cell_size;
    // Neighbouring tiles meet without seams.
    if (const engine::SpriteFrame* tile = engine::SpriteFrameCache::instance().getSpriteFrameByName("map_cell_1.png")) {
        if (engine::Texture2D* texture = tile->getTexture()) {
            // The setting belongs to the texture, so it holds for all frames that share this
            // texture and not just for the tile.
            texture->setAliasTexParameters();
        }
    }
    const float w = terrain_.map_cell_size.width;
    const float h = terrain_.map_cell_size.height;
    std::string text = "map_cell_width = " + PF::tostring(w) + "\nmap_cell_height = " + PF::tostring(h) +
                       "\nscale_map_x = " + PF::tostring(terrain_.map_scale.x) +
                       "\nscale_map_y = " + PF::tostring(terrain_.map_scale.y) + "\n";
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            // Positions are cell centres: column 2 with cells 80 wide gives x = 200. The same
            // numbers go into the text, one line per row starting with the bottom row.
            const float x = (static_cast<float>(col) + 0.5f) * w;
            const float y = (static_cast<float>(row) + 0.5f) * h;
            text += PF::tostring(x) + "\t" + PF::tostring(y) + "\t";
            const Cell& cell = cell_at(row, col);
            // The outline is shared between both kinds of cell. A present cell draws its outward
            // corners and straight half edges, an absent one draws the inward corners where
            // present cells meet around it.
            if (cell.map >= 1) {
                of_create_map_cell(row, col, x, y, cell);
                of_create_map_outer(row, col, x, y, cell);
                of_create_map_bar(row, col, x, y, cell);
                of_create_map_fence(row, col, x, y, cell);
                of_create_map_from(row, col, x, y, cell);
            } else {
                of_create_map_inner(row, col, x, y, cell);
            }
        }
        text += "\n";
    }
    of_create_map_roads();
    of_write_map_position(text);
    terrain_.map_built = true;
}

// Without TOVEL_DEVELOPER_TOOLS the call has no effect, although of_create_map composes the text
// either way.
void PanelGame::of_write_map_position(const std::string& text) const {
#ifdef TOVEL_DEVELOPER_TOOLS
    // Best effort, and only under the writable directory: a folder that cannot be made leaves no file.
    const engine::FileUtils& files = engine::FileUtils::instance();
    const std::string folder = files.writablePath() + kDebugFolder;
    if (files.createDirectory(folder)) {
        PF::write_string(folder, kDebugName, text);
    }
#else
    (void)text;
#endif
}

void PanelGame::of_create_map_cell(int row, int col, float x, float y, const Cell& cell) {
    // Equal parity of row and column picks one tile and unequal parity the other, so (0, 0) and
    // (1, 1) match while (0, 1) differs.
    engine::Sprite* tile = of_create_map_sprite(row % 2 == col % 2 ? "map_cell_2.png" : "map_cell_1.png");
    tile->setPosition(x, y);
    const bool needs_goods = target_.need[TARGET_GOODS_12] >= 1 || target_.need[TARGET_GOODS_13] >= 1;
    // An exit marker needs a level target for one of the two goods, an exit cell and a map value
    // of exactly 1. The tile itself is drawn for higher map values too.
    if (!needs_goods || !cell.exit || cell.map != 1) {
        return;
    }
    // Bobs and pulses just below the cell's bottom edge.
    engine::Sprite* exit = engine::Sprite::createWithSpriteFrameName("map_exit.png");
    // With cells 90 high the marker's centre is 50 below the cell's centre, 5 past the bottom edge
    // at 45.
    exit->setPosition(x, y - terrain_.map_cell_size.height / 1.8f);
    exit->setScale(terrain_.map_scale.x, terrain_.map_scale.y);
    exit->setOpacity(180);
    exit->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(1, 180), engine::FadeTo::create(1, 250)})));
    // The two moves cancel out, so the marker does not drift however often the loop repeats. Both
    // loops last two seconds, which keeps the fade in step with the bobbing.
    exit->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(1, Vec2(0, -5 * terrain_.map_scale.y)),
                                  engine::MoveBy::create(1, Vec2(0, 5 * terrain_.map_scale.y))})));
    plates.board_back->addChild(exit, 2);
}

// An outward corner is drawn where both side neighbours and the diagonal between them are absent,
// so a lone cell gets all four. The anchor is the picture corner pinned to the cell's centre: (1,
// 0) pins the bottom-right one, and the picture spreads up and to the left.
void PanelGame::of_create_map_outer(int row, int col, float x, float y, const Cell& /*cell*/) {
    const struct {
        int d_row;
        int d_col;
        const char* frame;
        Vec2 anchor;
    } corners[] = {
        {1, -1, "map_bar_outer_0.png", Vec2(1, 0)},
        {-1, -1, "map_bar_outer_3.png", Vec2(1, 1)},
        {-1, 1, "map_bar_outer_2.png", Vec2(0, 1)},
        {1, 1, "map_bar_outer_1.png", Vec2(0, 0)},
    };
    for (const auto& corner : corners) {
        if (is_map_present(row, col + corner.d_col) || is_map_present(row + corner.d_row, col) ||
            is_map_present(row + corner.d_row, col + corner.d_col)) {
            continue;
        }
        engine::Sprite* sprite = of_create_map_sprite(corner.frame);
        sprite->setAnchorPoint(corner.anchor);
        sprite->setPosition(x, y);
    }
}

void PanelGame::of_create_map_bar(int row, int col, float x, float y, const Cell& /*cell*/) {
    const float w = terrain_.map_cell_size.width;
    const float h = terrain_.map_cell_size.height;
    // Each half: the neighbour across the edge, the one along it on that half's side, the frame, where on
    // the edge and the anchor that puts the bar outside the cell on that half.
    const struct {
        CellPos across;
        CellPos along;
        const char* frame;
        Vec2 position;
        Vec2 anchor;
    } halves[] = {
        {{0, -1}, {1, 0}, "map_bar_left.png", Vec2(x - w / 2, y), Vec2(1, 0)},
        {{0, -1}, {-1, 0}, "map_bar_left.png", Vec2(x - w / 2, y), Vec2(1, 1)},
        {{-1, 0}, {0, -1}, "map_bar_below.png", Vec2(x, y - h / 2), Vec2(1, 1)},
        {{-1, 0}, {0, 1}, "map_bar_below.png", Vec2(x, y - h / 2), Vec2(0, 1)},
        {{0, 1}, {-1, 0}, "map_bar_right.png", Vec2(x + w / 2, y), Vec2(0, 1)},
        {{0, 1}, {1, 0}, "map_bar_right.png", Vec2(x + w / 2, y), Vec2(0, 0)},
        {{1, 0}, {0, 1}, "map_bar_top.png", Vec2(x, y + h / 2), Vec2(0, 0)},
        {{1, 0}, {0, -1}, "map_bar_top.png", Vec2(x, y + h / 2), Vec2(1, 0)},
    };
    for (const auto& half : halves) {
        const CellPos across(row + half.across.row, col + half.across.col);
        const CellPos along(row + half.along.row, col + half.along.col);
        const CellPos diagonal(across.row + half.along.row, across.col + half.along.col);
        // A half edge is straight when the cell across is absent, the one alongside present and
        // the diagonal absent. Take (2, 2) and (3, 2) present with column 1 empty: the upper half
        // of the left edge of (2, 2) is drawn. If (3, 1) were present, the outline would turn
        // there, and the absent cell (2, 1) would draw an inward corner instead.
        if (is_map_present(across.row, across.col) || !is_map_present(along.row, along.col) ||
            is_map_present(diagonal.row, diagonal.col)) {
            continue;
        }
        engine::Sprite* sprite = of_create_map_sprite(half.frame);
        sprite->setAnchorPoint(half.anchor);
        sprite->setPosition(half.position);
    }
}

// Runs for absent cells on the board. Absent cells beyond the rim need no call, since no two
// present cells can meet at a corner of one.
void PanelGame::of_create_map_inner(int row, int col, float x, float y, const Cell& /*cell*/) {
    if (row < 0) {
        return;
    }
    const struct {
        int d_row;
        int d_col;
        const char* frame;
        Vec2 anchor;
    } corners[] = {
        {1, -1, "map_bar_inner_0.png", Vec2(1, 0)},
        {-1, -1, "map_bar_inner_3.png", Vec2(1, 1)},
        {-1, 1, "map_bar_inner_2.png", Vec2(0, 1)},
        {1, 1, "map_bar_inner_1.png", Vec2(0, 0)},
    };
    for (const auto& corner : corners) {
        // Two present side neighbours are enough and the diagonal is not asked. Where two present
        // cells touch just at a corner, both absent cells between them draw a piece, closing the
        // gap that of_create_map_outer leaves there.
        if (!is_map_present(row, col + corner.d_col) || !is_map_present(row + corner.d_row, col)) {
            continue;
        }
        engine::Sprite* sprite = of_create_map_sprite(corner.frame);
        sprite->setAnchorPoint(corner.anchor);
        sprite->setPosition(x, y);
    }
}

void PanelGame::of_create_map_fence(int row, int col, float x, float y, const Cell& cell) {
    if (cell.map != 1) {
        return;
    }
    // Walls go on the piece layer, unlike the tiles and outline pictures, which go on the board's
    // back plate.
    const auto add_wall = [this](const char* frame, const Vec2& position) {
        engine::Sprite* wall = engine::Sprite::createWithSpriteFrameName(frame);
        wall->setPosition(position);
        wall->setScale(terrain_.map_scale.x, terrain_.map_scale.y);
        plates.piece_layer->addChild(wall, 2);
    };
    // Each wall is drawn once, from the cell on its left or below.
    if (cell.bar_right && is_inside(row, col + 1) && cell_at(row, col + 1).map == 1) {
        add_wall("map_bar_d0.png", Vec2(x + terrain_.map_cell_size.width / 2, y));
    }
    if (cell.bar_up && is_inside(row + 1, col) && cell_at(row + 1, col).map == 1) {
        add_wall("map_bar_d1.png", Vec2(x, y + terrain_.map_cell_size.height / 2));
    }
}

// A cell may carry both doors. With cells 100 high, the has_from door sits 45 above the centre,
// near the top edge, and the is_from door 43 below it, turned upside down.
void PanelGame::of_create_map_from(int /*row*/, int /*col*/, float x, float y, const Cell& cell) {
    const float h = terrain_.map_cell_size.height;
    const float scale = terrain_.map_scale.x;
    if (cell.has_from) {
        PUI::of_create_movie_by_csb_repeatforever(plates.layer_depth4, kDoorLayout, x, y + 0.45f * h, -1, scale);
    }
    if (cell.is_from) {
        engine::Node* door =
            PUI::of_create_movie_by_csb_repeatforever(plates.layer_depth4, kDoorLayout, x, y - 0.43f * h, -1, scale);
        door->setRotation(180);
    }
}

void PanelGame::of_create_map_roads() {
    for (const std::vector<CellPos>& road : screen_.roads) {
        const std::size_t count = road.size();
        // A single cell would be its own previous and next neighbour and give no direction.
        if (count < 2) {
            continue;
        }
        for (std::size_t j = 0; j < count; ++j) {
            // The indices wrap, so in a closed road the first and last cells are true neighbours.
            // In an open road the wrapped neighbour is usually not adjacent, and
            // of_create_map_road_cell_new replaces it.
            of_create_map_road_cell_new(road[(j + count - 1) % count], road[j], road[(j + 1) % count]);
        }
    }
}

void PanelGame::of_create_map_road_cell_new(const CellPos& previous, const CellPos& current, const CellPos& next) {
    CellPos p = previous;
    CellPos n = next;
    // The two ends of an open road show straight pieces.
    if (!is_next_to(p, current) && in_line(n, current)) {
        p = mirror_through(n, current);
    }
    if (!is_next_to(n, current) && in_line(p, current)) {
        n = mirror_through(p, current);
    }
    std::string frame = "map_road_bar.png";
    float rotation = 0;
    // The rotation follows the direction of travel: coming from the left gives 180, from the right
    // 0, from below 90 and from above -90.
    if (p.row == current.row && n.row == current.row) {
        rotation = p.col < current.col ? 180.0f : 0.0f;
    } else if (p.col == current.col && n.col == current.col) {
        rotation = p.row < current.row ? 90.0f : -90.0f;
    } else {
        const int a = side_of(current, p);
        const int b = side_of(current, n);
        // A bend looks the same in both directions, so the pair of sides is matched in either
        // order.
        const auto sides = [a, b](int first, int second) {
            return (a == first && b == second) || (a == second && b == first);
        };
        // The unrotated angle joins above and left, and positive rotation turns clockwise, so 90
        // joins above and right, 180 below and right, and -90 below and left. A pair that fits
        // none of these keeps the unrotated straight bar.
        if (sides(SIDE_ABOVE, SIDE_LEFT)) {
            frame = "map_road_angle.png";
        } else if (sides(SIDE_ABOVE, SIDE_RIGHT)) {
            frame = "map_road_angle.png", rotation = 90;
        } else if (sides(SIDE_BELOW, SIDE_RIGHT)) {
            frame = "map_road_angle.png", rotation = 180;
        } else if (sides(SIDE_BELOW, SIDE_LEFT)) {
            frame = "map_road_angle.png", rotation = -90;
        }
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition((static_cast<float>(current.col) + 0.5f) * cell_size.width,
                        (static_cast<float>(current.row) + 0.5f) * cell_size.height);
    sprite->setRotation(rotation);
    sprite->setScale(terrain_.map_scale.x, terrain_.map_scale.y);
    plates.layer_depth3->addChild(sprite, 2);
}

// Composes the cell from parts: a centre piece, a half bar toward each adjacent neighbour, and a
// turning piece at a marked end.
void PanelGame::of_create_map_road_cell(const CellPos& previous, const CellPos& current, const CellPos& next,
                                        bool first, bool last) {
    const Vec2 centre((static_cast<float>(current.col) + 0.5f) * cell_size.width,
                      (static_cast<float>(current.row) + 0.5f) * cell_size.height);
    const auto add = [this](const char* frame, const Vec2& position) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        sprite->setPosition(position);
        sprite->setScale(terrain_.map_scale.x, terrain_.map_scale.y);
        plates.layer_depth3->addChild(sprite, 2);
        return sprite;
    };
    add("map_road_bar_c.png", centre);
    const float half = cell_size.width / 2;
    // Indexed by the RoadSide codes, so the order must stay left, above, right, below.
    const Vec2 offsets[] = {Vec2(-half, 0), Vec2(0, half), Vec2(half, 0), Vec2(0, -half)};
    for (const int side : {of_create_map_road_get_direct_before(previous, current, next, false, false),
                           of_create_map_road_get_direct_after(previous, current, next, false, false)}) {
        // SIDE_SAME is -1 and would index before the array. For a valid side, half the offset puts
        // the bar's centre a quarter cell out: 20 from the centre when cells are 80 wide.
        if (side >= 0) {
            add(side % 2 == 0 ? "map_road_bar_h.png" : "map_road_bar_v.png", centre + offsets[side] * 0.5f);
        }
    }
    const auto cap = [&](bool marked, int side) {
        if (!marked || side < 0) {
            return;
        }
        // The end piece sits on the edge facing away from the road: when the road continues to the
        // right, code 2, it goes to offset 0, the left edge.
        engine::Sprite* end = add("map_road_bar_c.png", centre + offsets[(side + 2) % 4]);
        end->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
    };
    cap(first, of_create_map_road_get_direct_after(previous, current, next, false, false));
    cap(last, of_create_map_road_get_direct_before(previous, current, next, false, false));
}

// Both direction helpers share one signature and differ in which neighbour they pass on. With
// opposite false, a neighbour that is not adjacent gives -1, which the callers above skip.
int PanelGame::of_create_map_road_get_direct_before(const CellPos& previous, const CellPos& current,
                                                    const CellPos& /*next*/, bool opposite, bool /*unused*/) {
    return direct_code(current, previous, opposite);
}

int PanelGame::of_create_map_road_get_direct_after(const CellPos& /*previous*/, const CellPos& current,
                                                   const CellPos& next, bool opposite, bool /*unused*/) {
    return direct_code(current, next, opposite);
}

void PanelGame::of_create_map_cell_canon(int /*row*/, int /*col*/, float /*x*/, float /*y*/, const Cell& /*cell*/,
                                         bool /*flag*/) {}

void PanelGame::of_footcloth_create_outer(int /*row*/, int /*col*/, float /*x*/, float /*y*/, const Cell& /*cell*/) {}

void PanelGame::of_footcloth_create_inner(int /*row*/, int /*col*/, float /*x*/, float /*y*/, const Cell& /*cell*/) {}

void PanelGame::of_footcloth_create_bar(int /*row*/, int /*col*/, float /*x*/, float /*y*/, const Cell& /*cell*/) {}

// The sprite comes back at its default anchor and position, and the caller places it. Depth 1 on
// the back plate keeps it under the exit markers at depth 2.
engine::Sprite* PanelGame::of_create_map_sprite(const std::string& frame_name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame_name);
    sprite->setScale(terrain_.map_scale.x, terrain_.map_scale.y);
    plates.board_back->addChild(sprite, 1);
    return sprite;
}

void PanelGame::of_create_footcloth() {
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            // Cells that already have a node are skipped, so a repeated call adds what is missing
            // without stacking a second cloth. It takes none away: a cell whose count has dropped
            // below 1 keeps its node here.
            if (cell_at(row, col).footcloth < 1 || nodes.footcloth_nodes[row][col] != nullptr) {
                continue;
            }
            const Vec2 point = of_cell_center(row, col);
            engine::Node* movie = PUI::of_create_movie_by_csb_retain(plates.footcloth_plate, kFootclothLayout, point.x,
                                                                     point.y, 1, 1);
            // The movie is created at scale 1 and stretched afterwards, because the two axes may
            // need different factors.
            movie->setScale(cell_scale.x, cell_scale.y);
            nodes.footcloth_nodes[row][col] = movie;
        }
    }
}

void PanelGame::of_map_play_through(int /*row*/, int /*col*/, int /*mode*/) {}
