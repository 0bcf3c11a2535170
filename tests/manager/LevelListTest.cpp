/*
 * Runs LevelList through its life: built from a pack text, filled from the progress file, changed,
 * saved and read again. The tests share one progress key and a temporary writable path, so what
 * one list saves the next one in the same test can load. They fix the file's line format, the
 * rules by which levels open, and what becomes of a file that cannot be read. Indexes count from 0
 * while level numbers count from 1, a difference many of the expected values rest on.
 */
#include "manager/LevelList.h"

#include "common/PF.h"
#include "engine/LogCapture.h"
#include "tests/support/TempWritablePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Serves both as the key for PF and as the file name under the writable path, where some tests
// open the file directly.
const char* const kProgressKey = "_ttt_kkk_qqq_aaa_bbb_0683001";

std::string packText(int level_count, const std::string& boss = "") {
    return PF::create_key("level_count", level_count) + PF::create_key("boss", boss);
}

class LevelListTest : public ::testing::Test {
protected:
    // A list of the pack "001" built from a pack text, with the progress file (if any) read.
    LevelList loaded(int level_count, const std::string* progress = nullptr) {
        // A null pointer leaves the file alone, so a second loaded(3) reads what an earlier list
        // saved. An empty string is written like other progress.
        if (progress != nullptr) {
            PF::write_string(kProgressKey, *progress);
        }
        LevelList list("001");
        // The entries have to exist before the progress is read, because its lines are matched to
        // them by level number.
        list.of_init(packText(level_count));
        list.of_load_progress();
        return list;
    }

    static std::vector<bool> openFlags(const LevelList& list) {
        std::vector<bool> flags;
        for (const LevelEntry& entry : list.entries) {
            flags.push_back(entry.open);
        }
        return flags;
    }

    // The test framework builds a new fixture for each test, and this member with it.
    TempWritablePath writable;
};

TEST_F(LevelListTest, APackTextGivesItsLevelFilesWithOnlyTheFirstOpen) {
    const LevelList list = loaded(3);
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].path, "screen/guanqia_001/guanqia_001_0001.level");
    EXPECT_EQ(list.entries[2].path, "screen/guanqia_001/guanqia_001_0003.level");
    EXPECT_EQ(list.entries[2].number, 3);
    EXPECT_EQ(openFlags(list), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(list.entries[1].map_x, 100.0f);
    // A new pack has its first level open but none passed, hence 0 and -1. The next level to play
    // is the one after the last passed: -1 + 1 = 0.
    EXPECT_EQ(list.of_get_last_open_index(), 0);
    EXPECT_EQ(list.of_get_last_passed_index(), -1);
    EXPECT_EQ(list.of_get_next_play_index(), 0);
}

// Numbers are padded to four digits, so 7 becomes 0007, and 10000 is written in full rather than
// cut.
TEST_F(LevelListTest, ThePackIdNamesTheFilesAndALevelAboveNineThousandKeepsItsDigits) {
    LevelList list("002");
    list.of_init(PF::create_key("level_count", 10000));
    EXPECT_EQ(list.entries[6].path, "screen/guanqia_002/guanqia_002_0007.level");
    EXPECT_EQ(list.entries.back().path, "screen/guanqia_002/guanqia_002_10000.level");
}

TEST_F(LevelListTest, AnEmptyOrMissingPackTextGivesAnEmptyList) {
    LevelList list("001");
    list.of_init("");
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.boss_list, ",,");
    // The last open index is 0 even with no entries, so a caller cannot take it as proof that
    // entry 0 exists.
    EXPECT_EQ(list.of_get_last_open_index(), 0);
    EXPECT_EQ(list.of_get_last_passed_index(), -1);
    EXPECT_EQ(list.of_get_next_play_index(), -1);
    EXPECT_FALSE(list.of_is_valid_index(0));
    EXPECT_EQ(list.of_unlock_index(0), 0);
}

struct ProgressCase {
    const char* name;
    std::string file;
    std::vector<bool> open;
    std::size_t entry;  // the entry whose stars and best score are checked
    std::int64_t stars;
    std::int64_t best_score;
    int next_play;
};

