#pragma once
// The scene in which one level is played: it loads the level's screen layout, owns the board and the
// panels, routes touches to the board, drives its falls every frame, runs the one-second tick, pauses, and
// leaves for the level map or a fresh level scene. It listens to every dialog opened during the level, and it
// is the board's BoardScene: what the board asks of the scene goes on to its panels, words and dialogs.

#include "board/BoardScene.h"
#include "common/DialogListener.h"
#include "engine/Geometry.h"
#include "engine/KeyCode.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "level/CellPos.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DialogContinue;
class PanelDown;
class PanelFinish;
class PanelGame;
class PanelUp;

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class ParticleBatchNode;
class Scene;
class Touch;
}  // namespace engine

class LayerGame : public engine::Layer, public DialogListener, public BoardScene {
public:
    static constexpr const char* kNodeName = "layer_game_current";
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/layer_game.csb";
    static constexpr const char* kLayoutRootName = "panel_up_node_gaming";
    // Two touch-downs on one cell closer than this are a double tap.
    static constexpr double kDoubleTapTime = 0.28;
    // A touch that travels this share of a cell width is no longer a tap.
    static constexpr float kTapTravel = 0.16f;
    // A drag this share of a cell height (in view pixels over the width factor) picks the neighbour.
    static constexpr float kDragStart = 0.1f;

    // Makes what the board is told through in place of the scene itself: a stand-in for the panels and the
    // words (the headless player's comparison of the two). It is made before the board and kept by the scene.
    using BoardSceneStandIn = std::function<std::unique_ptr<BoardScene>(LayerGame& scene)>;

    // A new scene holding one new level scene; null when the level scene cannot be built.
    static engine::Scene* createScene(const BoardSceneStandIn& stand_in = {});
    // The level scene over the manager's current level model. Null when the engine layer fails or when the
    // manager holds no level model: a caller whose level start answered -1 must not make the scene, since
    // the manager then keeps the previous level's model.
    static LayerGame* create(const BoardSceneStandIn& stand_in = {});

    // Frees what do_close has not released (a scene replaced from outside).
    ~LayerGame() override;
    // The build: fails without a level model.
    bool init() override;

    // --- The start chain (game/LayerGameStart.cpp).

    // At most one activity dialog or the booster dialog; else the targets at once.
    void of_open_start_dialog();
    // The booster dialog when the scene may show it and the level is above 4; else the targets at once.
    void of_open_select_magic();
    // The layout root, then the targets panel.
    void of_show_targets();
    void of_show_targets_panel();
    // Closes the targets panel once and begins play; nothing when it is already gone.
    void of_close_targets_panel();
    // Music, the pre-game boosters, the ready-go word, the advert gift, then the boxes or of_start. Once.
    void of_begin_play();
    // Places the advert gift when the booster flow left one; true when it did.
    bool of_play_start_gift();
    void of_play_start_gift_open();
    void of_show_treasure_boxes();
    void of_play_treasure_boosters();
    // Starts play once: the timer, the tutorial, the first clear round and the per-frame update.
    void of_start();
    // Polls a start-gift video that was started here; nothing in the game starts one.
    void of_wait_start_gift_video();

    // --- The dialog dispatch (game/LayerGameDialogs.cpp).

    // Closes the reporting dialog and acts on its code.
    void doDialogAction(DialogPub* from, DialogAction action) override;
    void of_open_rate();
    // Leaves the level: for a new level scene (the manager has loaded it) or for the level map.
    void do_close(bool to_new_level);
    // Opens the pause dialog when pausing is allowed.
    void do_pause();
    bool of_can_pause() const;
    // The one-second tick; it schedules itself again.
    void of_timing();
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKey(engine::KeyCode key, engine::Event* event);
    // "button_tap_continue": skips the rest of the bonus phase.
    void on_tap_continue();
    // "button_test_win" (developer mode): meets every target and runs a clear round.
    void on_test_win();

    // --- What the board asks of the scene (BoardScene).
    engine::Node* of_scene_node() override;
    void of_stop_clock() override;
    bool is_bonus_skipped() const override;
    bool is_continue_offered() override;
    // Also hands the dialog it opens to `on_continue_offered`.
    void of_offer_continue() override;
    void of_start_level_end() override;

