// EffectManager: the clearing effects of a cell, layer by layer, and the particle bursts they use.

#include "boardview/EffectManager.h"

#include "board/ClearRecord.h"
#include "board/PanelGame.h"
#include "common/DisplayRandom.h"
#include "common/PUI.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/MissingAssets.h"
#include "engine/ParticleBatchNode.h"
#include "engine/ParticleSystem.h"
#include "engine/RemoveSelf.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"

#include <array>
#include <string>
#include <vector>

using engine::Vec2;

namespace {

// Kind 1 bursts in of_play_particle_other use this file; any other kind uses the second one. Both
// give only the motion, since the picture is put in from the frame name.
constexpr const char* kParticleClear1 = "particle_clear/particle_zhangaiwu_01.plist";
constexpr const char* kParticleClear2 = "particle_clear/particle_zhangaiwu_02.plist";
constexpr const char* kMailboxThrow = "csb/tovelbraskquorp_ui_spine_symbol/symbol_mailbox_throw.csb";
// Marks the shake of a big stone, so that play_cleared_bigstone can stop a running one before it
// starts the next.
constexpr int kBigStoneShakeTag = 10000;
constexpr int kTopLevel = 5;  // stones and movable stones have at most five levels

// A target the player still has to reach.
bool is_open_target(const LevelTarget& target, int kind) {
    // A need below 1 means the level doesn't ask for this kind. With need 5 the target is open at
    // done 4 and closed at done 5.
    return target.need[kind] >= 1 && target.done[kind] < target.need[kind];
}

// Level L of a layer goes in the change old -> new when old >= L > new.
bool goes(int level, int old_level, int new_level) {
    // A drop from 3 to 1 takes levels 3 and 2: 3 >= 3 > 1 and 3 >= 2 > 1 hold, while level 1 fails
    // because 1 > 1 is false.
    return old_level >= level && level > new_level;
}

// The count a family keeps on the cell after the clear; 0 once the cell holds something else.
int remaining(const Cell& after, int symbol, int count) {
    // The count field may still hold a number after the cell has turned into something else.
    // Taking it as 0 makes the last level count as gone.
    return after.symbol == symbol ? count : 0;
}

// The number gets no padding, so the stem carries the zeros: "movie_f3_0000" with 7 gives
// "movie_f3_00007.png".
std::string numbered(const std::string& stem, int number) {
    return stem + std::to_string(number) + ".png";
}

// Picture 0 is the still that the sprite is made from, and pictures 1 to 7 are the flip-book that
// runs on it, so the still is not among the frames.
EffectManager::BoxExpNames make_box_exp_names(int color) {
    const std::string stem = "movie_f" + std::to_string(color) + "_0000";
    EffectManager::BoxExpNames names;
    names.still = numbered(stem, 0);
    for (int i = 1; i <= 7; ++i) {
        names.frames.push_back(numbered(stem, i));
    }
    return names;
}

// The names of the piece colours' explosions, made once: every cleared piece asks for them.
const EffectManager::BoxExpNames& box_exp_names(int color, EffectManager::BoxExpNames& scratch) {
    // Built on the first call and kept for the whole run. The index is the colour itself, and 0 to
    // 7 is the range that play_cleared_piece lets through.
    static const std::array<EffectManager::BoxExpNames, 8> kNames = [] {
        std::array<EffectManager::BoxExpNames, 8> names;
        for (std::size_t c = 0; c < names.size(); ++c) {
            names[c] = make_box_exp_names(static_cast<int>(c));
        }
        return names;
    }();
    if (color >= 0 && color < static_cast<int>(kNames.size())) {
        return kNames[static_cast<std::size_t>(color)];
    }
    // A colour outside the table is built in the caller's own object. The returned reference then
    // points into scratch, so scratch must live as long as the names are used.
    scratch = make_box_exp_names(color);
    return scratch;
}

}  // namespace

// Entry point for one cleared cell: before and after are its two states, and the effects come from
// comparing them. A delay under 0.0001 s counts as none and plays within this call.
void EffectManager::of_play_effect_clearing(const CellPos& cell, const Cell& before, const Cell& after,
                                            const ClearRecord& record) {
    if (record.effect_delay < 0.0001f) {
        of_play_effect_clearing_post(cell, before, after, record);
        return;
    }
    // The callback holds copies of the cell states and the record, because the caller's objects
    // may be gone when the wait ends. The manager is held by pointer and must outlive the wait.
    // Targets and the gathering state are read after the wait, not at the moment of the clear.
    board_node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(record.effect_delay),
         engine::CallFunc::create([this, cell, before, after, record] {
             of_play_effect_clearing_post(cell, before, after, record);
         })}));
}

