#include "engine/FileUtils.h"

#include "tests/support/TempWritablePath.h"

#include <gtest/gtest.h>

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

}  // namespace
