#pragma once
// Text and file toolbox: tag-text records, the save-file store and grid texts read into matrices.

#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

class PF {
public:
    template <typename T>
    using Matrix = std::vector<std::vector<T>>;

    // The whole content of the save file named key, or "" when it is missing or unreadable.
    static std::string read_string(const std::string& key);
    // Replaces the save file named key with text (up to its first NUL byte). The old file stays
    // untouched when the new content cannot be written completely; the first failure after a working
    // save is reported on the log, and the game goes on.
    static void write_string(const std::string& key, const std::string& text);
    // The same for directory + "/" + file_name; an empty directory writes nothing.
    static void write_string(const std::string& directory, const std::string& file_name, const std::string& text);
    // Renames the save file named key to key + ".bad" (replacing an older one) and reports it on the log:
    // for an owner that finds its file present but unreadable, so that the next save does not overwrite
    // what the player had. False when the file could not be moved.
    static bool keep_aside(const std::string& key);

    // One record "[key]value[key]\r\n".
    template <typename T>
    static std::string create_key(const std::string& key, const T& value) {
        const std::string tag = "[" + key + "]";
        return tag + tostring(value) + tag + "\r\n";
    }

    // The value's text: integers in decimal, floats with 6 significant digits and ".", booleans as 1 or 0.
    template <typename T>
    static std::string tostring(const T& value) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << value;
        return out.str();
    }
    static std::string tostring(bool value) { return value ? "1" : "0"; }
    static std::string tostring(const std::string& value) { return value; }
    static std::string tostring(const char* value) { return value; }

    // The text between the first two occurrences of "[key]", or "".
    static std::string key(const std::string& text, const std::string& key);
    // The decimal integer at the start of text (leading blanks allowed); 0 when there is none. Values beyond
    // the 64-bit range clamp to its ends.
    static std::int64_t decimal(const std::string& text);
    // PF::decimal of the key's value; 0 when the key is missing.
    static std::int64_t key_decimal(const std::string& text, const std::string& key);
    // PF::key cleaned by PF::format_string.
    static std::string key_format(const std::string& text, const std::string& key);
    // PF::key_format for a text field of a save file, which its owner saves again: without the NUL bytes
    // (a write ends at the first one) and the brackets (which could form another record's tag) that would
    // not read back as they were.
    static std::string key_saved_text(const std::string& text, const std::string& key);
    // Removes "\r", tabs, spaces and blank lines, and line breaks at either end.
    static void format_string(std::string& text);
    // Replaces every occurrence of pattern, left to right; replacements are not searched again.
    static void replaceall(std::string& text, const std::string& pattern, const std::string& replacement);
    // Splits at every separator, keeping empty pieces; an empty separator gives the single characters.
    static std::vector<std::string> spilt(const std::string& text, const std::string& separator);

    template <typename T>
    static Matrix<T> create_matrix(std::uint64_t rows, std::uint64_t columns, const T& value) {
        return Matrix<T>(rows, std::vector<T>(columns, value));
    }
    // Reads a grid text into rows x columns cells; the last non-empty line is row 0.
    static Matrix<int> spilt_matrix_int(std::string text, const std::string& separator, int rows, int columns,
                                        int default_value);
    static Matrix<std::string> spilt_matrix_string(std::string text, const std::string& separator, int rows,
                                                   int columns, const std::string& default_value);
    // The csv grid text of the named layer of a map-editor text, or "".
    static std::string key_tmx_matrix(const std::string& tmx, const std::string& layer_name);
    // k distinct indices below n in the order drawn; all of 0..n-1 in order when n < k.
    static std::vector<int> of_random_indices(int n, int k);
};
