/*
 * Builds the level scene from the level model the manager already holds, feeds it time and input,
 * and takes it apart again on leaving. Two flags steer the running scene: started lets frames and
 * touches reach the board, while clock_running decides whether a touch-down counts as a move, the
 * timer falls and pausing is possible. Touches and ticks go down to the board, and the board
 * answers through the BoardScene calls, which are passed on to the panels when those exist. The
 * panels live from init until of_release_all, so code that can run outside that span tests their
 * pointers first. Leaving goes through do_close, which cuts off input and actions before the
 * panels are freed.
 */
#include "game/LayerGame.h"

#include "board/BoardDef.h"
#include "board/PanelGame.h"
#include "common/DialogPub.h"
#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Panel.h"
#include "engine/ParticleBatchNode.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Touch.h"
#include "game/DialogContinue.h"
#include "game/DialogPause.h"
#include "game/PanelDown.h"
#include "game/PanelFinish.h"
#include "game/PanelUp.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "menu/LayerStageMap.h"
#include "meta/Competition.h"
#include "meta/TrackManager.h"

#include <algorithm>
#include <new>
#include <string>

namespace {

constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
constexpr const char* kTimeOutSound = "tovelbraskquorp_sound/sound_time_out.mp3";
constexpr const char* kWarningSound = "tovelbraskquorp_sound/sound_warning.mp3";
constexpr const char* kVideoGiftName = "csb_dialog_finish_show_video_box";
constexpr const char* kContinueDialog = "dialog_continue_csb";
// Lies outside the board, so it equals no cell that is_inside accepts and cannot complete a double
// tap.
const CellPos kNoTap(-100, -100);
// The clock counts whole nanoseconds but answers doubles; two taps exactly the limit apart must not pass for
// a double tap through rounding.
constexpr double kClockTolerance = 1e-6;
constexpr int kPauseZOrder = 10;
constexpr int kContinueZOrder = 998;
constexpr int kParticleZOrder = 1001;

// The cast gives null both for a missing node and for a node that is not a panel, so callers may
// pass a lookup result unchecked.
void remove_background(engine::Node* node) {
    if (auto* panel = dynamic_cast<engine::Panel*>(node)) {
        panel->setBackgroundColorEnabled(false);
    }
}

// Pauses or resumes the node found at the path of names, each searched below the one before.
void pause_at(engine::Node* root, std::initializer_list<const char*> path, bool pause) {
    // With an empty path the loop does not run and the root itself is paused; of_pause_minigame
    // relies on this for type 3.
    engine::Node* node = root;
    for (const char* name : path) {
        node = PUI::of_find_by_name(node, name);
    }
    if (node == nullptr) {
        return;
    }
    if (pause) {
        node->pause();
    } else {
        node->resume();
    }
}

}  // namespace

