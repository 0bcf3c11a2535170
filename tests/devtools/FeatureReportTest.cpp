/*
 * Tests the level feature report at three depths: the comma list that collects features, the line
 * for one started level, and the report over a whole pack. For a single line, a level text is
 * written to disk, put in place of the pack's first entry and started; the line is then made from
 * what that start left in the manager. The pack tests run the full report and check both its text
 * and the files and player state around it.
 */
#include "manager/devtools/FeatureReport.h"

#include "common/PF.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "meta/Competition.h"
#include "meta/TrackManager.h"
#include "tests/support/LevelText.h"
#include "tests/support/ManagerTest.h"
#include "tests/support/TempAssetRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

constexpr int kSampleLevels = 13;
const char* const kPath = "screen/guanqia_001/guanqia_001_0001.level";

// Every file under the folder with its content.
std::map<std::string, std::string> filesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Binary mode keeps the bytes as they are on disk, so two snapshots differ as soon as
            // one byte does.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            files[entry.path().string()] = content.str();
        }
    }
    return files;
}

std::string board5(const std::vector<std::pair<std::pair<int, int>, std::string>>& symbols) {
    return LevelText::grid_with(5, 5, "*", ",", symbols);
}

class FeatureReportTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        startManager();
    }

    // The report line of a level text started as the pack's first level.
    std::string lineOf(const LevelText& level) {
        // The manager starts levels by list index, so the text is brought in by redirecting entry
        // 0. The path given to the report line below is just its label, not the place the level
        // was read from.
        g->level_list->entries[0].path = writeFile("report_level.level", level.text());
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a string.
        EXPECT_EQ(g->of_start(0), 1);
        return FeatureReport::of_level_line(kPath);
    }

    // The features field of a line.
    static std::string features(const std::string& line) { return line.substr(line.rfind(':') + 1); }
};

}  // namespace

// Whole items are compared: a feature inside a longer one already listed is still listed.
TEST(FeatureReportList, AddsAnItemUnlessTheWholeItemIsListed) {
    // An item counts as listed when it stands between two commas: ",hardstone1," contains
    // "stone1," but not ",stone1,", so stone1 is added. An added item brings both its commas,
    // which is why two neighbours are separated by ",,". An empty item leaves the list alone.
    struct Case {
        const char* list;
        const char* item;
        const char* expected;
    };
    const Case cases[] = {
        {",hardstone1,", "stone1", ",hardstone1,,stone1,"},
        {",moveoil1,", "oil1", ",moveoil1,,oil1,"},
        {",staticmovestone1,", "movestone1", ",staticmovestone1,,movestone1,"},
        {",stone10,", "stone1", ",stone10,,stone1,"},
        {",oil1,,stone1,", "stone1", ",oil1,,stone1,"},
        {",oil1,", "oil1", ",oil1,"},
        {"", "wind", ",wind,"},
        {",wind,", "", ",wind,"},
    };
    for (const Case& c : cases) {
        std::string list = c.list;
        FeatureReport::of_csv_add_unique(list, c.item);
        EXPECT_EQ(list, c.expected) << c.list << " + " << c.item;
    }
}

TEST_F(FeatureReportTest, StonesOfOneAndTwoHitPointsAndASecondColourAreListedInTheOrderMet) {
    // The 902 is given first but lies at {0, 3}, behind the 901 at {0, 1}; the expected order
    // therefore comes from the board and not from this list. The second 901 must not add a second
    // stone1.
    const std::string line =
        lineOf(LevelText(5, 5)
                   .key("moves_total", "20")
                   .key("target_score", "500")
                   .section("symbol", board5({{{0, 3}, "902"}, {{0, 1}, "901"}, {{1, 4}, "901"}}))
                   .section("color2", LevelText::grid_with(5, 5, "-1", ",", {{{2, 2}, "3"}})));
    const std::string found = features(line);
    const std::size_t stone1 = found.find(",stone1,");
    const std::size_t stone2 = found.find(",stone2,");
    const std::size_t color2 = found.find(",color2,");
    ASSERT_NE(stone1, std::string::npos) << found;
    ASSERT_NE(stone2, std::string::npos) << found;
    ASSERT_NE(color2, std::string::npos) << found;
    EXPECT_LT(stone1, stone2);
    EXPECT_LT(stone2, color2);
    EXPECT_EQ(found.find(",stone1,", stone1 + 1), std::string::npos) << "each feature once";
    // rfind with position 0 can match at the start only, which makes it a prefix test. The prefix
    // reads: path, 20 moves and no time, then a targets field that opens with a comma.
    EXPECT_EQ(line.rfind(std::string(kPath) + ":20,0:,", 0), 0u) << line;
}

