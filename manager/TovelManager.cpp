/*
 * Creates and owns the parts of the game that live longer than a level, and brings them up from
 * assets and save files. The constructor only builds the parts and links them; of_init then reads
 * screen size, settings, counters and saves, and finally the level pack, language and blur shader.
 * of_set_model swaps the level list and sets the level number from its progress. That number later
 * picks the skeleton shown under the ice, whose data is loaded on first use and then kept.
 */
#include "manager/TovelManager.h"

#include "common/DialogPub.h"
#include "common/DisplayRandom.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonDataCache.h"
#include "level/LevelRadio.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "meta/Achieve.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/DailyTask.h"
#include "meta/LittleBuilding.h"
#include "meta/PhotoCollect.h"
#include "meta/TrackManager.h"

#include <algorithm>

std::string pub_c_string_temp_pie2_targets;
// Constructed during static initialisation, so whatever the constructor touches must already work
// at that point.
TovelManager* g = new TovelManager();
// A reference to the pointer, not a copy of it, so pub_game follows when of_recreate replaces the
// object.
TovelManager*& pub_game = g;

namespace {

const char* const kSettingsAsset = "config/apple_setting";
const char* const kFailTimesAsset = "config/level_max_fail_times_001";
const char* const kGiftBagAsset = "config/level_max_fail_times_001_open_giftbag";
const char* const kBlurShaderAsset = "shader/example_Blur.fsh";
const char* const kPackConfigPrefix = "screen/guanqia_config/model_";

// Layouts are designed for 480 x 800 (board) and 1080 x 1920 (UI).
constexpr float kBoardWidth = 480;
constexpr float kBoardHeight = 800;
constexpr float kUiWidth = 1080;
constexpr float kUiHeight = 1920;
// Taller than this, the screen keeps a margin of 30 UI points at the top.
constexpr float kTallScreenRatio = 1.7787037f;
constexpr float kTallScreenMargin = 30;

constexpr int kFailTableRows = 1000;

// Exactly "true" (resp. "false"); any other spelling keeps the default.
bool isTrue(const std::string& settings, const char* key) {
    return PF::key_format(settings, key) == "true";
}
bool isFalse(const std::string& settings, const char* key) {
    return PF::key_format(settings, key) == "false";
}

PF::Matrix<int> failTable(const std::string& text, const char* key) {
    return PF::spilt_matrix_int(PF::key_format(text, key), ",", kFailTableRows, 2, 0);
}

// Plain division rounds towards zero; this rounds down for a positive divisor. floorDiv(-1, 5) has
// quotient 0 and remainder -1 and gives -1, so negative levels form groups of five like the
// others.
std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

TovelManager::TovelManager() {
    items = new PlayerItems();
    daily_task = new DailyTask();
    achieve = new Achieve();
    little_building = new LittleBuilding();
    box_treasure = new BoxTreasure(BoxTreasure::kSaveKey);
    photo_collect = new PhotoCollect();
    track = new TrackManager();
    competition = new Competition();
    // Linking waits until both sides exist. The items only borrow the tracker, which this manager
    // owns.
    track->of_set_source(this);
    items->of_set_track(track);
    DialogPub::of_set_host(this);
}

TovelManager::~TovelManager() {
    // Another manager may have become the host since; its registration must survive.
    if (DialogPub::of_host() == this) {
        DialogPub::of_set_host(nullptr);
    }
    delete_level_objects();
    // The parts go in the reverse of the order in which they were created.
    delete level_list;
    delete competition;
    delete track;
    delete photo_collect;
    delete box_treasure;
    delete little_building;
    delete achieve;
    delete daily_task;
    delete items;
}

void TovelManager::of_recreate() {
    // Every part dies with the old manager, so pointers to its items, level list or skeletons must
    // be fetched again through g. The new one is only constructed; of_init still has to be called
    // on it.
    delete g;
    g = new TovelManager();
}

std::string TovelManager::read_asset(const std::string& name) {
    const engine::FileUtils& files = engine::FileUtils::instance();
    return files.getStringFromFile(files.fullPathForFilename(name));
}

void TovelManager::of_init() {
    open_dialogs = 0;
    pause_count = 0;
    init_screen_metrics();
    const std::string settings = read_asset(kSettingsAsset);
    apply_settings(settings);
    load_saved_counters();
    load_fail_tables();
    // Both start on, and only a saved "false" turns one off, so a missing save leaves sound and
    // music playing.
    sound_on = true;
    music_on = true;
    if (PF::read_string("ib_music") == "false") {
        music_on = false;
    }
    if (PF::read_string("ib_sound") == "false") {
        sound_on = false;
    }
    // The seed has whole-second resolution: two starts within the same second get the same one.
    DisplayRandom::of_seed_all(static_cast<unsigned>(engine::Clock::wholeSeconds()));
    load_saved_parts();
    of_set_model(kMainPack);
    choose_language(settings);
    of_init_blur_shader();
}

void TovelManager::init_screen_metrics() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    const float w = size.width;
    const float h = size.height;
    scale_x = w / kBoardWidth;
    scale_y = h / kBoardHeight;
    scale_x_board = w / kBoardWidth;
    visible_size = size;
    ui_scale_x = w / kUiWidth;
    ui_scale_y = h / kUiHeight;
    // The smaller factor lets a layout fit in both directions: 1080 x 2400 has factors 1 and 1.25
    // and uses 1.
    ui_scale = std::min(ui_scale_x, ui_scale_y);
    usable_height = h;
    // The ratio is tested with the margin already taken off. At 1080 x 2400, 2370 / 1080 = 2.19
    // passes and the usable height is 2370. At 1080 x 1920, 1890 / 1080 = 1.75 does not, and the
    // full 1920 stays.
    const float usable = h - kTallScreenMargin * ui_scale;
    if (usable / w > kTallScreenRatio) {
        usable_height = usable;
    }
}

