/*
 * Holds a sprite made from a file or a cached frame; the RefPtr keeps it alive without a parent,
 * and having no sprite is what empty means.
 */
#include "engine/Picture.h"

namespace engine {

void Picture::load(const std::string& name, PictureSource source) {
    if (name.empty()) {
        clear();
        return;
    }
    name_ = name;
    source_ = source;
    sprite_ = source == PictureSource::Frame ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
}

void Picture::clear() {
    name_.clear();
    source_ = PictureSource::File;
    sprite_ = nullptr;
}

Size Picture::getSize() const {
    return sprite_ ? sprite_->getContentSize() : Size();
}

}  // namespace engine
