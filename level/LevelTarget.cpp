/*
 * Turns board changes into goal progress and score. Each goal kind has a need and a done counter
 * sharing one index, which is also the index of its key and picture in one table. A cell's state
 * before and after a change gives a list of gains; of_cal adds these to the counters and the
 * picture list is built from the same gains, so what flies matches what is counted. Points take a
 * separate path: of_cal returns them, of_cal_bonus may replace them, and only of_add_score puts
 * them into the score and the stars.
 */
#include "level/LevelTarget.h"

#include "board/SwapAction.h"
#include "common/PF.h"
#include "engine/FileUtils.h"
#include "level/Cell.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A row's place in KINDS is its TargetKind value, so the rows and the enum have to change
// together. A row left out at the end would hold null pointers, and of_init builds a std::string
// from key.
struct KindInfo {
    const char* key;  // the level-text key of the need; "" for needs that come from the board
    const char* picture;
};

// Indexed by TargetKind.
const KindInfo KINDS[TARGET_KIND_COUNT] = {
    {"target_score", "target_score.png"},
    {"", "jelly1.png"},
    {"target_s0", "f0.png"},
    {"target_s1", "f1.png"},
    {"target_s2", "f2.png"},
    {"target_s3", "f3.png"},
    {"target_s4", "f4.png"},
    {"target_s5", "f5.png"},
    {"target_s6", "f6.png"},
    {"target_s7", "f7.png"},
    {"target_s12", "f12.png"},
    {"target_s13", "f13.png"},
    {"target_line", "target_line.png"},
    {"target_bomb", "target_bomb.png"},
    {"target_same", "target_same.png"},
    {"target_line_line", "target_line_line.png"},
    {"target_bomb_bomb", "target_bomb_bomb.png"},
    {"target_bomb_line", "target_bomb_line.png"},
    {"target_same_same", "target_same_same.png"},
    {"target_same_line", "target_same_line.png"},
    {"target_same_bomb", "target_same_bomb.png"},
    {"target_stone_0", "target_stone1.png"},
    {"target_stone_1", "stone_oil.png"},
    {"target_stone_10", "target_stone_10.png"},
    {"target_stone_20", "target_stone_20.png"},
    {"target_movestone", "move_stone1.png"},
    {"target_chocolate", "chocolate1.png"},
    {"target_lock", "lock1.png"},
    {"target_oil", "oil1.png"},
    {"", "target_bear.png"},
    {"target_firefly", "target_firefly.png"},
    {"target_move_static_stone", "target_move_static_stone.png"},
    {"target_hard_move_stone", "target_hard_move_stone.png"},
    {"target_bottle", "target_bottle.png"},
    {"target_hardstone1", "hardstone1.png"},
    {"", "footcloth.png"},
    {"", "target_collect1.png"},
    {"", "target_collect2.png"},
    {"", "target_collect3.png"},
    {"", "target_collect4.png"},
    {"", "target_collect5.png"},
    {"", "target_collect6.png"},
    {"", "target_collect7.png"},
    {"", "target_collect8.png"},
    {"", "target_collect9.png"},
    {"target_bigstone_type1", "target_bigstone_type1.png"},
    {"target_bigstone_type2", "target_bigstone_type2.png"},
    {"target_bigstone_type3", "target_bigstone_type3.png"},
    {"target_bigstone_type4", "target_bigstone_type4.png"},
    {"target_bigstone_type5", "target_bigstone_type5.png"},
    {"target_bigstone_type6", "target_bigstone_type6.png"},
    {"target_bigstone_type7", "target_bigstone_type7.png"},
    {"target_bigstone_type8", "target_bigstone_type8.png"},
};

// The done counters that a combination raises, in the order its pictures fly.
struct Combination {
    // One of the SWAP_ values; combinationKinds compares against it.
    int action;
    // Each kind listed rises by one, so a single swap can serve several goals: line with bomb
    // raises TARGET_BOMB_LINE, TARGET_BOMB and TARGET_LINE.
    std::vector<TargetKind> kinds;
};

