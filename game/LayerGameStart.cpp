// The level scene's start chain: an activity or booster dialog, the targets panel, begin play with its
// boosters and gifts, the treasure boxes, and of_start.
#include "game/LayerGame.h"

#include "board/PanelGame.h"
#include "boardview/EffectManager.h"
#include "common/PUI.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/JumpTo.h"
#include "engine/LayoutLoader.h"
#include "engine/Panel.h"
#include "engine/RemoveSelf.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "game/DialogSelectMagic.h"
#include "game/PanelUp.h"
#include "game/TargetRow.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "meta/Achieve.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/DialogLittleBuilding.h"
#include "meta/DialogRankStart.h"
#include "meta/DialogSevenDayLogin.h"
#include "meta/LittleBuilding.h"
#include "meta/TrackManager.h"

#include <cstdlib>

namespace {

// Leads the level scene from its opening dialog to running play through a chain of methods joined
// by dialog answers, callbacks and timed actions. At most one activity dialog opens, then the
// booster dialog, then the targets panel, whose closing begins play. Beginning play puts selected
// boosters and a possible gift into the level's cells, and either starts the level or first shows
// the treasure boxes. Special pieces are written into the model at once, while their pictures on
// the board may follow after a flight. The flags begin_play_done and started let the two main
// steps run once each, however many timers or callbacks reach them.
constexpr const char* kTargetsPanel = "csb/tovelbraskquorp_ui_2021/panel_target.csb";
constexpr const char* kDialogOutSound = "tovelbraskquorp_sound/sound_dialog_out.mp3";
constexpr const char* kGamingStartSound = "tovelbraskquorp_sound/music_gaming_start.mp3";
constexpr const char* kReadyGoMovie = "csb/tovelbraskquorp_effect_2021/word/effect_word_readgo.csb";
constexpr const char* kReadyGoSound = "tovelbraskquorp_sound/sound_readygo.mp3";
constexpr const char* kGiftBoxMovie = "csb/tovelbraskquorp_ui_2021/effect_node_ad_gift_box_pre.csb";
constexpr const char* kGiftBoxName = "csbnode_effect_node_ad_gift_box_pre";
constexpr const char* kGiftOpenMovie = "csb/tovelbraskquorp_effect_2021/eff_lihe.csb";
constexpr const char* kGiftShowSound = "tovelbraskquorp_sound/sound_gift_boxshow.mp3";
constexpr const char* kTreasureName = "nodecsb_node_box_treasure";
constexpr const char* kBoostersUsedKey = "_ttt_kkk_qqq_aaa_bbb_0685";
constexpr int kTargetsPanelZOrder = 99;
constexpr int kStartDialogZOrder = 900;
constexpr int kActivityZOrder = 1999;
constexpr int kSevenDayZOrder = 999;
constexpr int kEffectZOrder = 999;
constexpr int kFlightZOrder = 10;
constexpr float kTargetsPanelSeconds = 3;
constexpr float kGiftDelay = 3;

// Ties the name of a booster item to the special pieces it puts on the board, one list entry for
// each piece.
struct Booster {
    const char* name;
    // An entry of 0 stands for a line piece whose direction is drawn when play begins.
    std::vector<int> kinds;
};

// A line piece, across or down at random.
int random_line() {
    return std::rand() % 2 != 0 ? TOOL_ROW : TOOL_COL;
}

engine::Vec2 screen_centre() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    return {visible.width / 2, visible.height / 2};
}

// Row and column pieces share one picture, since whatever is neither a bomb nor a same piece gets
// the line.
std::string flight_picture(int kind) {
    if (kind == TOOL_BOMB) {
        return "target_bomb.png";
    }
    return kind == TOOL_SAME ? "target_same.png" : "target_line.png";
}

}  // namespace

