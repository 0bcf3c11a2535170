// PanelGame: board features that span cells or keep content out of sight. A covering collects cleared pieces
// of its colour and comes off once it has enough; a big stone takes the hits of all its cells on its anchor
// and breaks when they are used up; and an emptied cell takes in whatever is hidden for it: a letter code,
// hidden chocolate or a hidden special, what lay under a covering, or the cell of the hidden model.

#include "board/PanelGame.h"

#include "board/ClearRecord.h"
#include "common/PUI.h"
#include "common/SoundPlayer.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseAction.h"
#include "engine/JumpTo.h"
#include "engine/MoveBy.h"
#include "engine/Node.h"
#include "engine/RemoveSelf.h"
#include "engine/ScaleBy.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"

#include <cstdlib>
#include <string>

using engine::Vec2;

namespace {

// Changes the board model first and lets the nodes follow: content fields are cleared,
// of_init_symbol_single redraws the cell, and the node of the stone or covering plays its exit and
// removes itself. Big stones take part in the clear round twice, with their hits gathered before
// the cells are hit and the breaking done once the chain has nothing queued. Coverings count down
// in of_covering_collect, called for each hit cell, and come off in do_clear_coverings. Both
// removals leave cells at SYMBOL_SPACE, which is what of_refill_uncovered looks for, so it runs
// after them.
constexpr const char* kCoveringOffSound = "tovelbraskquorp_sound/sound_clear_bear.mp3";
// A big stone takes at most this many hits a round, one per hit cell.
constexpr int kBigStoneHitsPerRound = 4;
// Flight time is 1.2 times the distance over this speed: 240 units take 240 * 1.2 / 480 = 0.6 s.
constexpr float kFlySpeed = 480;

bool is_big_stone_anchor(const Cell& cell) {
    return cell.is_bigstone() && cell.bigstone_anchor == 1;
}

// The content a hidden letter code stands for; false (and nothing changed) for an unknown letter.
bool set_letter_content(Cell& cell, char letter) {
    // The place in the string gives the strength, so the order of the letters matters: 'C' is at
    // index 2 and sets hp to 3, 'K' is at index 1 and sets move_hp to 2.
    static const std::string stones = "ABCDE";
    static const std::string move_stones = "JKOPQ";
    static const std::string hard_move_stones = "RSTUV";
    if (const std::size_t at = stones.find(letter); at != std::string::npos) {
        cell.symbol = SYMBOL_STONE;
        cell.stone_type = STONE_PLAIN;
        cell.hp = static_cast<int>(at) + 1;
        cell.stone_color = -1;
    } else if (letter == 'H' || letter == 'I') {
        cell.symbol = SYMBOL_CHOCOLATE;
        cell.chocolate = letter == 'H' ? 1 : 2;
    } else if (const std::size_t move = move_stones.find(letter); move != std::string::npos) {
        cell.symbol = SYMBOL_MOVE_STONE;
        cell.move_type = MOVE_STONE;
        cell.move_hp = static_cast<int>(move) + 1;
    } else if (const std::size_t hard = hard_move_stones.find(letter); hard != std::string::npos) {
        cell.symbol = SYMBOL_MOVE_STONE;
        cell.move_type = MOVE_HARD;
        cell.move_hp = static_cast<int>(hard) + 1;
    } else if (letter == 'X' || letter == 'Y') {
        cell.symbol = letter == 'X' ? SYMBOL_GOODS_12 : SYMBOL_GOODS_13;
    } else {
        return false;
    }
    return true;
}

bool has_letter_code(const Cell& cell) {
    // Both an empty string and "0" mean no code; "0" is also what a used code is set to.
    return !cell.haveobstacle.empty() && cell.haveobstacle != "0";
}

// What was saved under a covering comes back before the hidden model's content.
Cell* uncovered_source(const LevelScreen& screen, LevelScreen* hidden, int row, int col) {
    Cell& saved = *screen.covered_cells[row][col];
    if (saved.symbol >= 0) {
        return &saved;
    }
    // Row and column only carry over when both models have the same size; otherwise they could lie
    // outside the hidden one.
    if (hidden == nullptr || hidden->row_count != screen.row_count || hidden->column_count != screen.column_count) {
        return nullptr;
    }
    Cell& deep = hidden->cell_at(row, col);
    if (deep.symbol < 0 || deep.is_stone_10() || deep.is_stone_20()) {
        return nullptr;
    }
    return &deep;
}

// Fills one empty cell from what is hidden for it; true when anything came in.
bool refill_from_hidden(Cell& cell, int row, int col, const LevelScreen& screen, LevelScreen* hidden) {
    const int color_count = screen.color_count;
    // One source is used per call, in this order, and then emptied. A cell with a letter code and
    // a hidden special shows the code's content first and the special the next time it is emptied.
    if (has_letter_code(cell)) {
        set_letter_content(cell, cell.haveobstacle.front());
        cell.haveobstacle = "0";
    } else if (cell.havechocolate >= 1) {
        cell.symbol = SYMBOL_CHOCOLATE;
        cell.chocolate = cell.havechocolate;
        cell.havechocolate = 0;
    } else if (cell.havetool >= 1) {
        cell.symbol = color_count > 0 ? std::rand() % color_count : 0;
        cell.tool = cell.havetool;
        cell.havetool = TOOL_NONE;
        if (cell.tool == TOOL_BOMB) {
            cell.tool_state = BOMB_ARMED;
        } else if (cell.tool == TOOL_SAME || cell.tool == TOOL_WHEEL) {
            // These two specials carry no colour, so the holder replaces the one just drawn.
            cell.symbol = SYMBOL_HOLDER;
        }
    } else if (Cell* source = uncovered_source(screen, hidden, row, col)) {
        Cell::of_copy_dynamic(source, &cell);
        // The source is emptied so that the same content cannot come in again when this cell is
        // next cleared.
        source->of_clear_content();
    } else {
        return false;
    }
    cell.of_format(color_count);
    return true;
}

void clear_stone_content(Cell& cell) {
    // Exactly this value is needed, because of_refill_uncovered compares with it.
    cell.symbol = SYMBOL_SPACE;
    cell.stone_type = STONE_PLAIN;
}

}  // namespace

