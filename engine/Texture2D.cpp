/*
 * Holds a picture's size and source, and turns it into a drawable bitmap late. getBitmap() decodes
 * a single texture on demand, or only notes it while an undecoded list is set; decodeAll() then
 * handles such a list in one batch. Both go through decode(), which changes nothing, and keep(),
 * which stores the result and marks the texture as tried.
 */
#include "engine/Texture2D.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ParallelFor.h"

#include <algorithm>

namespace engine {

Texture2D* Texture2D::createWithSize(int pixels_wide, int pixels_high, const std::string& path) {
    auto* texture = new Texture2D();
    texture->pixels_wide_ = pixels_wide;
    texture->pixels_high_ = pixels_high;
    texture->path_ = path;
    return autoreleaseIfInit(texture, pixels_wide >= 0 && pixels_high >= 0);
}

Texture2D* Texture2D::createWithImage(const Image* image, const std::string& key) {
    if (image == nullptr) {
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->pixels_wide_ = image->getWidth();
    texture->pixels_high_ = image->getHeight();
    texture->path_ = key;
    texture->pixels_ = image->getData();
    return autoreleaseIfInit(texture, true);
}

namespace {

// Borrowed from the caller, so it must be set back to null before that vector goes away.
std::vector<const Texture2D*>* undecoded_list = nullptr;

}  // namespace

void Texture2D::setUndecodedList(std::vector<const Texture2D*>* list) {
    undecoded_list = list;
}

const Bitmap* Texture2D::getBitmap() const {
    // A texture already tried is not listed, even when its decoding gave nothing.
    if (!bitmap_tried_ && undecoded_list != nullptr) {
        undecoded_list->push_back(this);
        return nullptr;
    }
    if (!bitmap_tried_) {
        keep(decode(hasPixels() || path_.empty() ? std::vector<unsigned char>()
                                                  : FileUtils::instance().getDataFromFile(path_)));
    }
    return bitmap_.get();
}

void Texture2D::decodeAll(std::vector<const Texture2D*> textures, unsigned threads) {
    std::sort(textures.begin(), textures.end());
    // Sorting brings equal pointers together, so a texture listed twice is decoded once.
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    std::vector<const Texture2D*> pending;
    for (const Texture2D* texture : textures) {
        if (texture != nullptr && !texture->bitmap_tried_) {
            pending.push_back(texture);
        }
    }
    std::vector<std::vector<unsigned char>> files(pending.size());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i]->hasPixels() && !pending[i]->path_.empty()) {
            files[i] = FileUtils::instance().getDataFromFile(pending[i]->path_);
        }
    }
    std::vector<Bitmap> bitmaps(pending.size());
    // Each task writes only its own slot of the presized vector; the textures themselves change
    // afterwards, in the loop on the calling thread.
    parallelFor(pending.size(), threads, [&](std::size_t i) { bitmaps[i] = pending[i]->decode(files[i]); });
    for (std::size_t i = 0; i < pending.size(); ++i) {
        pending[i]->keep(std::move(bitmaps[i]));
    }
}

Bitmap Texture2D::decode(const std::vector<unsigned char>& file) const {
    // Held pixels win over file bytes, which is why both callers skip reading the file for them.
    if (hasPixels()) {
        return Bitmap::fromStraightPixels(pixels_.data(), pixels_wide_, pixels_high_);
    }
    return Bitmap::decode(file);
}

void Texture2D::keep(Bitmap bitmap) const {
    // A file that does not decode is not read again.
    bitmap_tried_ = true;
    if (!bitmap.empty()) {
        bitmap_ = std::make_shared<const Bitmap>(std::move(bitmap));
    }
}

}  // namespace engine
