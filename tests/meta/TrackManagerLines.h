#pragma once
// Reading the analytics event texts in tests: the lines as key and value pairs, and the keys of the
// common block in their order.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace track_test {

using Lines = std::vector<std::pair<std::string, std::string>>;

// An event text as its key and value lines; every line must end with "\r\n".
inline Lines lines(const std::string& text) {
    Lines parsed;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "unterminated line in " << text;
        if (end == std::string::npos) {
            break;
        }
        const std::string line = text.substr(start, end - start);
        const std::size_t equals = line.find('=');
        parsed.emplace_back(line.substr(0, equals), equals == std::string::npos ? "" : line.substr(equals + 1));
        start = end + 2;
    }
    return parsed;
}

inline std::vector<std::string> keys(const Lines& parsed) {
    std::vector<std::string> names;
    for (const auto& line : parsed) {
        names.push_back(line.first);
    }
    return names;
}

inline std::string value(const Lines& parsed, const std::string& key) {
    for (const auto& line : parsed) {
        if (line.first == key) {
            return line.second;
        }
    }
    return "<missing>";
}

// The lines after the common block.
inline Lines ownLines(const Lines& parsed) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        const std::string& key = parsed[i].first;
        if (key == "level_goon_count" || key == "level_count_same_fish") {
            last = i;
        }
    }
    return Lines(parsed.begin() + static_cast<std::ptrdiff_t>(last + 1), parsed.end());
}

// Keys 1 to 37, in every event.
inline const std::vector<std::string> kCommonKeys = {
    "__store", "install_date", "install_version_name", "u_model", "u_level", "u_page", "max_level", "life_count",
    "user_tracktoken", "user_network", "user_campaign", "user_adgroup", "user_creative", "money1_count",
    "money2_count", "money3_count", "money4_count", "money5_count", "money6_count", "tool_hammer_left",
    "tool_bomb_left", "tool_same_left", "tool_beforelineline_left", "tool_beforebombbomb_left",
    "tool_beforesame_left", "activity_treasure", "activity_littlebuilding", "activity_ranking", "level_timestamp",
    "level_move_used", "level_move_left", "level_move_total", "level_second_used", "level_time_used",
    "level_time_total", "level_tools_used", "level_goon_count"};

// Keys 38 to 51, only once there is a level target.
inline const std::vector<std::string> kLevelCountKeys = {
    "level_count_color_0", "level_count_color_1", "level_count_color_2", "level_count_color_3",
    "level_count_color_4", "level_count_color_5", "level_count_same", "level_count_fish", "level_count_bomb",
    "level_count_line", "level_count_same_same", "level_count_same_line", "level_count_same_bomb",
    "level_count_same_fish"};

// The keys of an event without its own keys.
inline std::vector<std::string> eventKeys(bool with_level_target) {
    std::vector<std::string> names{"u_event"};
    names.insert(names.end(), kCommonKeys.begin(), kCommonKeys.end());
    if (with_level_target) {
        names.insert(names.end(), kLevelCountKeys.begin(), kLevelCountKeys.end());
    }
    return names;
}

}  // namespace track_test
