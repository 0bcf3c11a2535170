/*
 * Turns sprites, sprite frames and plain polygons into polygons on a draw list. For pictures,
 * pictureOf chooses the bitmap, its texel rectangle and the quad it covers in the sprite's or
 * frame's own space, with y upward. Then draw cuts that quad to an optional region, works out a
 * texel position for each corner and adds the result. The sprite methods join these two steps,
 * while fill and fillShaded build their corners directly. Points stay in local space until
 * vertexAt applies `to_target`.
 */
#include "engine/PicturePainter.h"

#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/FallbackPictures.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The part of a polygon on one side of an axis-aligned line (Sutherland-Hodgman).
template <typename Inside, typename Cross>
std::vector<Vec2> clipped(const std::vector<Vec2>& polygon, Inside inside, Cross cross) {
    // Walks the edges, the last one closing back to the first point. An inside point is kept, and
    // an edge that changes sides adds its crossing, so a square with one corner cut off comes out
    // with five points and a polygon wholly outside comes out empty.
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& p = polygon[i];
        const Vec2& q = polygon[(i + 1) % polygon.size()];
        const bool p_in = inside(p);
        const bool q_in = inside(q);
        if (p_in) {
            out.push_back(p);
        }
        if (p_in != q_in) {
            out.push_back(cross(p, q));
        }
    }
    return out;
}

std::vector<Vec2> clippedToRect(std::vector<Vec2> polygon, const Rect& rect) {
    const float left = rect.minX(), right = rect.maxX(), bottom = rect.minY(), top = rect.maxY();
    auto at_x = [](float x) {
        // Called just for edges whose ends lie on different sides of the line, so the divisor is
        // never 0. From (0, 0) to (4, 2) with x = 1 the crossing is (1, 0.5).
        return [x](const Vec2& p, const Vec2& q) { return Vec2(x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)); };
    };
    auto at_y = [](float y) {
        return [y](const Vec2& p, const Vec2& q) { return Vec2(p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y); };
    };
    // Each cut works on the result of the one before. What is left lies within all four sides.
    polygon = clipped(polygon, [left](const Vec2& p) { return p.x >= left; }, at_x(left));
    polygon = clipped(polygon, [right](const Vec2& p) { return p.x <= right; }, at_x(right));
    polygon = clipped(polygon, [bottom](const Vec2& p) { return p.y >= bottom; }, at_y(bottom));
    polygon = clipped(polygon, [top](const Vec2& p) { return p.y <= top; }, at_y(top));
    return polygon;
}

// Blend and gray apply to a whole command, while the style's colour goes into each vertex through
// vertexAt.
DrawCommand commandFor(const PaintStyle& style) {
    DrawCommand command;
    command.blend = style.blend;
    command.gray = style.gray;
    return command;
}

// Leaves `u` and `v` alone; textured callers set them afterwards.
DrawVertex vertexAt(const AffineTransform& to_target, const Vec2& point, const PaintStyle& style) {
    const Vec2 target = to_target.apply(point);
    DrawVertex vertex;
    vertex.x = target.x;
    vertex.y = target.y;
    vertex.r = style.r;
    vertex.g = style.g;
    vertex.b = style.b;
    vertex.a = style.a;
    return vertex;
}

}  // namespace

// False means the quad has no area and there is nothing to draw.
bool PicturePainter::pictureOf(const SpriteFrame& frame, Picture& picture, Rect& quad) {
    const Size original = frame.getOriginalSize();
    Texture2D* texture = frame.getTexture();
    const Bitmap* bitmap = texture != nullptr ? texture->getBitmap() : nullptr;
    // Starts afresh so that no flip or rotation from the caller's earlier use of `picture` carries
    // over.
    picture = Picture();
    if (bitmap == nullptr) {
        const Bitmap& missing = FallbackPictures::instance().missing();
        picture.bitmap = &missing;
        picture.texels = Rect(0, 0, static_cast<float>(missing.width()), static_cast<float>(missing.height()));
        // The placeholder fills the frame's untrimmed size, since there is no trimmed picture to
        // place.
        quad = Rect(Vec2(), original);
    } else {
        const Rect& rect = frame.getRect();
        picture.bitmap = bitmap;
        picture.texels = rect;
        picture.rotated = frame.isRotated();
        picture.smooth = texture->isAntialiased();
        // The trimmed picture is centred in the original size and then shifted by its offset: 60
        // wide in 100 with offset 5 starts at (100 - 60) / 2 + 5 = 25 and ends at 85.
        quad = Rect((original.width - rect.size.width) / 2 + frame.getOffset().x,
                    (original.height - rect.size.height) / 2 + frame.getOffset().y, rect.size.width, rect.size.height);
    }
    return quad.size.width > 0 && quad.size.height > 0;
}