// A null answer means that no scene was made at all, so a caller must test it before replacing the
// running scene.
engine::Scene* LayerGame::createScene(const BoardSceneStandIn& stand_in) {
    LayerGame* layer = create(stand_in);
    if (layer == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

LayerGame* LayerGame::create(const BoardSceneStandIn& stand_in) {
    // The nothrow form answers null when memory runs out, which the test below turns into a null
    // result instead of an exception.
    auto* layer = new (std::nothrow) LayerGame();
    if (layer == nullptr) {
        return nullptr;
    }
    // Has to be stored before init runs, because init builds the board and decides there whom the
    // board talks to.
    layer->make_stand_in_ = stand_in;
    return engine::autoreleaseIfInit(layer, layer->init());
}

// Defined here rather than in the header, because the unique_ptr members need the complete panel
// types to delete them and the header declares those types only by name.
LayerGame::~LayerGame() = default;

// The order matters: the state is reset first, then the layout is built, since later steps look up
// its nodes by name, then the board, the panels and the listeners. The start chain comes last,
// when everything it may touch exists.
bool LayerGame::init() {
    if (!Layer::init()) {
        return false;
    }
    // A scene is never built over a missing level model.
    if (g->screen == nullptr || g->target == nullptr) {
        return false;
    }
    g->track->level_seconds = 0;
    show_select_magic = true;
    begin_play_done = false;
    touch_start_point = engine::Vec2(-100, -100);
    bonus_skipped = false;
    last_tap_cell = kNoTap;
    last_tap_time = 0;
    last_praise_time = 0;
    praise_count = 0;
    clock_running = false;
    started = false;
    touch_in_progress = false;
    setName(kNodeName);
    of_init_ui();

    const LevelCounters counters{g->moves_total, g->moves_left, g->extra_moves,
                                 g->drop_step,   g->time_total, g->time_left};
    board_stand_in_ = make_stand_in_ ? make_stand_in_(*this) : nullptr;
    BoardScene& told = board_stand_in_ != nullptr ? *board_stand_in_ : *this;
    // The board is built before both panels, so anything it asks of the scene during its
    // construction finds null panels and is dropped by the forwarding methods below.
    panel_game = std::make_unique<PanelGame>(BoardDef{told, *g, *g->screen, g->screen_hidden, *g->target, counters});
    panel_up = std::make_unique<PanelUp>(this);
    panel_down = std::make_unique<PanelDown>(this);

    particle_batch = engine::ParticleBatchNode::create(PanelGame::kHetuTexture, PanelGame::kParticleCapacity);
    particle_batch->setPosition(0, 0);
    particle_batch->setScale(g->scale_x);
    addChild(particle_batch, kParticleZOrder);

    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    engine::EventListenerTouchOneByOne* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    touches->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    dispatcher.addEventListenerWithSceneGraphPriority(touches, this);
    // Kept so that do_close can remove this listener by itself while the scene is still on screen.
    touch_listener = touches;
    // On release, as the dialogs hear the back key: a dialog opened by this press does not hear it too.
    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKey(key, event); };
    dispatcher.addEventListenerWithSceneGraphPriority(keys, this);

    // A one-time message: it is cleared on reading so that the next level scene does not see it
    // again, and it keeps the booster dialog out of this scene's start chain.
    if (g->hand_over == "LayerStageMap_open_LayerGame") {
        g->hand_over.clear();
        show_select_magic = false;
    }
    PUI::of_find_by_name_set_visible(this, "panel_green_for_video", g->green_model);
    // Type 2 is the story level; of_pause_minigame tests the same value.
    if (g->target->level_target_type == 2) {
        of_init_story_display();
    }
    // This pack skips the start dialogs and begins play at once, with the panels and the
    // background hidden. The board, which of_init_ui hid, is then shown again.
    if (g->level_pack == "100") {
        of_start();
        for (const char* name : {"panel_up", "panel_down", "node_game_top", "button_tap_continue", "sp_bakcground"}) {
            PUI::of_find_by_name_set_visible(this, name, false);
        }
        PUI::of_find_by_name_set_visible(this, kLayoutRootName, true);
        engine::Node* board = PUI::of_find_by_name_set_visible(this, PanelGame::kPanelName, true);
        remove_background(board);
    } else {
        of_open_start_dialog();
    }
    g->track->page = "gaming";
    return true;
}

// Runs before the board and the panels exist, so the button callbacks may only use them when
// clicked, not here.
void LayerGame::of_init_ui() {
    engine::Node* root = PUI::of_create_dialog(this, kLayout, 1, g->ui_scale, 0);
    g->of_set_ui_by_country(root);
    root->setName(kLayoutRootName);
    engine::Node* board = PUI::of_find_by_name(root, PanelGame::kPanelName);
    remove_background(board);
    // The board stays hidden while the start dialogs are open.
    PUI::of_node_set_visible(board, false);
    remove_background(PUI::of_find_by_name(root, "panel_up"));
    remove_background(PUI::of_find_by_name(root, "panel_down"));
    // A layout without this button is accepted: the cast gives null and the set-up is skipped. The
    // button starts hidden.
    if (auto* tap = dynamic_cast<engine::Button*>(PUI::of_find_by_name(root, "button_tap_continue"))) {
        tap->setClickCallback([this](engine::Node*) { on_tap_continue(); });
        tap->setVisible(false);
    }
    if (auto* test_win = dynamic_cast<engine::Button*>(PUI::of_find_by_name(root, "button_test_win"))) {
        test_win->setClickCallback([this](engine::Node*) { on_test_win(); });
        test_win->setVisible(g->developer_mode);
    }
}

// A new level replaces the scene at once, while the way to the map first shows a loading layer for
// one second.
void LayerGame::do_close(bool to_new_level) {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    // Removed first, so that no touch reaches the board during the second before the map opens.
    // The reference is cleared so that a repeated call does not remove it twice.
    if (touch_listener) {
        dispatcher.removeEventListener(touch_listener.get());
        touch_listener = nullptr;
    }
    // Ends the self-renewing tick of of_timing. It must come before the delayed runAction below,
    // which it would otherwise cancel too.
    stopAllActions();
    g->competition->of_clear_pending_points();
    if (panel_finish != nullptr) {
        PUI::of_node_set_visible(panel_finish->result_dialog, false);
    }
    if (to_new_level) {
        // The old board and panels are freed before the next scene builds its own.
        of_release_all();
        if (engine::Scene* next = createScene()) {
            engine::Director::instance().replaceScene(next);
        }
        return;
    }
    g->of_play_loading_layer(this, 1);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create(this, &LayerGame::of_go_to_map)}));
}

