/*
 * Works on the level text in place, purely by matching text: a value sits between two copies of
 * the same bracketed tag, and a removal replaces an exact tag, value, tag run with nothing. The
 * encoder runs the default boards first, then the zero keys, then PF::format_string, then the
 * empty sections, and last tries filler before the keys that are left. The name tables feed these
 * passes, and their order is the order of the work. The filler passes share the global rand()
 * sequence, so a given seed repeats its result only while the key list and the number of draws
 * stay the same.
 */
#include "manager/devtools/LevelTextEncoder.h"

#include "common/PF.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// One board row per constant, nine cells wide. Rows are compared character by character, so
// "000000000" and "0,0,0,0,0,0,0,0,0" are different defaults and a section must be paired with the
// form its text uses.
const char* const kDigits = "000000000";
const char* const kCommaZeros = "0,0,0,0,0,0,0,0,0";
const char* const kLetters = "zzzzzzzzz";
const char* const kMinusOnes = "-1,-1,-1,-1,-1,-1,-1,-1,-1";

// In the order they are removed.
const LevelTextEncoder::DefaultSection kDefaultSections[] = {
    {"firefly", kDigits},
    {"oil", kDigits},
    {"lock", kDigits},
    {"bigstone", kDigits},
    {"lotus", kDigits},
    {"collect_type", kDigits},
    {"moveoil", kDigits},
    {"haveobstacle", kDigits},
    {"havetool", kDigits},
    {"havechocolate", kDigits},
    {"hard_move_stone", kDigits},
    {"move_static_stone", kDigits},
    {"mushroom", kDigits},
    {"hardstone", kDigits},
    {"charge_tool", kDigits},
    {"factory_symbol", kLetters},
    {"color2", kMinusOnes},
    {"wind", kDigits},
    {"coin", kDigits},
    {"timer", kCommaZeros},
    {"tool", kCommaZeros},
    {"stone_0_color", kLetters},
    {"footcloth", kDigits},
    {"jelly_bear", kDigits},
    {"jelly", kDigits},
};

// The 75 keys dropped when their value is exactly "0", in the order they are removed.
const char* const kZeroKeys[] = {
    "radio_chocolate_1", "radio_chocolate_2", "radio_move_stone_1", "radio_move_stone_2", "radio_move_stone_3",
    "radio_move_stone_4", "radio_move_stone_5", "radio_hard_move_stone_1", "radio_hard_move_stone_2",
    "radio_hard_move_stone_3", "radio_hard_move_stone_4", "radio_hard_move_stone_5", "radio_bottle",
    "radio_bomb_timer_5", "radio_bomb_timer_7", "radio_bomb_timer_9", "radio_bomb_timer_12", "radio_bomb_timer_15",
    "radio_bomb_timer_20", "radio_bomb_timer_30", "radio_color2", "radio_coin_1", "radio_coin_2", "radio_tool_1",
    "radio_tool_2", "radio_tool_3", "radio_tool_4", "radio_tool_5", "radio_tool_6", "radio_tool_7", "radio_tool_8",
    "radio_tool_9", "radio_tool_10", "radio_tool_11", "radio_tool_12", "radio_fruit_12", "radio_fruit_13",
    "target_s0", "target_s1", "target_s2", "target_s3", "target_s4", "target_s5", "target_s12", "target_s13",
    "target_line", "target_bomb", "target_same", "target_line_line", "target_bomb_bomb", "target_bomb_line",
    "target_same_same", "target_same_line", "target_same_bomb", "target_stone_0", "target_stone_1",
    "target_stone_10", "target_stone_20", "target_movestone", "target_chocolate", "target_lock", "target_oil",
    "target_firefly", "target_move_static_stone", "target_hard_move_stone", "target_hardstone1",
    "target_bigstone_type1", "target_bigstone_type2", "target_bigstone_type3", "target_bigstone_type4",
    "target_bigstone_type5", "target_bigstone_type6", "target_bigstone_type7", "target_bigstone_type8",
    "target_bottle",
};

// Removed only after the first clean-up, so that one holding blanks and line breaks goes too.
const char* const kEmptySections[] = {"radio", "radio_egg", "radio_egg_good", "new", "from",
                                      "exit",  "bar",       "road",           "covering"};

// The brackets are part of the match, which keeps a key from hitting a longer one: "[target_s1]"
// is not found inside "[target_s12]".
std::string tag(const std::string& name) {
    return "[" + name + "]";
}

}  // namespace

