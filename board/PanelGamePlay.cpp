// PanelGame: the play entry points that the level scene calls, and the small services of the effects
// (delayed sounds, the panel shake, the end of a long effect). The turn logic grows on these: for now the
// touch only records its gesture and the other steps of a turn do nothing yet.

#include "board/PanelGame.h"

#include "boardview/EffectManager.h"
#include "boardview/SpriteSymbol.h"
#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/Node.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "manager/TovelManager.h"

#include <cmath>

namespace {

constexpr double kShakeGap = 2;

}  // namespace

void PanelGame::update(float /*dt*/) {
    // Falls and refill come with the turn logic.
}

void PanelGame::do_touch_apptype_1(const engine::Touch* touch, bool moved, bool forced) {
    const bool out_of_time = g->time_total >= 1 && g->time_left <= 0;
    const bool out_of_moves = g->moves_total >= 1 && g->moves_left <= 0;
    if (busy || out_of_time || out_of_moves) {
        return;
    }
    for (const auto& row : symbols) {
        for (const SpriteSymbol* symbol : row) {
            if (symbol != nullptr && symbol->moving) {
                return;
            }
        }
    }
    const CellPos cell = of_touch_to_cell(touch);
    if (!moved) {
        touch_start = piece_layer->convertToNodeSpace(touch->getLocation());
        touched_cells.clear();
        touched_cells.push_back(cell);
        // A double tap picks a pair of the cell with itself.
        if (forced) {
            touched_cells.push_back(cell);
        }
        return;
    }
    touched_cells.push_back(cell);
}

void PanelGame::do_clear(int /*action*/) {
    // The clear round comes with the turn logic.
}

void PanelGame::of_time_over() {
    // The time-over handling comes with the turn logic.
}

void PanelGame::of_timing_hint() {
    // The idle hint comes with the turn logic.
}

void PanelGame::do_finish_end() {
    // The level end comes with the turn logic.
}

void PanelGame::of_apply_continue_gift() {
    // The continue gift comes with the turn logic.
}

void PanelGame::of_play_story_prop() {
    // The story ending comes with the story minigame.
}

void PanelGame::of_magic_cancel() {}

void PanelGame::of_play_sound_post(float delay, const std::string& file) {
    panel_node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([file] { g->play_sound(file); })}));
}

void PanelGame::play_panel_shake(float delay) {
    const double now = engine::Clock::now();
    if (std::abs(now - last_shake_time) < kShakeGap) {
        return;
    }
    last_shake_time = now;
    panel_node->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), EffectManager::of_create_shake(0.5f, 8, 2)}));
}

void PanelGame::of_end_effect() {
    if (effects_in_flight > 0) {
        --effects_in_flight;
    }
}
