#include "boardview/EffectManager.h"

#include "board/ClearRecord.h"
#include "board/PanelGame.h"
#include "board/ToolNeed.h"
#include "boardview/SpriteSymbol.h"
#include "common/ArrowTo.h"
#include "common/DisplayRandom.h"
#include "common/PUI.h"
#include "common/SoundPlayer.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/BezierTo.h"
#include "engine/CallFunc.h"
#include "engine/ClippingNode.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/EaseAction.h"
#include "engine/FadeTo.h"
#include "engine/JumpTo.h"
#include "engine/LayoutLoader.h"
#include "engine/MotionStreak.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/ParticleBatchNode.h"
#include "engine/ParticleSystem.h"
#include "engine/RemoveSelf.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Timeline.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using engine::Vec2;

namespace {

constexpr const char* kParticleClear1 = "particle_clear/particle_zhangaiwu_01.plist";
constexpr const char* kParticleClear2 = "particle_clear/particle_zhangaiwu_02.plist";
constexpr const char* kParticleLine = "particle_clear/particle_hengshuxiao_pub.plist";
constexpr float kLineReach = 1580;

// The colours with their own line and bomb movies; any other colour uses movie 0.
int movie_color(int color) {
    return color >= 1 && color <= 5 ? color : 0;
}

// The shock radius of a ToolNeedKind; 0 pushes nothing.
int shock_radius(int kind) {
    switch (kind) {
    case 0: return 1;
    case 1:
    case 2:
    case 3:
    case 5:
    case 25: return 2;
    case 4: return 4;
    case 6: return 5;
    case 7:
    case 8:
    case 26: return 3;
    case 12:
    case 24: return 9;
    default: return 0;
    }
}

bool is_open_target(const LevelTarget& target, int kind) {
    return target.need[kind] >= 1 && target.done[kind] < target.need[kind];
}

}  // namespace

EffectManager::EffectManager(engine::Node* node, PanelGame* owner, const LevelScreen& screen, const LevelTarget& target,
                             SoundPlayer& sounds)
    : board_node(node), board(owner), screen_(screen), target_(target), sounds_(sounds) {}

Vec2 EffectManager::centre(int row, int col) const {
    return board->of_cell_center(row, col);
}

float EffectManager::board_scale() const {
    return board->cell_scale.x;
}

engine::Sprite* EffectManager::symbol_at(int row, int col) const {
    return board->is_inside(row, col) ? board->nodes.symbols[row][col] : nullptr;
}

bool EffectManager::is_gathering(int row, int col) const {
    const LevelScreen& screen = screen_;
    if (row < 0 || col < 0 || row >= static_cast<int>(screen.combine_sources.size()) ||
        col >= static_cast<int>(screen.combine_sources[row].size())) {
        return false;
    }
    const CellPos& target = screen.combine_sources[row][col];
    return board->is_inside(target.row, target.col);
}

void EffectManager::play_sound(const std::string& name) {
    sounds_.play_sound(kSoundFolder + name);
}

engine::Node* EffectManager::play_movie(engine::Node* parent, const std::string& file, const Vec2& point, int z_order,
                                        float scale) {
    return PUI::of_create_movie_by_csb_once(parent, kEffectFolder + file, point.x, point.y, z_order, scale);
}

// --- Clearing effects.

void EffectManager::of_play_effect_clearing(const CellPos& cell, const Cell& before, const Cell& after,
                                            const ClearRecord& record) {
    if (record.effect_delay < 0.0001f) {
        of_play_effect_clearing_post(cell, before, after, record);
        return;
    }
    board_node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(record.effect_delay),
         engine::CallFunc::create([this, cell, before, after, record] {
             of_play_effect_clearing_post(cell, before, after, record);
         })}));
}

