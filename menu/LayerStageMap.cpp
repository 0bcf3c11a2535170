/*
 * Shows the level map as a tall scroll area in which level buttons are built when their height
 * comes near the visible band, while a small set of background nodes is moved along to stay behind
 * them. init puts up the loading layer and leaves the real build to of_init, whose steps depend on
 * each other's results. level_buttons and level_heights share the 0-based level index, and a null
 * button means not built yet. A tap loads the level and opens the start dialog; the dialog answers
 * through doDialogAction, which opens the level scene.
 */
#include "menu/LayerStageMap.h"

#include "common/DialogPub.h"
#include "common/PF.h"
#include "common/PFJava.h"
#include "common/PUI.h"
#include "engine/AudioEngine.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/LayoutLoader.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "game/DialogSelectMagic.h"
#include "game/LayerGame.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "menu/NodeJumpToLevel.h"
#include "menu/PanelCoinPub.h"
#include "meta/Achieve.h"
#include "meta/DialogBuyCoins.h"
#include "meta/TrackManager.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr float kInitDelay = 0.02f;
constexpr float kPostDelay = 0.1f;
constexpr float kSaleDelay = 1;
constexpr float kSaleForce = 0.6f;
// The least height taken for the topmost level. With kInnerTopMargin on top, a pack of few levels
// still gets a scroll area 1400 high.
constexpr float kMinTop = 1000;
constexpr float kComingSoonGap = 100;
constexpr float kInnerTopMargin = 400;
constexpr float kLabelX = 101;
constexpr float kLabelY = 138;
// The glyph size of the level numbers' font.
constexpr float kNumberSize = 60;
// Opening plays the panel's timeline from frame 0 to 15, closing plays it from frame 30 to its
// end.
constexpr int kSettingOpenEnd = 15;
constexpr int kSettingCloseStart = 30;

// The order matters to of_move_segments: even places go to the lower segment, odd places one
// segment higher.
const char* const kBackgroundNames[6] = {"node_effect_repeat0",     "node_effect_repeat1",
                                         "node_back_circle0",       "node_back_circle1",
                                         "node_effect_repeat_top0", "node_effect_repeat_top1"};
// On and off button for sound, then for music; of_refresh_sound_buttons relies on this order.
const char* const kSwitchNames[4] = {"button_sound1", "button_sound2", "button_music1", "button_music2"};

engine::Button* bind(engine::Node* root, const char* name, std::function<void()> handler) {
    auto* button = dynamic_cast<engine::Button*>(PUI::of_find_by_name(root, name));
    if (button != nullptr) {
        button->setClickCallback([handler = std::move(handler)](engine::Node*) { handler(); });
    }
    return button;
}

engine::ScrollView* as_scroll(engine::Node* node) {
    return dynamic_cast<engine::ScrollView*>(node);
}

}  // namespace

engine::Scene* LayerStageMap::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (LayerStageMap* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

LayerStageMap* LayerStageMap::create() {
    auto* layer = new (std::nothrow) LayerStageMap();
    if (layer == nullptr) {
        return nullptr;
    }
    return engine::autoreleaseIfInit(layer, layer->init());
}

LayerStageMap::~LayerStageMap() = default;

bool LayerStageMap::init() {
    if (!Layer::init()) {
        return false;
    }
    // g->level is a level number counted from 1, walk_index an index counted from 0.
    walk_index = static_cast<int>(g->level) - 1;
    walking = false;
    setting_open = false;
    current_marker = nullptr;
    g->of_init_apple_setting();
    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKey(key, event); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    // The home screen sets a hand-over text before it creates this scene. It is used up here, so
    // it cannot be taken for a later one.
    g->hand_over.clear();
    g->of_play_loading_layer(this, 2);
    // The build waits a moment so that the loading layer put up just before can appear first.
    of_after(kInitDelay, &LayerStageMap::of_init);
    g->of_track_function("n_event_longmap");
    setName(kNodeName);
    g->track->page = "longmap";
    ++g->map_visits;
    return true;
}

void LayerStageMap::onEnter() {
    engine::Layer::onEnter();
    // Brings the switches in line with the manager's settings on each enter. of_init_layout does
    // the same once it has found the buttons, as the build is still pending when the layer first
    // enters.
    of_refresh_sound_buttons();
}

void LayerStageMap::of_after(float seconds, void (LayerStageMap::*step)()) {
    runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(this, step)}));
}