// Line with line raises only its own combined counter here, not TARGET_LINE. An action without an
// entry raises nothing.
const Combination COMBINATIONS[] = {
    {SWAP_LINE_LINE, {TARGET_LINE_LINE}},
    {SWAP_BOMB_BOMB, {TARGET_BOMB_BOMB}},
    {SWAP_LINE_BOMB, {TARGET_BOMB_LINE, TARGET_BOMB, TARGET_LINE}},
    {SWAP_SAME_LINE, {TARGET_SAME_LINE}},
    {SWAP_SAME_BOMB, {TARGET_SAME_BOMB, TARGET_BOMB}},
    {SWAP_SAME_SAME, {TARGET_SAME_SAME}},
};

// Hands out a reference, so the empty result is a static vector that outlives the call.
const std::vector<TargetKind>& combinationKinds(int action) {
    static const std::vector<TargetKind> none;
    for (const Combination& combination : COMBINATIONS) {
        if (combination.action == action) {
            return combination.kinds;
        }
    }
    return none;
}

// Reads as far as the digits go: "12abc" gives 12, text without a leading number gives 0, and a
// value too large is clamped to the 64-bit limit by strtoll.
std::int64_t leadingNumber(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Works only while the kinds of a family have consecutive enum values: symbol 3 from
// TARGET_COLOR_0 must land on the fourth colour. There is no range check, so callers test the
// index first.
TargetKind offset(TargetKind first, int index) {
    return static_cast<TargetKind>(first + index);
}

// A negative symbol means the slot holds no content. This says nothing about what was there
// before, so callers also look at the earlier cell.
bool isRemoved(const Cell& after) {
    return after.symbol < 0;
}

bool isArmedBomb(const Cell& cell) {
    return cell.tool == TOOL_BOMB && (cell.tool_state == BOMB_ARMED || cell.tool_state == BOMB_BIG_ARMED);
}

// A bomb goes from armed to blasted while it still stands, and is removed later; the two states
// let each step be counted apart.
bool isBlastedBomb(const Cell& cell) {
    return cell.tool == TOOL_BOMB && (cell.tool_state == BOMB_BLASTED || cell.tool_state == BOMB_BIG_BLASTED);
}

// A removed piece or colour-bomb holder.
bool isRemovedPiece(const Cell& before, const Cell& after) {
    return Cell::is_piece_kind(before.symbol) && isRemoved(after);
}

// An armed bomb whose first blast leaves it standing, blasted, on a colour.
bool isFirstBlast(const Cell& before, const Cell& after) {
    // The two colours are not compared; gains_of counts the colour the bomb had before the blast.
    return Cell::is_color_kind(before.symbol) && !isRemoved(after) && isArmedBomb(before) &&
           Cell::is_color_kind(after.symbol) && isBlastedBomb(after);
}

bool isBearGone(const Cell& before, const Cell& after) {
    return before.bear_anchor >= 1 && after.bear_anchor < 1;
}

// Hits lost by the anchor of a big stone of design 1..8, else 0.
std::int64_t bigstoneHitsLost(const Cell& before, const Cell& after) {
    // Only the anchor cell reports hits, so a stone that spans several cells is not counted once
    // per cell.
    if (before.symbol != SYMBOL_STONE || before.stone_type != STONE_BIG || before.bigstone_anchor != 1 ||
        before.bigstone < 1 || before.bigstone > 8) {
        return 0;
    }
    // Going from 5 to 3 hit points gives 2; a rise gives 0 instead of a negative gain.
    return std::max<std::int64_t>(before.bigstone_hp - after.bigstone_hp, 0);
}

std::int64_t fireflyHitsLost(const Cell& before, const Cell& after) {
    if (before.symbol != SYMBOL_STONE || before.stone_type != STONE_FIREFLY) {
        return 0;
    }
    return std::max<std::int64_t>(before.hp - after.hp, 0);
}

// The kind a removed stone counts for, or TARGET_KIND_COUNT for none.
TargetKind stoneKind(int stone_type) {
    // Blocks count once, through their lower-left part; the other parts reach the default. Big
    // stones and fireflies do too, because they are counted by hits lost and not by removal.
    switch (stone_type) {
    case STONE_PLAIN: return TARGET_STONE_0;
    case STONE_OIL: return TARGET_STONE_1;
    case STONE_10_LOWER_LEFT: return TARGET_STONE_10;
    case STONE_20_LOWER_LEFT: return TARGET_STONE_20;
    case STONE_HARD: return TARGET_HARDSTONE;
    default: return TARGET_KIND_COUNT;
    }
}

// The kind a removed movable piece counts for; a ghost counts nothing.
TargetKind movableKind(int move_type) {
    switch (move_type) {
    case MOVE_STONE: return TARGET_MOVE_STONE;
    case MOVE_STATIC: return TARGET_MOVE_STATIC;
    case MOVE_HARD: return TARGET_HARD_MOVE;
    case MOVE_BOTTLE: return TARGET_BOTTLE;
    default: return TARGET_KIND_COUNT;
    }
}

// The kind the special of a removed piece counts for; fish and timer bombs count nothing.
TargetKind specialKind(const Cell& before) {
    if (before.tool == TOOL_ROW || before.tool == TOOL_COL) {
        return TARGET_LINE;
    }
    if (before.tool == TOOL_SAME) {
        return TARGET_SAME;
    }
    // A bomb counts when it is removed after its first blast; one removed while still armed adds
    // nothing to TARGET_BOMB.
    if (isBlastedBomb(before)) {
        return TARGET_BOMB;
    }
    return TARGET_KIND_COUNT;
}

}  // namespace