bool PicturePainter::pictureOf(const Sprite& sprite, Picture& picture, Rect& quad) {
    const Size content = sprite.getContentSize();
    Texture2D* texture = sprite.getTexture();
    const Bitmap* bitmap = texture != nullptr ? texture->getBitmap() : nullptr;
    if (bitmap == nullptr) {
        // A sprite that never had a texture and is not missing shows nothing. A missing one, or
        // one whose texture has no bitmap, gets the placeholder over its content size.
        if (!sprite.isMissing() && texture == nullptr) {
            return false;
        }
        const Bitmap& missing = FallbackPictures::instance().missing();
        picture = Picture();
        picture.bitmap = &missing;
        picture.texels = Rect(0, 0, static_cast<float>(missing.width()), static_cast<float>(missing.height()));
        quad = Rect(Vec2(), content);
        return content.width > 0 && content.height > 0;
    }
    const Rect& rect = sprite.getTextureRect();
    Vec2 offset = sprite.getSpriteFrame() != nullptr ? sprite.getSpriteFrame()->getOffset() : Vec2();
    // A flip mirrors the trimmed picture's place as well as its texels. With content 100, width 60
    // and offset 5 the quad covers 25 to 85; flipped, the offset of -5 gives 15 to 75, its mirror
    // image about the centre.
    if (sprite.isFlippedX()) {
        offset.x = -offset.x;
    }
    if (sprite.isFlippedY()) {
        offset.y = -offset.y;
    }
    picture.bitmap = bitmap;
    picture.texels = rect;
    picture.rotated = sprite.isTextureRectRotated();
    picture.flip_x = sprite.isFlippedX();
    picture.flip_y = sprite.isFlippedY();
    picture.smooth = texture->isAntialiased();
    quad = Rect((content.width - rect.size.width) / 2 + offset.x, (content.height - rect.size.height) / 2 + offset.y,
                rect.size.width, rect.size.height);
    return rect.size.width > 0 && rect.size.height > 0;
}

void PicturePainter::draw(const Picture& picture, const Rect& quad, const AffineTransform& to_target,
                          const PaintStyle& style, const std::vector<Vec2>* region) {
    if (picture.bitmap == nullptr || quad.size.width <= 0 || quad.size.height <= 0) {
        return;
    }
    std::vector<Vec2> polygon{{quad.minX(), quad.minY()}, {quad.maxX(), quad.minY()}, {quad.maxX(), quad.maxY()},
                              {quad.minX(), quad.maxY()}};
    if (region != nullptr) {
        // The region is in the quad's space and cuts the picture without squeezing it, because
        // texel positions are still measured against the full quad. Fewer than three points left
        // means no overlap to draw.
        polygon = clippedToRect(*region, quad);
        if (polygon.size() < 3) {
            return;
        }
    }
    const Rect& texels = picture.texels;
    // `texels.size` is the upright size, so a rotated picture takes up the swapped size in the
    // bitmap: 60 by 20 is stored as 20 by 60.
    const float stored_width = picture.rotated ? texels.size.height : texels.size.width;
    const float stored_height = picture.rotated ? texels.size.width : texels.size.height;
    DrawCommand command = commandFor(style);
    command.texture = picture.bitmap;
    command.smooth = picture.smooth;
    // The bounds round outwards to whole texels, so a rectangle from 10.5 to 14.5 gives 10 and 15
    // and its partly covered edge texels are included.
    command.u0 = std::clamp(static_cast<int>(std::floor(texels.minX())), 0, picture.bitmap->width());
    command.v0 = std::clamp(static_cast<int>(std::floor(texels.minY())), 0, picture.bitmap->height());
    command.u1 = std::clamp(static_cast<int>(std::ceil(texels.minX() + stored_width)), command.u0 + 1,
                            picture.bitmap->width());
    command.v1 = std::clamp(static_cast<int>(std::ceil(texels.minY() + stored_height)), command.v0 + 1,
                            picture.bitmap->height());
    if (command.u1 <= command.u0 || command.v1 <= command.v0) {
        return;
    }
    std::vector<DrawVertex> corners;
    corners.reserve(polygon.size());
    for (const Vec2& point : polygon) {
        // Across the quad from its lower-left corner, 0 to 1 each way (t upward).
        float s = (point.x - quad.minX()) / quad.size.width;
        float t = (point.y - quad.minY()) / quad.size.height;
        // Flips change which texel a corner reads, not where it lies, so a region cuts the same
        // shape either way. A corner a quarter of the way across reads from three quarters.
        if (picture.flip_x) {
            s = 1 - s;
        }
        if (picture.flip_y) {
            t = 1 - t;
        }
        DrawVertex vertex = vertexAt(to_target, point, style);
        // A rotated picture is stored turned a quarter clockwise: going up the picture moves right
        // in the bitmap, and going right moves down. Its lower-left corner is therefore the stored
        // rectangle's top-left.
        if (picture.rotated) {
            vertex.u = texels.minX() + t * texels.size.height;
            vertex.v = texels.minY() + s * texels.size.width;
        } else {
            vertex.u = texels.minX() + s * texels.size.width;
            // `v` grows downward while `t` grows upward, hence 1 - t: with texels at (10, 20)
            // sized 40 by 30, the lower-left corner reads (10, 50).
            vertex.v = texels.minY() + (1 - t) * texels.size.height;
        }
        corners.push_back(vertex);
    }
    list_.addPolygon(corners.data(), corners.size(), command);
}

