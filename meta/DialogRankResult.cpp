/*
 * Lays the standings out in the order they had before the new points and then animates the player
 * to the new place. of_init_ui starts of_timing, which keeps renewing itself, and then
 * of_init_rows, which reads the rank on both sides of the score change, builds the rows and
 * schedules of_play_move_self. That method moves the player's row and the list together and turns
 * on update, which sends the passed rows off one at a time until the player's row arrives. Ranks
 * count from 0 throughout, and a higher place has a larger y.
 */
#include "meta/DialogRankResult.h"

#include "common/PUI.h"
#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/EaseAction.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/ScrollView.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "manager/TovelManager.h"
#include "meta/Competition.h"
#include "meta/CountdownText.h"
#include "meta/DialogAwardShow.h"

#include <algorithm>
#include <cmath>

DialogRankResult* DialogRankResult::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogRankResult>(parent, z_order, listener);
}

void DialogRankResult::of_init_ui() {
    of_load_ui(kLayout, kOpenEndFrame);
    // No exit animation: closing removes the dialog at once.
    ui_root = nullptr;
    of_bind_button("button_close", [this](engine::Node*) { on_close(); });
    of_add_key_listener("button_close", [this](engine::Node*) { on_close(); });
    of_bind_button("button_collect", [this](engine::Node*) { on_collect(); });
    scroll_view = dynamic_cast<engine::ScrollView*>(PUI::of_find_by_name(this, "scrollview_panel"));
    if (scroll_view != nullptr) {
        scroll_view->setBackgroundColorEnabled(false);
    }
    of_timing();
    of_init_rows();
}

void DialogRankResult::on_close() {
    if (listener != nullptr) {
        listener->doDialogAction(this, DIALOG_ACTION_RANK_RESULT_CLOSED);
    }
}

void DialogRankResult::on_collect() {
    const std::string award = g->competition->of_collect_award();
    // An award string of one character or none opens no dialog. This hand-over carries no
    // ONLY_SHOW mark, since nothing has been granted here yet.
    if (award.size() > 1) {
        g->hand_over = "NEED_BOX_TOUCH:" + award;
        DialogAwardShow::make(this, kAwardZOrder, this);
    }
}

void DialogRankResult::doDialogAction(DialogPub* from, DialogAction /*action*/) {
    if (from != nullptr) {
        from->of_close();
    }
}

// Each run queues the next one, so the chain lasts as long as this node runs its actions. Calling
// it a second time from elsewhere would start a second chain.
void DialogRankResult::of_timing() {
    runAction(engine::Sequence::create({engine::DelayTime::create(kTimingSeconds),
                                        engine::CallFunc::create(this, &DialogRankResult::of_timing)}));
    const Competition& race = *g->competition;
    PUI::of_find_by_name_set_visible(this, "button_collect", race.of_is_finished());
    if (PUI::of_find_by_name_set_visible(this, "sp_time_frame", race.of_is_open()) != nullptr) {
        // Past the end the difference turns negative; with the end at 1000 and the clock at 1003
        // the label shows 0 seconds, not -3.
        const std::int64_t left = std::max<std::int64_t>(0, race.end_time - engine::Clock::wholeSeconds());
        PUI::of_find_by_name_textbmfont_set_text(this, "label_time_left", CountdownText::of_format(left));
    }
}

// Without a scroll view nothing happens at all: no points are added and the ranks stay 0.
// Otherwise the order matters, as each step uses fields or rows set by the one before.
void DialogRankResult::of_init_rows() {
    if (scroll_view == nullptr) {
        return;
    }
    // The old rank must be read before add_points changes the scores and the new one after it;
    // otherwise the two would match and no row would move.
    old_rank = g->competition->of_get_rank();
    add_points();
    new_rank = g->competition->of_get_rank();
    const auto rivals = static_cast<float>(g->competition->rivals.size());
    // One row for each rival and one for the player: 49 rivals give 50 * 150 = 7500.
    const float inner_height = (rivals + 1) * kRowHeight;
    scroll_view->setInnerContainerSize({scroll_view->getInnerContainerSize().width, inner_height});
    build_rows(inner_height);
    place_list(inner_height);
    // Lowest row first. choose_rows_to_move keeps this order, and update depends on it to take the
    // lowest waiting row.
    std::sort(rival_rows.begin(), rival_rows.end(),
              [](const engine::RefPtr<engine::Node>& a, const engine::RefPtr<engine::Node>& b) {
                  return a->getPositionY() < b->getPositionY();
              });
    choose_rows_to_move(inner_height);
    // The player's row is drawn over the rivals it crosses.
    own_row->setLocalZOrder(2);
    for (const engine::RefPtr<engine::Node>& row : rival_rows) {
        row->setLocalZOrder(1);
    }
    scroll_view->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kMoveDelay), engine::CallFunc::create(this, &DialogRankResult::of_play_move_self)}));
}

