#pragma once
// Every file of the game's placeholder art, made in memory: the sprite sheets (picture and property list) of
// the board and of the level scene's panels and dialogs, and the plain pictures the game loads by file.
// `make_board_art` writes them under assets/; a test checks that the committed files are what this makes.

#include <string>
#include <vector>

namespace art {

class BoardArt {
public:
    struct File {
        std::string path;  // under the asset root
        std::vector<unsigned char> bytes;
    };

    // The sheets' property lists name their pictures beside them.
    struct SheetName {
        const char* plist;
        const char* picture;
        const char* holds;
    };
    static const std::vector<SheetName>& sheetNames();

    static std::vector<File> files();
};

}  // namespace art