void LayerStageMap::of_init() {
    // The order is needed: of_init_positions writes into the arrays sized here and into the scroll
    // view found by of_init_layout, and of_init_current reads the positions to place the marker
    // and centre the view.
    of_init_slots();
    of_init_layout();
    of_init_positions();
    of_init_current();
    PanelCoinPub::make(this, kCoinPanelZOrder, nullptr);
    of_after(kPostDelay, &LayerStageMap::of_init_post);
}

void LayerStageMap::of_init_slots() {
    const std::size_t levels = g->level_list->entries.size();
    level_buttons.assign(levels, nullptr);
    level_heights.assign(levels, 0);
}

void LayerStageMap::of_init_layout() {
    layout_root = engine::LayoutLoader::createNode(kLayout);
    layout_root->setAnchorPoint({0, 0});
    layout_root->setPosition(0, 0);
    layout_root->setScale(g->ui_scale_x);
    addChild(layout_root, 1);
    // Each child plays the timeline file named after it, in an endless loop. The three names
    // skipped below get none, so a child added to the layout needs either its own .csb file or a
    // place among them.
    for (const char* repeat : {"node_effect_repeat1", "node_effect_repeat0"}) {
        engine::Node* holder = PUI::of_find_by_name(layout_root, repeat);
        if (holder == nullptr) {
            continue;
        }
        for (engine::Node* child : holder->getChildren()) {
            const std::string& name = child->getName();
            if (name == "effect_map_back1_2" || name == "effect_map_back8_2" || name == "node_effect_spine_below") {
                continue;
            }
            engine::Timeline* timeline = engine::LayoutLoader::createTimeline(kEffectFolder + name + ".csb");
            timeline->runOn(child);
            timeline->play(0, -1, true);
        }
    }
    for (int i = 0; i < 6; ++i) {
        background[i] = PUI::of_find_by_name(layout_root, kBackgroundNames[i]);
    }
    g->of_set_ui_by_country(layout_root);
    PUI::of_play_node_csb_action(layout_root, "layer_backgroud", kBackgroundTimeline, true);
    scroll_view = as_scroll(PUI::of_find_by_name(layout_root, "scrollview_map"));
    if (scroll_view != nullptr) {
        // The layout is drawn at ui_scale_x, so the screen height is divided by it: a visible
        // height of 1920 at scale 0.5 needs 3840 layout units to fill the screen.
        scroll_view->setContentSize({1080, g->visible_size.height / g->ui_scale_x});
        scroll_view->setScrollEventCallback(
            [this](engine::Node* sender, engine::ScrollEvent event) { onScroll(sender, static_cast<int>(event)); });
    }
    buttons_node = PUI::of_find_by_name(layout_root, "node_level_buttons");
    if (buttons_node == nullptr) {
        buttons_node = engine::Node::create();
        layout_root->addChild(buttons_node);
    }
    button_menu = engine::Menu::create();
    button_menu->setPosition(0, 0);
    buttons_node->addChild(button_menu, 2);
    marker_menu = engine::Menu::create();
    marker_menu->setPosition(0, 0);
    // Above the button menu (9 against 2), so the marker is drawn over the level buttons.
    buttons_node->addChild(marker_menu, 9);
    // Both buttons of a pair share one handler that flips the setting; the refresh below shows the
    // one that fits the current state.
    switch_buttons[0] = bind(layout_root, kSwitchNames[0], [this] { on_sound(); });
    switch_buttons[1] = bind(layout_root, kSwitchNames[1], [this] { on_sound(); });
    switch_buttons[2] = bind(layout_root, kSwitchNames[2], [this] { on_music(); });
    switch_buttons[3] = bind(layout_root, kSwitchNames[3], [this] { on_music(); });
    of_refresh_sound_buttons();
    bind(layout_root, "button_setting", [this] { on_setting(); });
    engine::Button* keypad = bind(layout_root, "button_goto_given_level", [this] { on_goto_given_level(); });
#ifdef TOVEL_DEVELOPER_TOOLS
    // developer_mode is switched on by the unlock taps on the home screen.
    PUI::of_node_set_visible(keypad, g->developer_mode);
#else
    PUI::of_node_set_visible(keypad, false);
    if (keypad != nullptr) {
        keypad->setEnabled(false);
    }
#endif
}

