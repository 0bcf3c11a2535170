/*
 * Checks how a spawn table, a text of records "row,column,code,...", turns into one queue of
 * integer codes per cell. Most tests go through queueOf(), which loads a whole screen and returns
 * a single queue; the macro test calls the expansion step directly on a string. REPEAT macros are
 * expanded first, the record is then split at commas, and each field becomes a code. Random tokens
 * are settled at load time, so a fixed seed gives fixed queues.
 */
#include "level/LevelLoader.h"

#include "level/LevelCellCode.h"
#include "tests/support/LevelText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The queue of (8, 2) on a 9 x 9 board of 5 colours whose "new_cell_data" is table.
std::vector<int> queueOf(const std::string& table, const std::string& name = "new_cell_data") {
    // Tokens such as * and TA draw from rand() while the screen loads, so the seed has to be set
    // before it is built.
    std::srand(1);
    const LevelScreen screen(LevelText(9, 9).section(name, table).text());
    return screen.new_cell_data[8][2];
}

using Codes = std::vector<int>;

TEST(LevelLoaderSpawn, RecordsAndMacros) {
    // A macro writes a comma after each copy, so REPEAT(3:X)1 becomes X,X,X,1 and needs no comma
    // behind it. With one, as in REPEAT(2:X),REPEAT(1:Y), the text becomes X,X,,Y, and both empty
    // fields read 0.
    const std::pair<const char*, Codes> cases[] = {
        {"8,2,1,X,Y,-1", {1, 12, 13, -1}},
        {"8,2,J,K,O,P,Q,R,S,T,U,V,W", {11, 1102, 1103, 1104, 1105, 1131, 1132, 1133, 1134, 1135, 1140}},
        {"8,2,REPEAT(3:X)1", {12, 12, 12, 1}},
        {"8,2,REPEAT(2:1,X)4", {1, 12, 1, 12, 4}},
        {"8,2,REPEAT(0:X)3", {3}},
        {"8,2,REPEAT(2:X:Y)", {0}},  // three parts expand to nothing, leaving one empty field
        {"8,2,REPEAT(2:X),REPEAT(1:Y)", {12, 12, 0, 13, 0}},
        {"8,2,9,905,1131,abc,", {9, 905, 1131, 0, 0}},  // codes the refill may refuse are kept
        {"8,2,1\n8,2,2,3", {2, 3}},                         // the later record wins
        {"20,2,1\n8,2\n8,2,5", {5}},                        // outside the board, too few fields
    };
    for (const auto& c : cases) {
        EXPECT_EQ(queueOf(c.first), c.second) << c.first;
    }
    // The length limit applies to the text as written. REPEAT(2:X:Y) above shrinks to this same
    // record after expansion, yet still yields a queue with one 0.
    EXPECT_TRUE(queueOf("8,2,").empty()) << "shorter than 5 characters";
}

