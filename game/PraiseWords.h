#pragma once
// The praise words the level scene shows after a good turn, in their rotation, and the gap it keeps between
// two of them.

#include <cstdint>

class PraiseWords {
public:
    struct Word {
        const char* movie;
        const char* sound;
    };

    static constexpr int kCount = 4;
    // A new word shows only when more than this many whole seconds have passed since the last one.
    static constexpr std::int64_t kGapSeconds = 9;

    // The word for that many words shown so far: amazing, sweet, incredible, exciting, then again.
    static const Word& of_word(std::int64_t shown);
    static bool is_due(std::int64_t now, std::int64_t last_shown) { return now - last_shown > kGapSeconds; }
};
