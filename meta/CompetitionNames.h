#pragma once
// The rival lines of the ranking race from the configuration asset "config/xml_name_list.plist".

#include <string>
#include <vector>

class CompetitionNames {
public:
    static constexpr const char* kAsset = "config/xml_name_list.plist";

    // The lines of the dictionary's "list_names" text, cleaned of spaces, that can make a rival: at least
    // 4 characters and a name, an avatar and a country joined by ",". Empty when the asset or key is missing.
    static std::vector<std::string> of_read();
};
