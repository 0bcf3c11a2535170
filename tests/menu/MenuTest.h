#pragma once
// Fixture of the home screen's and the level map's tests: a fresh manager and save folder, the desktop Java
// side, and helpers that run the home screen or the map and give the player progress.

#include "tests/support/DesktopJavaSide.h"
#include "tests/support/ManagerTest.h"

#include "engine/Geometry.h"

#include <deque>
#include <memory>
#include <string>

class LayerMenu;
class LayerStageMap;

namespace engine {
class Node;
}  // namespace engine

// The game's assets, but the first level of the main pack is a file without a board: its start fails.
class AssetsWithBrokenFirstLevel {
public:
    AssetsWithBrokenFirstLevel();
    ~AssetsWithBrokenFirstLevel();
    AssetsWithBrokenFirstLevel(const AssetsWithBrokenFirstLevel&) = delete;
    AssetsWithBrokenFirstLevel& operator=(const AssetsWithBrokenFirstLevel&) = delete;

private:
    std::string root_;
    std::string previous_;
};

class MenuTest : public ManagerTest {
protected:
    void SetUp() override;

    // The home screen as the first scene, its layer.
    static LayerMenu* runHome();
    // The home screen stepped until Play shows.
    static LayerMenu* runHomeReady();
    // The level map as the running scene, built (its delayed build has run).
    static LayerStageMap* runMap();
    static LayerStageMap* runningMap();
    // Levels 1 to `count` passed with a star and saved; the level after them open.
    static void passLevels(int count);
    // The world point of a node's centre.
    static engine::Vec2 centreOf(const engine::Node* node);
    static const std::deque<std::string>& toasts() { return DesktopJavaSide::java().toasts(); }

    void TearDown() override;

    std::unique_ptr<DesktopJavaSide> java_side;  // installed after the engine's reset
};
