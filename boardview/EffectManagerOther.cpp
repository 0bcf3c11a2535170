// EffectManager: the other board effects: shakes and throws, coin flights and jumps, the combine, charge and
// big-blast movies, the timer bomb's blink, the failed swap, the cell light and the piece flash.

#include "boardview/EffectManager.h"

#include "board/PanelGame.h"
#include "boardview/SpriteSymbol.h"
#include "common/DisplayRandom.h"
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
#include "engine/MotionStreak.h"
#include "engine/MoveBy.h"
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
#include "level/Cell.h"
#include "level/LevelScreen.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::Vec2;

// Builds the shake without running it; the caller may set a tag first. The four offsets of a round
// add up to zero, so a shake that runs to its end leaves the node where it began.
engine::Sequence* EffectManager::of_create_shake(float duration, float amplitude, int count) {
    // A count of 0 or less becomes one round, which also keeps the division below from dividing by
    // zero. A shake of 0.3 s with one round has four moves of 0.075 s.
    const int rounds = std::max(count, 1);
    const float quarter = duration / static_cast<float>(rounds) / 4;
    std::vector<engine::FiniteTimeAction*> moves;
    for (int i = 0; i < rounds; ++i) {
        // Each round gets its own strength between half and one and a half times the amplitude: 10
        // gives 5 to 15.
        const float a = amplitude * (0.5f + DisplayRandom::of_fraction());
        for (const Vec2& offset : {Vec2(a, -a), Vec2(-a, a), Vec2(-a, -a), Vec2(a, a)}) {
            moves.push_back(engine::MoveBy::create(quarter, offset));
        }
    }
    return engine::Sequence::create(moves);
}

// Builds a spinning jump down and to one side that ends by removing its node. It suits nodes that
// nothing else needs afterwards. The point must be in the same coordinates as the node's position.
engine::Sequence* EffectManager::create_throw(const Vec2& point) const {
    const int columns = std::max(screen_.column_count, 1);
    // The unit is one column of a 480-wide board. With 8 columns u is 60: the landing is 240 to
    // the left or right and 300 to 360 below, with a jump 180 high.
    const float u = 480.0f / static_cast<float>(columns);
    const float x = DisplayRandom::of_below(2) == 0 ? point.x + 4 * u : point.x - 4 * u;
    const float y = point.y + u * (DisplayRandom::of_fraction() - 6);
    return engine::Sequence::create(
        {engine::Spawn::create(
             {engine::JumpTo::create(0.8f, Vec2(x, y), 3 * u, 1), engine::RotateBy::create(0.8f, 720)}),
         engine::RemoveSelf::create()});
}

// Flies one coin along a curve, with a streak and, if a batch is given, sparkles on the same
// curve. The fancy form adds a lead-in, a random curve, a distance-based time and a turning coin.
// Without a parent nothing is made and on_arrival doesn't run.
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
        // The start frame is random and the rest wrap round: from 7 the order is 7, 8, 9, 0 and so
        // on to 6. Coins sent together therefore don't turn in step.
        frames.push_back("effect_coin_turn" + std::to_string((first_frame + i) % 10) + ".png");
    }

    // Drawn for every coin, although the plain curve uses none of them.
    const float r1 = DisplayRandom::of_fraction();
    const float r2 = DisplayRandom::of_fraction();
    const float r3 = DisplayRandom::of_fraction();
    const float r4 = DisplayRandom::of_fraction();
    const float r5 = DisplayRandom::of_fraction();
    // The curve bends 60 to 140 to one side. With r1 = 0.3 and r2 = 0.5 it is 100 to the right.
    const float side = (r1 < 0.5f ? 1.0f : -1.0f) * (60 + 80 * r2);
    const float distance = start.distance(end);
    engine::BezierConfig curve;
    float duration = 0.5f;
    float lead = 0;
    if (fancy) {
        curve = {Vec2(start.x + side, start.y - 200 + 60 * r4),
                 Vec2(end.x + side + 10 * r3, start.y + 0.618f * (end.y - start.y) + 60 * r5), end};
        // Longer flights take longer: a distance of 480 gives 1.5 + 0.8 = 2.3 s. The plain form
        // takes 0.5 s at any distance.
        duration = distance / 480 * 1.5f + 0.8f;
        lead = 0.3f;
    } else {
        curve = {Vec2(start.x - 50, start.y - 0.1f * (end.y - start.y)),
                 Vec2(end.x - 20, start.y + 0.618f * (end.y - start.y)), end};
    }
    // Makes a new action on each call, because the coin, the streak and the sparkles each need one
    // of their own. The curve and the time are shared, which keeps them together.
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
    // Goes in after the flight and before the removal, so the coin is still there when the
    // callback runs.
    if (on_arrival != nullptr) {
        flight.push_back(on_arrival);
    }
    flight.push_back(engine::DelayTime::create(0.1f));
    flight.push_back(engine::RemoveSelf::create());
    coin->runAction(engine::Sequence::create(flight));

    // The streak and the sparkles follow the coin, hidden until they are a share of the way along.
    const auto follow = [&](engine::Node* node, engine::Node* into, int z_order, float shown_after) {
        node->setPosition(start);
        node->setVisible(false);
        into->addChild(node, z_order);
        // Two sequences run side by side on the node: this one moves and removes it, the next one
        // only makes it visible. The movement has the coin's lead and path, so the node is already
        // in place when it appears.
        node->runAction(engine::Sequence::create(
            {engine::DelayTime::create(lead), path(), engine::DelayTime::create(0.1f), engine::RemoveSelf::create()}));
        node->runAction(engine::Sequence::create(
            {engine::DelayTime::create(lead), engine::DelayTime::create(shown_after), engine::Show::create()}));
    };
    engine::MotionStreak* streak =
        engine::MotionStreak::create(0.13f, 10, 60, engine::Color3B(255, 255, 0), "pic/pub/steak.png");
    streak->setBlendFunc(engine::BlendFunc::additive());
    // For a flight of 0.5 s the streak appears 0.1 s after the lead and the sparkles after 0.3 s.
    follow(streak, parent, 998, 0.2f * duration);
    if (batch != nullptr) {
        follow(engine::ParticleSystem::create("particle/particle_coin_collect_fly.plist"), batch, 1, 0.6f * duration);
    }
}