// Runs every family's step in turn; each step compares before with after and returns if its own
// family lost nothing. The layers and the big stone don't depend on the symbol, so they can play
// together with a stone or piece effect on the same cell.
void EffectManager::of_play_effect_clearing_post(const CellPos& cell, const Cell& before, const Cell& after,
                                                 const ClearRecord& record) {
    const int row = cell.row;
    const int col = cell.col;
    play_cleared_layers(row, col, before, after, is_gathering(row, col));
    play_cleared_movable(row, col, before, after);
    play_cleared_chocolate(row, col, before, after);
    play_cleared_stone(row, col, before, after);
    play_cleared_bigstone(row, col, before, after);
    play_cleared_piece(row, col, before, after);
    // With either of these causes no named movie is made, so of_play_tool_needing finds none to
    // replay for this cell.
    const bool by_big_blast = record.has_cause(CAUSE_BLOCK_BLAST) || record.has_cause(CAUSE_SAME_SAME);
    if (before.symbol == SYMBOL_HOLDER && before.tool == TOOL_SAME && after.symbol < 0 && !by_big_blast) {
        // The colour bomb's beams find this movie by its name and play it again.
        engine::Node* movie = play_movie(board->plates.effect_plate, "eff_same_exp.csb", centre(row, col), 99,
                                         1.5f * board_scale());
        // The name must be built from row and column exactly as of_play_tool_needing builds it, or
        // the lookup there finds nothing and the movie isn't replayed.
        movie->setName("csbnode_effect_same_exp_" + std::to_string(row) + "_" + std::to_string(col));
    }
    if ((before.symbol == SYMBOL_GOODS_12 || before.symbol == SYMBOL_GOODS_13) && after.symbol < 0) {
        play_sound("sound_clear_fruit.mp3");
    }
}

// Jelly, lock, moving oil and oil. A piece that gathers into a new special keeps its jelly, lock and oil
// effects for the special's own movie.
void EffectManager::play_cleared_layers(int row, int col, const Cell& before, const Cell& after, bool gathering) {
    if (!gathering && before.jelly > 0) {
        // A partial loss, such as 3 to 2, plays jelly2, and a loss down to 0 plays jelly1. The two
        // never play together, even for 2 to 0.
        if (after.jelly >= 1 && after.jelly < before.jelly) {
            of_play_particle_other(row, col, "particle_jelly2.png", 1);
        } else if (after.jelly == 0) {
            of_play_particle_other(row, col, "particle_jelly1.png", 1);
        }
        play_sound("sound_clear_jelly.mp3");
    }
    if (!gathering && after.lock < before.lock) {
        // The upper lock bursts go by the old level alone. A lock of 3 that falls to 0 plays lock3
        // and lock2, then lock1 if the test below allows it.
        if (before.lock > 2) {
            of_play_particle_other(row, col, "particle_lock3.png", 1);
        }
        if (before.lock > 1) {
            of_play_particle_other(row, col, "particle_lock2.png", 1);
        }
        // The burst of the last lock is held back while locks are still needed. The oil below
        // follows the same rule with its own target.
        if (after.lock == 0 && !is_open_target(target_, TARGET_LOCK)) {
            of_play_particle_other(row, col, "particle_lock1.png", 1);
        }
        play_sound("sound_clear_lock.mp3");
    }
    // Moving oil has no gathering test, unlike the other three layers, so its burst plays even
    // when the piece joins a new special.
    if (after.moveoil < before.moveoil) {
        of_play_particle_other(row, col, "particle_moveoil1.png", 2);
        play_sound("sound_clear_lock.mp3");
    }
    if (!gathering && after.oil < before.oil) {
        if (before.oil > 1) {
            of_play_particle_other(row, col, "particle_oil2.png", 1);
        }
        if (after.oil == 0 && !is_open_target(target_, TARGET_OIL)) {
            of_play_particle_other(row, col, "particle_oil1.png", 1);
        }
        play_sound("sound_clear_oil.mp3");
    }
}