LevelTarget::LevelTarget(const std::string& level_text) {
    of_init(level_text);
}

// Writes the needs, star scores and types only; done counters, best score and stars are not
// touched. Kinds without a key get need 0 here, so counts taken from the board must be stored
// after this call.
void LevelTarget::of_init(const std::string& level_text) {
    for (int kind = 0; kind < TARGET_KIND_COUNT; ++kind) {
        const std::string key = KINDS[kind].key;
        need[kind] = key.empty() ? 0 : leadingNumber(PF::key(level_text, key));
    }
    // The one- and two-star keys may be present but are always derived from the three-star score.
    star_score_3 = leadingNumber(PF::key(level_text, "target_score_star3"));
    // The cast drops the fraction: a three-star score of 1001 gives 400 for one star and 700 for
    // two.
    star_score_1 = static_cast<std::int64_t>(static_cast<double>(star_score_3) * 0.4);
    star_score_2 = static_cast<std::int64_t>(static_cast<double>(star_score_3) * 0.7);

    // Cleared first so that a value from an earlier call does not survive when the new level is
    // not of type 2.
    minigame_type = 0;
    const std::int64_t target_type = leadingNumber(PF::key(level_text, "level_target_type"));
    // Any type other than 1 or 2 falls back to 0.
    level_target_type = target_type == 1 || target_type == 2 ? static_cast<int>(target_type) : 0;
    if (level_target_type == 2) {
        const std::int64_t minigame = leadingNumber(PF::key(level_text, "minigame_type"));
        minigame_type = minigame >= 1 && minigame <= 3 ? static_cast<int>(minigame) : 0;
    }

    const std::string settings = engine::FileUtils::instance().getStringFromFile("config/apple_setting");
    // The score type comes from the settings, not from the level; anything but 2, including a
    // value that is no number, means type 1.
    score_type = leadingNumber(PF::key(settings, "game_score_type")) == 2 ? 2 : 1;
}

// The rows point into this object's need and done arrays, so they must not outlive it.
std::vector<TargetItem> LevelTarget::of_get_target_list() {
    std::vector<TargetItem> rows;
    for (int kind = 0; kind < TARGET_KIND_COUNT; ++kind) {
        if (need[kind] > 0) {
            // The pointers follow later changes of the counters, but the last field is fixed when
            // the row is built.
            rows.push_back({KINDS[kind].picture, &need[kind], &done[kind], done[kind] >= need[kind]});
        }
    }
    return rows;
}

// The score is a goal like the others and blocks passing only if it has a need. With no needs at
// all the level counts as passed.
bool LevelTarget::is_passed() const {
    for (int kind = 0; kind < TARGET_KIND_COUNT; ++kind) {
        if (need[kind] > 0 && done[kind] < need[kind]) {
            return false;
        }
    }
    return true;
}

// Uses the same filter and order as of_get_target_list, so equal indexes mean the same goal.
// Overshoot shows as 0: need 10 with done 12 leaves 0.
std::vector<std::int64_t> LevelTarget::of_get_target_left_counts() const {
    std::vector<std::int64_t> left;
    for (int kind = 0; kind < TARGET_KIND_COUNT; ++kind) {
        if (need[kind] > 0) {
            left.push_back(std::max<std::int64_t>(need[kind] - done[kind], 0));
        }
    }
    return left;
}