void LayerStageMap::of_init_positions() {
    LevelList& list = *g->level_list;
    // Takes a count of levels, hence the + 1 on the 0-based index. It runs before any button is
    // built, since of_add_gift_icon reads the achievements.
    g->achieve->of_load_all(list.of_get_last_open_index() + 1);
    if (current_marker != nullptr) {
        current_marker->removeFromParent();
        current_marker = nullptr;
    }
    engine::Node* positions = engine::LayoutLoader::createNode(kPositionsLayout);
    engine::Node* slots = PUI::of_find_by_name(positions, "node_level_buttons_position");
    std::vector<engine::Vec2> points;
    if (slots != nullptr) {
        for (engine::Node* slot : slots->getChildren()) {
            points.push_back(slot->getPosition());
        }
    }
    slot_count = static_cast<int>(points.size());
    // Fewer slots than one segment needs would make the lookup below run past the end of points.
    // The levels then keep the positions they had, and their heights stay 0.
    if (slot_count < kSlotsPerSegment) {
        return;
    }
    float top = kMinTop;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        // The slots of one segment repeat upwards. The level at index kSlotsPerSegment uses slot 0
        // again, exactly kSegmentHeight above the level at index 0.
        const engine::Vec2& slot = points[i % kSlotsPerSegment];
        const float y = kSegmentHeight * static_cast<float>(i / kSlotsPerSegment) + slot.y;
        list.entries[i].map_x = slot.x;
        list.entries[i].map_y = y;
        level_heights[i] = y;
        top = std::max(top, y);
    }
    if (engine::Node* coming = PUI::of_find_by_name(layout_root, "sp_coming_soon")) {
        coming->setPositionY(top + kComingSoonGap);
    }
    // The scroll area is sized from the highest level, so it grows with the pack; its width stays
    // as laid out.
    if (scroll_view != nullptr) {
        scroll_view->setInnerContainerSize({scroll_view->getInnerContainerSize().width, top + kInnerTopMargin});
    }
}

// The index has to be valid, as it is not checked here. The point is right only after
// of_init_positions has set the entry's place.
engine::Vec2 LayerStageMap::of_marker_point(int index) const {
    const LevelEntry& entry = g->level_list->entries[static_cast<std::size_t>(index)];
    return {entry.map_x + kMarkerDx, entry.map_y + kMarkerDy};
}

