// TovelManager: the new pieces of spawn cells.

#include "manager/TovelManager.h"

#include "level/Cell.h"
#include "level/LevelCellCode.h"
#include "level/LevelRadio.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"

#include <algorithm>
#include <cstdlib>

namespace {

// May the refill add goods of one kind, and must it (none is left on the board)?
struct GoodsNeed {
    bool may = false;
    bool must = false;
};

// Compares what the goal still lacks with what already lies on the board. With need 5 and done 2
// the rest is 3: two on the board give may, none gives may and must, three give neither. No
// target, or a goal below 1, gives neither.
GoodsNeed goodsNeed(const LevelTarget* target, const LevelScreen& screen, TargetKind kind, int symbol) {
    GoodsNeed goods;
    if (target == nullptr || target->need[kind] < 1) {
        return goods;
    }
    const std::int64_t rest = target->need[kind] - target->done[kind];
    const std::int64_t present = screen.of_count_symbol(symbol);
    goods.may = rest > 0 && present < rest;
    goods.must = rest > 0 && present == 0;
    return goods;
}

// The drop tiers from the highest; the base queue comes last.
using Queues = LevelScreen::SpawnQueues LevelScreen::*;
// step is the lowest drop_step at which the tier counts. queues is a pointer to member, so the one
// table serves whichever screen is current.
struct Tier {
    int step;
    Queues queues;
};
// The descending order matters: of_create_cell_new_by_data takes the first usable tier and clears
// the reached ones after it. In ascending order the lowest tier would win and wipe the higher
// ones.
const Tier kTiers[] = {
    {30, &LevelScreen::new_cell_data_step_30}, {25, &LevelScreen::new_cell_data_step_25},
    {20, &LevelScreen::new_cell_data_step_20}, {15, &LevelScreen::new_cell_data_step_15},
    {10, &LevelScreen::new_cell_data_step_10}, {5, &LevelScreen::new_cell_data_step_5},
};

std::unique_ptr<Cell> piece(int symbol) {
    auto cell = std::make_unique<Cell>();
    cell->symbol = symbol;
    return cell;
}

std::unique_ptr<Cell> moveStone(int move_type, int hp) {
    std::unique_ptr<Cell> cell = piece(SYMBOL_MOVE_STONE);
    cell->move_type = move_type;
    cell->move_hp = hp;
    return cell;
}

std::unique_ptr<Cell> special(int color, int kind) {
    std::unique_ptr<Cell> cell = piece(color);
    cell->tool = kind;
    // A bomb needs its armed state as well as its tool; the other kinds are complete with the tool
    // alone.
    if (kind == TOOL_BOMB) {
        cell->tool_state = BOMB_ARMED;
    }
    return cell;
}

// 8000 + 100 x colour + countdown; a colour digit of 6 or more is colour 5.
std::unique_ptr<Cell> timerBomb(int code) {
    // For 8312 the rest is 312, which gives colour 3 and countdown 12. For 8700 the colour digit 7
    // becomes 5 and the countdown 0 is raised to 1.
    const int rest = code % 1000;
    std::unique_ptr<Cell> cell = piece(rest >= 600 ? 5 : rest / 100);
    cell->tool = TOOL_TIMER_BOMB;
    cell->timer_count = std::clamp(code % 100, 1, 35);
    // Its first countdown tick is skipped.
    cell->timer_hold = true;
    return cell;
}

// 9000 + 10 x SpecialKind + colour, for the kinds a queue may drop.
std::unique_ptr<Cell> queuedSpecial(int code) {
    // 9023 splits into kind 2 and colour 3. A last digit of 6 to 9 gives no piece, whatever the
    // kind.
    const int kind = (code % 1000) / 10;
    const int color = code % 10;
    if (color > 5) {
        return nullptr;
    }
    switch (kind) {
    case TOOL_ROW:
    case TOOL_COL:
    case TOOL_BOMB:
    case TOOL_FISH:
    case TOOL_EGG:
    case TOOL_LUCK:
        return special(color, kind);
    case TOOL_SAME:
        // The colour digit is dropped because this piece sits on the holder symbol, yet it must
        // still be 0 to 5 to get this far.
        return special(SYMBOL_HOLDER, TOOL_SAME);
    default:
        return nullptr;
    }
}

}  // namespace