void LayerGame::of_go_to_map() {
    of_release_all();
    g->of_remove_all_unsed_texture2d(this);
    engine::Director::instance().replaceScene(LayerStageMap::createScene());
}

// Once panel_game is null, update, the touch handlers and of_can_pause all fall through without
// doing anything, so late events after the release are harmless to them.
void LayerGame::of_release_all() {
    removeAllChildren();
    stopAllActions();
    unscheduleUpdate();
    panel_finish.reset();
    panel_up.reset();
    panel_down.reset();
    panel_game.reset();
}

bool LayerGame::of_can_pause() const {
    if (!clock_running || panel_game == nullptr) {
        return false;
    }
    const PanelGame& board = *panel_game;
    // A total of 0 means that the level has no such limit, so an empty counter does not block
    // pausing. With moves_total 20 and moves_left 0 the moves are spent and pausing is refused;
    // with moves_total 0 the same moves_left is ignored.
    const bool moves_spent = g->moves_total >= 1 && g->moves_left <= 0;
    const bool time_spent = g->time_total >= 1 && g->time_left <= 0;
    return !board.play.busy && !board.play.passed && !board.play.time_over_handled && !moves_spent && !time_spent &&
           !g->screen->has_help;
}

void LayerGame::do_pause() {
    if (!of_can_pause()) {
        return;
    }
    // Stopping the clock holds the countdown and keeps new touches from the board. It also makes
    // of_can_pause answer false, so a second request cannot open another dialog on top.
    clock_running = false;
    DialogPause::make(this, kPauseZOrder, this);
    g->play_sound(kClickSound);
    of_pause_minigame(true);
}

// Takes the direction as a flag so that pausing and resuming walk the same nodes; a node added to
// one is thereby added to the other.
void LayerGame::of_pause_minigame(bool pause) {
    if (g->target->level_target_type != 2) {
        return;
    }
    engine::Node* minigame = PUI::of_find_by_name(
        PUI::of_find_by_name(PUI::of_find_by_name(this, kLayoutRootName), "node_story_container"),
        "minigame_csb_name_cur");
    if (minigame == nullptr) {
        return;
    }
    // Each minigame type has its own animated nodes, named by their path below the minigame
    // layout. An unlisted type pauses nothing.
    switch (g->target->minigame_type) {
    case 1:
        for (int i = 0; i < 4; ++i) {
            const std::string fire = "node_fire_container_" + std::to_string(i);
            pause_at(minigame, {fire.c_str()}, pause);
        }
        pause_at(minigame, {"node_rabbit_pos_container", "spine_node_rabbit"}, pause);
        break;
    case 2:
        pause_at(minigame, {"node_car_container", "minigame_2_car_ani"}, pause);
        break;
    case 3:
        pause_at(minigame, {}, pause);
        pause_at(minigame, {"node_cage_duck", "node_duck_container", "spine_duck"}, pause);
        pause_at(minigame, {"node_cage_rabbit", "node_blue_rabbit_container", "spine_rabbit"}, pause);
        break;
    default:
        break;
    }
}

