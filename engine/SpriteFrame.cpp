/*
 * Builds two kinds of frame: one on a texture, and one with only a size, a name and the missing
 * mark. Both are autoreleased, so whoever keeps one must hold a reference.
 */
#include "engine/SpriteFrame.h"

#include "engine/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (texture == nullptr) {
        return createPlaceholder(file);
    }
    SpriteFrame* frame = createWithTexture(texture, rect);
    frame->name_ = file;
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& original_size) {
    auto* frame = new SpriteFrame();
    // A null texture does not mark the frame missing; only createPlaceholder() does that.
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    // An empty size means nothing was trimmed: a 64 x 32 rectangle then has an original size of 64
    // x 32.
    frame->original_size_ = original_size == Size() ? rect.size : original_size;
    return autoreleaseIfInit(frame, true);
}

SpriteFrame* SpriteFrame::createPlaceholder(const std::string& name) {
    auto* frame = new SpriteFrame();
    frame->rect_ = Rect(0, 0, kPlaceholderSize, kPlaceholderSize);
    frame->original_size_ = frame->rect_.size;
    frame->name_ = name;
    frame->missing_ = true;
    return autoreleaseIfInit(frame, true);
}

}  // namespace engine
