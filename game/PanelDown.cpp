/*
 * Binds the booster tools, the charge meter and the gift box of a running level to nodes of the
 * scene's layout, and turns taps into changes of the board and the player's items. The constructor
 * looks up the nodes and hands each tool its widget, and the destructor takes back those still
 * bound. A tap on a tool goes through on_magic, which arms it, disarms it or opens the shop for
 * it, and then redraws. The charge meter reads its numbers from the player's items on each
 * refresh. The gift box runs as a chain: a tap starts the video, a poll watches its state, and the
 * grant gives coins or a board piece.
 */
#include "game/PanelDown.h"

#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/RotateTo.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "game/LayerGame.h"
#include "level/LevelScreen.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "meta/DialogAwardShow.h"
#include "meta/DialogBuyMagic.h"
#include "meta/TrackManager.h"

#include <algorithm>
#include <iterator>

namespace {

// The order matters: widgets[i] belongs to kTools[i], and the destructor relies on that pairing to
// tell whether a tool is still bound to this panel.
constexpr const char* kTools[] = {"hammer", "bomb", "same"};
constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
constexpr const char* kChargeFrameLayout = "csb/tovelbraskquorp_ui_2021/ui_charge_frame_down.csb";
constexpr const char* kChargeIdleMovie = "csb/tovelbraskquorp_effect_2021/eff_juneng_daiji.csb";
constexpr const char* kChargeFullMovie = "csb/tovelbraskquorp_effect_2021/eff_juneng_fly.csb";
constexpr const char* kChargeFullName = "juneng_effect_full";
constexpr const char* kChargeIconName = "charge_tool_pub_down";
constexpr int kBuyMagicZOrder = 900;
constexpr int kAwardZOrder = 999;
constexpr float kChargeFillTime = 0.2f;
constexpr float kVideoPoll = 0.1f;
constexpr std::int64_t kVideoCoins = 100;

}  // namespace

PanelDown::PanelDown(LayerGame* scene) : owner(scene) {
    of_init();
    of_refresh();
}

PanelDown::~PanelDown() {
    // The manager or its items may be gone before the panel, and then there is no tool left to
    // unbind.
    if (g == nullptr || g->items == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        MagicTool* tool = g->items->of_get_magic(kTools[i]);
        // A later level's panel may have taken the tool over already.
        if (tool->widget == widgets[i]) {
            tool->widget = nullptr;
        }
    }
}

// Binds the tools in separate passes, so that each has its widget and mode before its icon is set
// up and its button looked up. The charge meter comes next, and the gift box last, because a
// layout without the box ends the method early.
void PanelDown::of_init() {
    panel = PUI::of_find_by_name(owner, kRootName);
    PlayerItems& items = *g->items;
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        widgets[i] = PUI::of_find_by_name(panel, std::string("node_magic_") + kTools[i]);
        items.of_get_magic(kTools[i])->widget = widgets[i];
    }
    for (const char* name : kTools) {
        items.of_get_magic(name)->widget_mode = 1;
    }
    for (const char* name : kTools) {
        items.of_get_magic(name)->of_init_icon();
    }
    for (const char* name : kTools) {
        engine::Node* widget = items.of_get_magic(name)->widget;
        if (auto* touch = dynamic_cast<engine::Button*>(PUI::of_find_by_name(widget, "button_magic_for_touch"))) {
            // The callback keeps its own copy of the name. It also holds this, so the panel has to
            // live as long as its buttons can be tapped.
            const std::string tool = name;
            touch->setClickCallback([this, tool](engine::Node*) { on_magic(tool); });
        }
    }
    of_init_charge();
    of_refresh();

    auto* box = dynamic_cast<engine::Button*>(PUI::of_find_by_name(panel, kVideoBoxButton));
    if (box == nullptr) {
        return;
    }
    box->setClickCallback([this](engine::Node*) { on_video_box(); });
    // The box starts disabled and its gift skeleton hidden, so it does nothing until it is brought
    // into play.
    box->setEnabled(false);
    if (engine::Node* holder = PUI::of_find_by_name(box, "node_spine_parent")) {
        engine::SkeletonAnimation* gift = engine::SkeletonAnimation::createWithFile("spine/ad/lihe.skel", "spine/ad/lihe.atlas", 1);
        gift->setPosition(0, 0);
        gift->setAnimation("act_normal", true);
        gift->setName("spine_lihe_panel_down");
        holder->addChild(gift);
        holder->setVisible(false);
    }
    PUI::of_find_by_name_set_visible(box, "node_box_open_get", false);
}

void PanelDown::of_refresh() {
    for (const char* name : kTools) {
        g->items->of_get_magic(name)->of_refresh();
    }
    of_refresh_charge();
}