void LayerStageMap::of_init_current() {
    LevelList& list = *g->level_list;
    if (list.entries.empty()) {
        // A pack without levels: no button and no marker.
        return;
    }
    // The level to play next, held to the open ones. With levels passed up to index 4 and open up
    // to 5 this gives 5; with the last level, index 9, passed it gives 9 and not 10.
    const int cur = std::min(list.of_get_last_open_index(), list.of_get_last_passed_index() + 1);
    if (level_buttons[static_cast<std::size_t>(cur)] == nullptr) {
        of_init_buttons_single(cur);
    }
    // Rebuilt even if it is there, so the level before the current one shows the pictures for its
    // present stars.
    if (cur > 0) {
        of_init_buttons_single(cur - 1);
    }
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(kMarkerPicture);
    engine::Sprite* selected = engine::Sprite::createWithSpriteFrameName(kMarkerPicture);
    // The marker covers part of the level button, so it starts the same level when tapped.
    current_marker = engine::MenuItemSprite::create(normal, selected, normal,
                                                    [this, cur](engine::Node*) { on_button(cur); });
    current_marker->setPosition(of_marker_point(cur));
    // Anchored at the middle of its lower edge, so the pulsing below keeps its tip on the level.
    current_marker->setAnchorPoint({0.5f, 0});
    marker_menu->addChild(current_marker, 10);
    current_marker->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.5f, 1.0f), engine::ScaleTo::create(1, 0.9f)})));

    if (scroll_view != nullptr) {
        const engine::Size view = scroll_view->getContentSize();
        const engine::Size inner = scroll_view->getInnerContainerSize();
        const LevelEntry& entry = list.entries[static_cast<std::size_t>(cur)];
        // Centres the level, then holds the container within its ends, from view minus inner size
        // up to 0. With a view 2000 high and an inner height of 5000, a level at 400 would give
        // 600 and is held at 0; one at 4800 would give -3800 and is held at -3000.
        float x = view.width / 2 - entry.map_x;
        x = std::max(std::min(x, 0.0f), view.width - inner.width);
        float y = view.height / 2 - entry.map_y;
        y = std::min(std::max(y, view.height - inner.height), 0.0f);
        scroll_view->setInnerContainerPosition({x, y});
    }
    // Must follow the scrolling above, since the buttons to build are chosen by the container's
    // position.
    of_refresh_visible();

    if (cur > 0 && list.unlock_pending) {
        // Cleared at once, so the walk to a newly opened level plays a single time. Until it ends,
        // walking makes on_button ignore taps, and the marker starts from the level before.
        list.unlock_pending = false;
        walking = true;
        if (engine::MenuItemSprite* button = level_buttons[static_cast<std::size_t>(cur)]) {
            button->setEnabled(false);
        }
        current_marker->setPosition(of_marker_point(cur - 1));
        walk_index = cur;
        of_play_unlock_walk();
    }
}

void LayerStageMap::of_play_unlock_walk() {
    const int levels = static_cast<int>(level_buttons.size());
    // walking is released here too, or taps would stay blocked for good.
    if (walk_index < 0 || walk_index >= levels) {
        walking = false;
        return;
    }
    if (level_buttons[static_cast<std::size_t>(walk_index)] == nullptr) {
        of_init_buttons_single(walk_index);
    }
    // Copied so that the callback keeps its level even if walk_index changes during the walk.
    const int target = walk_index;
    current_marker->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.5f), engine::MoveTo::create(1, of_marker_point(target)),
         engine::CallFunc::create([this, target] {
             // Looked up again when the marker arrives, because the button may have been rebuilt
             // since the walk began. Taps count again 0.6 seconds later, about 3.1 seconds after
             // the start.
             if (engine::MenuItemSprite* button = level_buttons[static_cast<std::size_t>(target)]) {
                 button->setEnabled(true);
             }
         }),
         engine::DelayTime::create(0.6f), engine::CallFunc::create(this, &LayerStageMap::of_unlock_walk_end)}));
}

void LayerStageMap::of_unlock_walk_end() {
    walking = false;
}

// Gives the pictures in the order normal, selected, disabled. An open level with 3 stars yields
// m_button_star1_0.png, m_button_star1_1.png and m_button_lock.png; a closed boss level yields
// m_button_lock_boss.png three times. The number of stars makes no difference beyond the first.
std::vector<std::string> LayerStageMap::of_button_pictures(bool open, std::int64_t stars, bool boss) {
    std::vector<std::string> names;
    if (!open) {
        names = {"m_button_lock", "m_button_lock", "m_button_lock"};
    } else {
        const std::string n = stars >= 1 ? "1" : "0";
        names = {"m_button_star" + n + "_0", "m_button_star" + n + "_1", "m_button_lock"};
    }
    for (std::string& name : names) {
        name += boss ? "_boss.png" : ".png";
    }
    return names;
}