// Compares the count of a movable stone before and after, then picks pictures and sounds by its
// type. An equal or higher count plays nothing, so a hit that took no level stays silent.
void EffectManager::play_cleared_movable(int row, int col, const Cell& before, const Cell& after) {
    if (before.symbol != SYMBOL_MOVE_STONE) {
        return;
    }
    const int old_count = before.move_hp;
    const int new_count = remaining(after, SYMBOL_MOVE_STONE, after.move_hp);
    if (new_count >= old_count) {
        return;
    }
    switch (before.move_type) {
    case MOVE_STONE:
        // Two calls are needed because the upper levels use burst kind 2 and the lower ones kind
        // 1. A stone going from 4 to 1 plays levels 4 and 3 here and level 2 in the next call, all
        // under one sound.
        play_level_bursts(row, col, "particle_move_stone", {old_count, new_count}, kTopLevel, 3, 2);
        play_level_bursts(row, col, "particle_move_stone", {old_count, new_count}, 2, 1, 1);
        play_sound("sound_clear_move_stone.mp3");
        break;
    case MOVE_HARD:
        play_level_bursts(row, col, "particle_hard_move_stone", {old_count, new_count}, kTopLevel, 1, 2);
        play_sound("sound_clear_move_stone.mp3");
        break;
    case MOVE_STATIC:
        // Here each lost level has its own sound, so the loop is written out instead of using
        // play_level_bursts. A drop from 5 to 2 plays the lock sound once and the stone oil sound
        // twice.
        for (int level = kTopLevel; level >= 1; --level) {
            if (!goes(level, old_count, new_count)) {
                continue;
            }
            of_play_particle_other(row, col, numbered("particle_move_static_stone", level), 1);
            play_sound(level == 5   ? "sound_clear_lock.mp3"
                       : level >= 3 ? "sound_clear_stone_oil.mp3"
                                    : "sound_clear_stone.mp3");
        }
        // Once the target is full, the last stone leaves the board instead of flying to it.
        if (goes(1, old_count, new_count) && target_.done[TARGET_MOVE_STATIC] > target_.need[TARGET_MOVE_STATIC]) {
            engine::Sprite* stone = engine::Sprite::createWithSpriteFrameName("target_move_static_stone.png");
            stone->setPosition(centre(row, col));
            stone->setScale(board_scale());
            board->plates.effect_plate->addChild(stone);
            // The throw ends by removing the sprite, so no pointer to the stone has to be kept.
            stone->runAction(create_throw(centre(row, col)));
        }
        break;
    default:
        break;
    }
}

// Plays nothing unless the chocolate lost a level; a cell that holds another symbol afterwards
// counts as level 0. Going from 2 to 0 can play both bursts.
void EffectManager::play_cleared_chocolate(int row, int col, const Cell& before, const Cell& after) {
    if (before.symbol != SYMBOL_CHOCOLATE) {
        return;
    }
    const int new_level = remaining(after, SYMBOL_CHOCOLATE, after.chocolate);
    if (new_level >= before.chocolate) {
        return;
    }
    if (before.chocolate == 2) {
        of_play_particle_other(row, col, "particle_chocolate2.png", 2);
    }
    // This looks at the need alone, not at how much is done: in a level that asks for chocolate
    // the last burst stays off even after the target is full.
    if (new_level == 0 && target_.need[TARGET_CHOCOLATE] < 1) {
        of_play_particle_other(row, col, "particle_chocolate1.png", 2);
    }
    play_sound("sound_clear_chocolate.mp3");
}

