/*
 * Tests an encoder that edits level text made of records of the form [key]value[key]. It puts
 * filler lines before certain keys and takes out sections that hold only a default, a zero or
 * nothing. The filler depends on std::rand, so the tests seed it and then either replay the draws
 * to predict the exact text or strip the filler before comparing. The number of draws is checked
 * too, because one draw more or less would shift all the later ones.
 */
#include "manager/devtools/LevelTextEncoder.h"

#include "common/PF.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The remainder has at most five digits but is padded to six, so the first digit is 0: a draw of
// 1234567 gives TINSERT_034567.
std::string filler(int draw) {
    char digits[16];
    std::snprintf(digits, sizeof(digits), "%06d", draw % 100000);
    return std::string("TINSERT_") + digits;
}

// The text without its filler lines.
std::string withoutFiller(const std::string& text) {
    std::string kept;
    for (const std::string& line : PF::spilt(text, "\n")) {
        // rfind with position 0 can match only at the start of the line, which makes this a test
        // for the prefix.
        if (line.rfind(LevelTextEncoder::kFillerMark, 0) != 0) {
            kept += line + "\n";
        }
    }
    // The loop ends each kept line with a newline, while the expected texts have none at the end,
    // so the result is tidied before it is compared.
    PF::format_string(kept);
    return kept;
}

// The encoder changes its argument in place. Taking the text by value lets callers pass literals
// and get the result back.
std::string encoded(std::string text) {
    LevelTextEncoder::of_create_new_screen_data_encode_level(text);
    return text;
}

int occurrences(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

}  // namespace

// The draws in order: the odd test, the first number, the test for a second line, the second number.
TEST(LevelTextEncoder, FillerLinesGoOnlyBeforeTheFirstTagOfTheKeyInTheOrderOfTheDraws) {
    const std::string text = "[moves_total]20[moves_total]\n[config]a[config]\n[config]b[config]";
    // These counts prove that the forty seeds reach all three outcomes, so no branch of the
    // expectation goes untested.
    int with_none = 0;
    int with_one = 0;
    int with_two = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::srand(seed);
        // All four numbers are read ahead even when the encoder would need fewer. That does no
        // harm, as the seed is set again before the encoder runs.
        const int odd_test = std::rand();
        const int first = std::rand();
        const int second_test = std::rand();
        const int second = std::rand();
        std::string expected = text;
        // An even draw adds filler, and a multiple of three then adds a second line: draws of 4,
        // 17, 9, 23 give TINSERT_000017 and TINSERT_000023.
        if (odd_test % 2 == 0) {
            std::string lines = "\n" + filler(first) + "\n";
            if (second_test % 3 == 0) {
                lines += filler(second) + "\n";
            }
            // find gives the opening tag of the first config record, so the second record must
            // stay untouched.
            expected.insert(expected.find("[config]"), lines);
        }
        std::srand(seed);
        std::string actual = text;
        LevelTextEncoder::of_create_new_screen_data_encode_level_addline(actual, "config");
        EXPECT_EQ(actual, expected);
        const int lines = occurrences(actual, "TINSERT_");
        EXPECT_LE(lines, 2);
        if (lines > 0) {
            // The last filler line must still stand before the first record, so none may have
            // slipped in further down.
            EXPECT_LT(actual.rfind("TINSERT_"), actual.find("[config]a"));
        }
        with_none += lines == 0 ? 1 : 0;
        with_one += lines == 1 ? 1 : 0;
        with_two += lines == 2 ? 1 : 0;
    }
    EXPECT_GT(with_none, 0);
    EXPECT_GT(with_one, 0);
    EXPECT_GT(with_two, 0);
}

TEST(LevelTextEncoder, AMissingKeyTakesOneDrawAndChangesNothing) {
    const std::string text = "[moves_total]20[moves_total]";
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        // This stands for the one draw the encoder spends on a missing key. The draw after it must
        // then be the next one the test sees.
        std::rand();
        const int next = std::rand();
        std::srand(seed);
        std::string actual = text;
        LevelTextEncoder::of_create_new_screen_data_encode_level_addline(actual, "config");
        EXPECT_EQ(actual, text);
        EXPECT_EQ(std::rand(), next) << "seed " << seed;
    }
}

