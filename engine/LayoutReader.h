#pragma once
// Reads typed values out of a layout file's JSON objects. A key that is absent reads as nothing; a value of the
// wrong shape reads as nothing too and is noted as a problem of the file (once the file is reported). The
// values are handed over already found, so that a reader of many keys can find them in one pass.

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {

class LayoutReader {
public:
    // Problems go to the list when there is one.
    explicit LayoutReader(std::vector<std::string>* problems) : problems_(problems) {}

    // The value of the object's key; null when it is no object or has no such key.
    static const nlohmann::json* find(const nlohmann::json& object, const char* key);

    // Each reads the value of a key (null when the key is absent) and answers whether it was of the right shape,
    // and then sets `out`. `key` and `where` name the value in the problem notes.
    bool readFloat(const nlohmann::json* value, const char* key, const std::string& where, float& out) const;
    bool readInt(const nlohmann::json* value, const char* key, const std::string& where, int& out) const;
    bool readBool(const nlohmann::json* value, const char* key, const std::string& where, bool& out) const;
    bool readString(const nlohmann::json* value, const char* key, const std::string& where, std::string& out) const;
    // [x, y]
    bool readVec2(const nlohmann::json* value, const char* key, const std::string& where, Vec2& out) const;
    // [width, height]
    bool readSize(const nlohmann::json* value, const char* key, const std::string& where, Size& out) const;
    // [red, green, blue], each 0 to 255
    bool readColor(const nlohmann::json* value, const char* key, const std::string& where, Color3B& out) const;
    // A number for both axes, or [x, y]
    bool readScale(const nlohmann::json* value, const char* key, const std::string& where, Vec2& out) const;
    // One of the words, as its index.
    bool readChoice(const nlohmann::json* value, const char* key, const std::string& where,
                    const std::vector<std::string>& words, int& out) const;

    // The same shapes for a bare value (key frames).
    bool valueToVec2(const nlohmann::json& value, Vec2& out) const;
    bool valueToScale(const nlohmann::json& value, Vec2& out) const;

    void note(const std::string& problem) const;

private:
    // Reads the key's value with `take`, which answers false for a value of the wrong shape.
    template <typename Take>
    bool read(const nlohmann::json* value, const char* key, const std::string& where, const char* expected,
              Take take) const;
    bool wrong(const char* key, const std::string& where, const char* expected) const;

    std::vector<std::string>* problems_;
};

}  // namespace engine
