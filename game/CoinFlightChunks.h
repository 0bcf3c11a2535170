#pragma once
// How a level's coin award flies into the coin counter: in chunks of a tenth of the award (at least 1), the
// last chunk taking what is left.

#include <cstdint>
#include <vector>

class CoinFlightChunks {
public:
    // The coins each flight carries, in flight order; none for an award below 1.
    static std::vector<std::int64_t> of_split(std::int64_t award);
};