void LayerStageMap::of_init_buttons_single(int index) {
    LevelList& list = *g->level_list;
    // The shorter of the two sizes, so that neither the entries nor the button array is read past
    // its end.
    const int levels = std::min(static_cast<int>(list.entries.size()), static_cast<int>(level_buttons.size()));
    if (index < 0 || index >= levels) {
        return;
    }
    const std::size_t i = static_cast<std::size_t>(index);
    // An existing button is replaced, which makes this the way to refresh a level's look as well
    // as to build it.
    if (level_buttons[i] != nullptr) {
        level_buttons[i]->removeFromParent();
        level_buttons[i] = nullptr;
    }
    const LevelEntry& entry = list.entries[i];
    const std::string number = std::to_string(index + 1);
    // The commas around the number keep level 5 from matching 15. The list therefore needs a comma
    // before its first and after its last number, as in ",5,15,".
    const bool boss = list.boss_list.find("," + number + ",") != std::string::npos;
    const std::vector<std::string> pictures = of_button_pictures(entry.open, entry.stars, boss);
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(pictures[0]);
    engine::Sprite* selected = engine::Sprite::createWithSpriteFrameName(pictures[1]);
    engine::Sprite* disabled = engine::Sprite::createWithSpriteFrameName(pictures[2]);
    // The disabled picture gets no label, so a locked level shows no number.
    of_add_number_label(normal, kLabelX, kLabelY, 1, 1, number);
    of_add_number_label(selected, kLabelX, kLabelY, 1, 1, number);
    engine::MenuItemSprite* button =
        engine::MenuItemSprite::create(normal, selected, disabled, [this, index](engine::Node*) { on_button(index); });
    button->setPosition(entry.map_x, entry.map_y);
    button_menu->addChild(button);
    level_buttons[i] = button;
    button->setEnabled(entry.open);
    // Starts tiny and pops in within 0.4 seconds, overshooting to 1.2 and dipping to 0.9 before it
    // settles at 1.
    button->setScale(0.1f);
    button->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.1f, 0.9f), engine::ScaleTo::create(0.1f, 1)}));
    of_add_gift_icon(index);
}

void LayerStageMap::of_add_gift_icon(int index) {
    for (const AchieveItem& rung : g->achieve->succ_box) {
        // need holds a level number from 1, so it is compared with index + 1. The first unclaimed
        // match puts up the gift and ends the search, so one call adds at most one.
        if (rung.claimed || rung.need != index + 1) {
            continue;
        }
        const LevelEntry& entry = g->level_list->entries[static_cast<std::size_t>(index)];
        engine::Sprite* gift = engine::Sprite::createWithSpriteFrameName(kGiftPicture);
        gift->setPosition(entry.map_x, entry.map_y);
        buttons_node->addChild(gift, 2);
        gift->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1)})));
        return;
    }
}

engine::Node* LayerStageMap::of_add_number_label(engine::Node* node, float x, float y, float scale, int z,
                                                 const std::string& text) {
    engine::BitmapLabel* label = engine::BitmapLabel::create(text, kNumberFont);
    label->setFontSize(kNumberSize);
    label->setScale(scale);
    node->addChild(label, z);
    label->setPosition(x, y);
    return label;
}

std::pair<float, float> LayerStageMap::of_visible_band() const {
    if (scroll_view == nullptr) {
        return {0, 0};
    }
    // The container moves down as the map is scrolled up, so its y is the negative of the band's
    // bottom: at -3000 with a view 2000 high, the band runs from 3000 to 5000.
    const float p = scroll_view->getInnerContainerPosition().y;
    return {-p, -p + scroll_view->getContentSize().height};
}

void LayerStageMap::onScroll(engine::Node* /*sender*/, int event) {
    if (event == static_cast<int>(engine::ScrollEvent::Scrolling) ||
        event == static_cast<int>(engine::ScrollEvent::ContainerMoved) ||
        event == static_cast<int>(engine::ScrollEvent::AutoscrollEnded)) {
        of_refresh_visible();
    }
}

