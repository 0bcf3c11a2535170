/*
 * Draws the small 32 by 32 pictures that fly off cleared pieces and obstacles, and adds them to
 * the packer under their file names. Three painters give the shapes, a shard, a drop and a star,
 * each in the colour handed to it, and a helper turns one colour into a numbered run of shards.
 * The public method is the list of names and colours, so a new particle is one more line there.
 * Everything drawn goes straight into the sheet passed in.
 */
#include "tools/art/ParticleSheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"

#include <functional>
#include <string>

namespace art {

namespace {

constexpr int kSize = 32;
const Vec2 kMiddle(16, 16);

// The corners keep at least 4 units from the border, which leaves room for growing the shape by 1
// and for the outline drawn over its edge.
engine::Bitmap shard(const Color4F& colour) {
    return ArtCanvas::picture(kSize, kSize, [&colour](ArtCanvas& c) {
        const Shape piece = Shape::polygon({{6, 8}, {24, 4}, {28, 20}, {12, 27}}).grown(1);
        c.fill(piece, colour);
        c.fill(piece.outline(1.5f), Palette::shade(colour, -0.45f));
        c.fill(Shape::capsule(Vec2(10, 10), Vec2(18, 8), 1.5f), Palette::white(0.6f));
    });
}

engine::Bitmap drop(const Color4F& colour) {
    return ArtCanvas::picture(kSize, kSize, [&colour](ArtCanvas& c) {
        // The triangle's base corners lie 8 from the axis at y 16, where the circle is about 8.5
        // wide to each side, so they are hidden inside it and the union has no notches.
        c.fill(Shape::circle(Vec2(16, 19), 9) | Shape::polygon({{16, 3}, {8, 16}, {24, 16}}), colour);
        c.fill(Shape::circle(Vec2(13, 17), 2.5f), Palette::white(0.5f));
    });
}

engine::Bitmap twinkle(const Color4F& colour) {
    return ArtCanvas::picture(kSize, kSize, [&colour](ArtCanvas& c) { Emblems::star(c, kMiddle, 13, colour); });
}

void family(SheetPacker& sheet, const std::string& prefix, int last, const Color4F& colour) {
    // Numbers start at 1 and end with last itself. The shade moves by -0.06 a step, so a run of 5
    // goes from -0.06 to -0.30.
    for (int n = 1; n <= last; ++n) {
        sheet.add(prefix + std::to_string(n) + ".png", shard(Palette::shade(colour, -0.06f * static_cast<float>(n))));
    }
}

}  // namespace

void ParticleSheet::fill(SheetPacker& sheet) {
    const Color4F jelly(0.5f, 0.85f, 1.0f, 0.9f);
    const Color4F metal(0.75f, 0.78f, 0.82f, 1);
    const Color4F oil(0.12f, 0.1f, 0.08f, 1);
    const Color4F chocolate(0.45f, 0.26f, 0.14f, 1);
    family(sheet, "particle_jelly", 2, jelly);
    family(sheet, "particle_lock", 3, metal);
    sheet.add("particle_moveoil1.png", drop(Color4F(0.45f, 0.15f, 0.55f, 1)));
    sheet.add("particle_oil1.png", drop(oil));
    sheet.add("particle_oil2.png", drop(Palette::shade(oil, 0.15f)));
    family(sheet, "particle_move_stone", 5, Color4F(0.62f, 0.45f, 0.3f, 1));
    family(sheet, "particle_hard_move_stone", 5, Color4F(0.32f, 0.4f, 0.55f, 1));
    family(sheet, "particle_move_static_stone", 5, Color4F(0.6f, 0.62f, 0.66f, 1));
    family(sheet, "particle_chocolate", 2, chocolate);
    sheet.add("particle_stone_oil.png", drop(oil));
    family(sheet, "particle_stone", 5, Palette::stone());
    for (int colour = 0; colour < 6; ++colour) {
        // The closing underscore keeps the colour apart from the shard's number: colour 2, shard 3
        // is particle_stone_color2_3.png.
        family(sheet, "particle_stone_color" + std::to_string(colour) + "_", 5,
               Palette::shade(Palette::piece(colour), -0.25f));
    }
    family(sheet, "particle_hardstone", 5, Color4F(0.3f, 0.32f, 0.4f, 1));
    sheet.add("particleother_symbol_light.png", ArtCanvas::picture(kSize, kSize, [](ArtCanvas& c) {
                  c.fillRadial(Shape::circle(kMiddle, 16), Palette::white(), Palette::white(0), kMiddle, 16);
                  c.fill(Shape::star(kMiddle, 14, 3, 4), Palette::white());
              }));
    sheet.add("particle_firefly.png", ArtCanvas::picture(kSize, kSize, [](ArtCanvas& c) {
                  c.fillRadial(Shape::circle(kMiddle, 16), Color4F(1, 1, 0.5f, 1), Color4F(1, 0.9f, 0.2f, 0), kMiddle, 16);
              }));
    family(sheet, "particle_mushroom", 2, Color4F(0.9f, 0.2f, 0.2f, 1));
    for (int colour = 0; colour < Palette::kColours; ++colour) {
        sheet.add("particle_f" + std::to_string(colour) + ".png", twinkle(Palette::piece(colour)));
        sheet.add("particle_egg" + std::to_string(colour) + ".png", shard(Palette::shade(Palette::piece(colour), 0.55f)));
        // The same gold star is added once per colour, so that a name can be built from any colour
        // number.
        sheet.add("particle_luck" + std::to_string(colour) + ".png", twinkle(Palette::gold()));
    }
}

}  // namespace art
