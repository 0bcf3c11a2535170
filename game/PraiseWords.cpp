/*
 * Turns a running count of shown words into one entry of a fixed table of movie and sound pairs.
 */
#include "game/PraiseWords.h"

namespace {

const PraiseWords::Word kWords[PraiseWords::kCount] = {
    {"csb/tovelbraskquorp_effect_2021/word/effect_word_amazing.csb", "tovelbraskquorp_sound/word/word_amazing.mp3"},
    {"csb/tovelbraskquorp_effect_2021/word/effect_word_sweet.csb", "tovelbraskquorp_sound/word/word_sweet.mp3"},
    {"csb/tovelbraskquorp_effect_2021/word/effect_word_incredible.csb",
     "tovelbraskquorp_sound/word/word_incredible.mp3"},
    {"csb/tovelbraskquorp_effect_2021/word/effect_word_exciting.csb", "tovelbraskquorp_sound/word/word_exciting.mp3"},
};

}  // namespace

const PraiseWords::Word& PraiseWords::of_word(std::int64_t shown) {
    // The second modulo keeps a negative count inside the table: -1 % 4 is -1, plus 4 is 3.
    const std::int64_t index = ((shown % kCount) + kCount) % kCount;
    return kWords[index];
}