    // --- Words and effects the board and the level-end flow call.
    void of_play_win_logo() override;
    void of_play_win_complete() override;
    void of_play_praise_word() override;
    void of_play_word_nomoremove() override;
    void of_play_word_outoftime() override;
    void of_play_word_nomorematch() override;
    void of_play_word_none() override;
    void of_play_word_shuffling() override;
    // Fireworks: bursts across the top of the screen, one every 0.3 s after the first second.
    void of_play_yuanhua(int bursts);
    void of_play_yuanhua_do1(float x, float y, int burst);
    void of_play_yuanhua_do2(float x, float y, int burst);
#ifdef TOVEL_DEVELOPER_TOOLS
    // The screenshot tool: the board shown, then the screen saved under "screen_shot/" and the scene popped.
    void of_capture_level_screen();
#endif

    // --- The panels, for the board: each goes on to the panel once it is built.
    engine::Node* of_panel_up_node() override;
    void of_refresh_up() override;
    void of_refresh_target(bool collected, const std::string& picture) override;
    std::vector<std::string> of_play_target_collect(const std::vector<std::string>& pictures, int row, int col,
                                                    const Cell* before) override;
    void of_play_coin_add(int row, int col, int count) override;
    void of_show_coin_award() override;
    void of_set_coin_count(std::int64_t coins) override;
    float of_get_win_delay() const override;
    void of_play_moves_warning() override;
    void of_play_fail_bug_up(const std::vector<CellPos>& cells) override;
    void of_play_special_drop() override;
    void of_play_girl_smiling() override;
    void of_play_girl_cheer() override;
    void of_play_girl_clapping() override;
    void of_play_girl_clapping_2() override;
    void of_play_girl_win() override;
    void of_play_girl_nervous() override;
    void of_play_girl_thinking() override;
    engine::Node* of_panel_down_node() override;
    void of_refresh_down() override;
    void of_refresh_charge() override;

    // --- The story minigame (game/LayerGameStory.cpp).
    // On a story level: the story's scene and overlay in place of the top display's targets, the bottom panel
    // hidden and the board moved down.
    void of_init_story_display();
    // Fills the container with the minigame layout of the type and starts its animations; nothing for null.
    void of_load_minigame_csb_by_type(engine::Node* container, int type);
    // The story's progress bar and its "done/need" label, when the level has one target; nothing outside
    // story levels.
    void of_refresh_minigame_progress() override;

    CellPos last_tap_cell{-1, -1};             // cell of the previous touch-down; (-100, -100) after a reset
    double last_tap_time = 0;                  // clock time of the previous touch-down
    engine::Vec2 touch_start_point{-100, -100};  // where the touch began, in the board's touch layer
    bool show_select_magic = true;  // the start chain may open the booster dialog
    bool begin_play_done = false;
    bool clock_running = false;  // playing: the level takes moves and its timer runs
    bool started = false;        // of_start has run; the update drives the board from then on
    std::unique_ptr<PanelGame> panel_game;
    std::unique_ptr<PanelUp> panel_up;
    std::unique_ptr<PanelDown> panel_down;
    std::unique_ptr<PanelFinish> panel_finish;  // made by the board at the level's end
    engine::Node* targets_panel = nullptr;      // the targets panel while it is on screen
    bool touch_in_progress = false;  // a touch-down went to the board; its move or release is still owed
    std::int64_t last_praise_time = 0;
    std::int64_t praise_count = 0;
    bool bonus_skipped = false;  // tap to continue was pressed during the bonus phase
    engine::ParticleBatchNode* particle_batch = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touch_listener;
    // Told of each continue dialog right after it opens (a player without a screen answers it).
    std::function<void(DialogContinue*)> on_continue_offered;

private:
    BoardSceneStandIn make_stand_in_;
    std::unique_ptr<BoardScene> board_stand_in_;  // what the board is told through, when not the scene

    void of_init_ui();
    void of_go_to_map();
    // The pause dialog's resume.
    void of_resume();
    // The continue dialog's "continued": more moves or time, and play goes on.
    void of_continue_play();
    // The continue dialog's skip: every target met, and the win flow.
    void of_skip_level();
    // After the manager loaded a level (answer 1) a fresh scene plays it; any other answer leaves for the map.
    void of_close_for_level(std::int32_t answer);
    // Writes the specials into the cells and shows them; answers the cells used.
    std::vector<CellPos> of_place_specials(const std::vector<int>& kinds, bool colour_from_level);
    // A word movie at the centre of the screen, at 0.6 of its height, with its sound.
    void of_play_word(const std::string& movie, const std::string& sound);
    void of_release_all();
    // Pauses (or resumes) the running animations of the story minigame.
    void of_pause_minigame(bool pause);
    // The touch in the board's touch layer.
    engine::Vec2 of_touch_in_board(const engine::Touch* touch) const;
    void of_hand_touch_over(const engine::Touch* touch);
};
