/*
 * Runs the home screen as a chain of timed steps on the layer. init reads the preload list into
 * two queues, of_load_next takes one item per call and schedules itself again until both are
 * empty, and init_post then shows and binds the buttons. Play goes through on_play, which locks
 * the button, to on_play_do, which builds the next scene and only then tears this one down. The
 * queues shrink while the two totals keep their starting size, which is what the loading bar is
 * worked out from.
 */
#include "menu/LayerMenu.h"

#include "common/PF.h"
#include "common/PFJava.h"
#include "common/PUI.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/LoadingBar.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonDataCache.h"
#include "game/LayerGame.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "menu/LayerStageMap.h"
#include "meta/TrackManager.h"
#ifdef TOVEL_DEVELOPER_TOOLS
#include "manager/devtools/FeatureReport.h"
#include "manager/devtools/LevelPacker.h"
#include "manager/devtools/LevelReorderer.h"
#include "manager/devtools/LevelTextEncoder.h"
#include "menu/devtools/GardenView.h"
#include "menu/devtools/LevelCapture.h"
#endif

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

constexpr float kLogoScale = 0.4f;

// Blank lines are dropped because a kept one would count in the loading total and, for sounds,
// queue the bare folder name as a file.
std::vector<std::string> non_empty_lines(const std::string& list, const std::string& section) {
    std::vector<std::string> lines;
    for (const std::string& line : PF::spilt(PF::key_format(list, section), "\n")) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// A missing node and a node that is not a button both end as a null cast and are skipped, so a
// layout without the button does no harm.
void bind(engine::Node* root, const char* name, std::function<void()> handler) {
    if (auto* button = dynamic_cast<engine::Button*>(PUI::of_find_by_name(root, name))) {
        button->setClickCallback([handler = std::move(handler)](engine::Node*) { handler(); });
    }
}

}  // namespace

engine::Scene* LayerMenu::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (LayerMenu* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

LayerMenu* LayerMenu::create() {
    auto* layer = new (std::nothrow) LayerMenu();
    if (layer == nullptr) {
        return nullptr;
    }
    return engine::autoreleaseIfInit(layer, layer->init());
}

bool LayerMenu::init() {
    if (!Layer::init()) {
        return false;
    }
    unlock_taps = 0;
    // The manager is started before anything below reads from it, beginning with ui_scale for the
    // layout.
    g->of_init();
    setName(kNodeName);
    layout_root = PUI::of_create_dialog(this, kLayout, 1, g->ui_scale, kOpenEndFrame);
    g->of_set_ui_by_country(layout_root);
    // init_post shows Play and the policy button again once loading is over; button_account stays
    // hidden on this screen.
    for (const char* hidden : {"button_policy_homepage", "button_play", "button_account"}) {
        PUI::of_find_by_name_set_visible(this, hidden, false);
    }
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(PUI::of_find_by_name(this, "loadingbar_percent"))) {
        bar->setPercent(0);
    }
    // The queues are filled here, ahead of the first of_load_next, which finds its work in them
    // after kFirstLoadDelay.
    of_read_loading_list();
    of_after(kLogoDelay, &LayerMenu::init_logo);
    of_after(kFirstLoadDelay, &LayerMenu::of_load_next);
    g->of_pub_cal_date_used(0);
    g->track->page = "home";
    return true;
}

void LayerMenu::onExit() {
    engine::Layer::onExit();
    // The listener exists only from init_post on, so leaving during loading has nothing to remove.
    // Its handler holds a plain pointer to this layer, which is why it must not outlive the
    // layer's stay on screen.
    if (key_listener) {
        engine::Director::instance().getEventDispatcher().removeEventListener(key_listener.get());
        key_listener = nullptr;
    }
}

// Runs the step once after the delay. A step that has to repeat, like of_load_next, calls this
// again itself.
void LayerMenu::of_after(float seconds, void (LayerMenu::*step)()) {
    runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(this, step)}));
}

void LayerMenu::init_logo() {
    engine::Node* holder = PUI::of_find_by_name(this, "node_logo_spine");
    if (holder == nullptr) {
        return;
    }
    engine::SkeletonAnimation* logo = engine::SkeletonAnimation::createWithFile(kLogoSkeleton, kLogoAtlas, 1);
    logo->setAnimation("act_home", false);
    // Queued behind the first animation, which plays once; the loop then keeps the logo moving
    // however long the loading takes.
    logo->addAnimation("act_home_loop", true, 0);
    logo->setScale(kLogoScale);
    holder->addChild(logo);
}

