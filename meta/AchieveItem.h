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

    // The rung as the player reads it at a ladder count: counts done of counts needed from its first
    // count on (at least 0 of at least 1), complete once the count reaches need.
    std::int64_t of_get_done(std::int64_t ladder_count) const;
    std::int64_t of_get_needed() const;
    bool of_is_complete(std::int64_t ladder_count) const;
    // Complete and not yet claimed: its reward may be granted.
    bool of_can_claim(std::int64_t ladder_count) const;
};
