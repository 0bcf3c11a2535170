/*
 * Checks JSON values against the shape a key needs and converts them. Most typed readers pass a
 * lambda to one shared template, which answers false quietly for an absent value and adds a note
 * when the lambda refuses the shape. Outputs are written after the whole value has passed, so a
 * refused value leaves the caller's default as it was.
 */
#include "engine/LayoutReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {

// The pointer leads into the object and holds as long as the object lives and is not changed.
const nlohmann::json* LayoutReader::find(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    // A view measures the key once rather than at each comparison of the search.
    auto found = object.find(std::string_view(key));
    return found != object.end() ? &*found : nullptr;
}

template <typename Take>
bool LayoutReader::read(const nlohmann::json* value, const char* key, const std::string& where,
                        const char* expected, Take take) const {
    if (value == nullptr) {
        return false;
    }
    // `wrong` returns false, so this is the answer of `take`, with a note added when it refuses.
    // `take` must leave its output alone when it answers false, as callers rely on their defaults
    // surviving.
    return take(*value) || wrong(key, where, expected);
}

// Returns false so that a reader can note and fail in one expression. A bad tag of a node called
// hero reads: "tag" of node "hero": expected a whole number.
bool LayoutReader::wrong(const char* key, const std::string& where, const char* expected) const {
    note("\"" + std::string(key) + "\" of " + where + ": expected " + expected);
    return false;
}

void LayoutReader::note(const std::string& problem) const {
    // Without a list the note is dropped; what the readers return stays the same.
    if (problems_ != nullptr) {
        problems_->push_back(problem);
    }
}

bool LayoutReader::readFloat(const nlohmann::json* value, const char* key, const std::string& where,
                             float& out) const {
    return read(value, key, where, "a number", [&out](const nlohmann::json& held) {
        // Whole and fractional JSON numbers both count, but a text such as "12" is refused rather
        // than converted.
        if (!held.is_number()) {
            return false;
        }
        out = held.get<float>();
        return true;
    });
}

bool LayoutReader::readInt(const nlohmann::json* value, const char* key, const std::string& where,
                           int& out) const {
    return read(value, key, where, "a whole number", [&out](const nlohmann::json& held) {
        if (!held.is_number()) {
            return false;
        }
        // Fractions are accepted and rounded to the nearest whole number, halves away from zero:
        // 2.4 gives 2, 2.5 gives 3 and -2.5 gives -3.
        out = static_cast<int>(std::lround(held.get<double>()));
        return true;
    });
}

bool LayoutReader::readBool(const nlohmann::json* value, const char* key, const std::string& where,
                            bool& out) const {
    return read(value, key, where, "true or false", [&out](const nlohmann::json& held) {
        // 0 and 1 are numbers in JSON, not booleans, so they are refused.
        if (!held.is_boolean()) {
            return false;
        }
        out = held.get<bool>();
        return true;
    });
}

bool LayoutReader::readString(const nlohmann::json* value, const char* key, const std::string& where,
                              std::string& out) const {
    return read(value, key, where, "a text", [&out](const nlohmann::json& held) {
        if (!held.is_string()) {
            return false;
        }
        out = held.get<std::string>();
        return true;
    });
}

bool LayoutReader::valueToVec2(const nlohmann::json& value, Vec2& out) const {
    // The order matters: the type and size are checked before the elements are indexed, as a const
    // JSON array must not be indexed past its end. This adds no note itself; that is left to the
    // caller.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return false;
    }
    out = Vec2(value[0].get<float>(), value[1].get<float>());
    return true;
}

bool LayoutReader::valueToScale(const nlohmann::json& value, Vec2& out) const {
    // A number fills both axes, so 2 gives (2, 2); anything else must be a pair, so [2, 3] gives
    // (2, 3).
    if (value.is_number()) {
        out = Vec2(value.get<float>(), value.get<float>());
        return true;
    }
    return valueToVec2(value, out);
}

bool LayoutReader::readVec2(const nlohmann::json* value, const char* key, const std::string& where,
                            Vec2& out) const {
    return read(value, key, where, "[x, y]",
                [this, &out](const nlohmann::json& held) { return valueToVec2(held, out); });
}

bool LayoutReader::readScale(const nlohmann::json* value, const char* key, const std::string& where,
                             Vec2& out) const {
    return read(value, key, where, "a number or [x, y]",
                [this, &out](const nlohmann::json& held) { return valueToScale(held, out); });
}

bool LayoutReader::readSize(const nlohmann::json* value, const char* key, const std::string& where,
                            Size& out) const {
    return read(value, key, where, "[width, height], not negative", [this, &out](const nlohmann::json& held) {
        // Read into a local pair first, so a negative side leaves `out` untouched. Zero is
        // allowed: [0, 10] passes and [-1, 10] is refused.
        Vec2 pair;
        if (!valueToVec2(held, pair) || pair.x < 0 || pair.y < 0) {
            return false;
        }
        out = Size(pair.x, pair.y);
        return true;
    });
}

bool LayoutReader::readColor(const nlohmann::json* value, const char* key, const std::string& where,
                             Color3B& out) const {
    return read(value, key, where, "[red, green, blue], each 0 to 255", [&out](const nlohmann::json& held) {
        if (!held.is_array() || held.size() != 3) {
            return false;
        }
        // Gathered here until the three channels have passed: [255, 0, 300] fails at the last one
        // and `out` keeps its old colour.
        std::uint8_t channels[3] = {0, 0, 0};
        for (std::size_t i = 0; i < 3; ++i) {
            const nlohmann::json& channel = held[i];
            // The range is checked before rounding, so the rounded value fits a byte: 254.6
            // becomes 255, while 255.2 and -0.2 are refused.
            if (!channel.is_number() || channel.get<double>() < 0 || channel.get<double>() > 255) {
                return false;
            }
            channels[i] = static_cast<std::uint8_t>(std::lround(channel.get<double>()));
        }
        out = Color3B(channels[0], channels[1], channels[2]);
        return true;
    });
}

bool LayoutReader::readChoice(const nlohmann::json* value, const char* key, const std::string& where,
                              const std::vector<std::string>& words, int& out) const {
    // Does not use the shared `read`, because the expected text depends on the words and would
    // then be built even for a value that matches.
    if (value == nullptr) {
        return false;
    }
    // A value that is no text skips the search and gets the same note as an unknown word. The
    // comparison is exact, including case.
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] == text) {
                out = static_cast<int>(i);
                return true;
            }
        }
    }
    // The list of words is spelled out only for the note.
    std::string expected = "one of";
    for (const std::string& word : words) {
        expected += " \"" + word + "\"";
    }
    // For the words left and right the text is: one of "left" "right". It is a local string, which
    // outlives the call that uses its characters.
    return wrong(key, where, expected.c_str());
}

}  // namespace engine
