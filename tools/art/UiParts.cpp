/*
 * Paints panels, buttons, banners, texts and motifs onto a canvas the caller owns, with y growing
 * downwards. Each part is a stack of fills from back to front: shadow, dark edge, shaded body,
 * then gloss or text, so the order of the calls is what makes the look. Both button kinds only
 * work out their shapes and leave the painting to one helper, and the banner writes its title
 * through the same label code as the buttons. Sizes inside a part mostly follow the given size,
 * with minimums for small parts.
 */
#include "tools/art/UiParts.h"

#include "engine/TrueTypeFont.h"
#include "tools/art/Palette.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;
// An absolute path: captions and labels need the font installed at this place on the machine that
// runs the code.
constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The button body: a drop shadow, a dark rim, the colour shaded top to bottom and a gloss on its upper half.
void glossyBody(ArtCanvas& canvas, const Shape& outer, const Shape& inner, const Shape& gloss, const Color4F& colour,
                float top, float bottom) {
    // The shadow falls by a twentieth of the height, but at least 2: a button 112 high drops it
    // 5.6. The picture needs that much room below the button.
    const float drop = std::max((bottom - top) * 0.05f, 2.0f);
    canvas.fill(outer.moved(Vec2(0, drop)), Palette::ink(0.35f));
    canvas.fill(outer, Palette::shade(colour, -0.5f));
    canvas.fillVertical(inner, Palette::shade(colour, 0.3f), Palette::shade(colour, -0.12f), top, bottom);
    // Cut to the inner shape, so the gloss never lightens the dark rim.
    canvas.fill(gloss & inner, Palette::white(0.28f));
}

}  // namespace

// The font is loaded on the first call and kept until the program ends, so the returned reference
// stays valid and later calls read no file.
const engine::TrueTypeFont& UiParts::boldFont() {
    static const engine::TrueTypeFont font(kBoldFontFile);
    return font;
}

void UiParts::plate(ArtCanvas& canvas, const Vec2& centre, const Vec2& half, float corner) {
    const Shape outer = Shape::box(centre, half, corner);
    // The shadow reaches 7 below the box (6 down, 1 grown), which the picture must leave free.
    canvas.fill(outer.moved(Vec2(0, 6)).grown(1), Palette::ink(0.35f));
    canvas.fill(outer, rim());
    // The line is moved down by 2 and cut to the plate again, so it cannot spill over the lower
    // edge.
    canvas.fill(outer.outline(3).moved(Vec2(0, 2)) & outer, Color4F(0.45f, 0.55f, 0.75f, 1));
    // Box and corner radius both shrink by 7, which keeps the rim evenly wide round the corners: a
    // corner of 48 becomes 41. The minimum of 2 keeps the radius positive for small corners.
    const Shape inner = Shape::box(centre, half - Vec2(7, 7), std::max(corner - 7, 2.0f));
    canvas.fillVertical(inner, plateTop(), plateBottom(), centre.y - half.y, centre.y + half.y);
    // A faint sheen along the top of the plate.
    const float top = centre.y - half.y;
    // The box is centred on the plate's top edge, so its upper half lies outside and the cut with
    // the inner shape removes it. What is left fades out 60 below the top.
    canvas.fillVertical(inner & Shape::box(centre - Vec2(0, half.y), Vec2(half.x, 60)), Palette::white(0.1f),
                        Palette::white(0), top, top + 60);
}

void UiParts::inset(ArtCanvas& canvas, const Vec2& centre, const Vec2& half, float corner) {
    const Shape well = Shape::box(centre, half, corner);
    canvas.fill(well, Color4F(0.05f, 0.07f, 0.18f, 0.92f));
    // Its upper part lies in shadow.
    const float top = centre.y - half.y;
    // The shade fades out within 24 of the top, or at the middle of a well less than 48 high.
    canvas.fillVertical(well, Palette::ink(0.45f), Palette::ink(0), top, top + std::min(half.y, 24.0f));
    canvas.fill(well.outline(2), Palette::white(0.2f));
}

void UiParts::caption(ArtCanvas& canvas, const std::string& text, float size, const Vec2& centre) {
    // The edge is 8 percent of the text size, 1.92 at size 24; below 18.75 the minimum of 1.5
    // holds.
    canvas.text(boldFont(), text, size, centre, Color4F(1.0f, 0.86f, 0.4f, 1), Palette::ink(0.8f), std::max(size * 0.08f, 1.5f));
}

