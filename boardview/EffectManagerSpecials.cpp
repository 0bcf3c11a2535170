// EffectManager: the effects of special pieces and tools: line sweeps, blasts, same-colour beams, fish and the
// shock that pushes the pieces round them.

#include "boardview/EffectManager.h"

#include "board/PanelGame.h"
#include "board/ToolNeed.h"
#include "boardview/SpriteSymbol.h"
#include "common/ArrowTo.h"
#include "common/DisplayRandom.h"
#include "common/PUI.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/ClippingNode.h"
#include "engine/DelayTime.h"
#include "engine/LayoutLoader.h"
#include "engine/MoveTo.h"
#include "engine/ParticleSystem.h"
#include "engine/RemoveSelf.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using engine::Vec2;

namespace {

constexpr const char* kParticleLine = "particle_clear/particle_hengshuxiao_pub.plist";
// How far each half of a sweep runs from the cell's centre, sideways or up and down.
constexpr float kLineReach = 1580;
// A line sweep's particles start this long after its movie, travel, then linger before they go.
constexpr float kLineStart = 0.01f;
// Travel and linger time both the particles' own removal and the wait before the sweep layer may
// be hidden. Together with the start they make 0.01 + 0.6 + 2.0 = 2.61 s.
constexpr float kLineTravel = 0.6f;
constexpr float kLineLinger = 2.0f;

// The colours with their own line and bomb movies; any other colour uses movie 0.
int movie_color(int color) {
    // Colour 3 gives 3, while 0, 7 and -1 all give 0, so the file names built from it end in 0 to
    // 5.
    return color >= 1 && color <= 5 ? color : 0;
}

// The shock radius of a ToolNeedKind; 0 pushes nothing.
int shock_radius(int kind) {
    // The kinds are plain numbers here and must stay in step with the ToolNeedKind values. A kind
    // not listed pushes nothing.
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

}  // namespace

// Plays movie and sound for one tool by its kind, then the shock that every kind shares. Fish
// kinds need their sprites made by of_create_fish_active beforehand. Effects that start later take
// copies, because the need belongs to the caller.
void EffectManager::of_play_tool_needing(ToolNeed& need) {
    const int row = need.pos.row;
    const int col = need.pos.col;
    switch (need.kind) {
    case NEED_ROW_LINE:
    case NEED_COL_LINE:
        play_sound("sound_tool_line.mp3");
        // The kind is passed on as the direction, where the value 2 means upright and anything
        // else sideways. This works as long as the column kind keeps the value 2.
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
        // The movie may not be there, for instance when the clear had a cause that makes none. The
        // replay is then skipped and the beams still fly.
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
                     // The beam gets what is left of the common time: with a total of 1.5 s and a
                     // wait of 0.15 s it has 1.35 s.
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
        // At stage 2 the sweeps come 0.6 s later, from a copy of the need. The shock at the end of
        // the method doesn't wait for them.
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

// Pushes the pieces in a square round the cell, leaving out its four corners. Radius 2 covers 25 -
// 4 = 21 cells, the middle one included. Each piece is given its own cell, the centre and the
// radius.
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
            // The inside test stands before the table lookup, because near an edge the square
            // reaches past the board.
            if (corner || !board->is_inside(i, j) || board->nodes.symbols[i][j] == nullptr) {
                continue;
            }
            board->nodes.symbols[i][j]->of_play_phisical(i, j, row, col, radius);
        }
    }
}

// Shows the sweep movie at once and its particles a moment later, both on the sweep layer. The
// layer is shared by all running sweeps and must stay visible until the last one ends.
void EffectManager::of_play_movie_line(int row, int col, int direction, int color) {
    engine::Node* movie = play_movie(sweep_layer_, "eff_line_" + std::to_string(movie_color(color)) + ".csb",
                                     centre(row, col), 9, board_scale());
    if (direction == 2) {
        movie->setRotation(90);
    }
    // Counts the sweeps that still need the layer. A line cross makes it 2: the first end leaves 1
    // and the layer stays, the second leaves 0 and hides it. Every raise needs its one lowering in
    // the sequence below.
    ++sweeps_running_;
    sweep_layer_->setVisible(true);
    board_node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kLineStart), engine::CallFunc::create([this, row, col, direction, color] {
             of_play_movie_line_post(row, col, direction, color);
         }),
         engine::DelayTime::create(kLineTravel + kLineLinger), engine::CallFunc::create([this] {
             --sweeps_running_;
             sweep_layer_->setVisible(sweeps_running_ > 0);
         })}));
}

