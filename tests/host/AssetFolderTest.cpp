/*
 * Checks how AssetFolder settles on an assets folder, using a small checkout built on disk for
 * each test. The tests give find() either an explicit folder or just a program path, and expect
 * the folder with a trailing slash, or an empty string when none fits. missingMessage() gets the
 * same arguments, so its text is held to the places that search covers.
 */
#include "host/AssetFolder.h"

#include "tests/support/TempWritablePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class AssetFolderTest : public ::testing::Test {
protected:
    // A checkout: <root>/assets with its settings file, and the program at <root>/build/host/tovel_host.
    void SetUp() override {
        root = fs::path(folder.path()) / "checkout";
        fs::create_directories(root / "assets" / "config");
        std::ofstream(root / "assets" / AssetFolder::kMarker) << "[unlock_all]false[unlock_all]";
        fs::create_directories(root / "build" / "host");
        // No file is created at this path, so the search has to work from the path alone.
        program = (root / "build" / "host" / "tovel_host").string();
    }

    TempWritablePath folder;
    fs::path root;
    std::string program;
};

TEST_F(AssetFolderTest, TheAssetsOfTheCheckoutAreFoundFromTheProgramWhereverTheCheckoutIs) {
    EXPECT_EQ(AssetFolder::find("", program), (root / "assets").string() + "/");
    // After the move nothing is left at the old place, so a fixed or remembered location would
    // fail here.
    const fs::path moved = fs::path(folder.path()) / "moved";
    fs::rename(root, moved);
    EXPECT_EQ(AssetFolder::find("", (moved / "build" / "host" / "tovel_host").string()), (moved / "assets").string() + "/");
}

TEST_F(AssetFolderTest, AGivenFolderIsTheOnlyOneLookedAt) {
    EXPECT_EQ(AssetFolder::find((root / "assets").string(), "/nowhere/tovel_host"), (root / "assets").string() + "/");
    // This folder exists but has no marker, while program would lead to the real assets: the empty
    // answer rules out a fallback.
    EXPECT_EQ(AssetFolder::find((root / "build").string(), program), "");
    const std::string message = AssetFolder::missingMessage((root / "build").string(), program);
    EXPECT_NE(message.find((root / "build").string()), std::string::npos) << message;
    EXPECT_NE(message.find(AssetFolder::kMarker), std::string::npos) << message;
}

TEST_F(AssetFolderTest, WithoutAssetsTheMessageNamesEveryFolderLookedAt) {
    fs::remove_all(root / "assets");
    EXPECT_EQ(AssetFolder::find("", program), "");
    const std::string message = AssetFolder::missingMessage("", program);
    for (const std::string& candidate : AssetFolder::candidates("", program)) {
        EXPECT_NE(message.find(candidate), std::string::npos) << message;
    }
    EXPECT_NE(message.find((root / "assets").string()), std::string::npos) << message;
    EXPECT_NE(message.find("--assets"), std::string::npos) << message;
}

}  // namespace