void EffectManager::of_play_effect_clearing_post(const CellPos& cell, const Cell& before, const Cell& after,
                                                 const ClearRecord& record) {
    const int row = cell.row;
    const int col = cell.col;
    const bool gathering = is_gathering(row, col);
    if (!gathering && before.jelly > 0) {
        if (after.jelly >= 1 && after.jelly < before.jelly) {
            of_play_particle_other(row, col, "particle_jelly2.png", 1);
        } else if (after.jelly == 0) {
            of_play_particle_other(row, col, "particle_jelly1.png", 1);
        }
        play_sound("sound_clear_jelly.mp3");
    }
    if (!gathering && after.lock < before.lock) {
        if (before.lock > 2) {
            of_play_particle_other(row, col, "particle_lock3.png", 1);
        }
        if (before.lock > 1) {
            of_play_particle_other(row, col, "particle_lock2.png", 1);
        }
        if (after.lock == 0 && !is_open_target(target_, TARGET_LOCK)) {
            of_play_particle_other(row, col, "particle_lock1.png", 1);
        }
        play_sound("sound_clear_lock.mp3");
    }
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
    play_cleared_piece(row, col, before, after);
    const bool by_big_blast = record.has_cause(CAUSE_BLOCK_BLAST) || record.has_cause(CAUSE_SAME_SAME);
    if (before.symbol == SYMBOL_HOLDER && before.tool == TOOL_SAME && after.symbol < 0 && !by_big_blast) {
        engine::Node* movie = play_movie(board->plates.effect_plate, "eff_same_exp.csb", centre(row, col), 99,
                                         1.5f * board_scale());
        movie->setName("csbnode_effect_same_exp_" + std::to_string(row) + "_" + std::to_string(col));
    }
    if ((before.symbol == SYMBOL_GOODS_12 || before.symbol == SYMBOL_GOODS_13) && after.symbol < 0) {
        play_sound("sound_clear_fruit.mp3");
    }
}

// A colour piece that went: its burst by its special, then the small shock round it.
void EffectManager::play_cleared_piece(int row, int col, const Cell& before, const Cell& after) {
    if (before.symbol < 0 || before.symbol > 7 || after.symbol >= 0) {
        return;
    }
    const std::string color = std::to_string(before.symbol);
    switch (before.tool) {
    case TOOL_FISH:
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
    if (before.tool <= TOOL_NONE || before.tool >= TOOL_ADD_SECONDS) {
        of_play_shock_around(row, col, 0);
    }
}

void EffectManager::of_play_particle_other(int row, int col, const std::string& frame_name, int kind) {
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(frame_name);
    if (frame == nullptr) {
        return;
    }
    engine::ParticleSystem* system = engine::ParticleSystem::create(kind == 1 ? kParticleClear1 : kParticleClear2);
    // Large clears thin every burst by how many cells clear against the rows of the level.
    const std::int64_t n = board->display.clearing_count;
    const std::int64_t r = board->of_row_count();
    const float divisor = n > 4 * r ? 2.2f : n > 3 * r ? 2.0f : n > 2 * r ? 1.5f : n > r ? 1.2f : 1.0f;
    int& total = system->settings().total_particles;
    total = static_cast<int>(static_cast<float>(total) / divisor);
    PUI::of_scale_particle(system, 3 * board_scale());
    system->setTextureWithRect(board->plates.particles_hetu->getTexture(), frame->getRect());
    system->setPosition(centre(row, col));
    system->setAutoRemoveOnFinish(true);
    board->plates.particles_hetu->addChild(system);
}

void EffectManager::of_play_movie_box_exp(int row, int col, int color) {
    if (is_gathering(row, col)) {
        return;
    }
    const std::string stem = "movie_f" + std::to_string(color) + "_0000";
    engine::Sprite* burst = engine::Sprite::createWithSpriteFrameName(stem + "0.png");
    burst->setPosition(centre(row, col));
    burst->setScale(1.8f * board_scale());
    burst->setOpacity(220);
    burst->setRotation(static_cast<float>(DisplayRandom::of_below(360)));
    burst->setVisible(false);
    std::vector<std::string> frames;
    for (int i = 1; i <= 7; ++i) {
        frames.push_back(stem + std::to_string(i) + ".png");
    }
    burst->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.15f), engine::Show::create(),
         engine::Animate::create(engine::Animation::createWithSpriteFrameNames(frames, 0.04f)),
         engine::RemoveSelf::create()}));
    board->plates.layer_depth4->addChild(burst, 0);
}