// A line holds six fields: number, open, stars, best score, extra number and extra flag. A score
// above 0 also opens the following level, so level 2 with 900 points opens level 3. A false flag
// does not undo that, because level 1's score has already opened level 2. Lines with fewer fields
// or a number outside the pack are skipped without harming their neighbours.
TEST_F(LevelListTest, TheProgressFileOpensLevelsAndGivesStarsAndScores) {
    const ProgressCase cases[] = {
        {"none", "", {true, false, false}, 0, 0, 0, 0},
        {"a passed level opens the next", "1,true,2,5000,0,false", {true, true, false}, 0, 2, 5000, 1},
        {"a false flag does not close an opened level", "1,true,2,5000,0,false\n2,false,0,0,0,false",
         {true, true, false}, 0, 2, 5000, 1},
        {"an open level without a score opens nothing", "2,true,0,0,0,false", {true, true, false}, 0, 0, 0, 0},
        {"five fields are too few", "1,true,2,5000,0", {true, false, false}, 0, 0, 0, 0},
        {"level 0 matches no entry", "0,true,2,5000,0,false", {true, false, false}, 0, 0, 0, 0},
        {"a level above the count matches none", "4,true,2,5000,0,false", {true, false, false}, 0, 0, 0, 0},
        {"nine characters are ignored", "1,true,1,", {true, false, false}, 0, 0, 0, 0},
        {"ten characters in five fields are skipped", "1,true,1,5", {true, false, false}, 0, 0, 0, 0},
        {"a closed level's score still opens the next", "2,false,1,300,0,false", {true, false, true}, 1, 1, 300, 0},
        {"malformed lines among good ones", "junk\n\n2,true,3,900,0,false\nx,y", {true, true, true}, 1, 3, 900, 2},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelList list = loaded(3, &c.file);
        EXPECT_EQ(openFlags(list), c.open);
        EXPECT_EQ(list.entries[c.entry].stars, c.stars);
        EXPECT_EQ(list.entries[c.entry].best_score, c.best_score);
        EXPECT_EQ(list.of_get_next_play_index(), c.next_play);
    }
}

TEST_F(LevelListTest, ProgressIsSavedForEveryEntryAndReadBack) {
    LevelList list = loaded(3);
    list.entries[0].stars = 3;
    list.entries[0].best_score = 480;
    list.entries[1].open = true;
    list.entries[1].extra_number = 7;
    list.entries[1].extra_flag = true;
    list.of_save_progress();
    // Closed and unplayed levels are written too, and there is no line break after the last line.
    EXPECT_EQ(PF::read_string(kProgressKey), "1,true,3,480,0,false\n2,true,0,0,7,true\n3,false,0,0,0,false");

    const LevelList again = loaded(3);
    EXPECT_EQ(openFlags(again), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(again.entries[0].stars, 3);
    EXPECT_EQ(again.entries[0].best_score, 480);
    EXPECT_EQ(again.entries[1].extra_number, 7);
    EXPECT_TRUE(again.entries[1].extra_flag);
    EXPECT_EQ(again.of_get_last_open_index(), 1);
    EXPECT_EQ(again.of_get_last_passed_index(), 0);
}

// Damage means that text is there but no line of it can be used. The last sample has the right
// number of fields, yet its level numbers are x and -2.
TEST_F(LevelListTest, ADamagedProgressFileIsKeptAsideAndNotOverwrittenByTheNextSave) {
    const std::string damaged[] = {
        "garbage that is no progress",
        std::string("\0\0\x7f\xff 1,true\n\0", 13),
        "1,true,1,",
        "x,true,3,480,0,false\n-2,true,3,480,0,false",
    };
    for (const std::string& junk : damaged) {
        SCOPED_TRACE(junk);
        // Written past PF to get the exact bytes onto the disk. The temporary stream closes at the
        // end of this statement, before the list loads the file.
        std::ofstream(writable.path() + kProgressKey, std::ios::binary | std::ios::trunc) << junk;
        engine::LogCapture log;
        LevelList list("001");
        list.of_init(packText(3));
        list.of_load_progress();
        EXPECT_EQ(openFlags(list), (std::vector<bool>{true, false, false}));
        EXPECT_TRUE(log.contains(std::string(kProgressKey) + ".bad"));

        list.entries[0].best_score = 100;
        list.of_save_progress();
        // The .bad file of the previous sample is still there, so from the second round on this
        // also checks that a newer damaged file replaces the older copy.
        std::ifstream kept(writable.path() + kProgressKey + ".bad", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), junk);
        EXPECT_EQ(PF::read_string(kProgressKey), "1,true,0,100,0,false\n2,false,0,0,0,false\n3,false,0,0,0,false");
    }
}