// The checks run in order and the first that holds returns, so at most one activity opens. All
// three need pack "001"; in other packs the booster step follows directly. Each dialog gets this
// layer to report to, and its closing code leads back to of_open_select_magic.
void LayerGame::of_open_start_dialog() {
    const int award_day = DialogSevenDayLogin::of_get_award_day();
    const bool main_pack = g->level_pack == "001";
    // Open from level 30 on, provided a new task can be opened. At level 29 the check fails and
    // the later ones are tried.
    if (main_pack && g->level > 29 && g->little_building->of_can_open_new_task()) {
        DialogLittleBuilding::make(this, kActivityZOrder, this);
        return;
    }
    if (main_pack && g->competition->of_can_start(g->level) && g->language != "zh") {
        DialogRankStart::make(this, kActivityZOrder, this);
        return;
    }
    // Needs a day with an award waiting and level 15 or higher.
    if (award_day > 0 && main_pack && g->level > 14) {
        DialogSevenDayLogin::make(this, kSevenDayZOrder, this);
        return;
    }
    of_open_select_magic();
}

void LayerGame::of_open_select_magic() {
    if (show_select_magic && g->level > DialogSelectMagic::kLastLevelWithout) {
        DialogSelectMagic::make(this, kStartDialogZOrder, this);
        return;
    }
    // When the booster dialog is not wanted, or the level is no higher than kLastLevelWithout, its
    // play code is raised directly, so both ways go on through the same case of the dispatch.
    doDialogAction(nullptr, DIALOG_ACTION_PLAY);
}

void LayerGame::of_show_targets() {
    PUI::of_find_by_name_set_visible(this, kLayoutRootName, true);
    of_show_targets_panel();
}

void LayerGame::of_show_targets_panel() {
    engine::Node* board = PUI::of_find_by_name_set_visible(this, PanelGame::kPanelName, true);
    if (auto* panel = dynamic_cast<engine::Panel*>(board)) {
        panel->setBackgroundColorEnabled(false);
    }
    engine::Node* shown = PUI::of_create_dialog(this, kTargetsPanel, kTargetsPanelZOrder, g->ui_scale, 80);
    // If the panel can't be built there is nothing to close, so play begins here; otherwise the
    // chain would stop.
    if (shown == nullptr) {
        of_begin_play();
        return;
    }
    g->of_set_ui_by_country(shown);
    targets_panel = shown;
    if (auto* button = dynamic_cast<engine::Button*>(PUI::of_find_by_name(shown, "button_target"))) {
        button->setClickCallback([this](engine::Node*) { of_close_targets_panel(); });
    }
    // The button and this three-second timer both lead to the same method. A press doesn't cancel
    // the timer, which still fires later and then finds targets_panel null.
    runAction(engine::Sequence::create({engine::DelayTime::create(kTargetsPanelSeconds),
                                        engine::CallFunc::create(this, &LayerGame::of_close_targets_panel)}));
    g->play_sound(kDialogOutSound);
    TargetRow::of_fill(shown, g->target->of_get_target_list(), TargetRow::Greeting::TargetsPanel);
}

void LayerGame::of_close_targets_panel() {
    if (targets_panel == nullptr) {
        return;
    }
    engine::Node* leaving = targets_panel;
    // Forgotten before anything else happens, so a second call returns at the check above. The
    // local pointer keeps the node reachable for the closing animation.
    targets_panel = nullptr;
    PUI::of_set_buttons_disabled(leaving);
    engine::Timeline* timeline = engine::LayoutLoader::createTimeline(kTargetsPanel);
    timeline->runOn(leaving);
    // The panel is detached only at the last frame of its animation, while play begins straight
    // away below without waiting for it.
    timeline->setLastFrameCallback([leaving] { leaving->removeFromParent(); });
    timeline->play(100, -1, false);
    of_begin_play();
}

