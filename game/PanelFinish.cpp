/*
 * Runs the end of a level, from the decision between win and fail to the report that sends the
 * player on. The constructor either offers a video gift first or goes straight to of_init_ui,
 * which hides the play panels and shows one of two result dialogs. A win passes through a chain of
 * optional steps that can pause for a dialog or for flying coins, and flags mark what is done so
 * that the chain can be entered again. The coins are credited before the win dialog is built,
 * while the counter on screen holds the award back. Dialogs opened with this object as receiver
 * report to doDialogAction, and the final outcome goes to report_to.
 */
#include "game/PanelFinish.h"

#include "board/PanelGame.h"
#include "common/DialogPub.h"
#include "common/PF.h"
#include "common/PUI.h"
#include "engine/AudioEngine.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/FadeOut.h"
#include "engine/Hide.h"
#include "engine/MoveBy.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "game/LayerGame.h"
#include "game/PanelUp.h"
#include "level/LevelTarget.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "menu/PanelPubButtonActivity.h"
#include "meta/Achieve.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/DailyTask.h"
#include "meta/DialogBuyCoins.h"
#include "meta/DialogLittleBuilding.h"
#include "meta/DialogRankResult.h"
#include "meta/DialogRate.h"
#include "meta/LittleBuilding.h"
#include "meta/TrackManager.h"

#include <string>
#include <utility>

namespace {

constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
constexpr const char* kWinMusic = "tovelbraskquorp_sound/music_succ.mp3";
constexpr const char* kFailMusic = "tovelbraskquorp_sound/music_fail.mp3";
constexpr const char* kWinEffect = "csb/tovelbraskquorp_effect_2021/eff_win.csb";
constexpr const char* kFailEffect = "csb/tovelbraskquorp_effect_2021/eff_failed.csb";
constexpr const char* kWinGlow = "csb/tovelbraskquorp_effect_2021/eff_win_glow_xh.csb";
constexpr const char* kFailGlow = "csb/tovelbraskquorp_effect_2021/eff_failed_glow_xh.csb";
constexpr const char* kWinParticle = "csb/tovelbraskquorp_effect_2021/eff_win_particle.csb";
constexpr const char* kRatedKey = "_ttt_kkk_qqq_aaa_bbb_0666";
// The orders stack the dialogs: the activity row lies just above the result, the shop, rating and
// rank dialogs above both, and the building dialog on top.
constexpr int kResultZOrder = 900;
constexpr int kActivityRowZOrder = 901;
constexpr int kOverZOrder = 999;
constexpr int kBuildingZOrder = 1001;
constexpr int kWinEndFrame = 170;
constexpr int kFailEndFrame = 120;
constexpr int kFireworkBursts = 4;
constexpr int kGirlClaps = 50;
// How long the win steps wait for the level's coin flights to land before they take the award anyway.
constexpr double kFlightWaitLimit = 10;
constexpr float kFlightPoll = 0.1f;

// These small helpers skip a node that the layout lacks, so the leaving animations work on both
// result layouts.
void fade_out(engine::Node* root, const char* name, float seconds) {
    if (engine::Node* node = PUI::of_find_by_name(root, name)) {
        node->runAction(engine::FadeOut::create(seconds));
    }
}

void move_by(engine::Node* root, const char* name, float seconds, const engine::Vec2& offset) {
    if (engine::Node* node = PUI::of_find_by_name(root, name)) {
        node->runAction(engine::MoveBy::create(seconds, offset));
    }
}

// A separate action that runs beside a fade of the same node. It switches the node off when the
// time is up, whether or not the fade reached its children.
void hide_after(engine::Node* root, const char* name, float seconds) {
    if (engine::Node* node = PUI::of_find_by_name(root, name)) {
        node->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::Hide::create()}));
    }
}

// Drops the sender, which the handlers bound here do not need. A name that is missing or is not a
// button stays unbound.
void bind(engine::Node* root, const char* name, std::function<void()> handler) {
    if (auto* button = dynamic_cast<engine::Button*>(PUI::of_find_by_name(root, name))) {
        button->setClickCallback([handler = std::move(handler)](engine::Node*) { handler(); });
    }
}

}  // namespace

