#include "tools/art/ToolEffectSheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"

#include <cmath>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;
const Vec2 kMiddle(64, 64);

// Upright, its head at the top; the movies turn it about the handle's end.
void hammer(ArtCanvas& c) {
    const Color4F wood(0.66f, 0.44f, 0.22f, 1);
    const Shape handle = Shape::capsule(Vec2(64, 118), Vec2(64, 44), 8);
    c.fill(handle.grown(2), Color4F(0.36f, 0.22f, 0.1f, 1));
    c.fillVertical(handle, Palette::shade(wood, 0.25f), wood, 44, 118);
    const Shape head = Shape::box(Vec2(64, 30), Vec2(46, 20), 6);
    Emblems::glossy(c, head, Color4F(0.6f, 0.64f, 0.72f, 1), Vec2(64, 30), 92);
    c.fill(Shape::box(Vec2(64, 30), Vec2(12, 20), 2), Color4F(0.42f, 0.45f, 0.52f, 1));
}

// The blow: a white-hot star in a yellow glow.
void impact(ArtCanvas& c) {
    c.fillRadial(Shape::circle(kMiddle, 64), Color4F(1, 0.95f, 0.6f, 0.9f), Color4F(1, 0.7f, 0.2f, 0), kMiddle, 64);
    const Shape rays = Shape::star(kMiddle, 60, 22, 8, 22.5f);
    c.fillRadial(rays, Palette::white(), Color4F(1, 0.85f, 0.3f, 1), kMiddle, 60);
    c.fill(Shape::star(kMiddle, 34, 14, 8), Palette::white());
}

// Bright along its middle, fading to nothing at its long edges; the movies stretch it along a line.
void beam(ArtCanvas& c) {
    for (int band = 0; band < 16; ++band) {
        const float share = static_cast<float>(band) / 16;
        c.fill(Shape::box(Vec2(64, 16), Vec2(64, 16.0f - band)), Palette::white(0.08f + 0.3f * share * share));
    }
}

void ring(ArtCanvas& c) {
    const Shape band = Shape::circle(kMiddle, 58) - Shape::circle(kMiddle, 44);
    c.fillRadial(Shape::circle(kMiddle, 64) - Shape::circle(kMiddle, 38), Palette::white(0.35f), Palette::white(0),
                 kMiddle, 64);
    c.fill(band, Palette::white(0.9f));
}

// A glow ringed by the six colours, for the colour bomb's blasts.
void rainbowGlow(ArtCanvas& c) {
    c.fillRadial(Shape::circle(kMiddle, 64), Palette::white(0.95f), Palette::white(0), kMiddle, 64);
    for (int colour = 0; colour < 6; ++colour) {
        const float angle = static_cast<float>(colour) * kPi / 3;
        const Vec2 at = kMiddle + Vec2(std::cos(angle), std::sin(angle)) * 40;
        c.fillRadial(Shape::circle(at, 18), Palette::light(colour), Palette::withAlpha(Palette::piece(colour), 0), at,
                     18);
    }
}

}  // namespace

void ToolEffectSheet::fill(SheetPacker& sheet) {
    sheet.add("effect_tool_hammer.png", ArtCanvas::cell(hammer));
    sheet.add("effect_tool_impact.png", ArtCanvas::cell(impact));
    sheet.add("effect_line_beam.png", ArtCanvas::picture(128, 32, beam));
    sheet.add("effect_shock_ring.png", ArtCanvas::cell(ring));
    sheet.add("effect_rainbow_glow.png", ArtCanvas::cell(rainbowGlow));
}

}  // namespace art
