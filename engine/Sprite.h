#pragma once
// A node that shows a picture: a texture rectangle, from a picture file or a cached sprite frame. Anchored at
// its centre. A missing file or frame gives a 128 x 128 placeholder marked missing, never a failure; the game
// subclasses it and extends the init functions.

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    // A sprite with no picture (a blank container).
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    bool init() override;
    // Every init succeeds unless a subclass's own part fails: a missing picture becomes the placeholder.
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // The whole picture of a file; the content size becomes its pixel size. A missing file: the placeholder.
    void setTexture(const std::string& file);
    // The whole texture (null: no picture).
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // The part of the texture shown; the content size becomes the rectangle's size (or the untrimmed size).
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmed_size);
    const Rect& getTextureRect() const { return texture_rect_; }
    bool isTextureRectRotated() const { return texture_rect_rotated_; }

    // Shows a frame (null shows nothing new). A frame name not in the cache gives the placeholder.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // The frame shown, or null when the picture came from a file or texture directly.
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame != nullptr && frame == frame_.get(); }

    // The file or frame name last asked for ("" for a blank sprite or a bare texture).
    const std::string& getResourceName() const { return resource_name_; }
    // True when the file or frame last asked for does not exist: the sprite shows the placeholder.
    bool isMissing() const { return missing_; }

    bool isFlippedX() const { return flipped_x_; }
    void setFlippedX(bool flipped) { flipped_x_ = flipped; }
    bool isFlippedY() const { return flipped_y_; }
    void setFlippedY(bool flipped) { flipped_y_ = flipped; }

    const BlendFunc& getBlendFunc() const { return blend_func_; }
    void setBlendFunc(const BlendFunc& blend) { blend_func_ = blend; }

private:
    void showPlaceholder(const std::string& name);

    RefPtr<Texture2D> texture_;
    Rect texture_rect_;
    bool texture_rect_rotated_ = false;
    RefPtr<SpriteFrame> frame_;
    std::string resource_name_;
    bool missing_ = false;
    bool flipped_x_ = false;
    bool flipped_y_ = false;
    BlendFunc blend_func_ = BlendFunc::alphaPremultiplied();
};

}  // namespace engine