// A replaceable hook: of_check_sale calls whatever is stored here and skips an empty one.
PanelFinish::SaleOfferCheck PanelFinish::ask_sale_offer = [](engine::Node* scene) {
    // Not forced: the shop's own rules decide whether an offer opens.
    DialogBuyCoins::of_show_sale_dialog(scene, nullptr, 0.1f);
};

// Fixes the outcome once, and a missing target counts as not passed. The result then comes either
// at once or after the video offer.
PanelFinish::PanelFinish(LayerGame* scene) : owner(scene), report_to(scene) {
    passed = g->target != nullptr && g->target->is_passed();
    if (passed) {
        g->of_inter_play("page_succ");
    }
    const bool video_ready = g->of_video_can_play(kVideoPlace);
    // The offer goes to players who have bought for at most 4 and are on level 5 or later, and
    // just when a video is ready. In the other cases the result opens straight away.
    if (g->items->bought_amount <= 4.0f && g->level > 4 && video_ready) {
        of_show_video_gift();
    } else {
        of_init_ui();
    }
}

// Runs a step later as an action of the scene. Most steps capture this, so the object has to last
// as long as the scene can still run them.
void PanelFinish::run_later(float seconds, std::function<void()> step) {
    owner->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))}));
}

// The receiver is the scene unless it was changed, and with none set the report is dropped. The
// null sender tells the receiver that there is no dialog for it to close.
void PanelFinish::of_report(DialogAction action) {
    if (report_to != nullptr) {
        report_to->doDialogAction(nullptr, action);
    }
}

void PanelFinish::of_init_ui() {
    // Reached from the offer's close, its poll and its reward: the result, the tracking event and the daily
    // task's counts come once.
    if (ui_shown) {
        return;
    }
    ui_shown = true;
    // The board and both panels make way before the result is built over the scene.
    PUI::of_find_by_name_set_visible(owner, PanelGame::kPanelName, false);
    PUI::of_find_by_name_set_visible(owner, PanelUp::kRootName, false);
    PUI::of_find_by_name_set_visible(owner, "node_panel_down", false);
    if (passed) {
        of_show_win();
        g->track->of_track_level_succ();
    } else {
        of_show_fail();
        if (g->music_on) {
            engine::AudioEngine::instance().playMusic(kFailMusic, false);
        }
        g->track->of_track_level_fail();
    }
    g->daily_task->of_count_level(passed, g->target->stars);
    // A replayed win feeds no streak, yet the level has ended: the next launch must not break the streak.
    g->box_treasure->of_level_end();
}

// --- The win.

void PanelFinish::of_show_win() {
    // A level of the main pack may complete a rung of the "succ_box" achievement. It counts when
    // the rung's need is exactly this level and it is not yet claimed, so with a need of 20 the
    // gift comes on winning level 20.
    if (g->level_pack == TovelManager::kMainPack) {
        Achieve& achieve = *g->achieve;
        achieve.of_load_all(g->level);
        const AchieveItem* current = achieve.of_get_current("succ_box");
        if (current != nullptr && current->need == g->level && !current->claimed) {
            // of_get_current gives a const pointer into succ_box. Its distance from the start of
            // the array is the index of the entry that may be changed.
            AchieveItem& rung = achieve.succ_box[static_cast<std::size_t>(current - achieve.succ_box.data())];
            // Copied before the award, which gets a pointer to the entry and may change it. The
            // gift then shows the rung as it was when it was won.
            const AchieveItem shown = rung;
            g->of_award_achieve(&rung);
            // The gift comes in place of the win steps for now. Its closing arrives in
            // doDialogAction.
            of_show_succ_gift(shown);
            return;
        }
    }
    of_show_win_steps();
}