// --- Special-piece and tool effects.

void EffectManager::of_play_tool_needing(ToolNeed& need) {
    const int row = need.pos.row;
    const int col = need.pos.col;
    switch (need.kind) {
    case NEED_ROW_LINE:
    case NEED_COL_LINE:
        play_sound("sound_tool_line.mp3");
        of_play_movie_line(row, col, need.kind, need.color);
        break;
    case NEED_BOMB:
        play_sound("sound_tool_bomb.mp3");
        of_play_movie_bomb(row, col, need.color);
        break;
    case NEED_FISH_BLAST:
        play_sound("sound_tool_fish.mp3");
        of_play_movie_bomb_little(row, col, 0);
        break;
    case NEED_BIG_BOMB:
        of_play_movie_bomb_big(row, col, 0);
        play_sound("sound_tool_bomb.mp3");
        break;
    case NEED_LINE_CROSS:
        of_play_movie_line(row, col, 1, need.color);
        of_play_movie_line(row, col, 2, need.color);
        play_sound("sound_tool_line.mp3");
        break;
    case NEED_SAME:
    case NEED_SAME_LINE:
    case NEED_SAME_BOMB:
    case NEED_SAME_FISH: {
        const std::string name = "csbnode_effect_same_exp_" + std::to_string(row) + "_" + std::to_string(col);
        if (engine::Node* movie = board->plates.effect_plate->getChildByName(name)) {
            movie->stopAllActions();
            engine::Timeline* timeline = engine::LayoutLoader::createTimeline(std::string(kEffectFolder) +
                                                                              "eff_same_exp.csb");
            timeline->runOn(movie);
            timeline->setLastFrameCallback([movie] { movie->removeFromParent(); });
            timeline->play(0, -1, false);
        }
        const CellPos source = need.pos;
        const int kind = need.kind;
        const float total = board->display.clear_wait;
        for (const CellPos& target : need.same_targets) {
            // Random starts within 0.2 s, so that every beam ends together.
            const float wait = DisplayRandom::of_fraction() * 0.2f;
            board_node->runAction(engine::Sequence::create(
                {engine::DelayTime::create(wait), engine::CallFunc::create([this, source, target, kind, total, wait] {
                     of_play_same_arrow(source, target, false, kind, total - wait);
                 })}));
        }
        play_sound("sound_tool_same.mp3");
        break;
    }
    case NEED_FISH:
    case NEED_FISH_BOMB:
    case NEED_FISH_LINE:
    case 16:
        of_play_fish_missiles(need);
        break;
    case NEED_THREE_ROWS:
    case NEED_THREE_COLS:
        if (need.stage == 2) {
            const ToolNeed copy = need;
            board_node->runAction(engine::Sequence::create(
                {engine::DelayTime::create(0.6f),
                 engine::CallFunc::create([this, copy] { of_play_movie_line_three(copy); })}));
        } else {
            of_play_movie_line_three(need);
        }
        break;
    default:
        break;
    }
    of_play_shock_around(row, col, need.kind);
}

void EffectManager::of_play_shock_around(int row, int col, int kind) {
    const int radius = shock_radius(kind);
    if (radius == 0) {
        return;
    }
    if (kind == 12 || kind == 24) {
        board->play_panel_shake(0);
    }
    for (int i = row - radius; i <= row + radius; ++i) {
        for (int j = col - radius; j <= col + radius; ++j) {
            const bool corner = std::abs(i - row) == radius && std::abs(j - col) == radius;
            if (corner || !board->is_inside(i, j) || board->nodes.symbols[i][j] == nullptr) {
                continue;
            }
            board->nodes.symbols[i][j]->of_play_phisical(i, j, row, col, radius);
        }
    }
}

