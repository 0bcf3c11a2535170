#pragma once
// A texture: the pixel size of a picture and where it came from. Pictures loaded by file keep only their
// header's facts until the renderer first draws them; textures made from a decoded image keep its pixels.

#include "engine/Bitmap.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    // A texture of a picture file whose header gave its size.
    static Texture2D* createWithSize(int pixels_wide, int pixels_high, const std::string& path);
    // A texture holding a copy of the image's pixels.
    static Texture2D* createWithImage(const Image* image, const std::string& key);

    int getPixelsWide() const { return pixels_wide_; }
    int getPixelsHigh() const { return pixels_high_; }
    Size getContentSize() const { return {static_cast<float>(pixels_wide_), static_cast<float>(pixels_high_)}; }
    // The full path of the file, or the key the texture was cached under.
    const std::string& getPath() const { return path_; }

    // Smooth (linear) or pixelated (nearest) sampling; smooth unless set. A renderer reads it.
    void setAntiAliasTexParameters() { antialiased_ = true; }
    void setAliasTexParameters() { antialiased_ = false; }
    bool isAntialiased() const { return antialiased_; }

    bool hasPixels() const { return !pixels_.empty(); }
    // RGBA, 8 bits per channel, rows from the top; empty for a texture loaded by file.
    const std::vector<unsigned char>& getPixels() const { return pixels_; }

    // The premultiplied pixels the renderer samples, decoded on the first ask (from the held pixels, else from
    // the file) and kept while the texture lives; null when there is nothing to decode.
    const Bitmap* getBitmap() const;
    // While a list is set, getBitmap() decodes nothing: it adds each texture it would decode to the list and
    // gives null for it. A trial drawing of a scene finds what it needs, which then decodes side by side.
    static void setUndecodedList(std::vector<const Texture2D*>* list);
    // Decodes those of the textures not decoded yet, up to `threads` at a time; their files are read on the
    // calling thread.
    static void decodeAll(std::vector<const Texture2D*> textures, unsigned threads);

private:
    Texture2D() = default;
    // The premultiplied pixels of the held pixels, else of the file's bytes.
    Bitmap decode(const std::vector<unsigned char>& file) const;
    void keep(Bitmap bitmap) const;

    int pixels_wide_ = 0;
    int pixels_high_ = 0;
    std::string path_;
    bool antialiased_ = true;
    std::vector<unsigned char> pixels_;
    mutable std::shared_ptr<const Bitmap> bitmap_;
    mutable bool bitmap_tried_ = false;  // a file that does not decode is not read again
};

}  // namespace engine
