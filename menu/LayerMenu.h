#pragma once
// The home screen, the game's first scene and the only place where the game manager starts up: while its
// logo plays, it preloads the sounds and sprite sheets of the preload list one per step under a loading bar,
// then the shared skeleton data; then it shows Play, which opens the level map, or the first level for a
// player who has passed none.

#include "engine/EventListenerKeyboard.h"
#include "engine/KeyCode.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class Node;
class Scene;
class SkeletonData;
}  // namespace engine

class LayerMenu : public engine::Layer {
public:
    static constexpr const char* kNodeName = "layer_menu_current";
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/layer_homepage.csb";
    static constexpr const char* kPreloadList = "config/apple_resource_loading_file_list";
    static constexpr const char* kSoundFolder = "tovelbraskquorp_sound/";
    static constexpr const char* kMenuMusic = "tovelbraskquorp_sound/music_menu.mp3";
    static constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
    static constexpr const char* kLogoSkeleton = "spine/logo.skel";
    static constexpr const char* kLogoAtlas = "spine/logo.atlas";
    static constexpr const char* kHomeVisitsKey = "_ttt_kkk_qqq_aaa_bbb_0670";
    // Shown when the first level cannot be loaded: the home screen stays as it is.
    static constexpr const char* kLevelFailedToast = "The level could not be loaded.";
    static constexpr int kOpenEndFrame = 50;
    static constexpr float kLogoDelay = 0.01f;
    static constexpr float kFirstLoadDelay = 1.8f;
    static constexpr float kSoundStep = 0.03f;
    static constexpr float kPictureStep = 0.2f;
    static constexpr float kDoneDelay = 0.01f;
    static constexpr float kHomeVisitDelay = 5;
    static constexpr float kPlayDelay = 1;
    static constexpr int kUnlockTaps = 30;

    // A new scene holding one new home screen (the scene alone when the layer cannot be built).
    static engine::Scene* createScene();
    static LayerMenu* create();

    bool init() override;
    void onExit() override;

    void init_logo();
    void of_read_loading_list();
    void of_load_next();
    void of_loading_done();
    void init_post();
    void of_count_home_visit();
    void on_unlock_tap();
    void on_play();
    void on_play_do();
    void on_policy();
    void on_close();
    void onKey(engine::KeyCode key, engine::Event* event);

#ifdef TOVEL_DEVELOPER_TOOLS
    // The developer tools, kept where level makers look for them; nothing in the game calls them.
    static int of_pack_level_files();
    static void of_create_new_screen_data_encode_level(std::string& text);
    static void of_create_new_screen_data_encode_level_addline(std::string& text, const std::string& key);
    static std::string of_report_level_features();
    static void of_csv_add_unique(std::string& list, const std::string& item);
    engine::Node* of_show_test_garden_map();
    static int of_reorder_level_files();
    static int of_capture_screen(int index);
#endif

    static engine::SkeletonData* of_load_spine_buffer_skel(const std::string& skeleton, const std::string& atlas);
    static engine::SkeletonData* of_load_spine_buffer_json(const std::string& skeleton, const std::string& atlas);

    engine::RefPtr<engine::EventListenerKeyboard> key_listener;
    float sound_total = 0;
    float picture_total = 0;
    std::vector<std::string> pending_sounds;
    std::vector<std::string> pending_pictures;
    engine::Node* layout_root = nullptr;
    int unlock_taps = 0;

private:
    // The nine role skeletons into the manager's shared slots, once per run.
    static void of_load_role_skeletons();
    void of_after(float seconds, void (LayerMenu::*step)());
};
