/*
 * Tests packing level texts: cleaning and encoding one text, joining it with its hidden companion,
 * and writing a whole pack under numbered names. The strongest checks go round in a circle: a
 * level is started from its own file, its model is taken as text, and the list entry is then
 * pointed at the packed text and started again. Both starts use the same random seed, so any
 * difference comes from the packing.
 */
#include "manager/devtools/LevelPacker.h"

#include "common/PF.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"
#include "manager/devtools/LevelTextEncoder.h"
#include "tests/devtools/LevelModelText.h"
#include "tests/support/ManagerTest.h"
#include "tests/support/TempAssetRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kSampleLevels = 13;

// Exactly 10 and 11 characters, one on each side of the limit: a hidden text is packed when it is
// longer than 10.
const char* const kHideOf10 = "[a]123[a]x";
const char* const kHideOf11 = "[a]1234[a]x";

// The oil section is all zeros, which is its default, so packing is expected to drop it. The moves
// value is what tells the levels apart in the tests.
std::string level(int moves) {
    return "[row_count]3[row_count]\n[column_count]3[column_count]\n[color_count]4[color_count]\n[moves_total]" +
           std::to_string(moves) +
           "[moves_total]\n[target_score]100[target_score]\n[screen]\n[map]\n111\n111\n111\n[map]\n[oil]\n000000000\n"
           "000000000\n000000000\n000000000\n000000000\n000000000\n000000000\n000000000\n000000000\n[oil]\n[screen]";
}

// A 9 x 9 level that writes out every default the encoder drops: each default section, each key at "0" (the
// ratios in the refill block) and each empty section.
std::string levelWithEveryDefault() {
    std::string top = "[row_count]9[row_count]\n[column_count]9[column_count]\n[color_count]5[color_count]\n"
                      "[moves_total]30[moves_total]\n[target_score]900[target_score]\n";
    std::string radio;
    // The conditional yields one of the two strings itself, not a copy, so the append goes to the
    // ratio block for keys that start with "radio_" and to the top for the others.
    for (const std::string& key : LevelTextEncoder::zero_keys()) {
        (key.rfind("radio_", 0) == 0 ? radio : top) += "[" + key + "]0[" + key + "]\n";
    }
    top += "[radio]\n" + radio + "[radio]\n[radio_egg]\n[radio_egg]\n[radio_egg_good]\n  \n[radio_egg_good]\n";
    std::string screen = "[map]\n" + LevelTextEncoder::default_matrix("111111111") + "[map]\n";
    for (const LevelTextEncoder::DefaultSection& section : LevelTextEncoder::default_sections()) {
        // A section opens and closes with the same tag, so one string serves for both ends.
        const std::string tag = "[" + std::string(section.name) + "]";
        screen += tag + LevelTextEncoder::default_matrix(section.row) + tag + "\n";
    }
    for (const char* empty : {"new", "from", "exit", "bar", "road", "covering"}) {
        screen += "[" + std::string(empty) + "]\n[" + empty + "]\n";
    }
    return top + "[screen]\n" + screen + "[screen]\n";
}

class LevelPackerTest : public ManagerTest {
protected:
    std::string packed(int index) const { return PF::read_string(LevelPacker::of_packed_key(index)); }
};

}  // namespace

TEST(LevelPacker, AHiddenTextOfTenCharactersGetsNoWrapperAndOneOfElevenGetsBoth) {
    std::srand(1);
    const std::string alone = LevelPacker::of_pack_text("screen/a.level", level(20), kHideOf10);
    EXPECT_EQ(alone.rfind("[ori_file_name]screen/a.level[ori_file_name]\n", 0), 0u);
    EXPECT_EQ(alone.find("[main_level_data]"), std::string::npos);
    EXPECT_EQ(alone.find("[hide_level_data]"), std::string::npos);
    EXPECT_EQ(alone.find("[a]"), std::string::npos) << "a short hidden text is left out";

    std::srand(1);
    const std::string both = LevelPacker::of_pack_text("screen/a.level", level(20), kHideOf11);
    EXPECT_EQ(both.rfind("[main_level_data]\n", 0), 0u);
    EXPECT_EQ(PF::key_format(both, "hide_level_data"), kHideOf11);
    EXPECT_EQ(PF::key_decimal(PF::key(both, "main_level_data"), "moves_total"), 20);
    // Once there is a wrapper, the original file name moves inside the main part; without one it
    // is the first line of the file.
    EXPECT_EQ(PF::key_format(PF::key(both, "main_level_data"), "ori_file_name"), "screen/a.level");
}

TEST(LevelPacker, ThePackedTextIsCleanedAndEncoded) {
    std::srand(2);
    // Surrounds the level with carriage returns, spaces, a tab and blank lines, which must all be
    // gone from the packed text.
    const std::string text = LevelPacker::of_pack_text("screen/a.level", "\r\n  " + level(25) + "\t\n\n", "");
    EXPECT_EQ(text.find("[oil]"), std::string::npos) << "a default section is dropped";
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(PF::key_decimal(text, "moves_total"), 25);
}

TEST(LevelPacker, TheSeventhLevelIsWrittenUnderItsFourDigitNumber) {
    EXPECT_EQ(LevelPacker::of_packed_key(6), "level/guanqia_001_0007.level");
    EXPECT_EQ(LevelPacker::of_packed_key(0), "level/guanqia_001_0001.level");
}