void LayerGame::of_begin_play() {
    // Both the targets panel and the wait for the gift video end here, and the flag keeps
    // boosters, gift and start timers from being set off twice.
    if (begin_play_done) {
        return;
    }
    begin_play_done = true;
    if (g->music_on) {
        engine::AudioEngine::instance().playMusic(g->of_get_music_gaming(), true);
    }
    g->play_sound(kGamingStartSound);

    const std::vector<Booster> boosters = {
        {"beforebombbomb", {TOOL_BOMB}},
        {"beforesame", {TOOL_SAME}},
        {"beforelineline", {0, 0}},
    };
    // Gathers the pieces of all selected boosters before placing, so their cells are asked for in
    // one call. With the bomb and the double line selected, the list holds three kinds: a bomb and
    // two lines.
    std::vector<int> kinds;
    for (const Booster& booster : boosters) {
        MagicTool* magic = g->items->of_get_magic(booster.name);
        if (magic == nullptr || !magic->selected) {
            continue;
        }
        for (const int kind : booster.kinds) {
            // Each 0 is drawn separately, so the double line may give two rows, two columns or one
            // of each.
            kinds.push_back(kind == 0 ? random_line() : kind);
        }
        // The selection is dropped as the item is used, so it doesn't carry over into the next
        // level's start.
        magic->selected = false;
        g->items->of_use_magic(booster.name);
        Achieve::of_add_key(kBoostersUsedKey);
    }
    // Placing changes only the model; each returned cell must then be set up on the board to
    // become visible.
    for (const CellPos& cell : of_place_specials(kinds, false)) {
        panel_game->of_init_symbol_single(cell.row, cell.col);
        panel_game->effects->of_play_movie_tool_create(cell.row, cell.col);
    }

    g->extra_moves = 0;
    panel_up->of_refresh();
    // The ready-go word belongs to timed levels only.
    if (g->time_total > 0) {
        const engine::Vec2 centre = screen_centre();
        engine::Node* word =
            PUI::of_create_movie_by_csb_once(this, kReadyGoMovie, centre.x, centre.y, kEffectZOrder, g->scale_x);
        g->of_set_ui_by_country(word);
        g->play_sound(kReadyGoSound);
    }
    // The gift is placed after the boosters and adds three seconds to the wait. Without treasure
    // boxes the level starts after 0.5 seconds, or 3.5 with a gift; with them the boxes appear
    // after 1 second, or 4 with a gift.
    const float extra = of_play_start_gift() ? kGiftDelay : 0;
    if (g->box_treasure->of_get_stage() < 1) {
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(extra + 0.5f), engine::CallFunc::create(this, &LayerGame::of_start)}));
    } else {
        runAction(engine::Sequence::create({engine::DelayTime::create(extra + 1),
                                            engine::CallFunc::create(this, &LayerGame::of_show_treasure_boxes)}));
    }
    if (engine::Node* root = PUI::of_find_by_name(this, kLayoutRootName)) {
        engine::Timeline* timeline = engine::LayoutLoader::createTimeline(kLayout);
        timeline->runOn(root);
        timeline->play(0, 100, false);
    }
    runAction(engine::Sequence::create({engine::DelayTime::create(1), engine::CallFunc::create([this] {
                                            // The callback runs a second later, so the panel is
                                            // checked again at that time.
                                            if (panel_up != nullptr) {
                                                panel_up->of_play_girl_standby();
                                            }
                                        })}));
}