// Made to be entered several times: from of_show_win, after the building dialog closes, and from
// its own poll. Each optional step marks itself done before it opens something, so the next entry
// moves on to the next step.
void PanelFinish::of_show_win_steps() {
    // The treasure box is asked first, and the building step is not tried while the box opens. It
    // gets its turn on the next entry.
    if (of_win_step_treasure() || of_win_step_building()) {
        return;
    }
    // Without this stop a late entry would credit the coins twice and build a second win dialog.
    if (result_shown) {
        return;
    }
    // Polls every 0.1 s for as long as coins are flying, about 100 times at most. After 10 s the
    // award is taken as it stands, so a coin that is stuck cannot hold up the result.
    if (of_coins_in_flight() && flight_wait_ < kFlightWaitLimit) {
        // The award is what the level earned: coins still flying to the counter are part of it.
        flight_wait_ += kFlightPoll;
        run_later(kFlightPoll, [this] { of_show_win_steps(); });
        return;
    }
    result_shown = true;
    // This sets coin_award, which the dialog's award label and the coin counter both read, so it
    // has to come before the dialog is built.
    of_credit_coin_award();
    if (g->music_on) {
        engine::AudioEngine::instance().playMusic(kWinMusic, false);
    }
    run_later(0.1f, [this] { owner->of_play_yuanhua(kFireworkBursts); });
    of_build_win_dialog();
}

bool PanelFinish::of_win_step_treasure() {
    if (treasure_step_done) {
        return false;
    }
    // Marked before the conditions are checked: a step that does not apply is done as well and is
    // not asked again.
    treasure_step_done = true;
    BoxTreasure& treasure = *g->box_treasure;
    // The tests run from left to right, so of_pass_level is reached just for a first-try win while
    // the treasure is open.
    if (treasure.of_is_open() && g->first_try && treasure.of_pass_level(static_cast<std::int32_t>(g->level))) {
        of_show_treasure_box();
        return true;
    }
    return false;
}

bool PanelFinish::of_win_step_building() {
    if (building_step_done) {
        return false;
    }
    building_step_done = true;
    LittleBuilding& building = *g->little_building;
    if (building.of_is_open() && g->first_try) {
        building.of_add_progress();
        // The dialog reports to this object, and its closing brings the flow back into
        // of_show_win_steps.
        DialogLittleBuilding::make(owner, kBuildingZOrder, this);
        return true;
    }
    return false;
}

bool PanelFinish::of_coins_in_flight() const {
    // With no board or no effect layer there can be no flight, and the win steps go on without
    // waiting.
    if (owner->panel_game == nullptr) {
        return false;
    }
    engine::Node* plate = owner->panel_game->plates.effect_plate;
    if (plate == nullptr) {
        return false;
    }
    // A flight's coin leaves its layer only after it has landed and been counted.
    for (engine::Node* child : plate->getChildren()) {
        const auto* coin = dynamic_cast<const engine::Sprite*>(child);
        // rfind with position 0 is a test for the beginning of the name: "effect_coin_turn_3"
        // counts as a flying coin, "my_effect_coin_turn" does not.
        if (coin != nullptr && coin->getResourceName().rfind("effect_coin_turn", 0) == 0) {
            return true;
        }
    }
    return false;
}

void PanelFinish::of_credit_coin_award() {
    // The award is what the top panel has counted by now, or 0 without that panel.
    coin_award = owner->panel_up != nullptr ? owner->panel_up->coin_count : 0;
    if (coin_award >= 1) {
        g->items->of_add_coins(coin_award);
        // Saved before the result is shown, so the award is kept even if the player leaves during
        // the dialog.
        g->items->of_save();
    }
}