TEST_F(LevelPackerTest, PacksEveryLevelOfThePackWithItsHiddenCompanion) {
    startManager();
    const TempAssetRoot assets;
    assets.write("screen/guanqia_config/model_001", "[level_count]7[level_count]");
    for (int number = 1; number <= 7; ++number) {
        // The fixed "000" gives a four digit number for 1 to 9 only. Moves are 10 plus the level
        // number, so the seventh level, index 6, is found again by its 17 moves.
        assets.write("screen/guanqia_001/guanqia_001_000" + std::to_string(number) + ".level", level(10 + number));
    }
    // A companion is found by the level's path plus ".hide". The first is too short to be packed,
    // the second just long enough.
    assets.write("screen/guanqia_001/guanqia_001_0001.level.hide", kHideOf10);
    assets.write("screen/guanqia_001/guanqia_001_0002.level.hide", kHideOf11);

    EXPECT_EQ(LevelPacker::of_pack_level_files(), 7);
    EXPECT_EQ(packed(0).find("[hide_level_data]"), std::string::npos);
    EXPECT_EQ(PF::key_format(packed(1), "hide_level_data"), kHideOf11);
    EXPECT_EQ(PF::key_decimal(packed(6), "moves_total"), 17);
    EXPECT_EQ(PF::key_format(packed(6), "ori_file_name"), "screen/guanqia_001/guanqia_001_0007.level");

    // The level start reads the main text of a packed file that holds both.
    g->level_list->entries[1].path = writable->path() + LevelPacker::of_packed_key(1);
    ASSERT_EQ(g->of_start(1), 1);
    EXPECT_EQ(g->moves_total, 12);
}

TEST_F(LevelPackerTest, AnEmptyPackWritesNothing) {
    startManager();
    // Nothing is written into this root, so there is no pack configuration and no level to find.
    const TempAssetRoot assets;
    EXPECT_EQ(LevelPacker::of_pack_level_files(), 0);
    EXPECT_EQ(packed(0), "");
}

// Every sample level, packed and encoded, loads back through the level start to the model its own file gives.
TEST_F(LevelPackerTest, EverySampleLevelPackedLoadsBackToTheSameModel) {
    startManager();
    // The encoder's filler is random; a fixed seed makes each run pack the same files and keeps
    // the filler count at the end stable.
    std::srand(42);
    ASSERT_EQ(LevelPacker::of_pack_level_files(), kSampleLevels);
    int with_filler = 0;
    std::string previous;
    for (int index = 0; index < kSampleLevels; ++index) {
        SCOPED_TRACE("level " + std::to_string(index + 1));
        const std::string file = packed(index);
        with_filler += file.find("TINSERT_") != std::string::npos ? 1 : 0;
        // A level start draws random numbers, so the same seed is set again before the second
        // start. Otherwise two equal levels could fill their boards differently.
        std::srand(1000 + index);
        ASSERT_EQ(g->of_start(index), 1);
        // Taken before the entry is redirected, while the manager still holds the model of the
        // level's own file.
        const std::string original = levelModelText();
        g->level_list->entries[index].path = writable->path() + LevelPacker::of_packed_key(index);
        std::srand(1000 + index);
        ASSERT_EQ(g->of_start(index), 1);
        EXPECT_EQ(levelModelText(), original);
        // Guards the comparison above, which would also pass if the model text were the same for
        // all levels.
        EXPECT_NE(original, previous) << "the model text tells levels apart";
        previous = original;
    }
    // 13 / 2 is 6, so at least 7 levels must contain filler; otherwise the round trip would hardly
    // show that the reader ignores it.
    EXPECT_GT(with_filler, kSampleLevels / 2);
}

// The encoder drops only what the level reader would take as its default anyway.
TEST_F(LevelPackerTest, ALevelWithEveryDefaultWrittenOutLoadsToTheModelOfItsPackedText) {
    startManager();
    const std::string original = levelWithEveryDefault();
    std::srand(5);
    const std::string packed = LevelPacker::of_pack_text("screen/every.level", original, "");
    // First makes sure that the defaults really were dropped. If they were still in the packed
    // text, equal models would prove nothing about leaving them out.
    for (const LevelTextEncoder::DefaultSection& section : LevelTextEncoder::default_sections()) {
        EXPECT_EQ(packed.find("[" + std::string(section.name) + "]"), std::string::npos) << section.name;
    }
    // A key written out at zero reads "[key]0[key]", so this one search covers all of them.
    EXPECT_EQ(packed.find("]0["), std::string::npos);
    for (const std::string& empty : LevelTextEncoder::empty_sections()) {
        EXPECT_EQ(packed.find("[" + empty + "]"), std::string::npos) << empty;
    }

    g->level_list->entries[0].path = writeFile("every.level", original);
    std::srand(77);
    ASSERT_EQ(g->of_start(0), 1);
    const std::string expected = levelModelText();
    g->level_list->entries[0].path = writeFile("every_packed.level", packed);
    std::srand(77);
    ASSERT_EQ(g->of_start(0), 1);
    EXPECT_EQ(levelModelText(), expected);
}