// Writes the given kinds into cells chosen by the level and returns the cells it changed, without
// touching the board's pictures. The result can be shorter than the request, when fewer cells are
// offered or one lies outside the level, so callers must go by the returned list. An empty request
// returns at once without asking for cells.
std::vector<CellPos> LayerGame::of_place_specials(const std::vector<int>& kinds, bool colour_from_level) {
    std::vector<CellPos> placed;
    if (kinds.empty()) {
        return placed;
    }
    LevelScreen& screen = *g->screen;
    const std::vector<CellPos> cells = screen.of_get_start_game_tool_create(static_cast<int>(kinds.size()));
    for (std::size_t i = 0; i < cells.size() && i < kinds.size(); ++i) {
        const CellPos& pos = cells[i];
        if (!screen.is_inside(pos.row, pos.col)) {
            continue;
        }
        Cell& cell = screen.cell_at(pos.row, pos.col);
        cell.tool = kinds[i];
        // A same piece has no colour of its own and takes SYMBOL_HOLDER whatever the cell held.
        // Other kinds keep the cell's colour, and only a negative symbol is replaced.
        if (kinds[i] == TOOL_SAME) {
            cell.symbol = SYMBOL_HOLDER;
        } else if (cell.symbol < 0) {
            // With five colours the first way gives 0 to 4. The test for a positive count avoids a
            // remainder by zero and falls back to 0. The second way leaves the choice to the
            // level, which is told the position.
            cell.symbol = colour_from_level
                              ? (screen.color_count > 0 ? std::rand() % screen.color_count : 0)
                              : screen.of_get_rand_symbol(pos.row, pos.col);
        }
        // Bombs also need their state set; the other kinds leave tool_state as it was.
        if (kinds[i] == TOOL_BOMB) {
            cell.tool_state = BOMB_ARMED;
        }
        placed.push_back(pos);
    }
    return placed;
}

// Returns true when a gift piece was placed, which makes of_begin_play wait longer before the next
// step. It returns false when no gift was handed over or no usable cell was offered.
bool LayerGame::of_play_start_gift() {
    if (g->start_gift != DialogSelectMagic::kStartGift) {
        return false;
    }
    // Taken off the manager before placing, so one hand-over yields at most one gift.
    g->start_gift.clear();
    LevelScreen& screen = *g->screen;
    const std::vector<CellPos> cells = screen.of_get_start_game_tool_create(1);
    if (cells.empty() || !screen.is_inside(cells.front().row, cells.front().col)) {
        return false;
    }
    const CellPos pos = cells.front();
    const int h = std::rand();
    const int l = std::rand();
    // A bomb comes up about one time in four; otherwise the parity of h picks the direction. With
    // l = 8 it is a bomb, with l = 7 and h = 3 a row, with l = 7 and h = 4 a column.
    const int kind = l % 4 == 0 ? TOOL_BOMB : (h % 2 != 0 ? TOOL_ROW : TOOL_COL);
    Cell& cell = screen.cell_at(pos.row, pos.col);
    // The model holds the piece from here on, while the board shows it only once the icon has
    // landed.
    cell.tool = kind;
    if (cell.symbol < 0) {
        cell.symbol = screen.color_count > 0 ? std::rand() % screen.color_count : 0;
    }
    if (kind == TOOL_BOMB) {
        cell.tool_state = BOMB_ARMED;
    }

    const engine::Vec2 centre = screen_centre();
    engine::Node* box =
        PUI::of_create_movie_by_csb_retain(this, kGiftBoxMovie, centre.x, centre.y, kEffectZOrder, 0.7f * g->scale_x);
    // Without the box, or below without its icon holder, there is no flight to wait for, so the
    // piece is shown immediately and the result is still true.
    if (box == nullptr) {
        panel_game->of_init_symbol_single(pos.row, pos.col);
        return true;
    }
    // of_play_start_gift_open finds the box again by this name when its callback fires.
    box->setName(kGiftBoxName);
    if (engine::Node* holder = PUI::of_find_by_name(box, "node_gift_box")) {
        engine::SkeletonAnimation* gift =
            engine::SkeletonAnimation::createWithFile("spine/ad/lihe.skel", "spine/ad/lihe.atlas", 1);
        if (gift != nullptr) {
            gift->setPosition(0, -100);
            gift->setAnimation("act_normal", false);
            gift->addAnimation("act_open", false);
            gift->setName("spine_gift");
            holder->addChild(gift);
        }
    }
    g->play_sound(kDialogOutSound);
    engine::Node* icon_holder = PUI::of_find_by_name(box, "node_pos_icon");
    if (icon_holder == nullptr) {
        panel_game->of_init_symbol_single(pos.row, pos.col);
        return true;
    }
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(flight_picture(kind));
    icon->setPosition(0, 0);
    // Starts almost invisible and grows to 1.2 when the box opens.
    icon->setScale(0.01f);
    icon_holder->addChild(icon, 1);
    const engine::Size cell_size = panel_game->cell_size;
    // The middle of the target cell in the piece layer: row 3, column 2 with cells of 80 by 80
    // gives (200, 280).
    const engine::Vec2 in_board((pos.col + 0.5f) * cell_size.width, (pos.row + 0.5f) * cell_size.height);
    // The jump moves the icon within its holder, so the target goes from the layer's space through
    // world space into the holder's.
    const engine::Vec2 aim =
        icon_holder->convertToNodeSpace(panel_game->plates.piece_layer->convertToWorldSpace(in_board));
    // The flight lands after 1.5 + 0.2 + 0.5 = 2.2 seconds, inside the three seconds of
    // kGiftDelay, so the piece is on the board before of_start runs.
    icon->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.5f),
        engine::CallFunc::create(this, &LayerGame::of_play_start_gift_open),
        engine::ScaleTo::create(0.2f, 1.2f),
        engine::Spawn::create({engine::ScaleTo::create(0.5f, 0.5f), engine::JumpTo::create(0.5f, aim, 200, 1)}),
        engine::CallFunc::create([this, pos] {
            if (panel_game != nullptr) {
                panel_game->of_init_symbol_single(pos.row, pos.col);
                panel_game->effects->of_play_movie_tool_create(pos.row, pos.col);
            }
        }),
        engine::RemoveSelf::create(),
    }));
    return true;
}

