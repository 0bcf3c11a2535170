// PanelGame: the small services that the turn's steps and the effects share: delayed steps and sounds on the
// panel node, the panel shake and the end of a long effect.

#include "board/PanelGame.h"

#include "boardview/EffectManager.h"
#include "boardview/SpriteSymbol.h"
#include "common/SoundPlayer.h"
#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/Node.h"
#include "engine/Sequence.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kShakeGap = 2;

}  // namespace

void PanelGame::of_magic_cancel() {}

void PanelGame::of_play_sound_post(float delay, const std::string& file) {
    run_later(delay, [this, file] { sounds_.play_sound(file); });
}

void PanelGame::play_panel_shake(float delay) {
    const double now = engine::Clock::now();
    if (std::abs(now - display.last_shake_time) < kShakeGap) {
        return;
    }
    display.last_shake_time = now;
    panel_node->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), EffectManager::of_create_shake(0.5f, 8, 2)}));
}

void PanelGame::of_end_effect() {
    if (fall.effects_in_flight > 0) {
        --fall.effects_in_flight;
    }
}

void PanelGame::run_later(float delay, std::function<void()> step) {
    panel_node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))}));
}

bool PanelGame::any_symbol(const std::function<bool(const SpriteSymbol& symbol)>& test) const {
    for (const auto& row : nodes.symbols) {
        for (const SpriteSymbol* symbol : row) {
            if (symbol != nullptr && test(*symbol)) {
                return true;
            }
        }
    }
    return false;
}