void EffectManager::of_play_movie_line(int row, int col, int direction, int color) {
    engine::Node* movie =
        play_movie(board->plates.effect_plate, "eff_line_" + std::to_string(movie_color(color)) + ".csb",
                   centre(row, col), 9, board_scale());
    if (direction == 2) {
        movie->setRotation(90);
    }
    board_node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.01f), engine::CallFunc::create([this, row, col, direction, color] {
             of_play_movie_line_post(row, col, direction, color);
         })}));
}

void EffectManager::of_play_movie_line_post(int row, int col, int direction, int /*color*/) {
    const Vec2 point = centre(row, col);
    const Vec2 reach = direction == 2 ? Vec2(0, kLineReach) : Vec2(kLineReach, 0);
    for (const Vec2& end : {point + reach, point - reach}) {
        engine::ParticleSystem* sweep = engine::ParticleSystem::create(kParticleLine);
        sweep->setPosition(point);
        sweep->setScale(board_scale());
        sweep->runAction(engine::Sequence::create({engine::MoveTo::create(0.6f, end), engine::DelayTime::create(2.0f),
                                                   engine::RemoveSelf::create()}));
        board->plates.effect_plate->addChild(sweep, 1);
    }
}

void EffectManager::of_play_movie_line_three(ToolNeed need) {
    const int row = need.pos.row;
    const int col = need.pos.col;
    for (int offset = -1; offset <= 1; ++offset) {
        if (need.kind == NEED_THREE_ROWS) {
            of_play_movie_line(row + offset, col, 1, need.color);
        } else if (need.kind == NEED_THREE_COLS) {
            of_play_movie_line(row, col + offset, 2, need.color);
        }
    }
    play_sound("sound_tool_bomb_line.mp3");
}

void EffectManager::of_play_movie_bomb(int row, int col, int color) {
    engine::Node* movie =
        play_movie(board->plates.effect_plate, "eff_bomb" + std::to_string(movie_color(color)) + ".csb",
                   centre(row, col), 9, 1.2f * board_scale());
    if (engine::Node* smoke = PUI::of_find_by_name(movie, "node_effect_smoke_light")) {
        smoke->setRotation(static_cast<float>(DisplayRandom::of_below(360)));
    }
}

void EffectManager::of_play_movie_bomb_little(int row, int col, int /*unused*/) {
    play_movie(board->plates.layer_depth4, "eff_fish_bomb.csb", centre(row, col), 9, board_scale());
}

void EffectManager::of_play_movie_bomb_big(int row, int col, int /*unused*/) {
    play_movie(board->plates.layer_depth4, "eff_bomb_big.csb", centre(row, col), 9, 0.3f);
    board->of_play_sound_post(0.1f, std::string(kSoundFolder) + "word/word_cool.mp3");
}

void EffectManager::of_play_same_arrow(const CellPos& from, const CellPos& to, bool unused, int kind, float duration) {
    if (!board->is_inside(to.row, to.col) || board->nodes.symbols[to.row][to.col] == nullptr ||
        screen_.cell_at(to.row, to.col).symbol > 5) {
        return;
    }
    const Vec2 start = centre(from.row, from.col);
    const Vec2 end = centre(to.row, to.col);
    const float length = start.distance(end);
    const float angle = std::atan2(end.y - start.y, end.x - start.x);
    const float cell = board->cell_size.width;
    const int pieces = static_cast<int>(std::ceil(length / cell));

    engine::Node* stencil = engine::Node::create();
    for (int i = 0; i < pieces; ++i) {
        engine::Sprite* square = engine::Sprite::createWithSpriteFrameName(
            i + 1 < pieces ? "effect_white_128.png" : "effect_white_128_head.png");
        square->setPosition(64.0f + 128.0f * static_cast<float>(i), 0);
        stencil->addChild(square);
    }
    engine::ClippingNode* beam = engine::ClippingNode::create(stencil);
    beam->setAlphaThreshold(0);
    beam->setAnchorPoint(Vec2(0, 0.5f));
    beam->setPosition(start);
    beam->setRotation(-angle * 57.29578f);
    beam->setScale(pieces > 0 ? length / (128.0f * static_cast<float>(pieces)) : board_scale());
    board->plates.effect_plate->addChild(beam, 0);
    engine::Node* fly = PUI::of_create_movie_by_csb_once(beam, std::string(kEffectFolder) + "eff_same_fly.csb",
                                                         128.0f * static_cast<float>(pieces), 0, 1, 1);
    fly->setScale(1, 0.7f);

    beam->setVisible(false);
    ++board->fall.effects_in_flight;
    PanelGame* owner = board;
    beam->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.01f), engine::Show::create(), engine::DelayTime::create(0.1f),
         engine::CallFunc::create([this, from, to, unused, kind, duration] {
             of_play_same_arrow_end(from, to, unused, kind, duration);
         }),
         engine::DelayTime::create(kBeamTail), engine::CallFunc::create([owner] { owner->of_end_effect(); }),
         engine::RemoveSelf::create()}));
}