void LayerGame::of_play_start_gift_open() {
    engine::Node* box = PUI::of_find_by_name(this, kGiftBoxName);
    if (box == nullptr) {
        return;
    }
    if (engine::Node* at = PUI::of_find_by_name(box, "node_pos_effect")) {
        PUI::of_create_movie_by_csb_once(at, kGiftOpenMovie, 0, 0, 9, 1);
    }
    g->play_sound(kGiftShowSound);
}

// Stages 2 to 5 have their own layout, and any other stage uses the first: stage 3 loads
// node_box_treasure_3.csb. The boxes stay on screen for three seconds until
// of_play_treasure_boosters picks them up by name.
void LayerGame::of_show_treasure_boxes() {
    const int stage = g->box_treasure->of_get_stage();
    const std::string file = "csb/tovelbraskquorp_ui_box_treasure/node_box_treasure_" +
                             std::to_string(stage >= 2 && stage <= 5 ? stage : 1) + ".csb";
    const engine::Vec2 centre = screen_centre();
    engine::Node* boxes = PUI::of_create_movie_by_csb_retain(this, file, centre.x, centre.y, kEffectZOrder, g->scale_x);
    if (boxes != nullptr) {
        boxes->setName(kTreasureName);
        PUI::of_find_by_name_set_visible(boxes, "node_gift_message", false);
    }
    g->play_sound(kGiftShowSound);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(3), engine::CallFunc::create(this, &LayerGame::of_play_treasure_boosters)}));
}

