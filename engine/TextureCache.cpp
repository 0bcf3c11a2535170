/*
 * Shares one texture per key, holding a reference to each in a map. Both addImage() forms look the
 * key up first and create a texture only on a miss; file pictures are stored under their resolved
 * path. The remove methods drop the cache's own reference, so a texture held elsewhere lives on
 * but is no longer found here.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/MissingAssets.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    if (Texture2D* cached = getTextureForKey(path)) {
        return cached;
    }
    const std::vector<unsigned char> bytes = FileUtils::instance().getDataFromFile(path);
    int width = 0;
    int height = 0;
    // Only the size is taken from the bytes here; the pixels are decoded when the texture's bitmap
    // is first asked for.
    if (!Image::readSize(bytes.data(), bytes.size(), width, height)) {
        MissingAssets::instance().record(name);
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithSize(width, height, path);
    textures_[path] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    if (Texture2D* cached = getTextureForKey(key)) {
        return cached;
    }
    Texture2D* texture = Texture2D::createWithImage(image, key);
    // A null image gives no texture, and nothing is stored under the key.
    if (texture != nullptr) {
        textures_[key] = texture;
    }
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        // The name is tried as it stands first, which finds image keys and full paths; only then
        // is it resolved as a file name.
        found = textures_.find(FileUtils::instance().fullPathForFilename(name));
    }
    return found != textures_.end() ? found->second.get() : nullptr;
}

void TextureCache::removeTexture(const Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    removeTexture(getTextureForKey(name));
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference.
        if (it->second->getReferenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

}  // namespace engine
