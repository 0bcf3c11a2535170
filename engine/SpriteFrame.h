#pragma once
// A picture within a texture: the rectangle it occupies (in texture pixels), whether the sheet stored it
// turned, its offset and its untrimmed size. A placeholder frame stands for a frame that does not exist.

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/RefPtr.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

class SpriteFrame : public Ref {
public:
    static constexpr float kPlaceholderSize = 128;

    // The rectangle of a picture file's texture; a missing file gives a placeholder.
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    // `original_size` is the untrimmed size; an empty one means the rectangle's size.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false,
                                          const Vec2& offset = Vec2(), const Size& original_size = Size());
    // 128 x 128, no texture, marked missing: what a sprite shows for a frame or file it could not find.
    static SpriteFrame* createPlaceholder(const std::string& name);

    // Null for a placeholder, or when the sheet's picture is missing.
    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return original_size_; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    bool isMissing() const { return missing_; }

private:
    SpriteFrame() = default;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size original_size_;
    std::string name_;
    bool missing_ = false;
};

}  // namespace engine