void EffectManager::of_play_same_arrow_end(const CellPos& /*from*/, const CellPos& to, bool /*unused*/, int kind,
                                           float duration) {
    if (!board->is_inside(to.row, to.col) || screen_.cell_at(to.row, to.col).symbol > 5) {
        return;
    }
    duration = std::max(duration, 1.2f);
    play_movie(board->plates.effect_plate, "eff_same_exp_end.csb", centre(to.row, to.col), 9, 0.8f * board_scale());
    if (kind == NEED_SAME_LINE || kind == NEED_SAME_BOMB || kind == NEED_SAME_FISH) {
        board->of_init_symbol_single(to.row, to.col);
    }
    if (SpriteSymbol* symbol = board->nodes.symbols[to.row][to.col]) {
        symbol->of_play_shake(duration - 0.1f);
    }
}

void EffectManager::of_create_fish_active(ToolNeed& need) {
    for (engine::Sprite* fish : need.fish_sprites) {
        if (fish != nullptr) {
            fish->removeFromParent();
        }
    }
    need.fish_sprites.clear();
    const std::string picture = "fish" + std::to_string(need.carry_color) + ".png";
    for (std::size_t i = 0; i < need.fish_targets.size(); ++i) {
        engine::Sprite* fish = engine::Sprite::createWithSpriteFrameName(picture);
        fish->setPosition(centre(need.pos.row, need.pos.col));
        fish->setScale(board_scale(), board_scale());
        board->plates.effect_plate->addChild(fish, 999);
        fish->runAction(of_create_fish_fly(need.carry_color));
        need.fish_sprites.push_back(fish);
    }
}

engine::Action* EffectManager::of_create_fish_fly(int fish_number) {
    const std::string stem = "fish" + std::to_string(fish_number);
    engine::Animation* flap = engine::Animation::createWithSpriteFrameNames({stem + ".png", stem + "_1.png"}, 0.1f);
    return engine::RepeatForever::create(engine::Animate::create(flap));
}

void EffectManager::of_play_fish_missiles(ToolNeed& need) {
    if (need.fish_sprites.empty() || need.fish_sprites.size() != need.fish_targets.size()) {
        return;
    }
    PanelGame* owner = board;
    for (std::size_t i = 0; i < need.fish_sprites.size(); ++i) {
        engine::Sprite* fish = need.fish_sprites[i];
        if (fish == nullptr) {
            continue;
        }
        ++fish_in_flight;
        ++board->fall.effects_in_flight;
        const Vec2 p = fish->getPosition();
        const Vec2 q = centre(need.fish_targets[i].row, need.fish_targets[i].col);
        const float duration = std::clamp(q.distance(p) * 1.5f / 480.0f, 0.7f, 0.9f);
        const engine::BezierConfig curve{Vec2(p.x + 0.2f * (q.x - p.x), p.y - 50),
                                         Vec2(q.x - 0.2f * (q.x - p.x), q.y - 50), q};
        fish->runAction(engine::Sequence::create(
            {ArrowTo::create(duration, curve, 90), engine::DelayTime::create(0.2f),
             engine::CallFunc::create(this, &EffectManager::of_end_fish),
             engine::CallFunc::create([owner] { owner->of_end_effect(); }), engine::RemoveSelf::create()}));
    }
}

