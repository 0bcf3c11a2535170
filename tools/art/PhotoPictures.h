#pragma once
// The photo album's picture files: each photo of the collection in colour with its name and caption
// pictures (an English one and a Chinese one), the name of the album's empty places, and the jigsaw's
// sixteen piece masks with their outlines, which every photo shares.

#include "engine/Bitmap.h"

#include <string>
#include <vector>

namespace art {

class PhotoPictures {
public:
    struct Picture {
        std::string path;  // under the asset root
        engine::Bitmap bitmap;
    };

    // The photos there are pictures for, and the id whose name the empty places show.
    static const std::vector<std::string>& photoIds();
    static constexpr const char* kPlaceholderId = "999";
    // Photos are 360 x 360, cut into 4 x 4 cells of 90; a piece's picture reaches 18 beyond its cell for
    // the tabs.
    static constexpr int kPhotoSize = 360;
    static constexpr int kCell = 90;
    static constexpr int kTab = 18;
    static constexpr int kPieces = 16;

    static std::vector<Picture> pictures();
};

}  // namespace art
