/*
 * Turns the asset's name list into lines that can be split at commas without further checks: a
 * line is kept only if its first three parts exist, which Competition::of_start relies on.
 */
#include "meta/CompetitionNames.h"

#include "common/PF.h"
#include "engine/PlistValue.h"

namespace {

constexpr std::size_t kShortestLine = 4;
constexpr std::size_t kParts = 3;  // name, avatar, country

}  // namespace

std::vector<std::string> CompetitionNames::of_read() {
    std::string text = engine::PlistValue::readFile(kAsset)["list_names"].asString();
    PF::format_string(text);
    std::vector<std::string> lines;
    for (const std::string& line : PF::spilt(text, "\n")) {
        if (line.size() >= kShortestLine && PF::spilt(line, ",").size() >= kParts) {
            lines.push_back(line);
        }
    }
    return lines;
}