void UiParts::label(ArtCanvas& canvas, const std::string& text, float size, const Vec2& centre) {
    canvas.text(boldFont(), text, size, centre, Palette::white(), Palette::ink(0.75f), std::max(size * 0.08f, 1.5f));
}

void UiParts::roundButton(ArtCanvas& canvas, const Vec2& centre, float radius, const Color4F& colour) {
    // The ellipse runs from 0.84 of the radius above the centre down to the centre itself, so it
    // starts just inside the inner circle's 0.88.
    const Shape gloss = Shape::ellipse(centre - Vec2(0, radius * 0.42f), radius * 0.7f, radius * 0.42f);
    glossyBody(canvas, Shape::circle(centre, radius), Shape::circle(centre, radius * 0.88f), gloss, colour,
               centre.y - radius, centre.y + radius);
}

void UiParts::pillButton(ArtCanvas& canvas, const Vec2& centre, const Vec2& half, const Color4F& colour) {
    const float edge = std::max(half.y * 0.12f, 3.0f);
    // A corner radius equal to half the height makes the ends half circles, so the button should
    // be at least as wide as it is high. The inner box loses the same edge from its radius, 56 to
    // 49.28 for an edge of 6.72, which keeps the rim even.
    const Shape outer = Shape::box(centre, half, half.y);
    const Shape inner = Shape::box(centre, half - Vec2(edge, edge), half.y - edge);
    const Shape gloss = Shape::box(centre - Vec2(0, half.y * 0.45f), Vec2(half.x - half.y * 0.5f, half.y * 0.3f), half.y * 0.3f);
    glossyBody(canvas, outer, inner, gloss, colour, centre.y - half.y, centre.y + half.y);
}

void UiParts::symbol(ArtCanvas& canvas, const Shape& shape, float edge) {
    canvas.fill(shape.grown(edge), Palette::ink(0.55f));
    canvas.fill(shape, Palette::white());
}

void UiParts::banner(ArtCanvas& canvas, const Vec2& centre, const Vec2& half, const std::string& title) {
    // Ribbon tails behind the ends.
    for (const float side : {-1.0f, 1.0f}) {
        // Multiplying by the side mirrors the tail. For a banner of half size 210 by 40 it starts
        // 194 from the centre, hidden under the body, and ends at 230; the picture needs that
        // extra width.
        const float x = centre.x + side * (half.x - half.y * 0.4f);
        const float tip = centre.x + side * (half.x + half.y * 0.5f);
        const Shape tail = Shape::polygon({{x, centre.y - half.y * 0.55f}, {tip, centre.y - half.y * 0.55f},
                                           {tip - side * half.y * 0.35f, centre.y + half.y * 0.2f},
                                           {tip, centre.y + half.y * 0.95f}, {x, centre.y + half.y * 0.95f}});
        canvas.fill(tail.grown(2), Palette::shade(warm(), -0.6f));
        canvas.fill(tail, Palette::shade(warm(), -0.25f));
    }
    const Shape body = Shape::box(centre, half, half.y * 0.35f);
    // The body comes after the tails because it has to cover their inner ends.
    canvas.fill(body.moved(Vec2(0, 5)), Palette::ink(0.3f));
    canvas.fill(body, Palette::shade(warm(), -0.5f));
    canvas.fillVertical(Shape::box(centre, half - Vec2(5, 5), half.y * 0.3f), Palette::shade(warm(), 0.25f),
                        Palette::shade(warm(), -0.1f), centre.y - half.y, centre.y + half.y);
    // The text size follows the height alone, so a long title needs a wider banner.
    label(canvas, title, half.y * 1.1f, centre);
}

