/*
 * Makes sprites from file names and passes them to initWithNodes, which adds them as children.
 */
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace engine {

namespace {

// Null rather than a sprite for an empty name makes getShownImage fall back to the normal image.
Node* spriteOrNull(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    auto* item = new MenuItemImage();
    const bool made = item->initWithNodes(Sprite::create(normal), spriteOrNull(selected), spriteOrNull(disabled),
                                          std::move(callback));
    return autoreleaseIfInit(item, made);
}

}  // namespace engine