void PicturePainter::drawSprite(const Sprite& sprite, const AffineTransform& to_target, const PaintStyle& style,
                                const std::vector<Vec2>* region) {
    Picture picture;
    Rect quad;
    if (pictureOf(sprite, picture, quad)) {
        draw(picture, quad, to_target, style, region);
    }
}

void PicturePainter::drawSpriteInBox(const Sprite& sprite, const Rect& box, const AffineTransform& to_target,
                                     const PaintStyle& style, const std::vector<Vec2>* region) {
    const Size content = sprite.getContentSize();
    // Also guards the divisions below.
    if (content.width <= 0 || content.height <= 0) {
        return;
    }
    // Maps the content rectangle onto the box. Content of 50 by 20 in a box of 100 by 10 at (5, 5)
    // gives a = 2 and d = 0.5, so (50, 20) lands on (105, 15).
    AffineTransform stretch;
    stretch.a = box.size.width / content.width;
    stretch.d = box.size.height / content.height;
    stretch.tx = box.minX();
    stretch.ty = box.minY();
    Picture picture;
    Rect quad;
    if (!pictureOf(sprite, picture, quad)) {
        return;
    }
    std::vector<Vec2> inner;
    if (region != nullptr) {
        // The region is given in the box's space but draw cuts in the content's, so its points go
        // back through the stretch: with the numbers above, (55, 10) becomes (25, 10).
        const AffineTransform back = stretch.inverse();
        for (const Vec2& point : *region) {
            inner.push_back(back.apply(point));
        }
    }
    draw(picture, quad, to_target * stretch, style, region != nullptr ? &inner : nullptr);
}

// The command gets no texture, so the style's colour alone fills the shape.
void PicturePainter::fill(const std::vector<Vec2>& convex, const AffineTransform& to_target, const PaintStyle& style) {
    std::vector<DrawVertex> corners;
    corners.reserve(convex.size());
    for (const Vec2& point : convex) {
        corners.push_back(vertexAt(to_target, point, style));
    }
    list_.addPolygon(corners.data(), corners.size(), commandFor(style));
}

void PicturePainter::fillShaded(const Vec2 (&corners)[3], const Color4F (&colours)[3],
                                const AffineTransform& to_target, const PaintStyle& style, const Bitmap* texture,
                                const Vec2 (*texels)[3]) {
    DrawCommand command = commandFor(style);
    DrawVertex vertices[3];
    for (int i = 0; i < 3; ++i) {
        // Each corner takes its own tint of the style.
        vertices[i] = vertexAt(to_target, corners[i], style.tinted(colours[i]));
    }
    // Needs both the bitmap and the corner positions; with either absent the triangle is plain
    // colour. Positions are in texels, not 0 to 1, and the upper bounds are the whole bitmap's
    // because the corners may point anywhere in it.
    if (texture != nullptr && texels != nullptr) {
        command.texture = texture;
        command.u1 = texture->width();
        command.v1 = texture->height();
        for (int i = 0; i < 3; ++i) {
            vertices[i].u = (*texels)[i].x;
            vertices[i].v = (*texels)[i].y;
        }
    }
    list_.addPolygon(vertices, 3, command);
}

}  // namespace engine
