#pragma once
// A key with six counts and a flag, beside the daily task; nothing in the game uses it yet.

#include <array>
#include <cstdint>

class CountBundle {
public:
    std::int64_t key = 0;
    std::array<std::int64_t, 6> counts{};
    bool flag = false;

    CountBundle(std::int64_t key, std::int64_t c0, std::int64_t c1, std::int64_t c2, std::int64_t c3,
                std::int64_t c4, std::int64_t c5);

    // How many of the six counts are above 0.
    int of_count_positive() const;
};