void TovelManager::apply_settings(const std::string& settings) {
    // These two are set either way, so a missing key means off. The switches further down are only
    // touched by the one spelling that changes them and otherwise keep the value they had.
    use_line_movie = isTrue(settings, "ib_use_line_movie");
    use_social = isTrue(settings, "ib_use_social");
    const std::int64_t bomb_type = PF::key_decimal(settings, "app_same_bomb_type");
    // Only 2 and 3 select another type; a missing or unknown number gives 1.
    same_bomb_type = (bomb_type == 2 || bomb_type == 3) ? static_cast<std::int32_t>(bomb_type) : 1;
    // The comparisons are exact: "False" keeps a switch on.
    if (isFalse(settings, "pub_layergame_doclear_first")) {
        doclear_first = false;
    }
    if (isFalse(settings, "pub_auto_match")) {
        auto_match = false;
    }
    if (isFalse(settings, "pub_auto_clear")) {
        auto_clear = false;
    }
    if (isTrue(settings, "pub_green_model")) {
        green_model = true;
    }
    if (isFalse(settings, "pub_video_show_magic_effect")) {
        video_show_magic_effect = false;
    }
    if (isFalse(settings, "pub_video_show_chess_board")) {
        video_show_chess_board = false;
    }
    if (isTrue(settings, "pub_video_down_one_direct")) {
        video_down_one_direct = true;
    }
}

void TovelManager::load_saved_counters() {
    const std::string last = PF::read_string(kLastLevelKey);
    // Without a saved last level the saved fail count is not read either, and both members keep
    // their values.
    if (last.empty()) {
        return;
    }
    last_level = static_cast<std::int32_t>(PF::decimal(last));
    const std::string fails = PF::read_string(kFailCountKey);
    if (!fails.empty()) {
        fail_count = static_cast<std::int32_t>(PF::decimal(fails));
    }
}

void TovelManager::load_fail_tables() {
    max_fail_times = failTable(read_asset(kFailTimesAsset), "max_fail_times");
    gift_bag_need_fail_times = failTable(read_asset(kGiftBagAsset), "gift_bag_need_fail_times");
}