void EffectManager::of_end_fish() {
    if (fish_in_flight > 0) {
        --fish_in_flight;
    }
}

engine::Sprite* EffectManager::of_create_wheel(const CellPos& cell) {
    engine::Sprite* wheel = engine::Sprite::createWithSpriteFrameName("wheel.png");
    wheel->setPosition(centre(cell.row, cell.col));
    wheel->setScale(board_scale());
    wheel->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
    board->plates.effect_plate->addChild(wheel);
    return wheel;
}

// --- Other board effects.

engine::Sequence* EffectManager::of_create_shake(float duration, float amplitude, int count) {
    const int rounds = std::max(count, 1);
    const float quarter = duration / static_cast<float>(rounds) / 4;
    std::vector<engine::FiniteTimeAction*> moves;
    for (int i = 0; i < rounds; ++i) {
        const float a = amplitude * (0.5f + DisplayRandom::of_fraction());
        for (const Vec2& offset : {Vec2(a, -a), Vec2(-a, a), Vec2(-a, -a), Vec2(a, a)}) {
            moves.push_back(engine::MoveBy::create(quarter, offset));
        }
    }
    return engine::Sequence::create(moves);
}

engine::Sequence* EffectManager::create_throw(const Vec2& point) const {
    const int columns = std::max(screen_.column_count, 1);
    const float u = 480.0f / static_cast<float>(columns);
    const float x = DisplayRandom::of_below(2) == 0 ? point.x + 4 * u : point.x - 4 * u;
    const float y = point.y + u * (DisplayRandom::of_fraction() - 6);
    return engine::Sequence::create(
        {engine::Spawn::create({engine::JumpTo::create(0.8f, Vec2(x, y), 3 * u, 1), engine::RotateBy::create(0.8f, 720)}),
         engine::RemoveSelf::create()});
}

void EffectManager::of_play_coin_add_one(engine::Node* parent, const Vec2& start, const Vec2& end,
                                         engine::FiniteTimeAction* on_arrival, bool fancy,
                                         engine::ParticleBatchNode* batch) {
    if (parent == nullptr) {
        return;
    }
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("effect_coin_turn0.png");
    coin->setPosition(start);
    coin->setScale(0.5f);
    parent->addChild(coin, 999);
    const int first_frame = DisplayRandom::of_below(10);
    std::vector<std::string> frames;
    for (int i = 0; i < 10; ++i) {
        frames.push_back("effect_coin_turn" + std::to_string((first_frame + i) % 10) + ".png");
    }

    const float r1 = DisplayRandom::of_fraction();
    const float r2 = DisplayRandom::of_fraction();
    const float r3 = DisplayRandom::of_fraction();
    const float r4 = DisplayRandom::of_fraction();
    const float r5 = DisplayRandom::of_fraction();
    const float side = (r1 < 0.5f ? 1.0f : -1.0f) * (60 + 80 * r2);
    const float distance = start.distance(end);
    engine::BezierConfig curve;
    float duration = 0.5f;
    float lead = 0;
    if (fancy) {
        curve = {Vec2(start.x + side, start.y - 200 + 60 * r4),
                 Vec2(end.x + side + 10 * r3, start.y + 0.618f * (end.y - start.y) + 60 * r5), end};
        duration = distance / 480 * 1.5f + 0.8f;
        lead = 0.3f;
    } else {
        curve = {Vec2(start.x - 50, start.y - 0.1f * (end.y - start.y)),
                 Vec2(end.x - 20, start.y + 0.618f * (end.y - start.y)), end};
    }
    const auto path = [&]() -> engine::FiniteTimeAction* {
        engine::BezierTo* move = engine::BezierTo::create(duration, curve);
        return fancy ? static_cast<engine::FiniteTimeAction*>(engine::EaseAction::create(move, engine::Easing::SineIn))
                     : move;
    };
    if (fancy) {
        coin->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::createWithSpriteFrameNames(frames, 0.03f))));
    }
    std::vector<engine::FiniteTimeAction*> flight = {
        engine::DelayTime::create(lead),
        engine::Spawn::create({path(), engine::ScaleTo::create(duration, coin->getScale() / 2)})};
    if (on_arrival != nullptr) {
        flight.push_back(on_arrival);
    }
    flight.push_back(engine::DelayTime::create(0.1f));
    flight.push_back(engine::RemoveSelf::create());
    coin->runAction(engine::Sequence::create(flight));

    engine::MotionStreak* streak =
        engine::MotionStreak::create(0.13f, 10, 60, engine::Color3B(255, 255, 0), "pic/pub/steak.png");
    streak->setBlendFunc(engine::BlendFunc::additive());
    streak->setPosition(start);
    streak->setVisible(false);
    parent->addChild(streak, 998);
    streak->runAction(engine::Sequence::create(
        {engine::DelayTime::create(lead), path(), engine::DelayTime::create(0.1f), engine::RemoveSelf::create()}));
    streak->runAction(engine::Sequence::create(
        {engine::DelayTime::create(lead), engine::DelayTime::create(0.2f * duration), engine::Show::create()}));

    if (batch != nullptr) {
        engine::ParticleSystem* sparkle = engine::ParticleSystem::create("particle/particle_coin_collect_fly.plist");
        sparkle->setPosition(start);
        sparkle->setVisible(false);
        batch->addChild(sparkle, 1);
        sparkle->runAction(engine::Sequence::create(
            {engine::DelayTime::create(lead), path(), engine::DelayTime::create(0.1f), engine::RemoveSelf::create()}));
        sparkle->runAction(engine::Sequence::create(
            {engine::DelayTime::create(lead), engine::DelayTime::create(0.6f * duration), engine::Show::create()}));
    }
}