// ---- score rules

std::int64_t LevelTarget::of_cal(const Cell& before, const Cell& after) {
    // Counters rise past their need and again on every call, so pass each change once.
    for (const Gain& gain : gains_of(before, after)) {
        done[gain.kind] += gain.count;
    }
    return points_of(before, after);
}

// On score type 1 the points stay as given. On type 2 they are overwritten, not added to, so the
// value of_cal returned is lost.
std::int64_t LevelTarget::of_cal_bonus(const Cell& before, const Cell& after, std::int64_t& points) const {
    if (score_type != 2) {
        return points;
    }
    // Three cascades give 150; the cap of 400 is reached at eight.
    const std::int64_t cascade_bonus = std::min<std::int64_t>(50 * bonus_cascades, 400);
    if (Cell::is_color_kind(before.symbol) && isRemoved(after)) {
        // A range test, so it depends on the special tools lying between TOOL_ROW and
        // TOOL_TIMER_BOMB in the enum.
        const bool had_special = before.tool >= TOOL_ROW && before.tool <= TOOL_TIMER_BOMB;
        points = (had_special ? 300 : 100) + cascade_bonus;
    } else if (isFirstBlast(before, after)) {
        points = 100 + cascade_bonus;
    } else {
        // On type 2, a change that neither removes a coloured piece nor is a first blast scores
        // nothing, even if it clears jelly or breaks a stone.
        points = 0;
    }
    return points;
}

// Returns 1 for every action, also for one that raises no counter.
std::int64_t LevelTarget::of_cal_big(int action) {
    for (const TargetKind kind : combinationKinds(action)) {
        ++done[kind];
    }
    return 1;
}

// Changes no counter, so it may run before or after of_cal for the same change.
std::vector<std::string> LevelTarget::of_get_target_play_imgs(const Cell& before, const Cell& after) const {
    std::vector<std::string> pictures;
    for (const Gain& gain : gains_of(before, after)) {
        const bool bigstone = gain.kind >= TARGET_BIGSTONE_1 && gain.kind <= TARGET_BIGSTONE_8;
        // One entry per unit of gain: a big stone going from 5 to 3 hit points gives two entries,
        // ending in ";3" and ";4".
        for (std::int64_t i = 0; i < gain.count; ++i) {
            // A big stone's entries name each hit, from the remaining hits up.
            pictures.push_back(bigstone ? std::string(KINDS[gain.kind].picture) + ";" +
                                              PF::tostring(after.bigstone_hp + i)
                                        : KINDS[gain.kind].picture);
        }
    }
    return pictures;
}

std::vector<std::string> LevelTarget::of_get_target_play_imgs_big(int action) const {
    std::vector<std::string> pictures;
    for (const TargetKind kind : combinationKinds(action)) {
        pictures.push_back(KINDS[kind].picture);
    }
    return pictures;
}

// No gain ever names TARGET_SCORE, so the score need advances only through here.
void LevelTarget::of_add_score(std::int64_t points) {
    done[TARGET_SCORE] += points;
    // With star scores 400, 700 and 1001, a total of 650 reaches one star.
    const std::int64_t now = done[TARGET_SCORE];
    best_score = std::max(best_score, now);
    // Stars are never taken back, even if a change ever gave negative points.
    const std::int64_t reached = now >= star_score_3 ? 3 : now >= star_score_2 ? 2 : now >= star_score_1 ? 1 : 0;
    stars = std::max(stars, reached);
}

