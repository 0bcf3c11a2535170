#pragma once
// The picture files of the developers' garden test view: the one 1000 x 1000 garden tile that the view lays
// out 9 x 9 times, a lawn with a path, flower beds, a pond and a tree, whose paths meet the neighbouring tiles'.

#include "engine/Bitmap.h"

#include <string>
#include <vector>

namespace art {

class GardenPictures {
public:
    struct Picture {
        std::string path;  // under the asset root
        engine::Bitmap bitmap;
    };

    static constexpr int kTileSize = 1000;

    static std::vector<Picture> pictures();
};

}  // namespace art