void EffectManager::of_play_coin_jump(int kind, int row, int col, int count) {
    const std::string picture = kind == 2 ? "coin2.png" : "coin1.png";
    const Vec2 point = centre(row, col);
    for (int i = 0; i < std::min(count, 10); ++i) {
        engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(picture);
        coin->setPosition(point);
        const Vec2 landing(point.x + (DisplayRandom::of_fraction() - 0.5f) * 128, point.y + 30);
        coin->runAction(
            engine::Sequence::create({engine::JumpTo::create(0.5f, landing, 80, 1), engine::RemoveSelf::create()}));
        board->plates.effect_plate->addChild(coin);
    }
    play_sound("sound_coin.mp3");
}

void EffectManager::of_play_movie_tool_create(int row, int col) {
    SpriteSymbol* symbol = board->is_inside(row, col) ? board->nodes.symbols[row][col] : nullptr;
    if (symbol == nullptr) {
        return;
    }
    symbol->of_play_wobble();
    play_movie(board->plates.effect_plate, "eff_hecheng.csb", centre(row, col), 9, 1.5f * board_scale());
}

void EffectManager::of_play_movie_tool_create_do(float x, float y, int /*unused*/) {
    play_movie(board->plates.effect_plate, "eff_hecheng.csb", Vec2(x, y), 9, 1.5f * board_scale());
}

void EffectManager::of_play_power_collect(float x, float y) {
    for (const char* file : {"particle/particle_power_collect1.plist", "particle/particle_power_collect2.plist"}) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(file);
        system->setPosition(x, y);
        system->setAutoRemoveOnFinish(true);
        board->plates.effect_plate->addChild(system);
    }
    for (int i = 0; i < 8; ++i) {
        board_node->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.2f * static_cast<float>(i)),
             engine::CallFunc::create([this, x, y] { of_play_movie_tool_create_do(x, y, 5); })}));
    }
    play_sound("sound_power_collect.mp3");
}

void EffectManager::of_play_power_collect(int row, int col) {
    const Vec2 point = centre(row, col);
    of_play_power_collect(point.x, point.y);
}

