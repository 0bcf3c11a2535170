#pragma once
// The parts the placeholder screens are made of, painted at a centre and a size: panel plates in the board's
// navy with its light rim, dark insets where numbers stand, glossy round and pill buttons, title banners,
// white symbols with a dark edge, bold captions, and the few motifs of the panels (hammer, heart, gift
// rays).

#include "tools/art/ArtCanvas.h"

#include <string>

namespace engine {
class TrueTypeFont;
}  // namespace engine

namespace art {

class UiParts {
public:
    // The colours of buttons by what they do.
    static Color4F go() { return {0.25f, 0.72f, 0.3f, 1}; }       // play on, resume, continue
    static Color4F stop() { return {0.9f, 0.26f, 0.22f, 1}; }     // close, leave
    static Color4F neutral() { return {0.22f, 0.5f, 0.92f, 1}; }  // switches, home, skip
    static Color4F warm() { return {1.0f, 0.6f, 0.12f, 1}; }      // pause, offers, banners
    static Color4F plateTop() { return {0.24f, 0.3f, 0.56f, 1}; }
    static Color4F plateBottom() { return {0.14f, 0.17f, 0.36f, 1}; }
    static Color4F rim() { return {0.9f, 0.94f, 1.0f, 1}; }

    static const engine::TrueTypeFont& boldFont();

    // A panel plate filling the box (half its size), navy shaded top to bottom, with a light rim and a
    // shadow below.
    static void plate(ArtCanvas& canvas, const Vec2& centre, const Vec2& half, float corner);
    // A dark well for a number or an icon, with a thin light edge.
    static void inset(ArtCanvas& canvas, const Vec2& centre, const Vec2& half, float corner);
    // A bold caption, light gold with a dark edge.
    static void caption(ArtCanvas& canvas, const std::string& text, float size, const Vec2& centre);
    // A bold white text with a dark edge, as buttons and banners carry.
    static void label(ArtCanvas& canvas, const std::string& text, float size, const Vec2& centre);

    // A glossy round button of the colour.
    static void roundButton(ArtCanvas& canvas, const Vec2& centre, float radius, const Color4F& colour);
    // A glossy button of the colour with round ends, filling the box.
    static void pillButton(ArtCanvas& canvas, const Vec2& centre, const Vec2& half, const Color4F& colour);
    // A white symbol with a dark edge of that width.
    static void symbol(ArtCanvas& canvas, const Shape& shape, float edge);
    // A banner with a title, filling the box.
    static void banner(ArtCanvas& canvas, const Vec2& centre, const Vec2& half, const std::string& title);

    // A hammer lying from upper left (its head) to lower right, `size` pixels across.
    static void hammer(ArtCanvas& canvas, const Vec2& centre, float size);
    static void heart(ArtCanvas& canvas, const Vec2& centre, float size, const Color4F& colour);
    // A screen's backdrop filling the canvas: shaded from `top` to `bottom` with large faint discs.
    static void backdrop(ArtCanvas& canvas, const Color4F& top, const Color4F& bottom);
    // Soft rays of light round the centre, fading out at the radius.
    static void rays(ArtCanvas& canvas, const Vec2& centre, float radius, int count, const Color4F& colour);
};

}  // namespace art
