/*
 * Tests the tool that starts the levels of the pack one after another and saves a picture of each.
 * The fixture runs an otherwise empty scene, so the tests can tell whether capturing returns to
 * it. Results are judged by the returned count and by the picture files in the folder, which is
 * either given or the default one.
 */
#include "menu/devtools/LevelCapture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "tests/support/ManagerTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class LevelCaptureTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        startManager();
        home = engine::Scene::create();
        engine::TestDriver::runScene(home);
    }

    engine::Scene* home = nullptr;
};

}  // namespace

TEST_F(LevelCaptureTest, SavesOnePicturePerLevelFromTheIndexOnAndComesBackToTheRunningScene) {
    const std::string folder = writable->path() + "shots";
    // Indexes 11 and 12 remain in a pack of 13, so two pictures are saved, under the numbers 12
    // and 13. The folder is not created here; the tool has to do that.
    EXPECT_EQ(LevelCapture::of_capture_screen(11, folder), 2);
    EXPECT_TRUE(std::filesystem::file_size(folder + "/level_0012.png") > 0);
    EXPECT_TRUE(std::filesystem::file_size(folder + "/level_0013.png") > 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "/level_0011.png"));
    EXPECT_EQ(engine::Director::instance().getRunningScene(), home);
    // Coming back restores the scene but not the level: the manager stays on the last one
    // captured.
    EXPECT_EQ(g->level, 13);
}

TEST_F(LevelCaptureTest, TheFolderIsUnderTheWritableDirectoryUnlessGiven) {
    EXPECT_EQ(LevelCapture::of_capture_screen(12), 1);
    EXPECT_TRUE(std::filesystem::exists(writable->path() + "capture/level_0013.png"));
}

TEST_F(LevelCaptureTest, AnIndexBeyondThePackOpensNothing) {
    // The last valid index is 12, so 13 is the first one past the end.
    EXPECT_EQ(LevelCapture::of_capture_screen(13, writable->path()), 0);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), home);
}

TEST_F(LevelCaptureTest, ALevelThatDoesNotStartIsSkipped) {
    // Zero rows keep this level from starting. It is left out of the count, and the level after it
    // is still captured.
    g->level_list->entries[11].path = writeFile("broken.level", "[row_count]0[row_count]");
    EXPECT_EQ(LevelCapture::of_capture_screen(11, writable->path()), 1);
    EXPECT_TRUE(std::filesystem::exists(writable->path() + "level_0013.png"));
    EXPECT_FALSE(std::filesystem::exists(writable->path() + "level_0012.png"));
}

TEST(LevelCapture, PicturesAreNamedByTheFourDigitLevelNumber) {
    EXPECT_EQ(LevelCapture::of_picture_name(0), "level_0001.png");
    EXPECT_EQ(LevelCapture::of_picture_name(122), "level_0123.png");
}
