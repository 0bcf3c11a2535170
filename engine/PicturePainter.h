#pragma once
// Turns pictures and flat shapes of one node's space into polygons of a draw list: a sprite's picture where
// the sprite puts it (trimmed frames, frames stored turned, flips, the placeholder of a missing picture), a
// picture stretched into a box, either one cut to a convex region (bars and sweeps), and solid polygons.

#include "engine/AffineTransform.h"
#include "engine/Geometry.h"
#include "engine/PaintStyle.h"

#include <vector>

namespace engine {

class Bitmap;
class DrawList;
class Sprite;
class SpriteFrame;

class PicturePainter {
public:
    // A picture within a bitmap.
    struct Picture {
        const Bitmap* bitmap = nullptr;
        Rect texels;           // in texels from the top-left; the unturned size when `rotated`
        bool rotated = false;  // stored turned a quarter clockwise, as sheet packers do
        bool flip_x = false;
        bool flip_y = false;
        bool smooth = true;
    };

    explicit PicturePainter(DrawList& list) : list_(list) {}

    // The sprite's picture and the rectangle of its content space it covers (the placeholder over the whole
    // content for a missing or undecodable picture); false for a sprite that shows nothing.
    static bool pictureOf(const Sprite& sprite, Picture& picture, Rect& quad);
    // The same for a sprite frame shown unflipped in a space where its untrimmed picture covers
    // (0, 0) to its original size.
    static bool pictureOf(const SpriteFrame& frame, Picture& picture, Rect& quad);

    // Draws the picture over `quad`, a rectangle of the space that `to_target` maps to target pixels; only
    // inside `region` (a convex polygon of that space) when one is given.
    void draw(const Picture& picture, const Rect& quad, const AffineTransform& to_target, const PaintStyle& style,
              const std::vector<Vec2>* region = nullptr);
    // A sprite's picture in the sprite's content space.
    void drawSprite(const Sprite& sprite, const AffineTransform& to_target, const PaintStyle& style,
                    const std::vector<Vec2>* region = nullptr);
    // A sprite's picture with the sprite's content stretched over `box`.
    void drawSpriteInBox(const Sprite& sprite, const Rect& box, const AffineTransform& to_target,
                         const PaintStyle& style, const std::vector<Vec2>* region = nullptr);
    // A solid convex polygon.
    void fill(const std::vector<Vec2>& convex, const AffineTransform& to_target, const PaintStyle& style);
    // A triangle whose corners have their own straight colours (multiplied by the style's); with a bitmap,
    // textured by the corners' texel coordinates (y down).
    void fillShaded(const Vec2 (&corners)[3], const Color4F (&colours)[3], const AffineTransform& to_target,
                    const PaintStyle& style, const Bitmap* texture = nullptr, const Vec2 (*texels)[3] = nullptr);

private:
    DrawList& list_;
};

}  // namespace engine