// A macro with a missing or misplaced bracket expands to nothing, and the rest of the record is read.
TEST(LevelLoaderSpawn, MalformedMacrosExpandToNothing) {
    // What is left after the cut explains the numbers: REPEAT)3:X(,4 leaves 3:X(,4, whose first
    // field reads as its leading 3. A lower-case x is no known letter and reads 0.
    const std::pair<const char*, Codes> cases[] = {
        {"8,2,4,REPEAT(3:X", {4, 0}},                   // no ")": the macro takes the rest of the record
        {"8,2,REPEAT3:X),5", {0, 5}},                   // no "("
        {"8,2,REPEAT)3:X(,4", {3, 4}},                  // ")" before "("
        {"8,2,REPEAT)x,REPEAT(2:X)", {0, 12, 12, 0}},  // the next macro still expands
        {"8,2,REPEAT(-4:X)1,2", {1, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(queueOf(c.first), c.second) << c.first;
    }
}

TEST(LevelLoaderSpawn, QueuesStopAtAThousandCodes) {
    EXPECT_EQ(queueOf("8,2,REPEAT(5000:X)").size(), LevelLoader::MAX_SPAWN_QUEUE);
    // The counts are far too large to expand in full, so the limit has to act while copies are
    // being made.
    EXPECT_EQ(queueOf("8,2,REPEAT(999999999:1,2,3)REPEAT(999999999:X)").size(), LevelLoader::MAX_SPAWN_QUEUE);
    // The same limit must hold for a record written out by hand: of 1500 plain codes the first
    // thousand stay.
    std::string long_record = "8,2";
    for (int k = 0; k < 1500; ++k) {
        long_record += ",4";
    }
    const Codes queue = queueOf(long_record);
    EXPECT_EQ(queue.size(), LevelLoader::MAX_SPAWN_QUEUE);
    EXPECT_EQ(queue.back(), 4);
}

TEST(LevelLoaderSpawn, MacroLineExpansion) {
    std::string line = "8,2,REPEAT(2:T1)";
    LevelLoader::of_load_data_new_replace_repeat(line);
    EXPECT_EQ(line, "8,2,T1,T1,");
    // The first macro gives REPEAT,REPEAT,REPEAT(1:5). The second copy then finds the bracket of
    // (1:5), and everything from that copy to the closing bracket is replaced by 5 and a comma.
    line = "REPEAT(2:REPEAT)REPEAT(1:5)";
    LevelLoader::of_load_data_new_replace_repeat(line);
    // The search goes on one character after the macro just replaced, so a copied word REPEAT is met
    // again and takes the brackets of the next macro.
    EXPECT_EQ(line, "REPEAT,5,");

    // The input has 4037 characters; with 65536 more it stays just below the 70000 tested.
    // Unlimited, the first macro alone would need about 4 GB.
    std::string huge = "8,2,REPEAT(1000000:" + std::string(4000, '1') + ")REPEAT(1000000:2)";
    LevelLoader::of_load_data_new_replace_repeat(huge);
    EXPECT_LE(huge.size(), 70000u) << "a record grows by 64 KB at most";
}

TEST(LevelLoaderSpawn, SpecialTokensDrawTheirColourWhenRead) {
    const Codes queue = queueOf("8,2,*,T1,T2,T4,T6,T11,T12,T,B3,B45,B,Bx,TA,TB,TC");
    ASSERT_EQ(queue.size(), 15u);
    EXPECT_GE(queue[0], 0);
    EXPECT_LT(queue[0], 5);
    // A special's code is 9000 plus ten times its number plus the colour, so T11 in colour 3 reads
    // 9113.
    const int special_bases[] = {9010, 9020, 9040, 9060, 9110, 9120};
    for (int k = 0; k < 6; ++k) {
        EXPECT_GE(queue[1 + k], special_bases[k]);
        EXPECT_LT(queue[1 + k], special_bases[k] + 5);
    }
    EXPECT_EQ(queue[7], 1133) << "the letter T alone is a hard move stone";
    // Timer bombs read 8000 plus a hundred times the colour plus the countdown, which is kept
    // within 5 to 30: B3 becomes 5 and B45 becomes 30. A missing or unreadable number also gives
    // 5.
    const int countdowns[] = {5, 30, 5, 5};
    for (int k = 0; k < 4; ++k) {
        const int code = queue[8 + k];
        EXPECT_EQ(code / 1000, 8);
        EXPECT_LT((code % 1000) / 100, 5);
        EXPECT_EQ(code % 100, countdowns[k]);
    }
    auto kind = [](int code) { return (code % 1000) / 10; };
    EXPECT_TRUE(kind(queue[12]) == TOOL_ROW || kind(queue[12]) == TOOL_COL);
    EXPECT_NE(kind(queue[13]), TOOL_SAME);
    for (int k = 12; k < 15; ++k) {
        EXPECT_EQ(queue[k] / 100, 90);
        EXPECT_LT(queue[k] % 10, 5);
    }

    std::srand(9);
    const LevelScreen first(LevelText(9, 9).section("new_cell_data", "8,2,TC,TC,TC,TC,TC,TC,TC,TC").text());
    std::srand(9);
    const LevelScreen second(LevelText(9, 9).section("new_cell_data", "8,2,TC,TC,TC,TC,TC,TC,TC,TC").text());
    EXPECT_EQ(first.new_cell_data[8][2], second.new_cell_data[8][2]) << "the draws come from rand()";
}

TEST(LevelLoaderSpawn, EveryTableHasItsOwnMatrix) {
    const char* names[] = {"new_cell_data_step_5",  "new_cell_data_step_10", "new_cell_data_step_15",
                           "new_cell_data_step_20", "new_cell_data_step_25", "new_cell_data_step_30"};
    for (const char* name : names) {
        const LevelScreen screen(LevelText(9, 9).section(name, "3,4,X,1").text());
        // This list must stay in the same order as names, since the index k links a table's name
        // to its member.
        const LevelScreen::SpawnQueues* tables[] = {&screen.new_cell_data_step_5,  &screen.new_cell_data_step_10,
                                                    &screen.new_cell_data_step_15, &screen.new_cell_data_step_20,
                                                    &screen.new_cell_data_step_25, &screen.new_cell_data_step_30};
        int filled = 0;
        for (int k = 0; k < 6; ++k) {
            if (!(*tables[k])[3][4].empty()) {
                ++filled;
                EXPECT_STREQ(names[k], name);
                EXPECT_EQ((*tables[k])[3][4], (Codes{12, 1}));
            }
        }
        EXPECT_EQ(filled, 1) << name;
        EXPECT_TRUE(screen.new_cell_data[3][4].empty());
    }
}

}  // namespace