void PanelFinish::of_build_win_dialog() {
    engine::Node* dialog = PUI::of_create_dialog(owner, kWinLayout, kResultZOrder, g->ui_scale, kWinEndFrame);
    if (dialog == nullptr) {
        return;
    }
    g->of_set_ui_by_country(dialog);
    dialog->setName(kWinName);
    // Set before the girl and the first-pass steps below, as they work on result_dialog.
    result_dialog = dialog;

    if (engine::Node* up = PUI::of_find_by_name(dialog, "node_up")) {
        if (engine::Node* parent = up->getParent()) {
            // Puts the node at the top of the usable area. The height is turned into the parent's
            // space, and just the y is used, so the node keeps its place from left to right.
            up->setPositionY(parent->convertToNodeSpace(engine::Vec2(0, g->usable_height)).y);
        }
    }
    run_later(1.5f, [this] { of_on_result_shown(); });
    dialog->runAction(engine::Sequence::create(
        {engine::DelayTime::create(2), engine::CallFunc::create(this, &PanelFinish::of_on_result_settled)}));

    bind(dialog, "button_add_coin_pub", [this] { on_open_shop(); });
    of_refresh_coin_label();
    bind(dialog, "button_next", [this] { on_next(); });
    bind(dialog, "button_close", [this] { on_menu(); });

    // Asks for a rating on one level, and not again once the stored flag reads "true".
    if (passed && g->level == kRateLevel && PF::read_string(kRatedKey) != "true") {
        dialog->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.5f), engine::CallFunc::create(this, &PanelFinish::of_rate)}));
    }
    if (engine::Node* effect = PUI::of_find_by_name(dialog, "node_win_effect")) {
        PUI::of_create_movie_by_csb_retain(effect, kWinEffect, 0, 0, 2, 1);
        effect->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.5f), engine::CallFunc::create([this, effect] { of_play_effect_star(effect, 1); })}));
        g->of_set_ui_by_country(effect);
    }
    of_add_win_girl();
    PUI::of_find_by_name_textbmfont_set_text(dialog, "label_coin_award", std::to_string(coin_award));

    if (engine::Node* box = PUI::of_find_by_name(dialog, "node_award_box")) {
        if (auto* open = dynamic_cast<engine::Button*>(PUI::of_find_by_name(box, "button_open_box"))) {
            open->setClickCallback([this](engine::Node* sender) { on_award_box_open(sender); });
        }
    }
    // The award box is refreshed first, and its result decides whether the star flight runs on a
    // first-try win.
    of_feed_first_pass(of_refresh_award_box());
    run_later(1, [this] { of_check_sale(); });
    of_open_activity_row();
}

void PanelFinish::of_add_win_girl() {
    engine::Node* holder = PUI::of_find_by_name(result_dialog, "sp_girl_succ_ui");
    if (holder == nullptr) {
        return;
    }
    auto* girl = engine::SkeletonAnimation::createWithData(
        TovelManager::RoleSkeletons::of_load(g->role_skeletons.girl, "spine/girl.skel"));
    girl->setPosition(-500, -150);
    // The negative x scale mirrors the figure. Its size is still 0.3 both ways.
    girl->setScaleX(-0.3f);
    girl->setScaleY(0.3f);
    girl->setAnimation("standby", false);
    // Queued animations play one after another: 50 rounds of clapping and standing, then the
    // looping stand added below, so she comes to rest when nobody taps.
    for (int i = 0; i < kGirlClaps; ++i) {
        girl->addAnimation("clapping", false);
        girl->addAnimation("standby", false);
    }
    girl->addAnimation("standby", true);
    holder->addChild(girl, 0);
}

// A replayed level ends here, so it neither raises the count of levels won nor brings stars or a
// photo piece.
void PanelFinish::of_feed_first_pass(bool box_short) {
    if (!g->first_try) {
        return;
    }
    Achieve::of_add_key(Achieve::kLevelsWonKey);
    if (box_short) {
        result_dialog->runAction(engine::Sequence::create(
            {engine::DelayTime::create(1.2f), engine::CallFunc::create(this, &PanelFinish::of_play_star_fly)}));
    }
    run_later(1, [this] { of_show_photo_piece(); });
}

void PanelFinish::of_open_activity_row() {
    // A hook set from outside takes the place of the normal activity row.
    if (open_activity_row) {
        open_activity_row(owner, kActivityRowZOrder);
        return;
    }
    PanelPubButtonActivity::make(owner, kActivityRowZOrder, nullptr);
}

void PanelFinish::of_close_activity_row() {
    engine::Node* row = PUI::of_find_by_name(owner, kActivityRowName);
    if (row == nullptr) {
        return;
    }
    // The row slides down out of sight and is closed when the slide is over. Both are actions of
    // the row itself, so the row is still there when the callback uses it.
    row->runAction(engine::Sequence::create({engine::MoveBy::create(0.3f, engine::Vec2(0, -1000)),
                                             engine::CallFunc::create([row] {
                                                 if (auto* dialog = dynamic_cast<DialogPub*>(row)) {
                                                     dialog->of_close();
                                                 }
                                             })}));
}

// The activity row is sent away on each tap, even on one refused below. The tap itself is refused
// while the award is being doubled or after an earlier tap, so the dialog is left once.
void PanelFinish::on_next() {
    of_close_activity_row();
    if (doubling_running || next_pressed) {
        return;
    }
    next_pressed = true;
    g->play_sound(kClickSound);
    PUI::of_find_by_name_set_visible(result_dialog, "sp_text_continue", false);
    // With nothing won there are no coins to fly, and the dialog leaves at once. Otherwise the
    // coin animation comes first.
    if (coin_award < 1) {
        on_next_do();
    } else {
        of_play_add_coin_all();
    }
}

