#pragma once
// The one game manager: settings, screen metrics, the current level's models, limits and counters, the
// player's economy and activities, sounds and music, and the hand-over text between screens.

#include "common/DialogHost.h"
#include "common/PF.h"
#include "common/SoundPlayer.h"
#include "engine/Geometry.h"
#include "engine/RefPtr.h"
#include "meta/TrackSource.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Achieve;
class AchieveItem;
class BoxTreasure;
class Cell;
class Competition;
class DailyTask;
class LevelEntry;
class LevelList;
class LevelRadio;
class LevelScreen;
class LevelTarget;
class LittleBuilding;
class PhotoCollect;
class PlayerItems;
class TrackManager;

namespace engine {
class GLProgram;
class Node;
class SkeletonData;
}  // namespace engine

class TovelManager : public TrackSource, public SoundPlayer, public DialogHost {
public:
    // The skeleton data that the home scene loads once.
    struct RoleSkeletons {
        engine::RefPtr<engine::SkeletonData> symbol;   // "spine/spine_symbol.json", the pieces
        engine::RefPtr<engine::SkeletonData> snowman;  // "spine/xueren.skel"
        std::vector<engine::RefPtr<engine::SkeletonData>> others;
        engine::RefPtr<engine::SkeletonData> girl;
        engine::RefPtr<engine::SkeletonData> rabbit;
        engine::RefPtr<engine::SkeletonData> gingerbread;
        engine::RefPtr<engine::SkeletonData> yellow_duck;
        engine::RefPtr<engine::SkeletonData> orange_cats;
        engine::RefPtr<engine::SkeletonData> penguin;
        engine::RefPtr<engine::SkeletonData> watermelon;

        // The slot's data, read from the file first when the home scene has not loaded it.
        static engine::SkeletonData* of_load(engine::RefPtr<engine::SkeletonData>& slot, const char* file);
    };

    static constexpr const char* kMainPack = "001";
    static constexpr const char* kLoadingLayout = "csb/tovelbraskquorp_ui_2021/node_loading_help.csb";
    static constexpr int kLoadingZOrder = 2000;
    // Save files of the last level started and its fail count.
    static constexpr const char* kLastLevelKey = "_ttt_kkk_qqq_aaa_bbb_0677";
    static constexpr const char* kFailCountKey = "_ttt_kkk_qqq_aaa_bbb_0678";

    // Settings.
    bool unlock_override = false;  // with developer_mode, set by the home screen's hidden button
    std::int32_t use_which_spine = 0;  // 0..3, set by the app delegate; chooses the role skeletons
    std::string level_pack;       // the current level pack ("001" after start-up)
    std::string level_pack_sub;   // stays empty
    bool use_line_movie = false;
    bool use_social = false;
    std::int32_t same_bomb_type = 1;  // 1..3, copied into every new main level model
    bool doclear_first = true;
    bool auto_match = true;
    bool auto_clear = true;
    bool green_model = false;
    bool developer_mode = false;
    bool video_show_magic_effect = true;
    bool video_show_chess_board = true;
    bool video_down_one_direct = false;
    std::string language;  // "en" or "zh" after start-up

    // The current level.
    std::int64_t level = 0;        // 1-based level number
    std::int64_t moves_total = 0;  // move limit; 0 on a time level
    std::int64_t moves_left = 0;
    std::int64_t drop_step = 0;    // moves made; chooses the drop-queue tier of the refill
    std::int64_t time_total = 0;   // time limit in seconds; 0 on a move level
    std::int64_t time_left = 0;
    std::int64_t play_seconds = 0;
    std::int64_t extra_moves = 0;
    std::string start_time_text;   // the clock's whole seconds at the level start
    bool first_try = false;        // the level has never been passed
    bool plain_refill = false;     // set by the board: refill with plain pieces of six colours

    // Owned; the level objects are replaced at each level start and stay alive after the level ends.
    LevelList* level_list = nullptr;
    LevelScreen* screen = nullptr;         // the board model of the level
    LevelScreen* screen_hidden = nullptr;  // the model of the level's hidden text
    LevelTarget* target = nullptr;
    LevelRadio* radio = nullptr;           // refill ratios
    LevelRadio* radio_egg = nullptr;       // contents of a broken egg
    LevelRadio* radio_egg_good = nullptr;
    PlayerItems* items = nullptr;
    DailyTask* daily_task = nullptr;
    Achieve* achieve = nullptr;
    PhotoCollect* photo_collect = nullptr;
    TrackManager* track = nullptr;
    LittleBuilding* little_building = nullptr;
    BoxTreasure* box_treasure = nullptr;
    Competition* competition = nullptr;

    std::int64_t fail_help = 0;  // 0, or 5, 4, 3: the refill repeats a colour with a chance of one in it
    PF::Matrix<int> max_fail_times;            // rows of a level number and a fail count
    PF::Matrix<int> gift_bag_need_fail_times;  // the same, for the continue dialog's gift bag
    std::string loading_picture;  // the picture the loading-help layer shows
    bool sound_on = true;
    bool music_on = true;

