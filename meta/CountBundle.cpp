/*
 * Holds a key with six counts and tells how many of them exceed 0: counts 3, 0, -1, 2, 0, 0 give
 * 2.
 */
#include "meta/CountBundle.h"

#include <algorithm>

CountBundle::CountBundle(std::int64_t key, std::int64_t c0, std::int64_t c1, std::int64_t c2, std::int64_t c3,
                         std::int64_t c4, std::int64_t c5)
    : key(key), counts{c0, c1, c2, c3, c4, c5} {}

int CountBundle::of_count_positive() const {
    return static_cast<int>(std::count_if(counts.begin(), counts.end(), [](std::int64_t count) { return count > 0; }));
}
