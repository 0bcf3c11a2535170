/*
 * Plays levels one by one and writes a screenshot of each, stepping the director by hand. For each
 * index the level is started, its scene pushed and played, the picture saved, and the scene popped
 * again before the next level starts. The loop relies on the helper pushing a scene exactly when
 * it answers true.
 */
#include "menu/devtools/LevelCapture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SoftwareBackEnd.h"
#include "game/LayerGame.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"

#include <cstdio>

namespace {

constexpr double kFrame = 1.0 / 60;

void play(double seconds) {
    engine::Director& director = engine::Director::instance();
    for (double played = 0; played < seconds; played += kFrame) {
        director.step(kFrame);
    }
}

}  // namespace

int LevelCapture::of_capture_screen(int index, const std::string& folder, double seconds, float scale) {
    engine::Director& director = engine::Director::instance();
    // The level scenes are pushed over a running scene, so an empty one is started when there is
    // none.
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(engine::Scene::create());
    }
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string directory = folder.empty() || folder.front() == '/' ? folder : files.writablePath() + folder;
    if (!directory.empty()) {
        files.createDirectory(directory);
    }
    int pictures = 0;
    const int levels = g->level_list == nullptr ? 0 : static_cast<int>(g->level_list->entries.size());
    // A negative index starts at the first level; one past the end writes nothing.
    for (int level = index < 0 ? 0 : index; level < levels; ++level) {
        if (!show_level(level, seconds)) {
            continue;
        }
        const std::string path = directory.empty() ? of_picture_name(level) : directory + "/" + of_picture_name(level);
        // A picture that could not be saved is not counted, but its scene is still popped below.
        pictures += engine::SoftwareBackEnd::saveScreenshot(path, scale) ? 1 : 0;
        director.popScene();
        director.step(kFrame);
    }
    return pictures;
}

std::string LevelCapture::of_picture_name(int index) {
    char name[32];
    std::snprintf(name, sizeof(name), "level_%04d.png", index + 1);
    return name;
}

bool LevelCapture::show_level(int index, double seconds) {
    // The scene is made only over a level that started: otherwise the manager keeps the previous model.
    if (g->of_start(index) != 1) {
        return false;
    }
    engine::Scene* scene = LayerGame::createScene();
    if (scene == nullptr) {
        return false;
    }
    engine::Director::instance().pushScene(scene);
    // The extra frame guarantees at least one step even for 0 seconds; 0.3 seconds gives about 19
    // steps.
    play(seconds + kFrame);
    return true;
}
