// DialogRankResult: the score and row effects that nothing calls yet.

#include "meta/DialogRankResult.h"

#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/CallFunc.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "manager/TovelManager.h"

#include <string>
#include <utility>

namespace {

constexpr const char* kScoreAllEffect = "csb/tovelbraskquorp_ui_competition/effect_add_score_all.csb";
constexpr const char* kOneScoreEffect = "csb/tovelbraskquorp_ui_competition/effect_add_one_score.csb";
constexpr const char* kCollectEffect = "csb/tovelbraskquorp_effect_2021/eff_collect.csb";
constexpr float kSwapSeconds = 0.1f;

}  // namespace

// Zero or negative points play nothing, so the label never reads "+0". The label is filled after
// the country setup has run on the effect.
void DialogRankResult::of_play_score_info(std::int32_t points) {
    if (points <= 0) {
        return;
    }
    engine::Node* effect =
        PUI::of_create_movie_by_csb_once(PUI::of_find_by_name(this, "node_effect"), kScoreAllEffect, 0, 0, 1, 1);
    if (effect == nullptr) {
        return;
    }
    g->of_set_ui_by_country(effect);
    PUI::of_find_by_name_textbmfont_set_text(effect, "label_count", "+" + std::to_string(points));
    g->play_sound("tovelbraskquorp_sound/sound_gift_get.mp3");
}

void DialogRankResult::of_play_set_score_grew(engine::BitmapLabel* label, std::int32_t points) {
    if (label == nullptr) {
        return;
    }
    label->setString("+" + std::to_string(points));
    // The size is read after the new text is set, so that the effect is centred on the label as it
    // now stands.
    const engine::Size& size = label->getContentSize();
    PUI::of_create_movie_by_csb_once(label, kCollectEffect, size.width / 2, size.height / 2, -1, 1);
    g->play_sound("tovelbraskquorp_sound/sound_coin_add.mp3");
}

void DialogRankResult::of_play_add_one_score(engine::Node* node, float x, float y) {
    PUI::of_create_movie_by_csb_once(node, kOneScoreEffect, x, y, 1, 1);
}

// rows is still used after this returns, because the walk goes on from action callbacks.
void DialogRankResult::of_play_start(std::vector<engine::Node*>& rows, int from, int to) {
    scheduleUpdate();
    of_play_move_row(rows, from, to);
}

// The list must outlive the moves: each swap calls the next when it ends.
void DialogRankResult::of_play_move_row(std::vector<engine::Node*>& rows, int from, int to) {
    const int count = static_cast<int>(rows.size());
    // Reaching the target is what ends the chain of swaps; an index outside the list ends it too.
    if (from < 0 || from == to || to < 0 || to >= count || from >= count) {
        return;
    }
    // The row walks one neighbour at a time: from 5 to 2 it passes 4 and 3, three swaps of 0.1
    // seconds each.
    const int next = from < to ? from + 1 : from - 1;
    engine::Node* moving = rows[static_cast<std::size_t>(from)];
    engine::Node* other = rows[static_cast<std::size_t>(next)];
    // The list is reordered before anything moves on screen, so the next call finds the moving row
    // at index next. Both node pointers are taken beforehand for that reason.
    std::swap(rows[static_cast<std::size_t>(from)], rows[static_cast<std::size_t>(next)]);
    const engine::Vec2 moving_place = moving->getPosition();
    moving->setLocalZOrder(2);
    other->setLocalZOrder(1);
    other->runAction(engine::MoveTo::create(kSwapSeconds, moving_place));
    // The callback holds a pointer, since capturing the vector by value would make later swaps
    // reorder a copy.
    std::vector<engine::Node*>* list = &rows;
    moving->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSwapSeconds, other->getPosition()),
         engine::CallFunc::create([this, list, next, to] { of_play_move_row(*list, next, to); })}));
    g->play_sound("tovelbraskquorp_sound/sound_competiton_row_move.mp3");
}