void TovelManager::load_saved_parts() {
    items->of_load();
    daily_task->of_load();
    little_building->of_read();
    box_treasure->of_load();
    competition->of_read();
    photo_collect->of_load();
    track->of_load();
}

void TovelManager::choose_language(const std::string& settings) {
    language = engine::Device::language() == "zh" ? "zh" : "en";
    const std::string forced = PF::key_format(settings, "pub_current_language");
    // Any two-character setting wins over the device, so "fr" is taken as it stands; other lengths
    // are ignored.
    if (forced.size() == 2) {
        language = forced;
    }
}

void TovelManager::of_set_model(const std::string& pack) {
    level_pack = pack;
    // The old list goes away on each change of pack, so a LevelList pointer must not be kept
    // across this call.
    delete level_list;
    level_list = new LevelList(pack);
    level_list->of_init(read_asset(kPackConfigPrefix + pack));
    level_list->of_load_progress();
    // Kept as it always was: with a level passed this is two below the next level to play until a
    // level starts.
    const int passed = level_list->of_get_last_passed_index();
    // No level passed (a negative index) gives 1, index 4 gives 3, and index 0 gives -1, so code
    // using the level number must cope with a negative one.
    level = passed < 0 ? 1 : passed - 1;
    // Adding 1 turns the index of the last open level into a number of levels. The progress must
    // be loaded by now.
    achieve->of_load_all(level_list->of_get_last_open_index() + 1);
}

void TovelManager::of_init_blur_shader() {
    blur_state = engine::GLProgram::createWithByteArrays(engine::GLProgram::positionTextureColorNoMvpVertex(),
                                                         read_asset(kBlurShaderAsset));
    // When the program cannot be created, blur_state stays null, so its users must test it.
    if (!blur_state) {
        return;
    }
    // Attribute locations take effect at the next link, and uniforms can only be looked up in a
    // linked program, so bind, link, update and set must stay in this order.
    blur_state->bindStandardAttributes();
    blur_state->link();
    blur_state->updateUniforms();
    blur_state->setUniform("resolution", engine::Vec2(200, 200));
    blur_state->setUniform("blurRadius", 1.0f);
    blur_state->setUniform("sampleNum", 3.0f);
}

engine::SkeletonData* TovelManager::RoleSkeletons::of_load(engine::RefPtr<engine::SkeletonData>& slot,
                                                          const char* file) {
    // Only an empty slot asks the cache; a filled one is returned as it is. The slot keeps its
    // reference, so the returned pointer is borrowed and lasts while the slot holds the data.
    if (!slot) {
        slot = engine::SkeletonDataCache::instance().getData(file);
    }
    return slot.get();
}

engine::SkeletonData* TovelManager::of_load_role_under_ice() {
    // Both are loaded before choosing, because getRoleUnderIce only reads the slots and returns
    // null for an empty one.
    RoleSkeletons::of_load(role_skeletons.rabbit, "spine/rabbit.skel");
    RoleSkeletons::of_load(role_skeletons.gingerbread, "spine/gingerbread.skel");
    return getRoleUnderIce(level);
}

engine::SkeletonData* TovelManager::getRoleUnderIce(std::int64_t index) const {
    const RoleSkeletons& roles = role_skeletons;
    switch (use_which_spine) {
    case 3:
        // The role changes every five levels: 0..4 give the gingerbread, 5..9 the rabbit, 10..14
        // the gingerbread again.
        return floorDiv(index, 5) % 2 != 0 ? roles.rabbit.get() : roles.gingerbread.get();
    case 2:
        // Tested against 0 rather than 1, because the remainder of a negative odd number is -1:
        // level -1 gives the rabbit, like level 1.
        return index % 2 != 0 ? roles.rabbit.get() : roles.gingerbread.get();
    case 1:
        return roles.gingerbread.get();
    default:
        return roles.rabbit.get();
    }
}
