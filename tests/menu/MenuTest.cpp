/*
 * Implements the shared fixture for the menu tests and a temporary asset tree in which the first
 * level cannot start. SetUp prepares the engine, then the Java side, then the screen size; the run
 * helpers put a scene on TestDriver and return its layer, and passLevels edits the shared level
 * list and saves it. The asset tree links to the real files and is the engine's asset root for as
 * long as its object lives.
 */
#include "tests/menu/MenuTest.h"

#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "menu/LayerMenu.h"
#include "menu/LayerStageMap.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using engine::TestDriver;

namespace fs = std::filesystem;

// The process id in the path keeps test processes running side by side out of each other's tree.
AssetsWithBrokenFirstLevel::AssetsWithBrokenFirstLevel()
    : root_((fs::temp_directory_path() / ("tovel_broken_assets_" + std::to_string(::getpid()))).string() + "/"),
      previous_(engine::FileUtils::instance().assetRoot()) {
    const fs::path real(previous_);
    const fs::path root(root_);
    fs::remove_all(root);
    // These two must be real directories: through a linked one, the removal and the write below
    // would reach the real assets.
    fs::create_directories(root / "screen" / "guanqia_001");
    for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
        if (entry.path().filename() != "screen") {
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(real / "screen")) {
        if (entry.path().filename() != "guanqia_001") {
            fs::create_directory_symlink(entry.path(), root / "screen" / entry.path().filename());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(real / "screen" / "guanqia_001")) {
        fs::create_symlink(entry.path(), root / "screen" / "guanqia_001" / entry.path().filename());
    }
    const fs::path first = root / "screen" / "guanqia_001" / "guanqia_001_0001.level";
    // The link has to go first, because writing through it would overwrite the real level file.
    fs::remove(first);
    std::ofstream(first) << "[row]9[row]\n";
    engine::FileUtils::instance().setAssetRoot(root_);
}

AssetsWithBrokenFirstLevel::~AssetsWithBrokenFirstLevel() {
    // Restores the root before the tree is deleted, so the engine does not point at a missing
    // folder. remove_all deletes links, not their targets, and the error code keeps it from
    // throwing in a destructor.
    engine::FileUtils::instance().setAssetRoot(previous_);
    std::error_code error;
    fs::remove_all(root_, error);
}

void MenuTest::SetUp() {
    ManagerTest::SetUp();
    java_side = std::make_unique<DesktopJavaSide>();
    TestDriver::setVisibleSize({1080, 1920});
}

void MenuTest::TearDown() {
    // Reverse order of SetUp: the Java side goes before the engine it was installed on.
    java_side.reset();
    ManagerTest::TearDown();
}

LayerMenu* MenuTest::runHome() {
    engine::Scene* scene = LayerMenu::createScene();
    TestDriver::runScene(scene);
    return dynamic_cast<LayerMenu*>(scene->getChildByName(LayerMenu::kNodeName));
}

LayerMenu* MenuTest::runHomeReady() {
    LayerMenu* home = runHome();
    // Gives up after 20 simulated seconds and returns the home screen anyway, so the caller has to
    // check for Play itself.
    for (double t = 0; t < 20; t += TestDriver::kFrame) {
        const engine::Node* play = TestDriver::find("button_play");
        if (play != nullptr && play->isVisible()) {
            break;
        }
        TestDriver::step();
    }
    return home;
}

LayerStageMap* MenuTest::runMap() {
    TestDriver::runScene(LayerStageMap::createScene());
    TestDriver::advance(0.05);
    return runningMap();
}

LayerStageMap* MenuTest::runningMap() {
    // Null when another scene has replaced the map, which tests use to see that it was left.
    return dynamic_cast<LayerStageMap*>(TestDriver::find(LayerStageMap::kNodeName));
}

void MenuTest::passLevels(int count) {
    LevelList& list = *g->level_list;
    for (int i = 0; i < count && i < static_cast<int>(list.entries.size()); ++i) {
        list.entries[static_cast<std::size_t>(i)].open = true;
        list.entries[static_cast<std::size_t>(i)].stars = 1;
        list.entries[static_cast<std::size_t>(i)].best_score = 1000;
    }
    // With 3 of 40 passed this opens index 3; when the whole pack is passed there is no next level
    // to open.
    if (count < static_cast<int>(list.entries.size())) {
        list.entries[static_cast<std::size_t>(count)].open = true;
    }
    list.of_save_progress();
}

engine::Vec2 MenuTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}
