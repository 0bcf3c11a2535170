/*
 * Turns a file, texture or frame into the picture a sprite shows. The factories allocate, run the
 * matching init and pass its result to autoreleaseIfInit(). Each way of setting a picture ends in
 * the three-argument setTextureRect(), so the rectangle and the node's content size change
 * together. A name that cannot be found goes through showPlaceholder() and still counts as
 * success.
 */
#include "engine/Sprite.h"

#include "engine/MissingAssets.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    return autoreleaseIfInit(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new Sprite();
    return autoreleaseIfInit(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    auto* sprite = new Sprite();
    return autoreleaseIfInit(sprite, sprite->initWithFile(file, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* sprite = new Sprite();
    return autoreleaseIfInit(sprite, sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    auto* sprite = new Sprite();
    return autoreleaseIfInit(sprite, sprite->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return autoreleaseIfInit(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    auto* sprite = new Sprite();
    return autoreleaseIfInit(sprite, sprite->initWithSpriteFrameName(name));
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::initWithFile(const std::string& file) {
    // init() is virtual, so a subclass's set-up runs here, before there is a picture, and its
    // failure is what makes this return false.
    if (!init()) {
        return false;
    }
    setTexture(file);
    return true;
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    if (!init()) {
        return false;
    }
    resource_name_ = file;
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (texture == nullptr) {
        showPlaceholder(file);
        return true;
    }
    // Stored directly, because setTexture() would first size the sprite to the whole picture.
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!init()) {
        return false;
    }
    setTexture(texture);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!init()) {
        return false;
    }
    // A null texture is accepted: the sprite has no picture but still takes the rectangle's size.
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    if (!init()) {
        return false;
    }
    setSpriteFrame(name);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (texture == nullptr) {
        showPlaceholder(file);
        return;
    }
    setTexture(texture);
    // Set after the call, since the texture overload clears the name.
    resource_name_ = file;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    // Without these resets getSpriteFrame() and isMissing() would go on answering for the previous
    // picture.
    frame_ = nullptr;
    missing_ = false;
    resource_name_.clear();
    const Size size = texture != nullptr ? texture->getContentSize() : Size();
    setTextureRect(Rect(Vec2(), size));
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmed_size) {
    texture_rect_ = rect;
    texture_rect_rotated_ = rotated;
    // A 40 x 30 rectangle trimmed from a 64 x 64 picture gives a content size of 64 x 64, so
    // frames trimmed differently leave the node's size unchanged.
    setContentSize(untrimmed_size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    frame_ = frame;
    texture_ = frame->getTexture();
    missing_ = frame->isMissing();
    resource_name_ = frame->getName();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (frame == nullptr) {
        showPlaceholder(name);
        return;
    }
    setSpriteFrame(frame);
    // An alias shares its frame with the main key, so the frame's own name may differ from the one
    // asked for, which is the one kept.
    resource_name_ = name;
}

void Sprite::showPlaceholder(const std::string& name) {
    MissingAssets::instance().record(name);
    // The missing mark, the name and the size all come from the placeholder frame, so none is set
    // here.
    setSpriteFrame(SpriteFrameCache::instance().placeholderFor(name));
}

}  // namespace engine
