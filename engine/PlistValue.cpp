/*
 * Builds a tree of values from property-list XML with pugixml and converts its leaves between
 * types on reading. parse takes the first element under the plist root, and fromElement descends
 * from there, filling containers in file order and making leaves through the make functions.
 * Numbers and booleans get both a text and a number when they are made, so the readers mostly just
 * pick one. Text that fails to load and absent keys give a None value instead of an error.
 */
#include "engine/PlistValue.h"

#include "engine/FileUtils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

namespace {

PlistValue fromElement(const pugi::xml_node& element) {
    const char* name = element.name();
    if (std::strcmp(name, "dict") == 0) {
        PlistValue dictionary = PlistValue::makeDictionary();
        std::string key;
        // A key element names the value element that follows it, so the last key read is held
        // until that value arrives; comments and blank text between them are skipped.
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "key") == 0) {
                key = child.text().as_string();
            } else {
                dictionary.insert(key, fromElement(child));
            }
        }
        return dictionary;
    }
    if (std::strcmp(name, "array") == 0) {
        PlistValue array = PlistValue::makeArray();
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element) {
                array.append(fromElement(child));
            }
        }
        return array;
    }
    if (std::strcmp(name, "integer") == 0) {
        return PlistValue::makeInteger(std::strtoll(element.text().as_string(), nullptr, 10));
    }
    if (std::strcmp(name, "real") == 0) {
        return PlistValue::makeReal(std::strtod(element.text().as_string(), nullptr));
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        // An empty true or false element carries its value in its name, so the first letter
        // decides.
        return PlistValue::makeBoolean(name[0] == 't');
    }
    // <string>, and <data> or <date> kept as their text.
    return PlistValue::makeString(element.text().as_string());
}

// One shared None that outlives its callers, so that operator[] can return a reference for an
// absent key and lookups can be chained.
const PlistValue& noneValue() {
    static const PlistValue none;
    return none;
}

}  // namespace

PlistValue PlistValue::parse(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        return {};
    }
    pugi::xml_node root = document.child("plist");
    if (!root) {
        return {};
    }
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() == pugi::node_element) {
            return fromElement(child);
        }
    }
    return {};
}

PlistValue PlistValue::readFile(const std::string& name) {
    return parse(FileUtils::instance().getStringFromFile(name));
}

PlistValue PlistValue::makeString(std::string text) {
    PlistValue value;
    value.kind_ = Kind::String;
    value.text_ = std::move(text);
    return value;
}

// The double holds integers exactly up to 2^53; the text keeps the digits of larger ones.
PlistValue PlistValue::makeInteger(long long number) {
    PlistValue value;
    value.kind_ = Kind::Integer;
    value.number_ = static_cast<double>(number);
    value.text_ = std::to_string(number);
    return value;
}

PlistValue PlistValue::makeReal(double number) {
    PlistValue value;
    value.kind_ = Kind::Real;
    value.number_ = number;
    // std::to_string writes six decimals, so 1.5 reads back as the text "1.500000".
    value.text_ = std::to_string(number);
    return value;
}

PlistValue PlistValue::makeBoolean(bool flag) {
    PlistValue value;
    value.kind_ = Kind::Boolean;
    value.boolean_ = flag;
    value.number_ = flag ? 1 : 0;
    value.text_ = flag ? "true" : "false";
    return value;
}

PlistValue PlistValue::makeDictionary() {
    PlistValue value;
    value.kind_ = Kind::Dictionary;
    return value;
}

PlistValue PlistValue::makeArray() {
    PlistValue value;
    value.kind_ = Kind::Array;
    return value;
}

std::string PlistValue::asString() const {
    return kind_ == Kind::Dictionary || kind_ == Kind::Array ? std::string() : text_;
}

// Strings are converted on reading: strtod takes the leading number, so "12px" gives 12 and "abc"
// gives 0.
double PlistValue::asDouble() const {
    if (kind_ == Kind::String) {
        return std::strtod(text_.c_str(), nullptr);
    }
    return number_;
}

int PlistValue::asInt() const {
    const double value = asDouble();
    if (std::isnan(value)) {
        return 0;
    }
    // Both int limits are exact in a double, so clamping before the cast keeps it in range: 3e9
    // gives 2147483647.
    const double low = std::numeric_limits<int>::min();
    const double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, low, high));
}

bool PlistValue::asBool() const {
    if (kind_ == Kind::String) {
        // Words are matched by exact case; other text counts as true when it starts with a nonzero
        // number.
        return text_ == "true" || text_ == "YES" || std::strtod(text_.c_str(), nullptr) != 0;
    }
    return number_ != 0;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            return &values_[i];
        }
    }
    return nullptr;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    const PlistValue* value = find(key);
    return value != nullptr ? *value : noneValue();
}

void PlistValue::insert(const std::string& key, PlistValue value) {
    // Keys and values are parallel lists, so both must grow together for an index to name one
    // entry.
    keys_.push_back(key);
    values_.push_back(std::move(value));
}

}  // namespace engine