// --- Big stones.

void PanelGame::of_bigstone_gather_hits() {
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            const Cell& cell = cell_at(row, col);
            ClearRecord& record = screen_.clear_records[row][col];
            if (!cell.is_bigstone() || cell.bigstone_anchor != 0 || record.is_empty()) {
                continue;
            }
            if (is_inside(cell.bigstone_row, cell.bigstone_col)) {
                ClearRecord& anchor = screen_.clear_records[cell.bigstone_row][cell.bigstone_col];
                // One hit per part, however many causes its record holds; the follow data of the
                // last part scanned wins.
                anchor.of_add_cause(CAUSE_HIT);
                anchor.follow_kind = record.follow_kind;
                anchor.follow_pos = record.follow_pos;
            }
            // Without the reset, do_clear_symbol would also hit the part on its own.
            record.of_reset();
        }
    }
    // A second scan, because the cap needs the full sum and an anchor can come before its parts.
    // Two causes of the anchor's own and three hit parts make 5, which is cut to 4 plain hits.
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            ClearRecord& record = screen_.clear_records[row][col];
            if (is_big_stone_anchor(cell_at(row, col)) &&
                static_cast<int>(record.causes.size()) > kBigStoneHitsPerRound) {
                record.of_reset();
                for (int i = 0; i < kBigStoneHitsPerRound; ++i) {
                    record.of_add_cause(CAUSE_HIT);
                }
            }
        }
    }
}

bool PanelGame::do_clear_bigstones() {
    // A stone whose hits ran out in an earlier round stays until the chain has nothing queued,
    // because of_choose_next_step calls this only then.
    bool any = false;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            const Cell& anchor = cell_at(row, col);
            if (is_big_stone_anchor(anchor) && anchor.bigstone_hp <= 0) {
                of_break_bigstone(row, col);
                any = true;
            }
        }
    }
    if (any) {
        of_refill_uncovered();
    }
    return any;
}

void PanelGame::of_break_bigstone(int row, int col) {
    // Taken first: the loop starts with the anchor itself and sets these fields to 0.
    const int rows = cell_at(row, col).bigstone_rows;
    const int cols = cell_at(row, col).bigstone_cols;
    for (int r = row; r < row + rows; ++r) {
        for (int c = col; c < col + cols; ++c) {
            if (!is_inside(r, c)) {
                continue;
            }
            Cell& part = cell_at(r, c);
            clear_stone_content(part);
            part.hp = 0;
            part.bigstone = 0;
            part.bigstone_rows = 0;
            part.bigstone_cols = 0;
            part.bigstone_row = -1;
            part.bigstone_col = -1;
            of_init_symbol_single(r, c);
        }
    }
    engine::Node* node = nodes.bigstone_nodes[row][col];
    if (node == nullptr) {
        return;
    }
    // Taken out of the table before the animation, since the node removes itself at the end and
    // the table must not keep a pointer to it.
    nodes.bigstone_nodes[row][col] = nullptr;
    const float size = cell_size.width;
    node->setLocalZOrder(1000);
    // Spawn lasts as long as its longest part, so this takes 0.2 + 0.8 = 1 s and can go on after
    // the falls resume.
    node->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveBy::create(0.2f, Vec2(0, -size)), engine::ScaleBy::create(0.2f, 1.25f)}),
         engine::Spawn::create({engine::MoveBy::create(0.8f, Vec2(10 * size, -0.2f * size)), engine::ScaleBy::create(0.3f, 0.8f)}),
         engine::RemoveSelf::create()}));
}