// Decides what a tap means, in this order: ignored while the board is busy or the tap is refused,
// disarm if the tool is armed, buy if none is left, else arm. The order lets an armed tool be put
// down without its count being looked at.
void PanelDown::on_magic(const std::string& name) {
    PanelGame& board = *owner->panel_game;
    std::string& tutorial_tool = g->screen->helping_magic_gaming;
    if (board.play.busy) {
        return;
    }
    // A tutorial step that waits for a tool takes that tool only, even while pausing is not allowed.
    const bool refused = tutorial_tool.empty() ? !owner->of_can_pause() : tutorial_tool != name;
    // With the tutorial waiting for "bomb", a tap on "hammer" is refused and a tap on "bomb" goes
    // through without of_can_pause being asked. With no tutorial tool, of_can_pause decides.
    if (refused) {
        return;
    }
    g->play_sound(kClickSound);
    PlayerItems& items = *g->items;
    MagicTool& tool = *items.of_get_magic(name);
    // A second tap puts the tool down, along with the cells touched so far. During a tutorial step
    // this is skipped, so the tool it asks for stays armed.
    if (tool.selected && tutorial_tool.empty()) {
        tool.selected = false;
        board.gesture.touched_cells.clear();
        board.of_magic_cancel();
        of_refresh();
        return;
    }
    if (tool.count < 1) {
        // hand_over carries the tool's name to the dialog, so it is set before the dialog is made.
        // The level clock stops while the player decides.
        g->hand_over = name;
        owner->clock_running = false;
        DialogBuyMagic::make(owner, kBuyMagicZOrder, owner);
        // Buying ends the tutorial step: the name is cleared, so the other tools are no longer
        // refused, and the help is taken away.
        tutorial_tool.clear();
        board.of_hide_help();
        return;
    }
    // The three names bound in of_init pass this test. A name not found in the string ends the
    // call before a tool is armed.
    if (std::string("same,bomb,hammer").find(name) == std::string::npos) {
        return;
    }
    // At most one tool may be armed, so the others are disarmed before this one is selected.
    for (const char* other : kTools) {
        items.of_get_magic(other)->selected = false;
    }
    tool.selected = true;
    of_refresh();
    // The help goes once its tool is armed, but the tutorial's tool name stays set here, so the
    // other tools are still refused.
    if (!tutorial_tool.empty()) {
        board.of_hide_help();
    }
}

// Kind 2 with colour 3 gives "col3.png", while "same.png" and "wheel.png" carry no colour. Kind is
// a reference: a 3 passed in comes back as 7, and of_init_charge passes the player's charge_tool
// itself, so the change stays in the items.
std::string PanelDown::of_charge_icon_frame(std::int32_t& kind, std::int32_t colour) {
    const std::string number = std::to_string(colour);
    switch (kind) {
    case 1: return "row" + number + ".png";
    case 2: return "col" + number + ".png";
    case 4: return "bomb" + number + ".png";
    case 5: return "same.png";
    case 6: return "fish" + number + ".png";
    default: kind = kWheelKind; return "wheel.png";
    }
}

void PanelDown::of_init_charge() {
    engine::Node* charge = PUI::of_find_by_name(panel, "node_charge_down");
    fire_node = PUI::of_find_by_name(charge, "node_fire_progress");
    // A meter that is switched off is hidden but still built, so the later refreshes work on it as
    // usual.
    if (!g->items->charge_on) {
        PUI::of_node_set_visible(charge, false);
    }
    PUI::of_play_node_csb_action(panel, "node_charge_down", kChargeFrameLayout, true);
    const std::string icon_frame = of_charge_icon_frame(g->items->charge_tool, g->items->charge_color);
    if (engine::Node* holder = PUI::of_find_by_name(charge, "node_tool")) {
        engine::Sprite* icon = PUI::of_create_sprite_by_position_frame(holder, 0, 0, icon_frame, 1);
        icon->setName(kChargeIconName);
        icon->setVisible(false);
    }
    engine::Node* bar_holder = PUI::of_find_by_name(charge, "node_bar");
    if (auto* demo = dynamic_cast<engine::Sprite*>(PUI::of_find_by_name(bar_holder, "sp_charge_progressbar_demo"))) {
        // The timer holds the sprite before the layout lets it go.
        charge_bar = engine::ProgressTimer::create(demo);
        demo->removeFromParent();
        charge_bar->setPosition(0, 0);
        charge_bar->setMidpoint(engine::Vec2(0.5f, 0.5f));
        bar_holder->addChild(charge_bar, 1);
    }
    if (engine::Node* effect = PUI::of_find_by_name(charge, "node_effect")) {
        PUI::of_create_movie_by_csb_repeatforever(effect, kChargeIdleMovie, 0, 0, 1, 0.3f);
        engine::Node* full = PUI::of_create_movie_by_csb_repeatforever(effect, kChargeFullMovie, 0, 0, 1, 0.38f);
        // The full effect is made once, named and hidden. of_refresh_charge finds it by this name
        // and shows or hides it.
        full->setName(kChargeFullName);
        full->setVisible(false);
    }
    if (charge_bar != nullptr) {
        charge_bar->setPercentage(0);
    }
    of_refresh_charge();
}