// Throws up to ten coins from the cell, each landing within 64 to either side and 30 higher, then
// removing itself. A count of 0 or less shows no coins but still plays the sound.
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

// Wobbles the piece in the cell and plays the combine movie over it. An empty cell or one outside
// the board gets neither.
void EffectManager::of_play_movie_tool_create(int row, int col) {
    SpriteSymbol* symbol = board->is_inside(row, col) ? board->nodes.symbols[row][col] : nullptr;
    if (symbol == nullptr) {
        return;
    }
    symbol->of_play_wobble();
    play_movie(board->plates.effect_plate, "eff_hecheng.csb", centre(row, col), 9, 1.5f * board_scale());
}

// Plays the same movie at a free point, with no piece needed; of_play_power_collect repeats it.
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
    // Eight movies start 0.2 s apart, the first at 0 s and the last at 1.4 s. The point is copied
    // into each callback, since this call has returned by then.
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
    // The scale is a fixed 0.5 and doesn't follow the board scale, unlike the combine movie above.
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
    // The movie becomes a child of the piece, so its place is given in the piece's own
    // coordinates: half its size is its middle. It moves along with the piece.
    const engine::Size size = symbol->getContentSize();
    play_movie(symbol, "eff_juneng_end.csb", Vec2(size.width / 2, size.height / 2), 9, 1);
}

// Blinks over the number on the bomb for 3 s. A cell outside the board uses the computed centre,
// while an inside cell with no piece shows nothing.
void EffectManager::of_play_movie_bomb_timer_exp(int row, int col) {
    Vec2 point = centre(row, col);
    if (board->is_inside(row, col)) {
        engine::Sprite* symbol = symbol_at(row, col);
        if (symbol == nullptr) {
            return;
        }
        // The number's place is known relative to the piece, but the blink hangs on the effect
        // plate. Going through world space takes in the position and scale of both.
        const Vec2 number = symbol->convertToWorldSpace(board->display.timer_bomb_number_pos);
        point = board->plates.effect_plate->convertToNodeSpace(number);
    }
    engine::Sprite* blink = engine::Sprite::createWithSpriteFrameName("effect_bomb_timer_exp.png");
    blink->setPosition(point);
    // Grows to 3 in 0.1 s, then snaps back to 1 in no time. This never ends by itself, so the
    // second action below removes the sprite.
    blink->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 3), engine::ScaleTo::create(0, 1)})));
    blink->runAction(engine::Sequence::create({engine::DelayTime::create(3), engine::RemoveSelf::create()}));
    board->plates.effect_plate->addChild(blink);
}

// Checks both cells and both pieces before either one moves, so a failed swap moves two pieces or
// none. A falling piece blocks it, since its fall already controls its position.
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
    // The two calls take the same points in opposite order, so the pieces cross and return in
    // step.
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

// Lays a white picture over the piece, cut to the piece's shape. Returns null for a cell outside
// the board, a cell that can't move or one without a piece. Nothing here removes the node, so that
// is left to the caller.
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
    // Scale, size and position are copied once; the flash doesn't follow the piece if it moves
    // later.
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
    // The same point is the sprite's place and the base of the throw, so the landing is measured
    // from the cell. The throw also removes the sprite.
    picture->runAction(create_throw(point));
    board->plates.effect_plate->addChild(picture);
}

void EffectManager::of_play_score(const CellPos& /*cell*/, std::int64_t /*points*/, int /*kind*/) {}

void EffectManager::of_shader_blur(engine::Node* /*node*/, float /*first*/, float /*second*/) {}

