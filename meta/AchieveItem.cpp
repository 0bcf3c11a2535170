/*
 * Parses one ladder line into a rung and measures a ladder-wide count against the rung's own
 * range.
 */
#include "meta/AchieveItem.h"

#include "common/PF.h"

#include <algorithm>
#include <vector>

void AchieveItem::of_init(const std::string& line) {
    // The "::" form is tested first because its award may itself contain commas: "30::hammer,2"
    // gives need 30 and award "hammer,2".
    if (line.find("::") != std::string::npos) {
        const std::vector<std::string> pieces = PF::spilt(line, "::");
        if (pieces.size() >= 2) {
            need = PF::decimal(pieces[0]);
            kind = "";
            count = 0;
            award = pieces[1];
        }
        return;
    }
    const std::vector<std::string> pieces = PF::spilt(line, ",");
    if (pieces.size() >= 3) {
        need = PF::decimal(pieces[0]);
        kind = pieces[1];
        count = PF::decimal(pieces[2]);
        award = pieces[1] + "," + pieces[2];
    }
}

std::int64_t AchieveItem::of_get_done(std::int64_t ladder_count) const {
    // For a rung from 11 to 30, a ladder count of 15 reads as 5 of 20. The done part is not capped
    // at the needed part.
    return std::max<std::int64_t>(0, ladder_count - from + 1);
}

std::int64_t AchieveItem::of_get_needed() const {
    return std::max<std::int64_t>(1, need - from + 1);
}

bool AchieveItem::of_is_complete(std::int64_t ladder_count) const {
    return ladder_count >= need;
}

bool AchieveItem::of_can_claim(std::int64_t ladder_count) const {
    return !claimed && of_is_complete(ladder_count);
}
