/*
 * Connects the app's lifecycle calls to the engine singletons and to the global manager g. Launch
 * stores a value from the settings file in g before it builds the first scene, so g must exist by
 * then. Going to the background stops animation and music; coming back restarts them, then decides
 * what happens to a level on screen.
 */
#include "app/AppDelegate.h"

#include "board/PanelGame.h"
#include "common/PF.h"
#include "common/PUI.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "game/LayerGame.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "menu/LayerMenu.h"

std::int32_t AppDelegate::of_read_use_which_spine(const std::string& settings) {
    const std::string value = PF::key_format(settings, "use_which_spine");
    // Only whole-string matches reach the digit subtraction: "2" gives '2' - '0' = 2, while "12"
    // gives 0.
    if (value == "1" || value == "2" || value == "3") {
        return value[0] - '0';
    }
    return 0;
}

engine::GLContextAttrs AppDelegate::glContextAttributes() const {
    engine::GLContextAttrs attributes;
    attributes.red_bits = 8;
    attributes.green_bits = 8;
    attributes.blue_bits = 8;
    attributes.alpha_bits = 8;
    attributes.depth_bits = 24;
    attributes.stencil_bits = 8;
    attributes.multisampling_count = 0;
    return attributes;
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    // A view that already exists is kept; only a missing one is created.
    if (director.getOpenGLView() == nullptr) {
        director.setOpenGLView(engine::GLView::create(kViewTitle));
    }
    director.setProjection(engine::Projection::TwoD);
    director.setAnimationInterval(1.0 / 60);
    const engine::FileUtils& files = engine::FileUtils::instance();
    g->use_which_spine = of_read_use_which_spine(files.getStringFromFile(files.fullPathForFilename(kSettingAsset)));
    director.getScheduler().setTimeScale(1);
    engine::Scene* home = LayerMenu::createScene();
    // runWithScene starts the first scene; if one is already running, the home scene replaces it.
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(home);
    } else {
        director.replaceScene(home);
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    engine::AudioEngine::instance().pauseMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    ++foreground_count;
    engine::Director::instance().startAnimation();
    // Backgrounding pauses the music whatever the setting, so the setting is checked here.
    if (g->music_on) {
        engine::AudioEngine::instance().resumeMusic();
    }
    of_pause_level_on_return();
}

void AppDelegate::of_pause_level_on_return() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    auto* level = dynamic_cast<LayerGame*>(PUI::of_find_by_name(scene, LayerGame::kNodeName));
    // Null when no level layer is found, which leaves other screens untouched.
    if (level == nullptr) {
        return;
    }
    PlayerItems& items = *g->items;
    if (items.video_state == VIDEO_PLAYING) {
        const double since = engine::Clock::now() - static_cast<double>(items.video_start);
        // The reward rests on elapsed time alone, strictly more than the limit; a shorter absence
        // leaves the state at VIDEO_PLAYING. Neither case pauses the level.
        if (since > static_cast<double>(PlayerItems::kVideoWatchedSeconds)) {
            items.video_state = VIDEO_REWARDED;
        }
        return;
    }
    // Any state other than VIDEO_NONE, VIDEO_REWARDED included, also skips the pause.
    if (items.video_state == VIDEO_NONE && level->panel_game != nullptr && !level->panel_game->turn.gift_box_pending) {
        level->do_pause();
    }
}