void DialogRankResult::add_points() {
    Competition& race = *g->competition;
    // After a level its points count even when there are none; from the coin panel time growth alone.
    if (race.pending_points >= 1 || g->hand_over == "from_panel_finish") {
        race.of_add_pending_score(g->level);
    } else {
        race.of_grow_rivals(true, 0);
    }
}

engine::Node* DialogRankResult::make_row(float y) {
    return PUI::of_create_movie_by_csb_retain(scroll_view, kRowLayout, 0, y, 1, 1);
}

// Rows stand where the old rank puts them but already carry their new rank numbers, so nothing
// needs relabelling after the move. With 3 rivals, old rank 2 and new rank 0, the y values are 450
// and 300 for the first two rivals, 150 for the player and 0 for the last rival, while the labels
// say 2, 3, 1 and 4.
void DialogRankResult::build_rows(float inner_height) {
    const Competition& race = *g->competition;
    const float top = inner_height - kRowHeight;
    const auto place_own = [&](float y) {
        own_row = make_row(y);
        of_set_row_info(own_row, true, new_rank, race.score, "2", "YOU");
    };
    bool own_placed = false;
    for (std::size_t i = 0; i < race.rivals.size(); ++i) {
        const auto index = static_cast<std::int64_t>(i);
        float y = top - static_cast<float>(i) * kRowHeight - (own_placed ? kRowHeight : 0);
        if (index == old_rank) {
            place_own(y);
            own_placed = true;
            // The rival at the player's old index moves down one row to make room; own_placed does
            // the same for the rivals after it.
            y -= kRowHeight;
        }
        engine::Node* row = make_row(y);
        rival_rows.emplace_back(row);
        const CompetitionRival& rival = race.rivals[i];
        // Rival indices leave out the player, so those from new_rank on count one more: with
        // new_rank 1, rivals 0, 1 and 2 get ranks 0, 2 and 3.
        of_set_row_info(row, false, index < new_rank ? index : index + 1, rival.score, rival.avatar, rival.name);
    }
    // A player who was last has an old rank equal to the number of rivals, which no index in the
    // loop reaches.
    if (!own_placed) {
        place_own(top - static_cast<float>(race.rivals.size()) * kRowHeight);
    }
}

// Scrolls so that the old place sits a whole number of rows up, near mid-view. With a view of 900,
// a list of 7500 and old rank 20, the old place is 4350 and the wanted height 450, so the list
// goes to -3900, within its limits of -6600 and 0.
void DialogRankResult::place_list(float inner_height) {
    const float view_height = scroll_view->getContentSize().height;
    bottom_limit = view_height - inner_height;
    top_limit = 0;
    const float old_place = inner_height - kRowHeight - static_cast<float>(old_rank) * kRowHeight;
    const float target = std::trunc(view_height * 0.5f / kRowHeight) * kRowHeight - old_place;
    scroll_view->setInnerContainerPosition({0, std::min(0.0f, std::max(bottom_limit, target))});
}

// Picks the rivals between the two places, including the one now standing at the new place. In a
// list 600 high, rising from rank 3 to 1 means y from 0 to 300, so the rows at 150 and 300 are
// picked; each dropping by one row frees 300. Equal ranks pick nothing.
void DialogRankResult::choose_rows_to_move(float inner_height) {
    old_y = inner_height - static_cast<float>(old_rank + 1) * kRowHeight;
    new_y = inner_height - static_cast<float>(new_rank + 1) * kRowHeight;
    const bool rising = new_rank < old_rank;
    for (const engine::RefPtr<engine::Node>& row : rival_rows) {
        const float y = row->getPositionY();
        if (rising ? (old_y < y && y <= new_y) : (new_y <= y && y < old_y)) {
            rows_to_move.push_back(row);
        }
    }
}

