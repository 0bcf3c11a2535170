#include "engine/FileUtils.h"

#include "engine/ScratchStore.h"

#include "tests/support/TempWritablePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(FileUtils, WritablePathEndsWithASeparator) {
    TempWritablePath dir;
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setWritablePath("/tmp/somewhere");
    EXPECT_EQ(files.writablePath(), "/tmp/somewhere/");
    files.setWritablePath(dir.path());
    EXPECT_EQ(files.writablePath(), dir.path());
}

TEST(FileUtils, AssetsResolveUnderTheRootAndMissingFilesReadEmpty) {
    TempWritablePath dir;
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string previous_root = files.assetRoot();
    files.setAssetRoot(dir.path() + "assets");
    ASSERT_TRUE(files.createDirectory(dir.path() + "assets/config"));
    std::ofstream(dir.path() + "assets/config/x") << "[a]1[a]";

    EXPECT_EQ(files.fullPathForFilename("config/x"), dir.path() + "assets/config/x");
    EXPECT_EQ(files.fullPathForFilename("/abs/path"), "/abs/path");
    EXPECT_TRUE(files.isFileExist("config/x"));
    EXPECT_FALSE(files.isFileExist("config"));
    EXPECT_TRUE(files.isDirectoryExist("config"));
    EXPECT_EQ(files.getStringFromFile("config/x"), "[a]1[a]");
    EXPECT_EQ(files.getDataFromFile("config/x").size(), 7u);
    EXPECT_EQ(files.getStringFromFile("config/missing"), "");
    EXPECT_TRUE(files.getDataFromFile("config/missing").empty());
    EXPECT_FALSE(files.isFileExist(""));
    files.setAssetRoot(previous_root);
}

TEST(FileUtils, AScratchStoreHoldsTheWritableDirectoryWithoutADiskFolder) {
    TempWritablePath dir;
    engine::FileUtils& files = engine::FileUtils::instance();
    engine::ScratchStore store;
    const std::string scratch = dir.path() + "scratch/";
    files.setWritablePath(scratch);
    files.setScratchStore(&store);

    EXPECT_TRUE(files.isDirectoryExist(scratch));
    EXPECT_TRUE(files.createDirectory(scratch + "level"));
    EXPECT_FALSE(files.isFileExist(scratch + "key"));
    EXPECT_TRUE(files.writeToScratch(scratch + "key", "[a]1[a]"));
    EXPECT_TRUE(files.isFileExist(scratch + "key"));
    EXPECT_EQ(files.getStringFromFile(scratch + "key"), "[a]1[a]");
    EXPECT_EQ(files.getDataFromFile(scratch + "key").size(), 7u);
    EXPECT_EQ(store.size(), 1u);
    // Paths outside the writable directory stay on disk.
    EXPECT_FALSE(files.writeToScratch(dir.path() + "elsewhere", "x"));
    EXPECT_FALSE(std::filesystem::exists(scratch));

    files.setScratchStore(nullptr);
    EXPECT_EQ(files.getStringFromFile(scratch + "key"), "");
    EXPECT_FALSE(files.writeToScratch(scratch + "key", "x"));
}

}  // namespace
