// PanelGame: the small services that the turn's steps and the effects share: delayed steps and sounds on the
// panel node, the panel shake, the end of a long effect, and the scene's top panel.

#include "board/PanelGame.h"

#include "boardview/EffectManager.h"
#include "boardview/SpriteSymbol.h"
#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/Node.h"
#include "engine/Sequence.h"
#include "game/LayerGame.h"
#include "game/PanelUp.h"
#include "manager/TovelManager.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kShakeGap = 2;

}  // namespace

void PanelGame::of_play_story_prop() {
    // The story ending comes with the story minigame.
}

void PanelGame::of_magic_cancel() {}

void PanelGame::of_play_sound_post(float delay, const std::string& file) {
    run_later(delay, [file] { g->play_sound(file); });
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

void PanelGame::run_later(float delay, std::function<void()> step) {
    panel_node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))}));
}

PanelUp* PanelGame::panel_up() const {
    return layer_game != nullptr ? layer_game->panel_up.get() : nullptr;
}

bool PanelGame::any_symbol(const std::function<bool(const SpriteSymbol& symbol)>& test) const {
    for (const auto& row : symbols) {
        for (const SpriteSymbol* symbol : row) {
            if (symbol != nullptr && test(*symbol)) {
                return true;
            }
        }
    }
    return false;
}