// Buttons are added as they come near and are not taken away again, so scrolling back over a
// stretch builds nothing. The margin lets a button be ready before it scrolls into view.
void LayerStageMap::of_refresh_visible() {
    const auto [bottom, top] = of_visible_band();
    for (std::size_t i = 0; i < level_heights.size(); ++i) {
        const float height = level_heights[i];
        if (height > bottom - kBuildMargin && height < top + kBuildMargin && level_buttons[i] == nullptr) {
            of_init_buttons_single(static_cast<int>(i));
        }
    }
    of_move_segments(bottom, top);
}

void LayerStageMap::of_move_segments(float bottom, float top) {
    // The node at place 3 may be missing, which is why it is not tested here but in the loop that
    // moves it.
    for (int i : {0, 1, 4, 5, 2}) {
        if (background[i] == nullptr) {
            return;
        }
    }
    const float f = background[0]->getPositionY();
    // Nothing moves while the band lies wholly inside the lower segment, or ends at or below the
    // map's foot.
    if ((bottom >= f && top <= f + kSegmentHeight) || top <= 0) {
        return;
    }
    // The start of the segment that holds the band's bottom: at 2.5 segments the lower nodes go to
    // 2 and the upper ones to 3. Truncation goes towards zero, so a slight pull below the foot
    // still gives 0 and not a segment underneath.
    const float a = kSegmentHeight * std::trunc(bottom / kSegmentHeight);
    // Already in place, give or take a small difference, so the nodes are not set again on each
    // scroll event.
    if (std::fabs(a - f) <= 100) {
        return;
    }
    for (int i : {0, 4, 2}) {
        background[i]->setPositionY(a);
    }
    for (int i : {1, 5, 3}) {
        if (background[i] != nullptr) {
            background[i]->setPositionY(a + kSegmentHeight);
        }
    }
}

void LayerStageMap::on_button(int index) {
    if (walking) {
        return;
    }
    // An answer of 1 means the level is loaded into the manager; the dialog and the level scene
    // rely on that.
    if (g->of_start(index) != 1) {
        // Nothing opens on a level that did not load; the map stays as it is.
        PFJava::of_toast(kLevelFailedToast);
        return;
    }
    g->play_sound(kClickSound);
    of_open_start_dialog(index);
}

// Opens a level from code rather than by a tap: the same steps as on_button, without the check for
// the walk and without the click sound.
void LayerStageMap::of_start(int index) {
    if (g->of_start(index) != 1) {
        PFJava::of_toast(kLevelFailedToast);
        return;
    }
    of_open_start_dialog(index);
}

void LayerStageMap::of_open_start_dialog(int /*index*/) {
    // Its play code opens the level scene (doDialogAction).
    DialogSelectMagic::of_show(this, this);
}

void LayerStageMap::of_open_level_scene() {
    // Set before the scene is created, so it can be read while the level scene is being built. If
    // none comes back, the text is cleared so that it does not linger.
    g->hand_over = "LayerStageMap_open_LayerGame";
    if (engine::Scene* scene = LayerGame::createScene()) {
        engine::Director::instance().replaceScene(scene);
    } else {
        g->hand_over.clear();
    }
}

void LayerStageMap::doDialogAction(DialogPub* from, DialogAction action) {
    if (action != DIALOG_ACTION_PLAY && action != DIALOG_ACTION_SELECT_MAGIC_CLOSED) {
        return;
    }
    // Closing needs a dialog to close. Play without one passes on and still opens the level.
    if (from == nullptr && action == DIALOG_ACTION_SELECT_MAGIC_CLOSED) {
        return;
    }
    if (from != nullptr) {
        // The button row inside the dialog is a dialog of its own and is closed before the one
        // that holds it.
        if (auto* row = dynamic_cast<DialogPub*>(PUI::of_find_by_name(from, "dialognode_PanelPubButtonActivity"))) {
            row->of_close();
        }
        from->of_close();
    }
    if (action == DIALOG_ACTION_PLAY) {
        of_open_level_scene();
    }
}

void LayerStageMap::onKey(engine::KeyCode key, engine::Event* /*event*/) {
    // While a dialog is open, the key must not leave the game from underneath it.
    if ((key == engine::KeyCode::Back || key == engine::KeyCode::Backspace) && g->open_dialogs <= 0) {
        PFJava::of_call_static_void("of_exit");
    }
}

