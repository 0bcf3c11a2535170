#pragma once
// The cache of textures by full path (or by key for decoded images): one texture per picture, shared.

#include "engine/RefPtr.h"
#include "engine/Texture2D.h"

#include <cstddef>
#include <map>
#include <string>

namespace engine {

class Image;

class TextureCache {
public:
    static TextureCache& instance();

    // The texture of a picture file (the name resolved by the file utilities), loaded once; null for a
    // missing file or one that is no picture (recorded as missing).
    Texture2D* addImage(const std::string& name);
    // A texture of a decoded image cached under the key; an existing texture under the key is kept.
    Texture2D* addImage(const Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& name) const;
    void removeTexture(const Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    // Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;

    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