// One usable line is enough for a file to count as readable, and an empty file is no damage
// either.
TEST_F(LevelListTest, AProgressFileThatReadsStaysInPlace) {
    const std::string readable[] = {
        "",
        "1,true,2,5000,0,false",
        "junk\n2,true,3,900,0,false",
        // Levels the pack no longer has are ignored, not taken for damage.
        "7,true,3,100,0,false",
    };
    for (const std::string& file : readable) {
        SCOPED_TRACE(file);
        loaded(3, &file);
        EXPECT_EQ(PF::read_string(kProgressKey), file);
        EXPECT_FALSE(std::filesystem::exists(writable.path() + kProgressKey + ".bad"));
    }
}

TEST_F(LevelListTest, AHugeLevelCountIsCutAtTheLimitAndLogged) {
    engine::LogCapture log;
    LevelList list("001");
    // The count is given as text since it would not fit into a 32-bit int. The list is cut to
    // 100000 entries, and the log names the count that was asked for.
    list.of_init(PF::create_key("level_count", "99999999999999"));
    ASSERT_EQ(list.entries.size(), static_cast<std::size_t>(LevelList::kMaxLevels));
    EXPECT_EQ(list.entries.back().path, "screen/guanqia_001/guanqia_001_100000.level");
    EXPECT_TRUE(log.contains("99999999999999"));

    LevelList at_limit("001");
    at_limit.of_init(PF::create_key("level_count", LevelList::kMaxLevels));
    EXPECT_EQ(at_limit.entries.size(), static_cast<std::size_t>(LevelList::kMaxLevels));
}

TEST_F(LevelListTest, TheNextPlayIndexStopsAtTheLastLevel) {
    const std::string file = "1,true,3,100,0,false\n2,true,3,100,0,false";
    const LevelList list = loaded(2, &file);
    EXPECT_EQ(list.of_get_last_passed_index(), 1);
    // Both levels are passed, so the next index would be 1 + 1 = 2, which is past the end; it
    // stays at the last entry.
    EXPECT_EQ(list.of_get_next_play_index(), 1);
}

TEST_F(LevelListTest, IndexChecksAndUnlocking) {
    LevelList list = loaded(3);
    // Index 0 is refused although entry 0 exists, so this is not a plain bounds check.
    EXPECT_FALSE(list.of_is_valid_index(0));
    EXPECT_TRUE(list.of_is_valid_index(2));
    EXPECT_FALSE(list.of_is_valid_index(3));
    EXPECT_FALSE(list.of_is_valid_index(-1));

    EXPECT_EQ(list.of_unlock_index(0), 0);  // already open
    EXPECT_EQ(list.of_unlock_index(3), 0);
    EXPECT_EQ(list.of_unlock_index(-1), 0);
    // Refused unlocks must not write a progress file; the successful one below saves by itself, as
    // the reloaded list shows.
    EXPECT_EQ(PF::read_string(kProgressKey), "");
    EXPECT_EQ(list.of_unlock_index(2), 1);
    EXPECT_TRUE(list.entries[2].open);
    EXPECT_EQ(openFlags(loaded(3)), (std::vector<bool>{true, false, true}));
}

TEST_F(LevelListTest, BossLevelsAreFoundBetweenCommas) {
    LevelList list("001");
    list.of_init(packText(40, "\n12\n30\n"));
    // Line breaks are turned into commas, with one at either end, so a level can be looked up
    // together with its commas.
    EXPECT_EQ(list.boss_list, ",12,30,");
    EXPECT_TRUE(list.of_is_boss(12));
    EXPECT_TRUE(list.of_is_boss(30));
    // 1, 2 and 3 are digits inside 12 and 30, and 120 begins with 12; a search without the commas
    // could mistake them.
    for (const std::int64_t level : {1, 2, 3, 120}) {
        EXPECT_FALSE(list.of_is_boss(level)) << level;
    }
}

}  // namespace
