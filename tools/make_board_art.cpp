// Writes the game's placeholder art (the board's and the level scene's) under an asset root:
// tools/make_board_art [assets dir] (the repository's assets/ by default). Run it after changing the art code
// and commit what it writes.
#include "engine/FileUtils.h"
#include "tools/art/BoardArt.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    const std::string root = engine::withTrailingSeparator(argc > 1 ? argv[1] : TOVEL_ASSET_ROOT);
    try {
        for (const art::BoardArt::File& file : art::BoardArt::files()) {
            const std::string path = root + file.path;
            engine::FileUtils::instance().createDirectory(path.substr(0, path.find_last_of('/')));
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
            std::printf("%s (%zu bytes)\n", file.path.c_str(), file.bytes.size());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_board_art: %s\n", error.what());
        return 1;
    }
    return 0;
}
