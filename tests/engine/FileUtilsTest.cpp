/*
 * Checks how file names are resolved and read: against the asset root, in the writable directory,
 * and in an in-memory store that can stand in for that directory. FileUtils is one shared
 * instance, so its root, writable path and store outlast a test, and the tests that change them
 * put them back or detach them. A failed read gives an empty result and not an error.
 */
#include "engine/FileUtils.h"

#include "engine/ScratchStore.h"

#include "tests/support/TempWritablePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(FileUtils, WritablePathEndsWithASeparator) {
    TempWritablePath dir;
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setWritablePath("/tmp/somewhere");
    EXPECT_EQ(files.writablePath(), "/tmp/somewhere/");
    // This path already ends with a separator, so none is added. It also replaces the made-up
    // directory set above.
    files.setWritablePath(dir.path());
    EXPECT_EQ(files.writablePath(), dir.path());
}

TEST(FileUtils, AssetsResolveUnderTheRootAndMissingFilesReadEmpty) {
    TempWritablePath dir;
    engine::FileUtils& files = engine::FileUtils::instance();
    // Remembered because the root belongs to the shared instance and would otherwise stay on a
    // temporary directory for later tests.
    const std::string previous_root = files.assetRoot();
    files.setAssetRoot(dir.path() + "assets");
    ASSERT_TRUE(files.createDirectory(dir.path() + "assets/config"));
    std::ofstream(dir.path() + "assets/config/x") << "[a]1[a]";

    // Relative names are joined to the root, while an absolute path is returned unchanged.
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

TEST(FileUtils, AnythingButARegularFileReadsEmpty) {
    TempWritablePath dir;
    engine::FileUtils& files = engine::FileUtils::instance();
    ASSERT_TRUE(files.createDirectory(dir.path() + "a_directory"));
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a plain open would hang the test.
    ASSERT_EQ(mkfifo((dir.path() + "a_pipe").c_str(), 0600), 0);
    std::ofstream(dir.path() + "a_file") << "text";
    std::filesystem::create_symlink(dir.path() + "a_file", dir.path() + "a_link");

    struct Case {
        std::string path;
        std::string text;
    };
    // /dev/zero never reaches an end, so reading until end of file would not return. The link is
    // followed and judged by its target, which is a regular file.
    const Case cases[] = {
        {dir.path() + "a_directory", ""},
        {dir.path() + "a_pipe", ""},  // with no writer: the read neither blocks nor waits
        {"/dev/zero", ""},
        {dir.path() + "missing", ""},
        {dir.path() + "a_link", "text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.getStringFromFile(c.path), c.text) << c.path;
        EXPECT_EQ(files.getDataFromFile(c.path).size(), c.text.size()) << c.path;
    }
}

TEST(FileUtils, ARelativeWritablePathIsFixedAgainstTheWorkingDirectory) {
    TempWritablePath dir;
    // The working directory belongs to the whole process. It is put back before the checks, and
    // the paths read in between are already absolute, so the change back does not affect them.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setWritablePath("saves");
    const std::string absolute = files.writablePath();
    files.setWritablePath("");
    const std::string here = files.writablePath();
    std::filesystem::current_path(previous);

    EXPECT_EQ(absolute, std::filesystem::path(dir.path()).lexically_normal().string() + "saves/");
    EXPECT_EQ(here, std::filesystem::path(dir.path()).lexically_normal().string());
    files.setWritablePath(dir.path());
}

TEST(FileUtils, AScratchStoreHoldsTheWritableDirectoryWithoutADiskFolder) {
    TempWritablePath dir;
    engine::FileUtils& files = engine::FileUtils::instance();
    engine::ScratchStore store;
    // This folder is never made on disk, which the check with std::filesystem below confirms after
    // the writes.
    const std::string scratch = dir.path() + "scratch/";
    files.setWritablePath(scratch);
    // The store is a local variable known to the shared FileUtils by its address, so it has to be
    // detached before this test returns.
    files.setScratchStore(&store);

    EXPECT_TRUE(files.isDirectoryExist(scratch));
    EXPECT_TRUE(files.createDirectory(scratch + "level"));
    EXPECT_FALSE(files.isFileExist(scratch + "key"));
    EXPECT_TRUE(files.writeToScratch(scratch + "key", "[a]1[a]"));
    EXPECT_TRUE(files.isFileExist(scratch + "key"));
    EXPECT_EQ(files.getStringFromFile(scratch + "key"), "[a]1[a]");
    EXPECT_EQ(files.getDataFromFile(scratch + "key").size(), 7u);
    // One file was written. The "level" directory was accepted but does not count as an entry.
    EXPECT_EQ(store.size(), 1u);
    // Paths outside the writable directory stay on disk.
    EXPECT_FALSE(files.writeToScratch(dir.path() + "elsewhere", "x"));
    EXPECT_FALSE(std::filesystem::exists(scratch));

    files.setScratchStore(nullptr);
    // Without the store the same path is looked up on disk, where nothing was ever written.
    EXPECT_EQ(files.getStringFromFile(scratch + "key"), "");
    EXPECT_FALSE(files.writeToScratch(scratch + "key", "x"));
}

}  // namespace