void PanelFinish::on_next_do() {
    engine::Node* dialog = result_dialog;
    move_by(dialog, "sp_coin_frame", 0.3f, engine::Vec2(0, 500));
    move_by(dialog, "node_award_box", 0.3f, engine::Vec2(0, 500));
    move_by(dialog, "node_girl", 0.6f, engine::Vec2(-1800, 0));
    fade_out(dialog, "node_win_effect", 0.3f);
    hide_after(dialog, "node_win_effect", 0.3f);
    fade_out(dialog, "panel_pub", 0.3f);
    fade_out(dialog, DialogPub::kBackdropName, 0.3f);
    // The wait covers the fades of 0.3 s. The girl's slide of 0.6 s is still under way when the
    // dialog is hidden.
    run_later(0.5f, [this] { of_leave_result(); });
}

void PanelFinish::of_leave_result() {
    // Hidden and not removed, so result_dialog still points at a living node for steps that come
    // late.
    PUI::of_node_set_visible(result_dialog, false);
    of_hand_off_result();
}

// With race points waiting, the rank result opens and the scene gets its report directly. Without
// them, this sends the very report that stands for a closed rank result, so the scene goes on the
// same way in both cases.
void PanelFinish::of_hand_off_result() {
    const Competition& race = *g->competition;
    if (race.of_is_open() && race.pending_points > 0) {
        g->hand_over = "from_panel_finish";
        DialogRankResult::make(owner, kOverZOrder, owner);
        run_later(0.2f, [this] { owner->of_play_yuanhua(kFireworkBursts); });
        return;
    }
    of_report(DIALOG_ACTION_RANK_RESULT_CLOSED);
}

void PanelFinish::on_menu() {
    g->play_sound(kClickSound);
    of_report(DIALOG_ACTION_BACK_TO_MAP);
    g->of_track_function("n_event_finish_close_button");
}

// --- The fail.

void PanelFinish::of_show_fail() {
    // One result per level end: a dialog already shown is not covered by a second one.
    if (result_dialog != nullptr) {
        return;
    }
    engine::Node* dialog = PUI::of_create_dialog(owner, kFailLayout, kResultZOrder, g->ui_scale, kFailEndFrame);
    if (dialog == nullptr) {
        return;
    }
    g->of_set_ui_by_country(dialog);
    dialog->setName(kFailName);
    result_dialog = dialog;
    bind(dialog, "button_retry", [this] { on_retry(); });
    if (engine::Node* holder = PUI::of_find_by_name(dialog, "node_role_position")) {
        auto* girl = engine::SkeletonAnimation::createWithData(
            TovelManager::RoleSkeletons::of_load(g->role_skeletons.girl, "spine/girl.skel"));
        girl->setScaleX(-0.3f);
        girl->setScaleY(0.3f);
        girl->setPosition(0, 0);
        girl->setAnimation("nervous2", true);
        holder->addChild(girl, 0);
    }
    if (engine::Node* effect = PUI::of_find_by_name(dialog, "node_win_effect")) {
        PUI::of_create_movie_by_csb_retain(effect, kFailEffect, 0, 0, 1, 1);
        // One chain on the effect node: the glow starts after 0.5 s and the sale check follows 1 s
        // later, at 1.5 s. Without that node neither happens.
        effect->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.5f), engine::CallFunc::create([this, effect] { of_play_effect_star(effect, 2); }),
             engine::DelayTime::create(1), engine::CallFunc::create(this, &PanelFinish::of_check_sale)}));
        g->of_set_ui_by_country(effect);
    }
    // With unlimited lives the fail costs none, so the picture of the lost life is hidden.
    if (g->items->is_life_unlimited()) {
        PUI::of_find_by_name_set_visible(dialog, "sp_life_reduce", false);
    }
    of_open_activity_row();
}