void LayerMenu::of_read_loading_list() {
    const engine::FileUtils& files = engine::FileUtils::instance();
    const std::string list = files.getStringFromFile(files.fullPathForFilename(kPreloadList));
    for (const std::string& sound : non_empty_lines(list, "sound")) {
        pending_sounds.push_back(kSoundFolder + sound);
    }
    pending_pictures = non_empty_lines(list, "picture");
    // Kept apart from the queues, whose sizes fall as items are loaded. They are floats so that
    // the percentage is not cut by integer division.
    sound_total = static_cast<float>(pending_sounds.size());
    picture_total = static_cast<float>(pending_pictures.size());
}

// Loads one item per call and returns, leaving room for frames to be drawn in between. With 3
// sounds and 2 pictures the bar shows 0 on the first call, 20 after one sound (100 - 4 * 100 / 5),
// and 100 on the call that finds both queues empty. An empty list leaves the bar alone, which
// avoids a division by zero, and goes straight to the skeletons.
void LayerMenu::of_load_next() {
    const float total = sound_total + picture_total;
    if (total > 0) {
        if (auto* bar = dynamic_cast<engine::LoadingBar*>(PUI::of_find_by_name(this, "loadingbar_percent"))) {
            const float pending = static_cast<float>(pending_sounds.size() + pending_pictures.size());
            bar->setPercent(std::min(100 - pending * 100 / total, 100.0f));
        }
    }
    if (!pending_sounds.empty()) {
        engine::AudioEngine::instance().preloadEffect(pending_sounds.front());
        pending_sounds.erase(pending_sounds.begin());
        of_after(kSoundStep, &LayerMenu::of_load_next);
        return;
    }
    // Reached only when no sound is left, so the sounds are all loaded before the first picture.
    if (!pending_pictures.empty()) {
        PUI::of_add_cache(pending_pictures.front());
        pending_pictures.erase(pending_pictures.begin());
        of_after(kPictureStep, &LayerMenu::of_load_next);
        return;
    }
    // All nine skeletons load within this one call, while the bar already stands at its end.
    of_load_role_skeletons();
    of_after(kDoneDelay, &LayerMenu::of_loading_done);
}

void LayerMenu::of_load_role_skeletons() {
    TovelManager::RoleSkeletons& roles = g->role_skeletons;
    struct Slot {
        // Points at a RefPtr inside the manager, so the loop below fills the shared slots directly
        // and the data stays referenced after this layer is gone.
        engine::RefPtr<engine::SkeletonData>* slot;
        const char* skeleton;
        const char* atlas;
        bool json;
    };
    const Slot slots[] = {
        {&roles.symbol, "spine/spine_symbol.json", "spine/spine_symbol.atlas", true},
        {&roles.snowman, "spine/xueren.skel", "spine/xueren.atlas", false},
        {&roles.girl, "spine/girl.skel", "spine/girl.atlas", false},
        {&roles.gingerbread, "spine/gingerbread.skel", "spine/gingerbread.atlas", false},
        {&roles.rabbit, "spine/rabbit.skel", "spine/rabbit.atlas", false},
        {&roles.orange_cats, "spine/orangecats.skel", "spine/orangecats.atlas", false},
        {&roles.penguin, "spine/penguin.skel", "spine/penguin.atlas", false},
        {&roles.watermelon, "spine/watermelon_tovel.skel", "spine/watermelon_tovel.atlas", false},
        {&roles.yellow_duck, "spine/Yellow_duck.skel", "spine/Yellow_duck.atlas", false},
    };
    for (const Slot& slot : slots) {
        *slot.slot = slot.json ? of_load_spine_buffer_json(slot.skeleton, slot.atlas)
                               : of_load_spine_buffer_skel(slot.skeleton, slot.atlas);
    }
}

// Binary and JSON skeletons go through the same cache call; the cache gets the file names and no
// other hint of the format.
engine::SkeletonData* LayerMenu::of_load_spine_buffer_skel(const std::string& skeleton, const std::string& atlas) {
    return engine::SkeletonDataCache::instance().getData(skeleton, atlas);
}

engine::SkeletonData* LayerMenu::of_load_spine_buffer_json(const std::string& skeleton, const std::string& atlas) {
    return engine::SkeletonDataCache::instance().getData(skeleton, atlas);
}

void LayerMenu::of_loading_done() {
    init_post();
}