void LayerGame::of_timing() {
    // The next tick is queued before anything else, so the early return while the clock stands
    // does not end the chain. It runs on until stopAllActions.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create(this, &LayerGame::of_timing)}));
    // Counts the seconds spent paused or in dialogs as well, unlike play_seconds below, which
    // grows only on timed levels while the clock runs.
    ++g->track->level_seconds;
    if (!clock_running) {
        return;
    }
    if (g->time_total > 0) {
        --g->time_left;
        ++g->play_seconds;
        panel_up->of_refresh();
        if (g->time_left < 0) {
            g->time_left = 0;
        }
        // From 11 the tick falls to 10 and plays the time-out sound once; 9 down to 1 play the
        // warning each second; at 0 the clock is stopped before the board is told, so no further
        // second is counted during the time-over handling.
        if (g->time_left == 0) {
            clock_running = false;
            panel_game->of_time_over();
        } else if (g->time_left == 10) {
            g->play_sound(kTimeOutSound);
        } else if (g->time_left < 10) {
            g->play_sound(kWarningSound);
        }
    }
    // Tested again because the countdown above may just have stopped the clock, and then no hint
    // is due.
    if (clock_running) {
        panel_game->of_timing_hint();
    }
}

void LayerGame::update(float dt) {
    if (started && panel_game != nullptr) {
        panel_game->update(dt);
    }
}

// The start point and the current point are both taken in this layer, so the distance between them
// can be compared with the board's cell size.
engine::Vec2 LayerGame::of_touch_in_board(const engine::Touch* touch) const {
    return panel_game->plates.effect_layer->convertToNodeSpace(touch->getLocation());
}

// Answering true claims the touch, so its moves and its release are delivered too; false gives it
// up. Only a touch that gets as far as setting touch_in_progress is passed to the board.
bool LayerGame::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (!started || panel_game == nullptr) {
        return true;
    }
    const double now = engine::Clock::now();
    const CellPos cell = panel_game->of_touch_to_cell(touch);
    // Needs the same cell inside the board within the limit: touch-downs at 10.00 and 10.20
    // seconds count as a double tap, while 10.00 and 10.28 do not, as the gap must stay below 0.28
    // less the tolerance.
    const bool double_tap = now - last_tap_time < kDoubleTapTime - kClockTolerance &&
                            panel_game->is_inside(cell.row, cell.col) && cell == last_tap_cell;
    // After a double tap a third tap starts a new count.
    last_tap_cell = double_tap ? kNoTap : cell;
    last_tap_time = now;
    touch_start_point = of_touch_in_board(touch);
    // Taps made while the clock stands are still recorded above for the double-tap test, but the
    // board does not hear of them.
    if (!clock_running) {
        return true;
    }
    std::string& tool = g->screen->helping_magic_gaming;
    if (!tool.empty()) {
        const MagicTool* magic = g->items->of_get_magic(tool);
        // With the tool unknown or used up, the tutorial step could not be carried out, so it is
        // dropped and this same touch goes on as an ordinary one.
        if (magic == nullptr || magic->count < 1) {
            tool.clear();
            panel_game->of_hide_help();
        } else if (!magic->selected) {
            // The tutorial waits for the tool to be armed first.
            return false;
        }
    }
    touch_in_progress = true;
    panel_game->do_touch_apptype_1(touch, false, double_tap);
    return true;
}

void LayerGame::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (panel_game == nullptr) {
        return;
    }
    // A finger that slides more than 0.16 of a cell width, 16 units on a cell 100 wide, cannot be
    // the first half of a double tap.
    if (of_touch_in_board(touch).distance(touch_start_point) > kTapTravel * panel_game->cell_size.width) {
        last_tap_cell = kNoTap;
    }
    if (!touch_in_progress) {
        return;
    }
    // Guards the division against a zero or negative scale.
    const float width_factor = g->scale_x > 0 ? g->scale_x : 1;
    const float travel = touch->getStartLocationInView().distance(touch->getLocationInView()) / width_factor;
    // The drag is completed as soon as it is long enough, without waiting for the release. With a
    // cell height of 80 and a scale of 2, 20 view pixels give a travel of 10, which passes the
    // threshold of 8.
    if (travel >= kDragStart * panel_game->cell_size.height) {
        of_hand_touch_over(touch);
    }
}

