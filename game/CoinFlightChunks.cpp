#include "game/CoinFlightChunks.h"

#include <algorithm>

std::vector<std::int64_t> CoinFlightChunks::of_split(std::int64_t award) {
    std::vector<std::int64_t> chunks;
    // Integer division: 25 coins fly as twelve of 2 and one of 1.
    const std::int64_t chunk = std::max<std::int64_t>(1, award / 10);
    for (std::int64_t remaining = award; remaining > 0;) {
        const std::int64_t carried = std::min(chunk, remaining);
        chunks.push_back(carried);
        remaining -= carried;
    }
    return chunks;
}
