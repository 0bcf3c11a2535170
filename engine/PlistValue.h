#pragma once
// A value of an XML property list (the format of sprite sheets, particle systems and key-value files):
// a dictionary with its keys in file order, an array, a text, a number, a boolean or nothing.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class PlistValue {
public:
    enum class Kind { None, Dictionary, Array, String, Integer, Real, Boolean };

    // The root value of a property-list text; None for text that is no property list.
    static PlistValue parse(const std::string& xml);
    // The same for an asset file (missing: None).
    static PlistValue readFile(const std::string& name);

    static PlistValue makeString(std::string text);
    static PlistValue makeInteger(long long value);
    static PlistValue makeReal(double value);
    static PlistValue makeBoolean(bool value);
    static PlistValue makeDictionary();
    static PlistValue makeArray();

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }
    bool isArray() const { return kind_ == Kind::Array; }

    // Texts, numbers and booleans convert into one another as a reader expects ("1.5" reads as 1.5, true as
    // 1); containers and None read as empty or zero.
    std::string asString() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    // Beyond the int range the value clamps to its ends; not a number reads as 0.
    int asInt() const;
    bool asBool() const;

    // Dictionary entries and array items, in file order.
    std::size_t size() const { return values_.size(); }
    const PlistValue& at(std::size_t index) const { return values_[index]; }
    const std::string& keyAt(std::size_t index) const { return keys_[index]; }
    // The value of a key, or null.
    const PlistValue* find(const std::string& key) const;
    // The value of a key, or a None value.
    const PlistValue& operator[](const std::string& key) const;

    void append(PlistValue value) { values_.push_back(std::move(value)); }
    // Adds an entry at the end; with a repeated key, `find` gives the first.
    void insert(const std::string& key, PlistValue value);

private:
    Kind kind_ = Kind::None;
    std::string text_;  // strings, and the number as written
    double number_ = 0;
    bool boolean_ = false;
    std::vector<std::string> keys_;   // dictionaries
    std::vector<PlistValue> values_;  // dictionaries and arrays
};

}  // namespace engine