void PanelFinish::on_retry() {
    g->of_inter_play("page_fail");
    of_close_activity_row();
    engine::Node* dialog = result_dialog;
    fade_out(dialog, "sp_life_reduce", 0.3f);
    move_by(dialog, "node_girl", 0.3f, engine::Vec2(-600, 0));
    hide_after(dialog, "node_win_effect", 0.3f);
    fade_out(dialog, "sp_text_continue", 0.3f);
    fade_out(dialog, DialogPub::kBackdropName, 0.3f);
    // The report waits 0.5 s, so the animations of 0.3 s are over before the scene acts on the
    // retry.
    run_later(0.5f, [this] { of_send_retry(); });
    g->play_sound(kClickSound);
}

void PanelFinish::of_send_retry() {
    of_report(DIALOG_ACTION_RETRY);
}

// --- What both dialogs share.

void PanelFinish::of_rate() {
    DialogRate::make(owner, kOverZOrder, nullptr);
}

void PanelFinish::on_open_shop() {
    g->of_adjust_event_time("n_open_shop");
    DialogBuyCoins::make(owner, kOverZOrder, this);
}

void PanelFinish::of_check_sale() {
    // The offer is for players short of coins, and the balance checked here already includes the
    // award of a win.
    if (g->items->coins < kSaleBelowCoins && ask_sale_offer) {
        ask_sale_offer(owner);
    }
}

void PanelFinish::of_refresh_coin_label() {
    // The balance already holds the award, so it is taken off for display. With 470 coins and an
    // award of 30 the items hold 500 and the label shows 470, which leaves the 30 to be added in
    // view of the player.
    PUI::of_find_by_name_textbmfont_set_text(owner, "label_coin_count_pub",
                                             std::to_string(g->items->coins - coin_award));
}

// Kind 1 is the win glow with its repeated particles, kind 2 the fail glow. Another kind adds
// nothing.
void PanelFinish::of_play_effect_star(engine::Node* node, int kind) {
    if (kind == 2) {
        PUI::of_create_movie_by_csb_repeatforever(node, kFailGlow, 0, 0, 0, 1);
    } else if (kind == 1) {
        PUI::of_create_movie_by_csb_repeatforever(node, kWinGlow, 0, 0, 0, 1);
        of_play_effect_star_particle(node);
    }
}

void PanelFinish::of_play_effect_star_particle(engine::Node* node) {
    PUI::of_create_movie_by_csb_once(node, kWinParticle, 0, 0, 0, 1);
    // Schedules itself again every 3 s on the node, with no end of its own, so the chain is tied
    // to the node's life. Starting it twice on one node would run two chains.
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(3), engine::CallFunc::create([this, node] { of_play_effect_star_particle(node); })}));
}

void PanelFinish::of_on_result_shown() {}

void PanelFinish::of_on_result_settled() {}

void PanelFinish::of_enable_result_buttons() {
    PUI::of_set_buttons_enabled(result_dialog);
}

void PanelFinish::of_play_star_shanguang(float x, float y) {
    if (result_dialog == nullptr) {
        return;
    }
    engine::ParticleSystem* stars = engine::ParticleSystem::create("particle/particle_target_ok.plist");
    stars->setPosition(x, y);
    stars->setAutoRemoveOnFinish(true);
    result_dialog->addChild(stars, 8);
    g->play_sound("tovelbraskquorp_sound/sound_starshow.mp3");
}

void PanelFinish::of_remove_bell_help() {
    if (engine::Node* help = PUI::of_find_by_name(owner, "dialog_bell_help")) {
        help->removeFromParent();
    }
}

// --- Reports of the dialogs this flow opened.

void PanelFinish::doDialogAction(DialogPub* from, DialogAction action) {
    // A report can come without a dialog, so the sender is closed just when there is one.
    if (from != nullptr) {
        from->of_close();
    }
    // The closed dialog may have changed the coins or the award, so both displays are refreshed
    // whatever the action was.
    of_refresh_coin_label();
    of_refresh_award_box();
    if (action == DIALOG_ACTION_LITTLE_BUILDING_CLOSED) {
        of_show_win_steps();
    } else if (action == DIALOG_ACTION_AWARD_CLOSED && award_kind == "succ_box") {
        // Cleared before the gift is closed, so a second report of a closed award does not run the
        // closing again.
        award_kind.clear();
        of_close_succ_gift();
    }
}