// Sources are tried in a fixed order: the cell's drop queues, its own special drop, then the
// level's ratios. The first two return at once, so forced goods, plain refill and fail help act
// only on a piece from the ratios.
std::unique_ptr<Cell> TovelManager::of_create_cell_new(std::int32_t row, std::int32_t col) {
    if (screen == nullptr || radio == nullptr || !screen->is_inside(row, col)) {
        return nullptr;
    }
    Cell& spawn = screen->cell_at(row, col);
    if (!spawn.spawner) {
        return nullptr;
    }
    if (std::unique_ptr<Cell> queued = of_create_cell_new_by_data(row, col)) {
        return queued;
    }
    const GoodsNeed goods_12 = goodsNeed(target, *screen, TARGET_GOODS_12, SYMBOL_GOODS_12);
    const GoodsNeed goods_13 = goodsNeed(target, *screen, TARGET_GOODS_13, SYMBOL_GOODS_13);
    if (spawn.drop_type != DROP_NONE) {
        std::unique_ptr<Cell> drop =
            spawn.of_create_by_new_type(screen->color_count, radio->bomb_timer_base_number, goods_12.may,
                                        goods_13.may, goods_12.must, goods_13.must);
        if (drop) {
            return drop;
        }
        // No special drop this time: the spawn cell still gets a piece from the ratios below.
    }
    // A time level has moves_total 0, so the ratios get a constant 100 there in place of a count
    // of moves left.
    const std::int64_t moves = moves_total >= 1 ? moves_left : 100;
    std::unique_ptr<Cell> cell =
        radio->of_create_cell_by_new(screen->color_count, static_cast<int>(moves), goods_12.may, goods_13.may);
    // Goods that are due and absent from the board replace the drawn symbol, unless a goods
    // spawner exists or their ratio is negative. When both kinds are due, the second test
    // overwrites the first and goods 13 wins.
    if (!screen->has_goods_spawner) {
        if (radio->radio_fruit_12 >= 0 && goods_12.must) {
            cell->symbol = SYMBOL_GOODS_12;
        }
        if (radio->radio_fruit_13 >= 0 && goods_13.must) {
            cell->symbol = SYMBOL_GOODS_13;
        }
    }
    if (plain_refill) {
        // This changes the screen itself, so the six colours also hold for later refills. The
        // random symbol replaces forced goods too.
        screen->color_count = 6;
        cell->symbol = std::rand() % 6;
        cell->tool = TOOL_NONE;
        cell->of_format(screen->color_count);
        return cell;
    }
    give_fail_help(spawn, *cell);
    return cell;
}

// With help, a spawn cell gives the colour of its previous piece once more and then forgets it.
void TovelManager::give_fail_help(Cell& spawn, Cell& cell) const {
    // Testing fail_help first avoids a division by zero when help is off. With 3, about one piece
    // in three gets help.
    const bool helps = fail_help >= 1 && std::rand() % fail_help == 0;
    if (!helps) {
        spawn.last_drop_color = cell.symbol;
        return;
    }
    // Goods and other pieces without a colour are never recoloured; they only clear the memory.
    if (!Cell::is_color_kind(cell.symbol)) {
        spawn.last_drop_color = -1;
    } else if (Cell::is_color_kind(spawn.last_drop_color)) {
        // If the last piece was 2 and the draw is 4, the new piece becomes 2 and the memory -1.
        // The next help then finds no colour to repeat and only records one, so a remembered
        // colour is used once.
        cell.symbol = spawn.last_drop_color;
        cell.color2 = -1;
        spawn.last_drop_color = -1;
    } else {
        spawn.last_drop_color = cell.symbol;
    }
}

// At drop_step 12 with codes in tiers 15, 10, 5 and the base, tier 15 is left waiting, tier 10 is
// chosen, and tier 5 and the base are emptied. An empty tier is passed over, so a lower one can
// still serve.
std::unique_ptr<Cell> TovelManager::of_create_cell_new_by_data(std::int32_t row, std::int32_t col) {
    if (screen == nullptr || !screen->is_inside(row, col)) {
        return nullptr;
    }
    std::vector<int>* chosen = nullptr;
    for (const Tier& tier : kTiers) {
        std::vector<int>& queue = (screen->*tier.queues)[row][col];
        if (tier.step > drop_step || queue.empty()) {
            continue;
        }
        if (chosen == nullptr) {
            chosen = &queue;
        } else {
            // A tier once reached retires the lower tiers for the rest of the level.
            queue.clear();
        }
    }
    std::vector<int>& base = screen->new_cell_data[row][col];
    if (chosen != nullptr) {
        base.clear();
    } else if (!base.empty()) {
        chosen = &base;
    } else {
        return nullptr;
    }
    const int code = chosen->front();
    // The code is used up even when it decodes to nothing; of_create_cell_new then goes on to its
    // other sources for this piece.
    chosen->erase(chosen->begin());
    std::unique_ptr<Cell> cell = decode_spawn_code(code);
    if (cell) {
        cell->of_format(screen->color_count);
    }
    return cell;
}

// Turns one queue code into a bare piece; the caller formats it for the level's colour count. Null
// is a normal answer that leaves the choice to the other sources.
std::unique_ptr<Cell> TovelManager::decode_spawn_code(int code) {
    if (code >= 0 && code <= 5) {
        return piece(code);
    }
    if (code == CODE_HOLDER) {
        return special(SYMBOL_HOLDER, TOOL_SAME);
    }
    if (code == CODE_MOVE_STONE) {
        return moveStone(MOVE_STONE, 1);
    }
    if (code == CODE_GOODS_12 || code == CODE_GOODS_13) {
        return piece(code);
    }
    if (code >= CODE_MOVE_STONE_2 && code <= CODE_MOVE_STONE_5) {
        return moveStone(MOVE_STONE, code - CODE_MOVE_FAMILY);
    }
    if (code >= CODE_HARD_MOVE_STONE_1 && code <= CODE_HARD_MOVE_STONE_1 + 4) {
        // The first code of the run gives 1 hit point and the fifth gives 5.
        return moveStone(MOVE_HARD, code - CODE_HARD_MOVE_STONE_1 + 1);
    }
    if (code == CODE_BOTTLE) {
        std::unique_ptr<Cell> bottle = moveStone(MOVE_BOTTLE, 2);
        bottle->bottle_color = -1;
        return bottle;
    }
    // The lower bound is exclusive, so the bare base code gives no piece.
    if (code > CODE_TIMER_BOMB && code < CODE_SPECIAL) {
        return timerBomb(code);
    }
    if (code >= CODE_SPECIAL && code < CODE_SPECIAL + 1000) {
        return queuedSpecial(code);
    }
    // -1, the random colours, stones, chocolate and anything else give no piece.
    return nullptr;
}