void DialogRankResult::of_play_move_self() {
    const std::size_t count = rows_to_move.size();
    // Passing 9 rows takes 1 second, 10 rows 2 seconds and 30 rows 3 seconds.
    const float seconds = count < 10 ? 1.0f : count < 30 ? 2.0f : 3.0f;
    auto* move = engine::MoveTo::create(seconds, {own_row->getPositionX(), new_y});
    own_row->runAction(engine::Sequence::create({engine::EaseAction::create(move, engine::Easing::SineInOut),
                                                 engine::CallFunc::create([this] { unscheduleUpdate(); })}));
    engine::Node* inner = scroll_view->getInnerContainer();
    // The list travels against the row by the same distance, with the same time and easing, so the
    // row seems to stand still while the rivals pass. A row rising by 300 lowers the list by 300,
    // unless a limit stops it first.
    const float inner_y = std::clamp(inner->getPositionY() + old_y - new_y, bottom_limit, top_limit);
    inner->runAction(engine::EaseAction::create(engine::MoveTo::create(seconds, {0, inner_y}), engine::Easing::SineInOut));
    scheduleUpdate();
}

void DialogRankResult::update(float /*dt*/) {
    if (rows_to_move.empty()) {
        return;
    }
    const bool rising = new_rank < old_rank;
    // A rising row passes a row once its middle is above that row; a falling one lets every row below it go.
    const float line = own_row->getPositionY() + (rising ? kRowHeight * 0.5f : 0);
    // Rising from 0, the line starts at 75, so a rival at 150 lets go once the player is above 75.
    // Falling from 300 past rivals at 0 and 150, both qualify at once: the lower goes first and
    // the other on the following frame.
    const auto row = std::find_if(rows_to_move.begin(), rows_to_move.end(),
                                  [line](const engine::RefPtr<engine::Node>& r) { return r->getPositionY() < line; });
    if (row == rows_to_move.end()) {
        return;
    }
    (*row)->runAction(engine::MoveBy::create(kRowSlideSeconds, {0, rising ? -kRowHeight : kRowHeight}));
    // A row that has started must leave the list, or it would be sent off again on a later frame.
    rows_to_move.erase(row);
}

// Fills one row from a rank that counts from 0. Ranks 0 to 2 have their own badge and box; from
// rank 3 on a shared badge carries the number, so rank 3 reads "4".
void DialogRankResult::of_set_row_info(engine::Node* row, bool is_self, std::int64_t rank, std::int32_t score,
                                       const std::string& avatar, const std::string& name) {
    PUI::of_find_by_name_set_visible(row, "sp_frame_other", !is_self);
    PUI::of_find_by_name_set_visible(row, "sp_frame_self", is_self);
    for (std::int64_t place = 0; place < 3; ++place) {
        PUI::of_find_by_name_set_visible(row, "sp_rank" + std::to_string(place + 1), rank == place);
        PUI::of_find_by_name_set_visible(row, "sp_box" + std::to_string(place + 1), rank == place);
    }
    PUI::of_find_by_name_set_visible(row, "sp_rank4", rank > 2);
    // Places 4 to 10 share this box; from place 11 on no box is shown.
    PUI::of_find_by_name_set_visible(row, "sp_box4", rank >= 3 && rank <= 9);
    PUI::of_find_by_name_set_visible(row, "sp_header_man", avatar == "1");
    PUI::of_find_by_name_set_visible(row, "sp_header_woman", avatar == "2");
    PUI::of_find_by_name_textbmfont_set_text(row, "label_count", std::to_string(score));
    if (rank > 2) {
        PUI::of_find_by_name_textbmfont_set_text(row, "label_rank_number", std::to_string(rank + 1));
    }
    // Both name texts get the name, and the visibility set below picks the one that fits the row.
    for (const char* text_name : {"text_name", "text_name_self"}) {
        if (auto* text = dynamic_cast<engine::Text*>(PUI::of_find_by_name(row, text_name))) {
            text->setString(name);
        }
    }
    PUI::of_find_by_name_set_visible(row, "text_name_self", is_self);
    PUI::of_find_by_name_set_visible(row, "text_name", !is_self);
}