// The default belongs to the key: the matrix of zero digits is dropped for oil and jelly but kept
// for color2, whose default is rows of -1, and for symbol. One changed cell, a missing ninth row
// or a row of ten digits is enough to keep the section.
TEST(LevelTextEncoder, ASectionGoesOnlyWhenItHoldsExactlyItsNineByNineDefault) {
    struct Case {
        const char* name;
        std::string matrix;
        bool removed;
    };
    const std::string digits = LevelTextEncoder::default_matrix("000000000");
    std::string one_cell = digits;
    // The third character from the end is a cell of the last row whether or not the matrix closes
    // with a newline.
    one_cell[one_cell.size() - 3] = '1';
    const std::vector<Case> cases = {
        {"oil", digits, true},
        {"jelly", digits, true},
        {"oil", one_cell, false},
        {"oil", "\n000000000\n000000000\n000000000\n000000000\n000000000\n000000000\n000000000\n000000000\n", false},
        {"oil", LevelTextEncoder::default_matrix("0000000000"), false},
        {"color2", LevelTextEncoder::default_matrix("-1,-1,-1,-1,-1,-1,-1,-1,-1"), true},
        {"color2", digits, false},
        {"timer", LevelTextEncoder::default_matrix("0,0,0,0,0,0,0,0,0"), true},
        {"factory_symbol", LevelTextEncoder::default_matrix("zzzzzzzzz"), true},
        {"stone_0_color", LevelTextEncoder::default_matrix("zzzzzzzzz"), true},
        {"symbol", digits, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + c.matrix);
        const std::string tag = "[" + std::string(c.name) + "]";
        std::srand(3);
        const std::string text = withoutFiller(encoded("[moves_total]20[moves_total]\n" + tag + c.matrix + tag));
        // The expected value gets the same formatting as the encoded text, so that only the cells
        // are compared.
        std::string kept = c.matrix;
        PF::format_string(kept);
        if (c.removed) {
            EXPECT_EQ(text, "[moves_total]20[moves_total]");
        } else {
            EXPECT_EQ(PF::key_format(text, c.name), kept);
        }
    }
}

// The value is compared as text, so 00 stays although it equals zero as a number. The key matters
// as well: moves_total keeps its 0.
TEST(LevelTextEncoder, AKeyGoesWhenItsValueIsExactlyZero) {
    struct Case {
        const char* record;
        bool removed;
    };
    const Case cases[] = {
        {"[radio_tool_6]0[radio_tool_6]", true},  {"[radio_tool_6]00[radio_tool_6]", false},
        {"[target_s1]0[target_s1]", true},        {"[target_s1]3[target_s1]", false},
        {"[target_bottle]0[target_bottle]", true}, {"[moves_total]0[moves_total]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        std::srand(5);
        const std::string text = withoutFiller(encoded(std::string("[color_count]5[color_count]\n") + c.record));
        EXPECT_EQ(text, c.removed ? "[color_count]5[color_count]" : std::string("[color_count]5[color_count]\n") + c.record);
    }
}

// Blank lines, spaces and tabs count as empty, so new and radio both go. The road section holds
// 0,0 and stays.
TEST(LevelTextEncoder, AnEmptySectionGoesAfterTheFirstCleanUp) {
    std::srand(7);
    const std::string text = withoutFiller(
        encoded("[color_count]5[color_count]\n[new]\n   \n\t\n[new]\n[radio]\n[radio]\n[road]\n0,0\n[road]"));
    EXPECT_EQ(text, "[color_count]5[color_count]\n[road]\n0,0\n[road]");
}

TEST(LevelTextEncoder, TriesEachOfTheSixtyTwoKeysOnce) {
    const std::vector<std::string>& keys = LevelTextEncoder::filler_keys();
    EXPECT_EQ(keys.size(), 62u);
    EXPECT_EQ(keys.front(), "config");
    EXPECT_EQ(keys.back(), "helping_magic_gaming_points");
    // A text with none of the keys draws one number per key.
    std::srand(11);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::rand();
    }
    const int next = std::rand();
    std::srand(11);
    // The text has none of the keys, so it comes back unchanged, yet the call must have used
    // exactly 62 draws for the next check to hold.
    EXPECT_EQ(encoded("[row_count]9[row_count]"), "[row_count]9[row_count]");
    EXPECT_EQ(std::rand(), next);
}