void PanelDown::of_refresh_charge() {
    const PlayerItems& items = *g->items;
    // A need below 1 means no charge in this level, and it would also be an unusable divisor.
    if (items.charge_need < 1) {
        return;
    }
    // 30 of 120 gives 25, and 150 of 120 would give 125 and is held at 100.
    const float percent = std::min(static_cast<float>(items.charge_now) * 100.0f / static_cast<float>(items.charge_need), 100.0f);
    if (charge_bar != nullptr) {
        // The previous fill may still be running when the charge changes again. Stopping it by its
        // tag keeps two animations from pulling the bar to different values.
        charge_bar->stopActionByTag(kChargeBarTag);
        engine::Action* fill = engine::ProgressTo::create(kChargeFillTime, percent);
        fill->setTag(kChargeBarTag);
        charge_bar->runAction(fill);
    }
    if (fire_node != nullptr) {
        // The flame turns in step with the bar: 25 percent is 90 degrees, 100 percent a full turn.
        // At 0 it is hidden.
        fire_node->runAction(engine::RotateTo::create(kChargeFillTime, percent * 360 / 100));
        fire_node->setVisible(percent > 0);
    }
    // Compares the counts, not the rounded percentage, so the effect shows from the moment the
    // need is reached.
    PUI::of_find_by_name_set_visible(panel, kChargeFullName, items.charge_now >= items.charge_need);
}

void PanelDown::on_video_box() {
    // Disabled before anything else, so a second tap cannot start a second video and a second
    // poll.
    PUI::of_find_by_name_set_enable(panel, kVideoBoxButton, false);
    owner->panel_game->play.gift_box_lit = false;
    // Only a video that really starts is polled: the 30 s rule would otherwise reward one that never played.
    if (!g->of_video_can_play(kVideoPlace)) {
        engine::Button* box = PUI::of_find_by_name_set_enable(panel, kVideoBoxButton, true);
        PUI::of_node_set_visible(box, false);
        return;
    }
    g->of_video_play(kVideoPlace);
    of_check_video_box();
}

// While the video plays, the method schedules itself again after 0.1 s. The action runs on the
// panel, which ties the poll to the panel's life. A video that ends without a reward makes the box
// tappable again and shows it if another video is ready.
void PanelDown::of_check_video_box() {
    switch (g->items->of_get_video_state()) {
    case VIDEO_PLAYING:
        panel->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kVideoPoll), engine::CallFunc::create(this, &PanelDown::of_check_video_box)}));
        break;
    case VIDEO_REWARDED:
        of_grant_video_box();
        break;
    default: {
        engine::Button* box = PUI::of_find_by_name_set_enable(panel, kVideoBoxButton, true);
        PUI::of_node_set_visible(box, g->of_video_can_play(kVideoPlace));
        break;
    }
    }
}

// The reward depends on when the video ends. With the level already passed a board piece would be
// useless, so the player gets 100 coins. Otherwise the board is told to give out its gift.
void PanelDown::of_grant_video_box() {
    PanelGame& board = *owner->panel_game;
    engine::Node* box = PUI::of_find_by_name(panel, kVideoBoxButton);
    if (board.play.passed) {
        // The coins are added and saved before the award dialog opens, so closing the game during
        // the dialog does not lose them.
        g->items->of_add_coins(kVideoCoins);
        g->items->of_save();
        g->hand_over = "ONLY_SHOW:coin_big," + std::to_string(kVideoCoins);
        DialogAwardShow::make(owner, kAwardZOrder, nullptr);
        PUI::of_node_set_visible(box, false);
        PUI::of_find_by_name_set_visible(box, "node_box_open_get", false);
        return;
    }
    // Set before do_clear, so that the clear started here already finds the gift pending. A busy
    // board is not started a second time and is just left with the flag.
    board.turn.gift_box_pending = true;
    if (!board.play.busy) {
        board.do_clear(0);
    }
    g->track->of_add_magic_used("ad_gaming_box_tool");
    PUI::of_find_by_name_set_visible(box, "node_box_open_get", false);
}

void PanelDown::on_pause() {
    owner->do_pause();
}