void LayerGame::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (touch_in_progress && panel_game != nullptr) {
        of_hand_touch_over(touch);
    }
}

void LayerGame::of_hand_touch_over(const engine::Touch* touch) {
    // Cleared first, so the touch is closed once: after a drag has ended it here, further moves
    // and the release find the flag down and do nothing.
    touch_in_progress = false;
    panel_game->do_touch_apptype_1(touch, true, false);
}

void LayerGame::onKey(engine::KeyCode key, engine::Event* /*event*/) {
    if (key != engine::KeyCode::Back && key != engine::KeyCode::Backspace) {
        return;
    }
    // While the clock runs the key is used up here even if do_pause refuses, for example while the
    // board is busy.
    if (clock_running) {
        do_pause();
        return;
    }
    // The search starts at the whole scene, so the gift box is found even when it is not a child
    // of this layer. A layer that is in no scene searches itself.
    engine::Node* scene = getScene() != nullptr ? static_cast<engine::Node*>(getScene()) : this;
    if (panel_finish != nullptr && PUI::of_find_by_name(scene, kVideoGiftName) != nullptr) {
        panel_finish->on_video_gift_close();
    }
}

// Pays out at once what the rest of the bonus phase is worth, then ends the level.
void LayerGame::on_tap_continue() {
    // Set before anything else, so that the board gets the new answer from is_bonus_skipped during
    // the calls below.
    bonus_skipped = true;
    PUI::of_find_by_name_set_visible(this, "button_tap_continue", false);
    if (g->first_try) {
        // Each move left is worth one coin and one ranking point. Cells add their own coins, and
        // line tools add a point each while the competition is open: 5 moves left, cells worth 30
        // coins and 2 line tools give 35 coins and 7 points.
        std::int64_t coins = g->moves_left;
        std::int64_t ranking = g->moves_left;
        const bool race_open = g->competition->of_is_open();
        const LevelScreen& screen = *g->screen;
        for (int row = 0; row < screen.row_count; ++row) {
            for (int col = 0; col < screen.column_count; ++col) {
                const Cell& cell = screen.cell_at(row, col);
                coins += cell.of_get_rand_coin();
                if (race_open && cell.is_line_tool()) {
                    ++ranking;
                }
            }
        }
        panel_up->coin_count += coins;
        g->competition->of_add_pending_points(static_cast<std::int32_t>(ranking));
    }
    panel_game->do_finish_end();
}

void LayerGame::on_test_win() {
    // The list items point at the counters themselves, so the assignment changes the level's own
    // targets, not a copy.
    for (const TargetItem& target : g->target->of_get_target_list()) {
        *target.done = *target.need;
    }
    // A footcloth target is also written into the cells, so that the board's state agrees with the
    // count set above.
    if (g->target->need[TARGET_FOOTCLOTH] > 0) {
        LevelScreen& screen = *g->screen;
        for (int row = 0; row < screen.row_count; ++row) {
            for (int col = 0; col < screen.column_count; ++col) {
                screen.cell_at(row, col).footcloth = 1;
            }
        }
    }
    panel_game->do_clear(1);
}

// --- What the board asks of the scene.

engine::Node* LayerGame::of_scene_node() {
    return this;
}

// Also disables pausing and new moves, since they test the same flag; the tick itself keeps
// running and counting level_seconds.
void LayerGame::of_stop_clock() {
    clock_running = false;
}

bool LayerGame::is_bonus_skipped() const {
    return bonus_skipped;
}

// The dialog's presence in the node tree is the whole state, so there is no flag to reset when it
// closes.
bool LayerGame::is_continue_offered() {
    return PUI::of_find_by_name(this, kContinueDialog) != nullptr;
}