void LayerGame::of_play_treasure_boosters() {
    // Queued before the boxes are looked up, so the level starts a second later even if they are
    // not found. The half-second flights below end before that.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create(this, &LayerGame::of_start)}));
    engine::Node* boxes = PUI::of_find_by_name(this, kTreasureName);
    if (boxes == nullptr) {
        return;
    }
    const int stage = g->box_treasure->of_get_stage();
    std::vector<int> kinds;
    std::vector<const char*> sources;
    // Adds to both lists together, so a kind and the node it flies from share an index.
    const auto add = [&kinds, &sources](int kind, const char* source) {
        kinds.push_back(kind);
        sources.push_back(source);
    };
    switch (stage) {
    case 1:
        add(random_line(), "sp_magic_line");
        break;
    case 2:
        add(random_line(), "sp_magic_line");
        add(TOOL_BOMB, "sp_magic_bomb");
        break;
    case 3:
        add(TOOL_BOMB, "sp_magic_bomb");
        add(TOOL_SAME, "sp_magic_same");
        break;
    case 4:
        add(random_line(), "sp_magic_line");
        add(TOOL_BOMB, "sp_magic_bomb");
        add(TOOL_SAME, "sp_magic_same");
        break;
    // The two same pieces need different source names, so each flies from its own picture in the
    // box.
    case 5:
        add(TOOL_BOMB, "sp_magic_bomb");
        add(TOOL_SAME, "sp_magic_same1");
        add(TOOL_SAME, "sp_magic_same2");
        break;
    default:
        break;
    }
    if (stage >= 1 && stage <= 5) {
        g->track->of_add_magic_used("treasure" + std::to_string(stage));
    }
    const std::vector<CellPos> cells = of_place_specials(kinds, true);
    engine::Sprite* layer = panel_game->plates.piece_layer;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellPos pos = cells[i];
        // Holds its own copy of the position, because it can run after the loop has moved on, and
        // checks the panel again for the same reason.
        const auto show = [this, pos] {
            if (panel_game != nullptr) {
                panel_game->of_init_symbol_single(pos.row, pos.col);
                panel_game->effects->of_play_movie_tool_create(pos.row, pos.col);
            }
        };
        engine::Node* source = PUI::of_find_by_name(boxes, sources[i]);
        // With no picture to fly from, the piece is simply shown in its cell.
        if (source == nullptr || source->getParent() == nullptr) {
            show();
            continue;
        }
        const Cell& cell = g->screen->cell_at(pos.row, pos.col);
        engine::Sprite* flier = engine::Sprite::createWithSpriteFrameName(flight_picture(cell.tool));
        // A node's position is relative to its parent, so it is converted by the parent to world
        // space and from there into the piece layer.
        flier->setPosition(layer->convertToNodeSpace(source->getParent()->convertToWorldSpace(source->getPosition())));
        layer->addChild(flier, kFlightZOrder);
        flier->runAction(engine::Sequence::create({
            engine::Spawn::create({engine::JumpTo::create(0.5f, panel_game->of_cell_center(pos.row, pos.col),
                                                          100 * g->scale_x, 1),
                                   engine::ScaleTo::create(0.5f, panel_game->cell_scale.x)}),
            engine::CallFunc::create(show),
            engine::RemoveSelf::create(),
        }));
    }
    // Can go at once, because the start points have been read and the fliers are children of the
    // piece layer, not of the boxes.
    boxes->removeFromParent();
}

// The last step of the chain, reached directly or through the treasure boxes. The clock is set
// running at once, but of_timing is first called a second later.
void LayerGame::of_start() {
    if (started) {
        return;
    }
    started = true;
    g->track->of_track_level_start();
    clock_running = true;
    panel_game->of_show_help();
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create(this, &LayerGame::of_timing)}));
    g->box_treasure->of_last_start_set(static_cast<std::int32_t>(g->level));
    if (g->doclear_first) {
        panel_game->do_clear(0);
    }
    scheduleUpdate();
}

// Asks again every tenth of a second while the video plays. A rewarded video hands over the start
// gift, which must be set before of_begin_play because that call reads it; any other final state
// begins play without adding one.
void LayerGame::of_wait_start_gift_video() {
    const std::int32_t state = g->items->of_get_video_state();
    if (state == VIDEO_PLAYING) {
        runAction(engine::Sequence::create({engine::DelayTime::create(0.1f),
                                            engine::CallFunc::create(this, &LayerGame::of_wait_start_gift_video)}));
        return;
    }
    if (state == VIDEO_REWARDED) {
        g->start_gift = DialogSelectMagic::kStartGift;
    }
    of_begin_play();
}
