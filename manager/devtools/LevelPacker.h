#pragma once
// Prepares the level files of the pack "001" for shipping: each level's text, with its hidden companion when
// it has one, wrapped with its original path, encoded (LevelTextEncoder) and written as a numbered file under
// "level/" in the writable directory. The level start reads such a file like any level file. Developer
// builds only.

#include <cstddef>
#include <string>

class LevelPacker {
public:
    static constexpr const char* kFolder = "level";
    // A hidden text of more than this many characters is packed with the main one.
    static constexpr std::size_t kMaxIgnoredHidden = 10;

    // Packs every level of the pack "001" (the manager's level list is selected afresh); answers the number
    // of files written.
    static int of_pack_level_files();

    // The packed text of one level: path is its asset path as the level list holds it, main its file's
    // text, hide the text of its ".hide" companion ("" when there is none).
    static std::string of_pack_text(const std::string& path, const std::string& main, const std::string& hide);
    // The save key of the packed file of the 0-based index: "level/guanqia_001_0007.level" for index 6.
    static std::string of_packed_key(int index);
};