TEST_F(FeatureReportTest, ALevelWithoutTargetsHasAnEmptyTargetsField) {
    const std::string line = lineOf(LevelText(5, 5).key("time_total", "60"));
    // With no target the two colons meet: 0 moves, 60 time, nothing, then the features.
    EXPECT_EQ(line.rfind(std::string(kPath) + ":0,60::", 0), 0u) << line;
}

TEST_F(FeatureReportTest, RatioFeaturesInsideLongerCellFeaturesAreListed) {
    // Each section sets one cell whose feature ends in the name of a ratio feature: hardstone1 in
    // stone1, moveoil1 in oil1, staticmovestone1 in movestone1. A plain substring check would lose
    // all three ratios.
    const std::string line =
        lineOf(LevelText(5, 5)
                   .key("moves_total", "20")
                   .key("radio", "\n[radio_stone_1]9[radio_stone_1]\n[radio_oil_1]9[radio_oil_1]\n"
                                 "[radio_move_stone_1]9[radio_move_stone_1]\n")
                   .section("hardstone", LevelText::grid_with(5, 5, "0", "", {{{0, 0}, "1"}}))
                   .section("moveoil", LevelText::grid_with(5, 5, "0", "", {{{0, 1}, "1"}}))
                   .section("move_static_stone", LevelText::grid_with(5, 5, "0", "", {{{0, 2}, "1"}})));
    const std::string found = features(line);
    for (const char* feature : {",hardstone1,", ",moveoil1,", ",staticmovestone1,", ",stone1,", ",oil1,",
                                ",movestone1,"}) {
        EXPECT_NE(found.find(feature), std::string::npos) << feature << " in " << found;
    }
    EXPECT_LT(found.find(",staticmovestone1,"), found.find(",oil1,")) << "cells first, then the ratios";
}

TEST_F(FeatureReportTest, TheReportLeavesThePlayersFilesAsTheyWere) {
    // Gives the player a state worth losing: a started level, an unlocked one and 7 pending
    // points. The snapshot has to come after these calls, or their own writes would show up as
    // changes.
    ASSERT_EQ(g->of_start(1), 1);
    g->level_list->of_unlock_index(2);
    g->competition->of_add_pending_points(7);
    const std::int64_t max_level = g->track->max_level;
    const std::map<std::string, std::string> before = filesUnder(writable->path());
    ASSERT_FALSE(before.empty());

    const std::string report = FeatureReport::of_report_level_features();

    std::map<std::string, std::string> after = filesUnder(writable->path());
    // The report's own file is the one permitted addition, so it is checked and then removed
    // before the two snapshots are compared. If it were absent, operator[] would insert an empty
    // text, which does not equal a filled report.
    EXPECT_EQ(after[writable->path() + FeatureReport::kReportKey], report);
    after.erase(writable->path() + FeatureReport::kReportKey);
    EXPECT_EQ(after, before);
    EXPECT_EQ(g->last_level, 2);
    EXPECT_EQ(g->track->max_level, max_level);
    EXPECT_EQ(g->track->last_level, 2);
    EXPECT_EQ(g->competition->pending_points, 7);
    EXPECT_TRUE(g->level_list->entries[2].open) << "the player's level list is back";

    const std::vector<std::string> lines = PF::spilt(report, "\n");
    // Each line ends with a newline, so splitting 13 lines gives 14 pieces, the last one empty.
    ASSERT_EQ(lines.size(), kSampleLevels + 1u);
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[0].rfind(std::string(kPath) + ":30,0:", 0), 0u) << lines[0];
}

TEST_F(FeatureReportTest, ALevelThatDoesNotStartIsNamedAsSuch) {
    const TempAssetRoot assets;
    assets.write("screen/guanqia_config/model_001", "[level_count]2[level_count]");
    assets.write("screen/guanqia_001/guanqia_001_0001.level", "[broken]");
    assets.write("screen/guanqia_001/guanqia_001_0002.level", LevelText(5, 5).key("moves_total", "9").text());
    // The failed first level still gets a line, and the report goes on to the second: 9 moves, no
    // time, no targets and the single feature "from".
    EXPECT_EQ(FeatureReport::of_report_level_features(),
              std::string(kPath) + ":not started\nscreen/guanqia_001/guanqia_001_0002.level:9,0::,from,\n");
}