// Built on the first call and kept, so callers may hold the reference. The same goes for the other
// lists here.
const std::vector<LevelTextEncoder::DefaultSection>& LevelTextEncoder::default_sections() {
    static const std::vector<DefaultSection> sections(std::begin(kDefaultSections), std::end(kDefaultSections));
    return sections;
}

const std::vector<std::string>& LevelTextEncoder::zero_keys() {
    static const std::vector<std::string> keys(std::begin(kZeroKeys), std::end(kZeroKeys));
    return keys;
}

const std::vector<std::string>& LevelTextEncoder::empty_sections() {
    static const std::vector<std::string> sections(std::begin(kEmptySections), std::end(kEmptySections));
    return sections;
}

// For the row "000000000" this gives 91 characters: the leading line break and nine times ten.
std::string LevelTextEncoder::default_matrix(const std::string& row) {
    std::string matrix = "\n";
    for (int line = 0; line < 9; ++line) {
        matrix += row + "\n";
    }
    return matrix;
}

// Names that an earlier pass has removed, such as "oil" with an all-zero board, may stay in this
// list: their tag is no longer found and they get no filler.
const std::vector<std::string>& LevelTextEncoder::filler_keys() {
    static const std::vector<std::string> keys = {
        "config", "column_count", "moves_total", "magic_charge_need", "tool", "radio", "radio_egg",
        "radio_egg_good", "target", "target_s0", "target_score", "target_score_star3", "target_stone_0_auto",
        "target_stone_1_auto", "target_stone_10_auto", "target_movestone_auto", "target_chocolate_auto",
        "target_lock_auto", "target_oil_auto", "target_firefly_auto", "target_move_static_stone_auto",
        "target_hard_move_stone_auto", "screen", "map", "new", "new_cell_data", "from", "exit", "bar", "road",
        "covering", "jelly", "jelly_bear", "footcloth", "symbol", "stone_0_color", "timer", "lock", "oil", "coin",
        "wind", "color2", "factory_symbol", "charge_screen_tool_need", "firefly", "hardstone", "mushroom",
        "move_static_stone", "hard_move_stone", "havechocolate", "havetool", "haveobstacle", "moveoil",
        "collect_type", "lotus", "bigstone", "help", "help_screen", "help_points", "help_png_begin",
        "helping_magic_gaming", "helping_magic_gaming_points",
    };
    return keys;
}

void LevelTextEncoder::of_create_new_screen_data_encode_level(std::string& text) {
    remove_default_sections(text);
    remove_zero_keys(text);
    // The two passes above match the text as it came in, line breaks included. The pass below
    // looks for a lone line break between two tags, so it has to run on what this call leaves.
    PF::format_string(text);
    remove_empty_sections(text);
    for (const std::string& key : filler_keys()) {
        of_create_new_screen_data_encode_level_addline(text, key);
    }
}

void LevelTextEncoder::of_create_new_screen_data_encode_level_addline(std::string& text, const std::string& key) {
    if (std::rand() % 2 == 1) {
        return;
    }
    // The first copy of the tag is the opening one, so inserting there leaves the value between
    // the two tags untouched. The search runs on the text with the filler of earlier keys already
    // in it.
    const std::size_t at = text.find(tag(key));
    if (at == std::string::npos) {
        return;
    }
    // The leading break ends whatever line comes before and the last one puts the tag at a line
    // start, as in "\nTINSERT_004217\n[map]".
    std::string filler = "\n" + filler_line() + "\n";
    // One key in three of those that get filler receives a second line, with its own number.
    if (std::rand() % 3 == 0) {
        filler += filler_line() + "\n";
    }
    text.insert(at, filler);
}

// The whole board has to match. A single cell that differs from the default keeps the section with
// all nine rows.
void LevelTextEncoder::remove_default_sections(std::string& text) {
    for (const DefaultSection& section : default_sections()) {
        PF::replaceall(text, tag(section.name) + default_matrix(section.row) + tag(section.name), "");
    }
}

void LevelTextEncoder::remove_zero_keys(std::string& text) {
    for (const std::string& key : zero_keys()) {
        PF::replaceall(text, tag(key) + "0" + tag(key), "");
    }
}

void LevelTextEncoder::remove_empty_sections(std::string& text) {
    for (const std::string& section : empty_sections()) {
        PF::replaceall(text, tag(section) + "\n" + tag(section), "");
    }
}

std::string LevelTextEncoder::filler_line() {
    char digits[16];
    // The remainder is below 100000, so the first of the six digits is 0: 4217 becomes "004217".
    // Six digits and the terminator fit the buffer.
    std::snprintf(digits, sizeof(digits), "%06d", std::rand() % 100000);
    return kFillerMark + std::string(digits);
}
