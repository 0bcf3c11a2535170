#include "engine/Texture2D.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"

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

const Bitmap* Texture2D::getBitmap() const {
    if (!bitmap_tried_) {
        bitmap_tried_ = true;
        Bitmap bitmap;
        if (hasPixels()) {
            bitmap = Bitmap::fromStraightPixels(pixels_.data(), pixels_wide_, pixels_high_);
        } else if (!path_.empty()) {
            bitmap = Bitmap::decode(FileUtils::instance().getDataFromFile(path_));
        }
        if (!bitmap.empty()) {
            bitmap_ = std::make_shared<const Bitmap>(std::move(bitmap));
        }
    }
    return bitmap_.get();
}

}  // namespace engine