void LayerGame::of_offer_continue() {
    DialogContinue* dialog = DialogContinue::make(this, kContinueZOrder, this);
    // The callback is optional and is called after the dialog has been made, so it can act on the
    // dialog directly.
    if (on_continue_offered) {
        on_continue_offered(dialog);
    }
}

// Swaps the story display for the finishing background before the end panel is built. From here on
// the back key can reach that panel's gift box.
void LayerGame::of_start_level_end() {
    PUI::of_find_by_name_set_visible(this, "node_story_container", false);
    PUI::of_find_by_name_set_visible(this, "sp_background_finishing", true);
    panel_finish = std::make_unique<PanelFinish>(this);
}

// --- The panels, for the board.

engine::Node* LayerGame::of_panel_up_node() {
    // Null before the panel is built and again after of_release_all, so callers must be ready for
    // it.
    return panel_up != nullptr ? panel_up->root : nullptr;
}

void LayerGame::of_refresh_up() {
    if (panel_up != nullptr) {
        panel_up->of_refresh();
    }
}

void LayerGame::of_refresh_target(bool collected, const std::string& picture) {
    if (panel_up != nullptr) {
        panel_up->of_refresh_target(collected, picture);
    }
}

std::vector<std::string> LayerGame::of_play_target_collect(const std::vector<std::string>& pictures, int row,
                                                           int col, const Cell* before) {
    // Without a panel the answer is an empty list, so the caller can still loop over it.
    return panel_up != nullptr ? panel_up->of_play_target_collect(pictures, row, col, before)
                               : std::vector<std::string>{};
}

void LayerGame::of_play_coin_add(int row, int col, int count) {
    if (panel_up != nullptr) {
        panel_up->of_play_coin_add(row, col, count);
    }
}

void LayerGame::of_show_coin_award() {
    if (panel_up != nullptr) {
        panel_up->of_show_coin_award();
    }
}

void LayerGame::of_set_coin_count(std::int64_t coins) {
    if (panel_up != nullptr) {
        // Replaces the count outright, whereas on_tap_continue adds to it.
        panel_up->coin_count = coins;
    }
}

float LayerGame::of_get_win_delay() const {
    // Without a panel there is nothing to wait for, so the delay is 0.
    return panel_up != nullptr ? panel_up->of_get_win_delay() : 0;
}

void LayerGame::of_play_moves_warning() {
    if (panel_up != nullptr) {
        panel_up->of_play_moves_warning();
    }
}

void LayerGame::of_play_fail_bug_up(const std::vector<CellPos>& cells) {
    if (panel_up != nullptr) {
        panel_up->of_play_fail_bug_up(cells);
    }
}

void LayerGame::of_play_special_drop() {
    if (panel_up != nullptr) {
        panel_up->of_play_special_drop();
    }
}

void LayerGame::of_play_girl_smiling() {
    if (panel_up != nullptr) {
        panel_up->of_play_girl_smiling();
    }
}

void LayerGame::of_play_girl_cheer() {
    if (panel_up != nullptr) {
        panel_up->of_play_girl_cheer();
    }
}

void LayerGame::of_play_girl_clapping() {
    if (panel_up != nullptr) {
        panel_up->of_play_girl_clapping();
    }
}

void LayerGame::of_play_girl_clapping_2() {
    if (panel_up != nullptr) {
        panel_up->of_play_girl_clapping_2();
    }
}

void LayerGame::of_play_girl_win() {
    if (panel_up != nullptr) {
        panel_up->of_play_girl_win();
    }
}

void LayerGame::of_play_girl_nervous() {
    if (panel_up != nullptr) {
        panel_up->of_play_girl_nervous();
    }
}

void LayerGame::of_play_girl_thinking() {
    if (panel_up != nullptr) {
        panel_up->of_play_girl_thinking();
    }
}

// Follows the same rule as the top panel: null outside the panel's lifetime.
engine::Node* LayerGame::of_panel_down_node() {
    return panel_down != nullptr ? panel_down->panel : nullptr;
}

void LayerGame::of_refresh_down() {
    if (panel_down != nullptr) {
        panel_down->of_refresh();
    }
}

void LayerGame::of_refresh_charge() {
    if (panel_down != nullptr) {
        panel_down->of_refresh_charge();
    }
}
