/*
 * Writes a rival as one comma-joined line and reads it back; both methods must keep the same order
 * of seven fields. A comma inside a name would shift the later fields, but names cut from the
 * comma-separated name list contain none.
 */
#include "meta/CompetitionRival.h"

#include "common/PF.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t kParts = 7;

}  // namespace

std::string CompetitionRival::of_to_line() const {
    return name + "," + avatar + "," + country + "," + std::to_string(score) + "," + std::to_string(step_seconds) +
           "," + std::to_string(last_update) + "," + std::to_string(chance);
}

bool CompetitionRival::of_from_line(const std::string& line) {
    const std::vector<std::string> parts = PF::spilt(line, ",");
    if (parts.size() < kParts) {
        return false;
    }
    name = parts[0];
    avatar = parts[1];
    country = parts[2];
    score = static_cast<std::int32_t>(PF::decimal(parts[3]));
    step_seconds = PF::decimal(parts[4]);
    last_update = PF::decimal(parts[5]);
    chance = PF::decimal(parts[6]);
    return true;
}
