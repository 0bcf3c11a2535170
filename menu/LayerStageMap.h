#pragma once
// The scrolling level map: every level of the pack has a button on a winding path, with its stars or its
// lock, a pulsing marker on the level to play next that walks on after a win opened a new level, the music
// and sound switches, the settings panel and the coin and life panel. Buttons are built only as they come
// into view, and two background segments of 19200 design pixels move up the map as the player scrolls.

#include "common/DialogListener.h"
#include "engine/Geometry.h"
#include "engine/KeyCode.h"
#include "engine/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Event;
class Menu;
class MenuItemSprite;
class Node;
class Scene;
class ScrollView;
}  // namespace engine

class LayerStageMap : public engine::Layer, public DialogListener {
public:
    static constexpr const char* kNodeName = "layer_long_map_current";
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_map1/panel_map.csb";
    static constexpr const char* kPositionsLayout = "csb/tovelbraskquorp_ui_map1/node_map_position.csb";
    static constexpr const char* kBackgroundTimeline = "csb/tovelbraskquorp_ui_map1/layer_map_background.csb";
    static constexpr const char* kSettingLayout = "csb/tovelbraskquorp_ui_map1/panel_setting.csb";
    static constexpr const char* kEffectFolder = "csb/tovelbraskquorp_ui_map_ani/effect/";
    static constexpr const char* kMarkerPicture = "stage_map_current.png";
    static constexpr const char* kGiftPicture = "m_button_gift.png";
    static constexpr const char* kNumberFont = "number/fnt_blue.fnt";
    static constexpr const char* kMenuMusic = "tovelbraskquorp_sound/music_menu.mp3";
    static constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
    static constexpr const char* kLevelFailedToast = "The level could not be loaded.";
    static constexpr float kSegmentHeight = 19200;
    static constexpr int kSlotsPerSegment = 61;
    // A button is built once its level comes this close to the visible band.
    static constexpr float kBuildMargin = 50;
    static constexpr float kMarkerDx = -2;
    static constexpr float kMarkerDy = 70;
    static constexpr int kCoinPanelZOrder = 99;
    static constexpr int kStartDialogZOrder = 999;
    static constexpr int kKeypadZOrder = 9999;

    static engine::Scene* createScene();
    static LayerStageMap* create();

    ~LayerStageMap() override;
    bool init() override;
    void onEnter() override;

    void of_init();
    void on_button(int index);
    void doDialogAction(DialogPub* from, DialogAction action) override;
    void onKey(engine::KeyCode key, engine::Event* event);
    void onScroll(engine::Node* sender, int event);
    void on_music();
    void on_sound();
    void on_setting();
    void on_goto_given_level();
    void do_goto_given_level(int level_number);
    void of_init_buttons_single(int index);
    static engine::Node* of_add_number_label(engine::Node* node, float x, float y, float scale, int z,
                                             const std::string& text);

    // Nothing in the game calls these.
    void of_start(int index);
    void of_close();
    void of_open_level_scene();
    void of_init_slots();
    void of_refresh_sound_buttons();
    void of_nothing();

    // The band of map heights that is on screen now: [bottom, top].
    std::pair<float, float> of_visible_band() const;
    // The level's button pictures (normal, selected, disabled) from its open flag, stars and boss mark.
    static std::vector<std::string> of_button_pictures(bool open, std::int64_t stars, bool boss);

    std::vector<engine::MenuItemSprite*> level_buttons;
    std::vector<float> level_heights;
    engine::ScrollView* scroll_view = nullptr;
    engine::Node* buttons_node = nullptr;
    engine::Menu* button_menu = nullptr;
    engine::Menu* marker_menu = nullptr;
    engine::MenuItemSprite* current_marker = nullptr;
    bool walking = false;
    int walk_index = 0;
    engine::Node* layout_root = nullptr;
    engine::Node* background[6] = {};  // repeat0, repeat1, circle0, circle1, repeat_top0, repeat_top1
    engine::Button* switch_buttons[4] = {};  // sound on, sound off, music on, music off
    bool setting_open = false;
    int slot_count = 0;  // the positions a segment has in the positions layout

private:
    void of_init_layout();
    void of_init_positions();
    void of_init_current();
    void of_init_post();
    void of_show_sale();
    void of_refresh_visible();
    void of_move_segments(float bottom, float top);
    void of_play_unlock_walk();
    void of_unlock_walk_end();
    // The one way a chosen level is opened: the level-start booster dialog's place.
    void of_open_start_dialog(int index);
    engine::Vec2 of_marker_point(int index) const;
    void of_after(float seconds, void (LayerStageMap::*step)());
    void of_add_gift_icon(int index);
};