// Picks burst and sound by the type of the stone. The sound starts as the plain stone sound and a
// branch may replace it, so one sound plays for each stone that lost levels, also when no branch
// shows a burst.
void EffectManager::play_cleared_stone(int row, int col, const Cell& before, const Cell& after) {
    if (before.symbol != SYMBOL_STONE) {
        return;
    }
    const int old_hp = before.hp;
    const int new_hp = remaining(after, SYMBOL_STONE, after.hp);
    if (new_hp >= old_hp) {
        return;
    }
    std::string sound = "sound_clear_stone.mp3";
    const int type = before.stone_type;
    if (type == STONE_OIL) {
        if (target_.need[TARGET_STONE_1] < 1) {
            of_play_particle_other(row, col, "particle_stone_oil.png", 1);
            sound = "sound_clear_stone_oil.mp3";
        }
    } else if (type == STONE_PLAIN && before.stone_color == -1) {
        play_level_bursts(row, col, "particle_stone", {old_hp, new_hp}, kTopLevel, 1, 1);
        // Level 1 goes only when the stone is used up, so this sound replaces the plain one on the
        // final hit.
        if (goes(1, old_hp, new_hp)) {
            sound = "sound_collect_stone1_duck.mp3";
        }
    } else if (type == STONE_PLAIN && before.stone_color >= 0 && before.stone_color <= 5) {
        const std::string stem = "particle_stone_color" + std::to_string(before.stone_color) + "_";
        // Coloured stones run upwards from level 1 to 5, the reverse of the other stones. A drop
        // from 3 to 1 adds burst 2 first and burst 3 after it.
        play_level_bursts(row, col, stem, {old_hp, new_hp}, 1, kTopLevel, 1);
    } else if (type == STONE_HARD) {
        play_level_bursts(row, col, "particle_hardstone", {old_hp, new_hp}, kTopLevel, 1, 1);
    } else if ((type >= STONE_10_LOWER_LEFT && type <= STONE_10_LOWER_RIGHT) ||
               (type >= STONE_20_LOWER_LEFT && type <= STONE_20_LOWER_RIGHT)) {
        // The two range tests need the part types between each first and last constant to stay
        // consecutive. A new type placed between them would get this burst too.
        of_play_particle_other(row, col, "particleother_symbol_light.png", 1);
    } else if (type == STONE_FIREFLY) {
        // The burst waits until done is above need, not just equal to it: with need 5 it is off at
        // 5 and on at 6. A need of 0 turns it on at once.
        if (target_.need[TARGET_FIREFLY] == 0 || target_.done[TARGET_FIREFLY] > target_.need[TARGET_FIREFLY]) {
            of_play_particle_other(row, col, "particle_firefly.png", 1);
        }
        if (after.symbol == SYMBOL_SPACE) {
            const Vec2 point = centre(row, col);
            PUI::of_create_movie_by_csb_once(board->plates.effect_plate, kMailboxThrow, point.x, point.y, 9,
                                             board_scale());
        }
        sound = "sound_clear_firefly.mp3";
    } else if (type == STONE_MUSHROOM) {
        // The old level alone decides, so a mushroom going from 2 to 0 plays just the first burst.
        // An old level above 2 gives the sound without a burst.
        if (old_hp == 2) {
            of_play_particle_other(row, col, "particle_mushroom2.png", 2);
        } else if (old_hp == 1) {
            of_play_particle_other(row, col, "particle_mushroom1.png", 2);
        }
    }
    play_sound(sound);
}

void EffectManager::play_cleared_bigstone(int row, int col, const Cell& before, const Cell& after) {
    // Only the anchor cell reacts, which gives one shake for the whole stone however many cells it
    // covers. The inside test has to pass before row and col index the node table below.
    if (before.bigstone_anchor != 1 || after.bigstone_hp >= before.bigstone_hp || !board->is_inside(row, col)) {
        return;
    }
    engine::Node* node = board->nodes.bigstone_nodes[row][col];
    if (node == nullptr) {
        return;
    }
    // A new shake starts from the stone's own place, wherever the last one left it.
    node->stopActionByTag(kBigStoneShakeTag);
    // The shake moves by offsets, so a stone stopped half-way would carry its error into every
    // later shake. Column 2 with cells 64 wide puts x back at 128.
    node->setPosition(static_cast<float>(col) * board->cell_size.width,
                      static_cast<float>(row) * board->cell_size.height);
    engine::Action* shake = of_create_shake(0.3f, 0.1f * board->cell_size.width, 1);
    // Without the tag the next hit couldn't find this shake, and two would pull at the node at
    // once.
    shake->setTag(kBigStoneShakeTag);
    node->runAction(shake);
    play_sound("sound_clear_stone.mp3");
}

// Plays one numbered burst for each level in the range that the change took away. The range may
// run either way, with both ends included.
void EffectManager::play_level_bursts(int row, int col, const std::string& stem, const LevelChange& change, int first,
                                      int last, int kind) {
    // From 5 to 1 the step is -1 and the loop stops at 0; from 1 to 5 it stops at 6. Equal ends
    // test one level.
    const int step = first <= last ? 1 : -1;
    for (int level = first; level != last + step; level += step) {
        if (goes(level, change.old_level, change.new_level)) {
            of_play_particle_other(row, col, numbered(stem, level), kind);
        }
    }
}

// A colour piece that went: its burst by its special, then the small shock round it.
void EffectManager::play_cleared_piece(int row, int col, const Cell& before, const Cell& after) {
    // Symbols 0 to 7 are the colour pieces, and a negative symbol afterwards means the cell is
    // empty. If another piece already stands there, neither burst nor shock plays.
    if (before.symbol < 0 || before.symbol > 7 || after.symbol >= 0) {
        return;
    }
    const std::string color = std::to_string(before.symbol);
    switch (before.tool) {
    case TOOL_FISH:
        // Leaves the whole method, so a fish gets neither a burst nor the shock below.
        return;
    case TOOL_TIMER_BOMB:
        of_play_particle_other(row, col, "particle_f" + color + ".png", 2);
        play_sound("sound_clear_stone.mp3");
        break;
    case TOOL_EGG:
        of_play_particle_other(row, col, "particle_egg" + color + ".png", 1);
        play_sound("sound_clear_stone.mp3");
        of_play_particle_other(row, col, "particle_f" + color + ".png", 2);
        play_sound("sound_clear_stone.mp3");
        break;
    case TOOL_LUCK:
        of_play_particle_other(row, col, "particle_luck" + color + ".png", 2);
        play_sound("sound_clear_luck.mp3");
        break;
    default:
        of_play_movie_box_exp(row, col, before.symbol);
        break;
    }
    // Plain pieces and the small specials push their neighbours; the line, bomb and colour specials have
    // shocks of their own.
    if (before.tool <= TOOL_NONE || before.tool >= TOOL_ADD_SECONDS) {
        // Kind 0 has radius 1, which reaches the four side neighbours and the piece in the cell
        // itself, if there is one.
        of_play_shock_around(row, col, 0);
    }
}