// Every rise of a done counter that one change causes, in the order its pictures fly: jelly, bear,
// the content (piece with its special, goods, stone, chocolate or movable piece), lock, oil, big
// stone or firefly hits, collect.
std::vector<LevelTarget::Gain> LevelTarget::gains_of(const Cell& before, const Cell& after) const {
    std::vector<Gain> gains;
    // Drops the "no kind" value and empty counts, so results of the mapping helpers can be passed
    // in unchecked.
    const auto gain = [&gains](TargetKind kind, std::int64_t count = 1) {
        if (kind != TARGET_KIND_COUNT && count > 0) {
            gains.push_back({kind, count});
        }
    };
    // Jelly counts only when the cell had jelly (a jelly-free cell also ends with none).
    if (before.jelly >= 1 && after.jelly <= 0) {
        gain(TARGET_JELLY);
    }
    if (isBearGone(before, after)) {
        gain(TARGET_BEAR);
    }
    if (isRemovedPiece(before, after)) {
        // A piece kind that is no colour has no colour counter, but its special can still count
        // below.
        if (Cell::is_color_kind(before.symbol)) {
            gain(offset(TARGET_COLOR_0, before.symbol));
        }
        gain(specialKind(before));
    } else if (isFirstBlast(before, after)) {
        // An armed bomb of colour 2 therefore raises that colour twice, at its first blast and at
        // its removal, and TARGET_BOMB once, at the removal.
        gain(offset(TARGET_COLOR_0, before.symbol));
    } else if (isRemoved(after)) {
        switch (before.symbol) {
        case SYMBOL_GOODS_12: gain(TARGET_GOODS_12); break;
        case SYMBOL_GOODS_13: gain(TARGET_GOODS_13); break;
        case SYMBOL_STONE: gain(stoneKind(before.stone_type)); break;
        case SYMBOL_CHOCOLATE: gain(TARGET_CHOCOLATE); break;
        case SYMBOL_MOVE_STONE: gain(movableKind(before.move_type)); break;
        default: break;
        }
    }
    // Counts only when the last layer goes: a lock from 2 to 1 gains nothing here, though
    // points_of still pays for it. Oil works the same way.
    if (before.lock >= 1 && after.lock <= 0) {
        gain(TARGET_LOCK);
    }
    if (before.oil >= 1 && after.oil <= 0) {
        gain(TARGET_OIL);
    }
    // The hit test also guards the index, as hits are above 0 only for designs 1 to 8.
    if (const std::int64_t hits = bigstoneHitsLost(before, after); hits > 0) {
        gain(offset(TARGET_BIGSTONE_1, before.bigstone - 1), hits);
    }
    gain(TARGET_FIREFLY, fireflyHitsLost(before, after));
    if (before.collect_type >= 1 && before.collect_type <= 9 && after.collect_type <= 0) {
        gain(offset(TARGET_COLLECT_1, before.collect_type - 1));
    }
    return gains;
}

std::int64_t LevelTarget::points_of(const Cell& before, const Cell& after) const {
    std::int64_t points = 0;
    // Any loss of jelly pays a flat 1000, however many layers went.
    if (before.jelly >= 1) {
        points = after.jelly < before.jelly ? 1000 : 0;
    }
    if (isBearGone(before, after)) {
        points += 1000;
    }
    // The differences are signed, so a lock or oil layer that is added takes 100 off.
    points += 100 * static_cast<std::int64_t>(before.lock - after.lock) +
              100 * static_cast<std::int64_t>(before.oil - after.oil);
    points += content_points(before, after);
    // On top of the points per hit point of the stone itself.
    points += 100 * (bigstoneHitsLost(before, after) + fireflyHitsLost(before, after));
    return points;
}

// Stones, chocolate and movable pieces pay per hit point lost, so they score even when they
// survive; coloured pieces pay only on removal.
std::int64_t LevelTarget::content_points(const Cell& before, const Cell& after) const {
    switch (before.symbol) {
    case SYMBOL_STONE: return 100 * static_cast<std::int64_t>(before.hp - after.hp);
    case SYMBOL_CHOCOLATE: return 200 * static_cast<std::int64_t>(before.chocolate - after.chocolate);
    case SYMBOL_MOVE_STONE: return 100 * static_cast<std::int64_t>(before.move_hp - after.move_hp);
    default: break;
    }
    if (!isRemovedPiece(before, after)) {
        return 0;  // an armed bomb's first blast gives nothing on score type 1
    }
    std::int64_t points = 0;
    // Fish, like timer bombs below, earn points here although they advance no goal of their own.
    if (before.tool == TOOL_ROW || before.tool == TOOL_COL || before.tool == TOOL_FISH) {
        points = 500;
    } else if (before.tool == TOOL_SAME) {
        points = 1500;
    } else if (isBlastedBomb(before)) {
        points = 1000;
    }
    if (before.tool == TOOL_TIMER_BOMB) {
        points += 1000;
    }
    // Every removed piece earns the round part, special or not: in round count 3 a plain piece
    // gives 60 and a line piece 560.
    return points + 20 * turn_rounds;
}