void UiParts::hammer(ArtCanvas& canvas, const Vec2& centre, float size) {
    // Along the handle (head to grip) and across it.
    const Vec2 along = Vec2(1, 1) * (1 / std::sqrt(2.0f));
    // At right angles to the handle, pointing to the upper right.
    const Vec2 across(along.y, -along.x);
    const Vec2 head = centre - along * (size * 0.2f);
    const Shape handle = Shape::capsule(head, centre + along * (size * 0.42f), size * 0.065f);
    canvas.fill(handle.grown(size * 0.02f), Palette::ink(0.7f));
    canvas.fillVertical(handle, Color4F(0.78f, 0.52f, 0.28f, 1), Color4F(0.52f, 0.32f, 0.14f, 1), centre.y - size / 2,
                        centre.y + size / 2);
    const float length = size * 0.3f;
    const float width = size * 0.14f;
    const Shape block = Shape::polygon({head + across * length + along * width, head + across * length - along * width,
                                        head - across * length - along * width, head - across * length + along * width})
                            .grown(size * 0.02f);
    const Color4F steel(0.68f, 0.72f, 0.8f, 1);
    canvas.fill(block.grown(size * 0.02f), Palette::ink(0.75f));
    canvas.fillVertical(block, Palette::shade(steel, 0.4f), Palette::shade(steel, -0.25f), head.y - length, head.y + length);
    // The striking face at the upper-right end is darker.
    const Vec2 face = head + across * (length * 0.82f);
    // The circle reaches past the end of the block, so the cut with the block gives the dark face
    // its straight end.
    canvas.fill(Shape::circle(face, width * 1.1f) & block, Palette::shade(steel, -0.35f));
}

void UiParts::heart(ArtCanvas& canvas, const Vec2& centre, float size, const Color4F& colour) {
    const Shape shape = Shape::heart(centre, size);
    canvas.fill(shape.moved(Vec2(0, size * 0.04f)).grown(size * 0.02f), Palette::ink(0.3f));
    canvas.fill(shape, Palette::shade(colour, -0.5f));
    // The shrunken heart leaves the dark one below visible as an edge, 2 wide at size 50.
    canvas.fillVertical(shape.grown(-size * 0.04f), Palette::shade(colour, 0.3f), Palette::shade(colour, -0.1f),
                        centre.y - size * 0.5f, centre.y + size * 0.6f);
    canvas.fill(Shape::ellipse(centre + Vec2(-size * 0.2f, -size * 0.2f), size * 0.12f, size * 0.07f),
                Palette::white(0.6f));
}

void UiParts::backdrop(ArtCanvas& canvas, const Color4F& top, const Color4F& bottom) {
    const float w = static_cast<float>(canvas.width());
    const float h = static_cast<float>(canvas.height());
    canvas.fillVertical(Shape::box(Vec2(w / 2, h / 2), Vec2(w / 2, h / 2)), top, bottom, 0, h);
    // Fractions of the width and height, and radii as fractions of the width.
    const struct {
        float x, y, r, alpha;
    } discs[] = {{0.12f, 0.08f, 0.3f, 0.06f}, {0.85f, 0.2f, 0.42f, 0.05f}, {0.3f, 0.45f, 0.22f, 0.04f},
                 {0.95f, 0.62f, 0.25f, 0.05f}, {0.05f, 0.8f, 0.38f, 0.05f}, {0.6f, 0.95f, 0.3f, 0.04f}};
    for (const auto& disc : discs) {
        // Radii scale with the width alone, so the discs stay round on a canvas of any
        // proportions. Some reach past the canvas's edges.
        canvas.fill(Shape::circle(Vec2(disc.x * w, disc.y * h), disc.r * w), Palette::white(disc.alpha));
    }
}

void UiParts::rays(ArtCanvas& canvas, const Vec2& centre, float radius, int count, const Color4F& colour) {
    // Half a ray's angle. With 12 rays the step is 30 degrees and each ray takes 16.5 of it,
    // leaving gaps of 13.5.
    const float spread = kPi / static_cast<float>(count) * 0.55f;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        // Angle 0 points straight up. The corners lie 5 percent beyond the radius because a
        // triangle's outer side is straight and runs nearer the centre: with 12 rays it is still
        // at 1.04 of the radius, where the colour has faded out. From six rays up it stays
        // outside.
        auto rim_at = [&](float a) { return centre + Vec2(std::sin(a), -std::cos(a)) * (radius * 1.05f); };
        const Shape ray = Shape::polygon({centre, rim_at(angle - spread), rim_at(angle + spread)});
        canvas.fillRadial(ray, colour, Palette::withAlpha(colour, 0), centre, radius);
    }
    canvas.fillRadial(Shape::circle(centre, radius * 0.55f), Palette::withAlpha(colour, colour.a * 0.9f),
                      Palette::withAlpha(colour, 0), centre, radius * 0.55f);
}

}  // namespace art