void EffectManager::of_play_movie_line_post(int row, int col, int direction, int /*color*/) {
    const Vec2 point = centre(row, col);
    const Vec2 reach = direction == 2 ? Vec2(0, kLineReach) : Vec2(kLineReach, 0);
    // Two particle systems leave the same point in opposite directions. Each removes itself after
    // 2.6 s, in time with the count kept by of_play_movie_line.
    for (const Vec2& end : {point + reach, point - reach}) {
        engine::ParticleSystem* sweep = engine::ParticleSystem::create(kParticleLine);
        sweep->setPosition(point);
        sweep->setScale(board_scale());
        sweep->runAction(engine::Sequence::create(
            {engine::MoveTo::create(kLineTravel, end), engine::DelayTime::create(kLineLinger), engine::RemoveSelf::create()}));
        sweep_layer_->addChild(sweep, 1);
    }
}

// Runs three neighbouring sweeps under one sound: for row 4 they are rows 3, 4 and 5. Rows or
// columns past the edge aren't left out. A kind other than these two plays the sound alone.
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
    const std::string file = "eff_bomb" + std::to_string(movie_color(color)) + ".csb";
    engine::Node* movie = play_movie(board->plates.effect_plate, file, centre(row, col), 9, 1.2f * board_scale());
    // A random turn makes the smoke differ from bomb to bomb. A movie without this node is played
    // as it is.
    if (engine::Node* smoke = PUI::of_find_by_name(movie, "node_effect_smoke_light")) {
        smoke->setRotation(static_cast<float>(DisplayRandom::of_below(360)));
    }
}

void EffectManager::of_play_movie_bomb_little(int row, int col, int /*unused*/) {
    play_movie(board->plates.layer_depth4, "eff_fish_bomb.csb", centre(row, col), 9, board_scale());
}

void EffectManager::of_play_movie_bomb_big(int row, int col, int /*unused*/) {
    // The scale is fixed at 0.3 and doesn't follow the board scale, unlike the small blast above.
    play_movie(board->plates.layer_depth4, "eff_bomb_big.csb", centre(row, col), 9, 0.3f);
    board->of_play_sound_post(0.1f, std::string(kSoundFolder) + "word/word_cool.mp3");
}

// Draws a beam from the special to one target cell, then starts the effect on the target. The call
// comes after a random wait, so it checks that a piece is still there. Symbols above 5 get no
// beam.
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
    // Rounds up so that the squares cover the whole way. A length of 200 with cells of 64 gives
    // 3.125 and so 4 squares.
    const int pieces = static_cast<int>(std::ceil(length / cell));

    engine::Node* stencil = engine::Node::create();
    for (int i = 0; i < pieces; ++i) {
        engine::Sprite* square = engine::Sprite::createWithSpriteFrameName(
            i + 1 < pieces ? "effect_white_128.png" : "effect_white_128_head.png");
        // The squares are 128 wide and placed by their middles, at 64, 192, 320 and so on, so the
        // row starts at 0. The last one is the head.
        square->setPosition(64.0f + 128.0f * static_cast<float>(i), 0);
        stencil->addChild(square);
    }
    engine::ClippingNode* beam = engine::ClippingNode::create(stencil);
    beam->setAlphaThreshold(0);
    beam->setAnchorPoint(Vec2(0, 0.5f));
    beam->setPosition(start);
    // The minus turns the anticlockwise angle from atan2 into the node's clockwise one, and
    // 57.29578 changes radians to degrees.
    beam->setRotation(-angle * 57.29578f);
    // Shrinks the row to the true distance: 4 squares are 512 long, so a length of 200 needs about
    // 0.39. With source and target in the same cell there are no squares, and the other branch
    // avoids dividing by zero.
    beam->setScale(pieces > 0 ? length / (128.0f * static_cast<float>(pieces)) : board_scale());
    board->plates.effect_plate->addChild(beam, 0);
    engine::Node* fly = PUI::of_create_movie_by_csb_once(beam, std::string(kEffectFolder) + "eff_same_fly.csb",
                                                         128.0f * static_cast<float>(pieces), 0, 1, 1);
    fly->setScale(1, 0.7f);

    beam->setVisible(false);
    // Matched by one of_end_effect call near the end of the beam's sequence. The early return
    // above comes before it, so a skipped beam leaves the count alone.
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

