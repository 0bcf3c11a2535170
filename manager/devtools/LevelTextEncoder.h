#pragma once
// Shrinks and disguises a level text for shipping: drops every section and key that only holds its default,
// then puts random filler lines before about half of the known keys. The level reader never sees the filler,
// which stands outside the tags of every key it reads. Developer builds only.

#include <string>
#include <vector>

class LevelTextEncoder {
public:
    // The filler line's mark: "TINSERT_" and six digits.
    static constexpr const char* kFillerMark = "TINSERT_";

    // Encodes the level text in place.
    static void of_create_new_screen_data_encode_level(std::string& text);
    // With chance 1/2 (rand() odd: nothing), one or two filler lines just before the key's first opening tag.
    // Always draws one rand(); three or four more when the key is there.
    static void of_create_new_screen_data_encode_level_addline(std::string& text, const std::string& key);

    // A board section that is dropped when it holds its default: nine rows of that row text.
    struct DefaultSection {
        const char* name;
        const char* row;
    };

    // The nine-by-nine default matrix texts: "\n" and nine rows, each followed by "\n".
    static std::string default_matrix(const std::string& row);
    // The sections dropped when they hold their default, in the order they are removed.
    static const std::vector<DefaultSection>& default_sections();
    // The keys dropped when their value is exactly "0", in the order they are removed.
    static const std::vector<std::string>& zero_keys();
    // The sections dropped when they are empty after the first clean-up.
    static const std::vector<std::string>& empty_sections();
    // The keys that filler lines may go before, in the order they are tried.
    static const std::vector<std::string>& filler_keys();

private:
    static void remove_default_sections(std::string& text);
    static void remove_zero_keys(std::string& text);
    static void remove_empty_sections(std::string& text);
    // "TINSERT_" and rand() % 100000 printed with six digits.
    static std::string filler_line();
};
