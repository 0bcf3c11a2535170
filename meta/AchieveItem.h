#pragma once
// One rung of an achievement ladder: the count that completes it, its reward and whether it was claimed.

#include <cstdint>
#include <string>

class AchieveItem {
public:
    std::int64_t index = 0;      // position in its ladder, from 0
    std::int64_t need = 10;      // the count at which the rung is complete
    std::int64_t from = 1;       // the rung's first count: the previous rung's need + 1
    std::int64_t progress = 0;   // the ladder's count when it was loaded
    std::string kind = "same";   // item of a "need,item,count" rung; "giftbag1" is the gift bag
    std::int64_t count = 1;      // item count of a "need,item,count" rung
    bool claimed = false;
    std::string award;           // an award text such as "hammer,2"

    explicit AchieveItem(std::int64_t index) : index(index) {}

    // Reads one ladder line: "need::award" or "need,item,count"; a line with too few pieces keeps the
    // defaults.
    void of_init(const std::string& line);
};