// Runs 0.11 s after the beam was made, so it tests the cell again before it touches the piece.
void EffectManager::of_play_same_arrow_end(const CellPos& /*from*/, const CellPos& to, bool /*unused*/, int kind,
                                           float duration) {
    if (!board->is_inside(to.row, to.col) || screen_.cell_at(to.row, to.col).symbol > 5) {
        return;
    }
    // A shorter time is raised to 1.2 s, which lets the piece shake for at least 1.1 s.
    duration = std::max(duration, 1.2f);
    play_movie(board->plates.effect_plate, "eff_same_exp_end.csb", centre(to.row, to.col), 9, 0.8f * board_scale());
    if (kind == NEED_SAME_LINE || kind == NEED_SAME_BOMB || kind == NEED_SAME_FISH) {
        board->of_init_symbol_single(to.row, to.col);
    }
    // Looked up after the call above, so the shake goes to the piece the cell holds by then, if
    // there is one.
    if (SpriteSymbol* symbol = board->nodes.symbols[to.row][to.col]) {
        symbol->of_play_shake(duration - 0.1f);
    }
}

// Replaces the fish of a need with one flapping fish per target, all at the tool's cell. The
// sprites stand in the same order as the targets, which of_play_fish_missiles relies on. The
// effect plate holds them and the need keeps plain pointers.
void EffectManager::of_create_fish_active(ToolNeed& need) {
    for (engine::Sprite* fish : need.fish_sprites) {
        if (fish != nullptr) {
            fish->removeFromParent();
        }
    }
    // Without this the old pointers would stay in front, and the sizes and order would no longer
    // match the targets.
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

// Builds an endless flap of two pictures; the caller runs it. It stops when the fish is removed at
// the end of its flight.
engine::Action* EffectManager::of_create_fish_fly(int fish_number) {
    const std::string stem = "fish" + std::to_string(fish_number);
    engine::Animation* flap = engine::Animation::createWithSpriteFrameNames({stem + ".png", stem + "_1.png"}, 0.1f);
    return engine::RepeatForever::create(engine::Animate::create(flap));
}

// Sends each fish to the target with the same index. If there are no fish, or their number differs
// from the targets, none flies and no count changes.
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
        // Two counts go up for each fish, one here and one on the board. The callbacks at the end
        // of the flight answer both, and an empty slot raises neither.
        ++fish_in_flight;
        ++board->fall.effects_in_flight;
        const Vec2 p = fish->getPosition();
        const Vec2 q = centre(need.fish_targets[i].row, need.fish_targets[i].col);
        // The time grows with the distance but stays between 0.7 and 0.9 s: 200 gives 0.625 and
        // becomes 0.7, 256 gives 0.8, and 400 gives 1.25 and becomes 0.9.
        const float duration = std::clamp(q.distance(p) * 1.5f / 480.0f, 0.7f, 0.9f);
        // The control points lie a fifth of the way in from each end and 50 lower, so the fish
        // dips and rises to its target. From x = 0 to x = 100 they are at 20 and 80.
        const engine::BezierConfig curve{Vec2(p.x + 0.2f * (q.x - p.x), p.y - 50),
                                         Vec2(q.x - 0.2f * (q.x - p.x), q.y - 50), q};
        fish->runAction(engine::Sequence::create(
            {ArrowTo::create(duration, curve, 90), engine::DelayTime::create(0.2f),
             engine::CallFunc::create(this, &EffectManager::of_end_fish),
             engine::CallFunc::create([owner] { owner->of_end_effect(); }), engine::RemoveSelf::create()}));
    }
}

void EffectManager::of_end_fish() {
    // Keeps the count from going below zero if an end arrives after it has already reached 0.
    if (fish_in_flight > 0) {
        --fish_in_flight;
    }
}

// Makes a wheel that turns once every 2 s without end. The effect plate holds it and the caller
// gets the pointer, to remove it when it is no longer wanted.
engine::Sprite* EffectManager::of_create_wheel(const CellPos& cell) {
    engine::Sprite* wheel = engine::Sprite::createWithSpriteFrameName("wheel.png");
    wheel->setPosition(centre(cell.row, cell.col));
    wheel->setScale(board_scale());
    wheel->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
    board->plates.effect_plate->addChild(wheel);
    return wheel;
}