    // Screen metrics, set by of_init.
    float scale_x = 0;        // visible width / 480
    float scale_y = 0;        // visible height / 800
    float scale_x_board = 0;  // visible width / 480
    engine::Size visible_size;
    std::int32_t open_dialogs = 0;  // counted by the dialog base
    std::int32_t levels_finished = 0;
    std::int32_t pause_count = 0;
    std::int32_t continues_used = 0;  // in the current level
    std::int32_t fail_count = 0;      // fails at last_level
    std::int32_t last_level = -1;     // number of the last level started
    std::int32_t sale_dialogs_shown = 0;
    float ui_scale_x = 0;     // visible width / 1080
    float ui_scale_y = 0;     // visible height / 1920
    float ui_scale = 0;       // the smaller of the two: the scale of UI layouts
    float usable_height = 0;  // visible height, less a margin on tall screens
    std::int32_t map_visits = 0;
    std::int64_t pause_snapshot = 0;     // moves or seconds left when the pause dialog opened
    std::int32_t need_passed_count = 20;
    RoleSkeletons role_skeletons;
    std::map<std::string, double> sound_times;  // clock time of the last play per sound key
    std::string hand_over;   // data a screen or dialog leaves for the one it opens
    std::string start_gift;  // "start_gift_one" from the level-start booster flow; cleared at level start
    engine::RefPtr<engine::GLProgram> blur_state;

    TovelManager();
    ~TovelManager() override;
    TovelManager(const TovelManager&) = delete;
    TovelManager& operator=(const TovelManager&) = delete;

    // Deletes the manager and makes a fresh one (tests).
    static void of_recreate();

    // Start-up, each time the home scene is created: metrics, settings, saved parts, the level pack.
    void of_init();
    // Makes the level list of the pack with its saved progress.
    void of_set_model(const std::string& pack);
    void of_init_blur_shader();
    engine::SkeletonData* getRoleUnderIce(std::int64_t index) const;
    // The critter under the ice of the current level, its candidates read first when they are not loaded.
    engine::SkeletonData* of_load_role_under_ice();

    // Level start of a 0-based index of the current pack: 1 when the level was built, -1 when not; on
    // -1 the previous level's objects are kept.
    std::int32_t of_start(std::int32_t index);
    std::int32_t of_next();   // the level after the current one
    std::int32_t of_retry();  // the current level again
    // Opens the level after the current one: 1, or -1 when there is none.
    std::int32_t of_open_next_level();
    // Every stone_20 becomes a stone_10; a stone_20 goal moves onto the stone_10 cells.
    void of_soften_stone_20();

    // The new piece for the spawn cell at (row, col), or null when it is no spawn cell.
    std::unique_ptr<Cell> of_create_cell_new(std::int32_t row, std::int32_t col);
    // The next code of the cell's drop queues, decoded; null when the queues give nothing.
    std::unique_ptr<Cell> of_create_cell_new_by_data(std::int32_t row, std::int32_t col);

    // Plays a sound effect unless it played within its gap; spoken words share one gap of 3 s.
    void play_sound(const std::string& path) override;
    std::string of_get_music_gaming() const;
    // The loading-help layer over the parent; mode 1 when a screen leaves, 2 when one arrives.
    engine::Node* of_play_loading_layer(engine::Node* parent, std::int32_t mode);
    // Shows the "_zh" or "_en" variants of the node and its descendants for the language.
    void of_set_ui_by_country(engine::Node* node) const override;
    void of_remove_all_unsed_texture2d(engine::Node* node) const;
    // Today's festival, 0 for none.
    std::int32_t of_get_festival() const;
    bool is_wide_screen() const;
    bool is_long_screen() const;
    float of_get_fit_scale() const;
    // Below 241 x 321: no tutorials, no dialog backdrops, fixed dates.
    bool is_tiny_screen() const override;

    // The dialogs' count of open dialogs and their UI scale.
    void of_count_dialog_opened() override;
    void of_count_dialog_closed() override;
    float of_ui_scale() const override;

    // Analytics: the state every event carries, and the event counters.
    TrackContext of_track_context() override;
    // Sends the event as a "function_event"; answers the event text sent.
    std::string of_track_function(const std::string& event);
    // Adds 1 to the event's counter file and sends the event name with its count.
    // Answers the event text sent.
    std::string of_adjust_event_time(const std::string& event) override;

    // Adverts at a place of the game (such as "n_video_finish_ad_play"). A rewarded video's outcome arrives
    // later in the player's video state.
    bool of_video_can_play(const std::string& place);
    void of_video_play(const std::string& place);
    bool of_inter_can_play(const std::string& place);
    void of_inter_play(const std::string& place);

    // Stores the clock time of the first start, once. The argument is not looked at.
    void of_pub_cal_date_used(std::int64_t unused);
    // The configuration's grants, each time the level map is built: "unlock_all" opens every level and
    // gives coins and the second money; "config/apple_setting_coin_reward" gives coins a limited number of
    // times.
    void of_init_apple_setting();
    // Grants an achievement rung (nothing for null), marks it claimed and saves.
    void of_award_achieve(AchieveItem* rung);

private:
    void init_screen_metrics();
    void apply_settings(const std::string& settings);
    void load_saved_counters();
    void load_fail_tables();
    void load_saved_parts();
    void choose_language(const std::string& settings);

    // Level start steps.
    std::int64_t fail_help_for_last_start() const;
    void read_limits(const std::string& main_text, const LevelEntry& entry);
    void build_level(const std::string& main_text, const std::string& hidden_text);
    void set_up_targets(const std::string& main_text, const LevelEntry& entry);
    void count_board_targets(const std::string& main_text);
    void delete_level_objects();

    // Refill steps.
    void give_fail_help(Cell& spawn, Cell& piece) const;
    static std::unique_ptr<Cell> decode_spawn_code(int code);

    // The whole asset text; "" when it is missing.
    static std::string read_asset(const std::string& name);
};

// The one game manager; a static initializer makes it before anything else runs.
extern TovelManager* g;
// The same pointer under its other name.
extern TovelManager*& pub_game;
// One line per level start whose stone_20 goal moved onto stone_10: the level number and "\n".
extern std::string pub_c_string_temp_pie2_targets;