void LayerMenu::init_post() {
    g->of_set_model(TovelManager::kMainPack);
    PUI::of_find_by_name_set_visible(this, "sprite_loading_frame", false);
    PUI::of_find_by_name_set_visible(this, "button_play", true);
    PUI::of_find_by_name_set_visible(this, "button_policy_homepage", true);
    // Bound only now, so a tap during loading has no handler to reach.
    bind(this, "button_play", [this] { on_play(); });
#ifdef TOVEL_DEVELOPER_TOOLS
    bind(this, "button_set_unlock_count_30", [this] { on_unlock_tap(); });
#else
    PUI::of_find_by_name_set_visible(this, "button_set_unlock_count_30", false);
#endif
    bind(this, "button_policy_homepage", [this] { on_policy(); });
    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKey(key, event); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    // Kept so that onExit can remove it.
    key_listener = keys;
    of_after(kHomeVisitDelay, &LayerMenu::of_count_home_visit);
    if (g->music_on) {
        engine::AudioEngine::instance().playMusic(kMenuMusic, true);
    }
    g->of_track_function("event_home");
    PFJava::of_call_static_void("of_input_age");
}

void LayerMenu::of_count_home_visit() {
    // strtoll gives 0 for text that does not start with a number, so a first visit writes "1".
    const long long visits = std::strtoll(PF::read_string(kHomeVisitsKey).c_str(), nullptr, 10);
    PF::write_string(kHomeVisitsKey, std::to_string(visits + 1));
}

void LayerMenu::on_unlock_tap() {
    ++unlock_taps;
    // The equality makes this fire once, on the 30th tap; later taps just raise the count. init
    // sets the count back to 0.
    if (unlock_taps == kUnlockTaps) {
        g->unlock_override = true;
        g->developer_mode = true;
    }
}

void LayerMenu::on_play() {
    // A second tap within kPlayDelay would schedule on_play_do twice.
    PUI::of_find_by_name_set_enable(this, "button_play", false);
    g->of_play_loading_layer(this, 1);
    of_after(kPlayDelay, &LayerMenu::on_play_do);
}

void LayerMenu::on_play_do() {
    g->of_set_model(TovelManager::kMainPack);
    // A 0-based index. 0 skips the map: the first level has to load (of_start answers 1) before
    // its scene is built. Any other index opens the map, which clears hand_over again in its init.
    const int next = g->level_list->of_get_next_play_index();
    engine::Scene* scene = nullptr;
    if (next != 0) {
        g->hand_over = "from_layermenu";
        scene = LayerStageMap::createScene();
    } else if (g->of_start(next) == 1) {
        scene = LayerGame::createScene();
    }
    if (scene == nullptr) {
        // The level did not load: the home screen stays, and Play can be tried again.
        PFJava::of_toast(kLevelFailedToast);
        PUI::of_find_by_name_set_enable(this, "button_play", true);
        return;
    }
    // Done only once the new scene exists, since a failed start must leave this screen whole. The
    // children go first so that their pictures no longer count as used when the unused textures
    // are dropped.
    removeAllChildren();
    g->of_remove_all_unsed_texture2d(this);
    engine::Director::instance().replaceScene(scene);
    g->play_sound(kClickSound);
    g->of_track_function("n_event_home_play_button");
}

void LayerMenu::on_policy() {
    PFJava::of_call_static_void("of_policy_show");
}

void LayerMenu::on_close() {
    PFJava::of_call_static_void("of_exit");
}

void LayerMenu::onKey(engine::KeyCode key, engine::Event* /*event*/) {
    // Backspace is accepted as well as Back, and neither asks before leaving.
    if (key == engine::KeyCode::Back || key == engine::KeyCode::Backspace) {
        PFJava::of_call_static_void("of_exit");
    }
}

#ifdef TOVEL_DEVELOPER_TOOLS
// This function and those below only forward to the tool classes and keep no state here. The
// garden map is the one that is given this layer.
int LayerMenu::of_pack_level_files() {
    return LevelPacker::of_pack_level_files();
}

void LayerMenu::of_create_new_screen_data_encode_level(std::string& text) {
    LevelTextEncoder::of_create_new_screen_data_encode_level(text);
}

void LayerMenu::of_create_new_screen_data_encode_level_addline(std::string& text, const std::string& key) {
    LevelTextEncoder::of_create_new_screen_data_encode_level_addline(text, key);
}

std::string LayerMenu::of_report_level_features() {
    return FeatureReport::of_report_level_features();
}

void LayerMenu::of_csv_add_unique(std::string& list, const std::string& item) {
    FeatureReport::of_csv_add_unique(list, item);
}

engine::Node* LayerMenu::of_show_test_garden_map() {
    return GardenView::of_show_test_garden_map(this);
}

int LayerMenu::of_reorder_level_files() {
    return LevelReorderer::of_reorder_level_files();
}

int LayerMenu::of_capture_screen(int index) {
    return LevelCapture::of_capture_screen(index);
}
#endif