void EffectManager::of_play_movie_bomb_full_screen(float x, float y) {
    play_movie(board->plates.layer_depth4, "eff_bomb_big.csb", Vec2(x, y), 9, 0.5f);
    play_sound("sound_tool_samesame.mp3");
    // The board takes the blast as its shake.
    board->display.last_shake_time = engine::Clock::now();
}

void EffectManager::of_play_movie_juneng_create(int row, int col) {
    engine::Sprite* symbol = symbol_at(row, col);
    if (symbol == nullptr) {
        return;
    }
    const engine::Size size = symbol->getContentSize();
    play_movie(symbol, "eff_juneng_end.csb", Vec2(size.width / 2, size.height / 2), 9, 1);
}

void EffectManager::of_play_movie_bomb_timer_exp(int row, int col) {
    Vec2 point = centre(row, col);
    if (board->is_inside(row, col)) {
        engine::Sprite* symbol = symbol_at(row, col);
        if (symbol == nullptr) {
            return;
        }
        point = board->plates.effect_plate->convertToNodeSpace(
            symbol->convertToWorldSpace(board->display.timer_bomb_number_pos));
    }
    engine::Sprite* blink = engine::Sprite::createWithSpriteFrameName("effect_bomb_timer_exp.png");
    blink->setPosition(point);
    blink->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 3), engine::ScaleTo::create(0, 1)})));
    blink->runAction(engine::Sequence::create({engine::DelayTime::create(3), engine::RemoveSelf::create()}));
    board->plates.effect_plate->addChild(blink);
}

void EffectManager::of_play_swap_back(const CellPos& a, const CellPos& b) {
    if (!board->is_inside(a.row, a.col) || !board->is_inside(b.row, b.col)) {
        return;
    }
    SpriteSymbol* first = board->nodes.symbols[a.row][a.col];
    SpriteSymbol* second = board->nodes.symbols[b.row][b.col];
    if (first == nullptr || second == nullptr || first->falling || second->falling) {
        return;
    }
    const Vec2 at_a = centre(a.row, a.col);
    const Vec2 at_b = centre(b.row, b.col);
    first->do_move_back(0.15f, at_a, at_b);
    second->do_move_back(0.15f, at_b, at_a);
    play_sound("sound_no_swap.mp3");
}

void EffectManager::of_play_cell_light(int row, int col) {
    engine::Sprite* light = engine::Sprite::createWithSpriteFrameName("effect_map_cell_light.png");
    light->setPosition(centre(row, col));
    light->setScale(board_scale());
    light->runAction(engine::Sequence::create({engine::FadeTo::create(0.5f, 0), engine::RemoveSelf::create()}));
    board->plates.board_back->addChild(light, 99);
}

engine::Node* EffectManager::of_create_symbol_flash(int row, int col) {
    if (!board->is_inside(row, col) || !screen_.cell_at(row, col).can_move()) {
        return nullptr;
    }
    SpriteSymbol* symbol = board->nodes.symbols[row][col];
    if (symbol == nullptr) {
        return nullptr;
    }
    engine::ClippingNode* flash =
        engine::ClippingNode::create(engine::Sprite::createWithSpriteFrameName(symbol->picture_name));
    flash->setAlphaThreshold(0.6f);
    flash->setScale(symbol->getScaleX());
    flash->setContentSize(symbol->getContentSize());
    flash->setPosition(symbol->getPosition());
    flash->addChild(engine::Sprite::create("pic/pub/white_256.png"), 1);
    board->plates.effect_plate->addChild(flash, 0);
    return flash;
}

void EffectManager::of_play_throw_picture(const std::string& frame_name, int row, int col) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame_name);
    const Vec2 point = centre(row, col);
    picture->setPosition(point);
    picture->setScale(board_scale());
    picture->runAction(create_throw(point));
    board->plates.effect_plate->addChild(picture);
}

void EffectManager::of_play_score(const CellPos& /*cell*/, std::int64_t /*points*/, int /*kind*/) {}

void EffectManager::of_shader_blur(engine::Node* /*node*/, float /*first*/, float /*second*/) {}