// Turns a frame name into a burst that lives in the shared particle batch and removes itself when
// it ends. A name without a frame is recorded as missing and plays nothing.
void EffectManager::of_play_particle_other(int row, int col, const std::string& frame_name, int kind) {
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(frame_name);
    if (frame == nullptr) {
        engine::MissingAssets::instance().record(frame_name);
        return;
    }
    engine::ParticleBatchNode* batch = board->plates.particles_hetu;
    // A frame of another sheet would show the wrong part of the batch's texture.
    if (frame->getTexture() == nullptr || frame->getTexture() != batch->getTexture()) {
        return;
    }
    engine::ParticleSystem* system = engine::ParticleSystem::create(kind == 1 ? kParticleClear1 : kParticleClear2);
    // Large clears thin every burst by how many cells clear against the rows of the level.
    const std::int64_t n = board->display.clearing_count;
    const std::int64_t r = board->of_row_count();
    // With 9 rows, 30 cleared cells lie above 27 but not above 36, so the divisor is 2 and a burst
    // of 100 particles becomes 50. The cast drops fractions: 25 / 2.2 becomes 11.
    const float divisor = n > 4 * r ? 2.2f : n > 3 * r ? 2.0f : n > 2 * r ? 1.5f : n > r ? 1.2f : 1.0f;
    int& total = system->settings().total_particles;
    total = static_cast<int>(static_cast<float>(total) / divisor);
    PUI::of_scale_particle(system, 3 * board_scale());
    system->setTextureWithRect(batch->getTexture(), frame->getRect());
    system->setPosition(centre(row, col));
    system->setAutoRemoveOnFinish(true);
    batch->addChild(system);
}

void EffectManager::of_play_movie_box_exp(int row, int col, int color) {
    if (is_gathering(row, col)) {
        return;
    }
    // Declared before the names because the reference may point into it; it has to live until the
    // end of the method.
    BoxExpNames scratch;
    const BoxExpNames& names = box_exp_names(color, scratch);
    engine::Sprite* burst = engine::Sprite::createWithSpriteFrameName(names.still);
    burst->setPosition(centre(row, col));
    burst->setScale(1.8f * board_scale());
    burst->setOpacity(220);
    burst->setRotation(static_cast<float>(DisplayRandom::of_below(360)));
    // The sprite would otherwise show its still picture during the 0.15 s wait. Show reveals it
    // just before the flip-book starts.
    burst->setVisible(false);
    burst->runAction(engine::Sequence::create({engine::DelayTime::create(0.15f), engine::Show::create(),
                                               engine::Animate::create(box_exp_animation(color, names.frames)),
                                               engine::RemoveSelf::create()}));
    board->plates.layer_depth4->addChild(burst, 0);
}

// Every cleared piece plays one: the flip-book of a colour is looked up once, and kept only when all its
// frames were found (a placeholder frame is looked up again next time, as it would be without the keeping).
engine::Animation* EffectManager::box_exp_animation(int color, const std::vector<std::string>& frames) {
    // A colour outside the table is never kept and gets a new animation on each call.
    const bool keepable = color >= 0 && color < static_cast<int>(box_exp_animations_.size());
    if (keepable && box_exp_animations_[static_cast<std::size_t>(color)]) {
        return box_exp_animations_[static_cast<std::size_t>(color)].get();
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrameNames(frames, 0.04f);
    const auto& made = animation->getFrames();
    bool complete = made.size() == frames.size();
    for (std::size_t i = 0; complete && i < frames.size(); ++i) {
        // Compares the frame in the cache with the one the animation really uses. They differ
        // where a placeholder was put in, and the animation is then not kept.
        complete = engine::SpriteFrameCache::instance().getSpriteFrameByName(frames[i]) == made[i].get();
    }
    if (keepable && complete) {
        box_exp_animations_[static_cast<std::size_t>(color)] = animation;
    }
    return animation;
}