void LayerStageMap::of_refresh_sound_buttons() {
    PUI::of_node_set_visible(switch_buttons[0], g->sound_on);
    PUI::of_node_set_visible(switch_buttons[1], !g->sound_on);
    PUI::of_node_set_visible(switch_buttons[2], g->music_on);
    PUI::of_node_set_visible(switch_buttons[3], !g->music_on);
}

void LayerStageMap::on_music() {
    // Flipped first, so the music, the saved text and the buttons all follow the new state.
    g->music_on = !g->music_on;
    if (g->music_on) {
        engine::AudioEngine::instance().playMusic(kMenuMusic, true);
        PF::write_string("ib_music", "true");
    } else {
        engine::AudioEngine::instance().stopMusic();
        PF::write_string("ib_music", "false");
    }
    g->play_sound(kClickSound);
    of_refresh_sound_buttons();
}

void LayerStageMap::on_sound() {
    g->sound_on = !g->sound_on;
    of_refresh_sound_buttons();
    PF::write_string("ib_sound", g->sound_on ? "true" : "false");
    g->play_sound(kClickSound);
}

void LayerStageMap::on_setting() {
    if (engine::Node* panel = PUI::of_find_by_name(layout_root, "node_panel_setting")) {
        engine::Timeline* timeline = engine::LayoutLoader::createTimeline(kSettingLayout);
        timeline->runOn(panel);
        if (setting_open) {
            timeline->play(kSettingCloseStart, -1, false);
        } else {
            timeline->play(0, kSettingOpenEnd, false);
        }
    }
    // Flipped even when the layout has no panel, so the state follows the taps and not the
    // animation.
    setting_open = !setting_open;
    g->play_sound(kClickSound);
}

void LayerStageMap::on_goto_given_level() {
#ifdef TOVEL_DEVELOPER_TOOLS
    const int levels = static_cast<int>(g->level_list->entries.size());
    // Offers level numbers from 1 to the size of the pack; do_goto_given_level checks the number
    // again.
    NodeJumpToLevel* keypad = NodeJumpToLevel::create(static_cast<int>(g->level), 1, levels,
                                                      [this](int number) { do_goto_given_level(number); });
    if (keypad == nullptr) {
        return;
    }
    keypad->setPosition(g->visible_size.width / 2, g->visible_size.height / 2);
    // The keypad is laid out for a width of 480, so a screen 1080 wide shows it at 2.25.
    keypad->setScale(g->visible_size.width / 480);
    addChild(keypad, kKeypadZOrder);
#endif
}

void LayerStageMap::do_goto_given_level(int level_number) {
    if (level_number < 1 || level_number > static_cast<int>(level_heights.size()) || scroll_view == nullptr) {
        return;
    }
    const float vh = scroll_view->getContentSize().height;
    const engine::Vec2 at = scroll_view->getInnerContainerPosition();
    // Puts the level at mid-height and leaves x alone: with a view 2000 high, a level at 4000
    // gives -3000. The level's own button is then rebuilt, and the refresh adds its neighbours and
    // moves the background.
    scroll_view->setInnerContainerPosition({at.x, vh / 2 - level_heights[static_cast<std::size_t>(level_number - 1)]});
    of_init_buttons_single(level_number - 1);
    of_refresh_visible();
}

void LayerStageMap::of_init_post() {
    if (g->music_on) {
        engine::AudioEngine::instance().playMusic(kMenuMusic, true);
    }
    // Counted from the end of the build, so the offer comes up over a finished map.
    of_after(kSaleDelay, &LayerStageMap::of_show_sale);
}

void LayerStageMap::of_show_sale() {
    DialogBuyCoins::of_show_sale_dialog(this, nullptr, kSaleForce);
}

void LayerStageMap::of_close() {
    // Goes back to the scene below on the stack, unlike of_open_level_scene, which replaces this
    // one.
    engine::Director::instance().popScene();
    g->play_sound(kClickSound);
}

void LayerStageMap::of_nothing() {}