// --- Coverings.

void PanelGame::of_covering_collect(const Cell& before, const Cell& after, int row, int col) {
    if (!is_inside(row, col) || !Cell::is_color_kind(before.symbol) || after.symbol >= 0) {
        return;
    }
    for (int r = 0; r < of_row_count(); ++r) {
        for (int c = 0; c < of_column_count(); ++c) {
            Cell& covering = cell_at(r, c);
            if (covering.covered != 1 || covering.covering_color != before.symbol || covering.covering_need <= 0) {
                continue;
            }
            // The model counts at once, the picture only when the flying piece arrives. The first
            // covering in scan order with an open need takes the piece: with two of the colour
            // needing 1 and 3, two pieces bring them to 0 and 2.
            --covering.covering_need;
            of_fly_to_covering(CellPos(row, col), CellPos(r, c), before.symbol);
            return;
        }
    }
}

void PanelGame::of_fly_to_covering(const CellPos& from_cell, const CellPos& covering_cell, int color) {
    const Cell& covering = cell_at(covering_cell.row, covering_cell.col);
    const float size = cell_size.width;
    Vec2 to((static_cast<float>(covering_cell.col) + 0.5f) * size + static_cast<float>(covering.covering_cols) * size / 2,
            (static_cast<float>(covering_cell.row) + 0.5f) * size + static_cast<float>(covering.covering_rows) * size / 2);
    if (engine::Node* demo = PUI::of_find_by_name(nodes.covering_nodes[covering_cell.row][covering_cell.col], "sp_target_single_demo")) {
        // The picture's own point, not the corner of its sprite.
        to = plates.effect_plate->convertToNodeSpace(demo->convertToWorldSpaceAR(Vec2(0, 0)));
    }
    const Vec2 from = of_cell_center(from_cell.row, from_cell.col);
    engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName("f" + std::to_string(color) + ".png");
    piece->setPosition(from);
    piece->setScale(cell_scale.x);
    plates.effect_plate->addChild(piece);
    // covering_cell is captured by value, because the reference ends with this call while the
    // landing comes later.
    piece->runAction(engine::Sequence::create(
        {engine::JumpTo::create(from.distance(to) * 1.2f / kFlySpeed, to, 2 * size, 1), engine::DelayTime::create(0.05f),
         engine::CallFunc::create([this, covering_cell] { of_covering_ui_refresh(covering_cell.row, covering_cell.col, true); }),
         engine::RemoveSelf::create()}));
}

bool PanelGame::of_covering_check_and_clear_single(int row, int col) {
    if (!is_inside(row, col)) {
        return false;
    }
    Cell& anchor = cell_at(row, col);
    if (anchor.covered != 1 || anchor.covering_anchor != 1 || anchor.covering_need > 0) {
        return false;
    }
    for (int r = row; r < row + anchor.covering_rows; ++r) {
        for (int c = col; c < col + anchor.covering_cols; ++c) {
            if ((r == row && c == col) || !is_inside(r, c)) {
                continue;
            }
            Cell& part = cell_at(r, c);
            // A cell of the rectangle that an earlier covering took stays under that one.
            if (part.covering_row != row || part.covering_col != col) {
                continue;
            }
            clear_stone_content(part);
            part.covered = 0;
            of_init_symbol_single(r, c);
        }
    }
    clear_stone_content(anchor);
    anchor.covered = 0;
    // The sound is tied to the node: without one, the covering still comes off in the model, but
    // silently.
    if (engine::Node* node = nodes.covering_nodes[row][col]) {
        nodes.covering_nodes[row][col] = nullptr;
        node->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.3f),
             engine::EaseAction::create(engine::MoveBy::create(1.2f, Vec2(0, -500)), engine::Easing::SineOut),
             engine::RemoveSelf::create()}));
        sounds_.play_sound(kCoveringOffSound);
    }
    of_init_symbol_single(row, col);
    return true;
}

bool PanelGame::do_clear_coverings() {
    bool any = false;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            // The call stands before any, so || cannot skip it once one covering has come off;
            // with the operands swapped, the rest would stay.
            any = of_covering_check_and_clear_single(row, col) || any;
        }
    }
    if (any) {
        of_refill_uncovered();
    }
    return any;
}

// --- Hidden content.

void PanelGame::of_refill_uncovered() {
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            Cell& cell = cell_at(row, col);
            // refill_from_hidden changes the cell, so it stands last and runs only for an empty
            // cell with map 1. A cell that nothing is hidden for stays as it is and is left to the
            // falls.
            if (cell.map == 1 && cell.symbol == SYMBOL_SPACE && refill_from_hidden(cell, row, col, screen_, hidden_)) {
                of_init_symbol_single(row, col);
            }
        }
    }
}
