/*
 * Draws the match board's pictures in code and adds them to the packer by name: the pieces, their
 * special forms, the collectable animals, the small badges and coins, and the target icons. The
 * entry point runs five groups one after another; each only adds to the sheet and reads nothing
 * the others added. Most pictures come from shared emblems placed and scaled in a cell whose
 * middle is at 64, 64, so a change to an emblem shows in every picture built on it. Within a
 * picture the order of the calls is the order of the layers, later ones on top.
 */
#include "tools/art/PieceSheet.h"

#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"

#include <cmath>
#include <functional>
#include <string>

namespace art {

namespace {

const Vec2 kMiddle(64, 64);

// The dark ring is 3 wider than the coloured one and lies under it, so it shows as a thin border
// on both sides. A width of 7 gives a dark ring of 10.
void ring(ArtCanvas& canvas, const Vec2& centre, float radius, float width, const Color4F& colour) {
    canvas.fill(Shape::circle(centre, radius).outline(width + 3), Palette::ink(0.6f));
    canvas.fill(Shape::circle(centre, radius).outline(width), colour);
}

// Two icons side by side, each at half size, for the combination targets.
engine::Bitmap pair(const std::function<void(ArtCanvas&, const Vec2&, float)>& left,
                    const std::function<void(ArtCanvas&, const Vec2&, float)>& right) {
    // The right icon is painted second and lies on top where the two meet. At 0.58 a line icon's
    // disc has a radius of about 26.7 while the centres are about 47.5 apart, so two of them
    // overlap by some 6 units.
    return ArtCanvas::cell([&](ArtCanvas& c) {
        left(c, Vec2(42, 56), 0.58f);
        right(c, Vec2(86, 74), 0.58f);
    });
}

// Every measure is multiplied by the scale, so the same painter serves the full-size target and
// the halves of a pair.
void lineIcon(ArtCanvas& c, const Vec2& centre, float scale) {
    c.fill(Shape::circle(centre, 46 * scale), Color4F(0.3f, 0.55f, 0.95f, 1));
    Emblems::arrows(c, centre, 80 * scale, false);
    Emblems::arrows(c, centre, 80 * scale, true);
}

// This and sameIcon give the emblems the plain canvas, centre and scale form that pair takes.
void bombIcon(ArtCanvas& c, const Vec2& centre, float scale) {
    Emblems::bomb(c, centre, scale);
}

void sameIcon(ArtCanvas& c, const Vec2& centre, float scale) {
    Emblems::rainbowBall(c, centre, scale);
}

}  // namespace

void PieceSheet::fill(SheetPacker& sheet) {
    faces(sheet);
    specials(sheet);
    goods(sheet);
    marks(sheet);
    icons(sheet);
}

void PieceSheet::faces(SheetPacker& sheet) {
    for (int c = 0; c < Palette::kColours; ++c) {
        sheet.add(SheetPacker::numbered("f", c), ArtCanvas::cell([c](ArtCanvas& canvas) { Emblems::face(canvas, c, kMiddle, 1); }));
    }
}

void PieceSheet::specials(SheetPacker& sheet) {
    // Each pass adds the whole set of special forms for one colour, so a higher kColours extends
    // every family alike. The names carry the colour's number, which must stay the same as in the
    // plain faces.
    for (int c = 0; c < Palette::kColours; ++c) {
        sheet.add(SheetPacker::numbered("row", c), ArtCanvas::cell([c](ArtCanvas& canvas) {
                      Emblems::face(canvas, c, kMiddle, 1);
                      // The last argument of arrows picks the direction: false for the row piece,
                      // true for the column piece.
                      Emblems::arrows(canvas, kMiddle, 104, false);
                  }));
        sheet.add(SheetPacker::numbered("col", c), ArtCanvas::cell([c](ArtCanvas& canvas) {
                      Emblems::face(canvas, c, kMiddle, 1);
                      Emblems::arrows(canvas, kMiddle, 104, true);
                  }));
        sheet.add(SheetPacker::numbered("bomb", c), ArtCanvas::cell([c](ArtCanvas& canvas) {
                      Emblems::bomb(canvas, kMiddle, 1.1f);
                      // The face is about half size and 8 below the middle, so that the bomb stays
                      // visible round it and the colour can still be read.
                      Emblems::face(canvas, c, kMiddle + Vec2(0, 8), 0.5f);
                  }));
        sheet.add(SheetPacker::numbered("fish", c), ArtCanvas::cell([c](ArtCanvas& canvas) { Emblems::fish(canvas, c, kMiddle, 1, false); }));
        // The second fish picture differs only in the emblem's last flag. Its name is put together
        // here because the suffix comes after the colour.
        sheet.add("fish" + std::to_string(c) + "_1.png",
                  ArtCanvas::cell([c](ArtCanvas& canvas) { Emblems::fish(canvas, c, kMiddle, 1, true); }));
        sheet.add(SheetPacker::numbered("timer_bomb", c), ArtCanvas::cell([c](ArtCanvas& canvas) {
                      // The face is reduced to 0.86 to make room for the ring round it.
                      Emblems::face(canvas, c, kMiddle, 0.86f);
                      ring(canvas, kMiddle, 54, 7, Color4F(0.22f, 0.22f, 0.28f, 1));
                      // The red button covers y 3 to 15 and so sits across the top of the ring,
                      // whose line passes at 64 - 54 = 10. It has to be painted after the ring.
                      canvas.fill(Shape::box(Vec2(64, 9), Vec2(10, 6), 2), Color4F(0.95f, 0.3f, 0.12f, 1));
                  }));
        sheet.add(SheetPacker::numbered("egg", c), ArtCanvas::cell([c](ArtCanvas& canvas) {
                      const Shape egg = Shape::ellipse(Vec2(64, 68), 38, 50);
                      // The shell uses the piece's colour shaded by 0.55, the same as the
                      // particle_egg shards, and the spots use the colour unshaded, which ties the
                      // egg to its piece.
                      Emblems::glossy(canvas, egg, Palette::shade(Palette::piece(c), 0.55f), Vec2(64, 68), 100);
                      for (const Vec2& spot : {Vec2(48, 60), Vec2(76, 78), Vec2(62, 96), Vec2(80, 44)}) {
                          canvas.fill(Shape::circle(spot, 7), Palette::piece(c));
                      }
                  }));
        sheet.add(SheetPacker::numbered("luck", c), ArtCanvas::cell([c](ArtCanvas& canvas) {
                      Emblems::face(canvas, c, kMiddle, 0.86f);
                      // Radius 56 with the wider dark ring of 8 ends at about 60, just inside the
                      // cell's edge at 64.
                      ring(canvas, kMiddle, 56, 5, Palette::gold());
                      Emblems::star(canvas, Vec2(104, 22), 14, Palette::gold());
                      Emblems::star(canvas, Vec2(22, 106), 10, Palette::gold());
                  }));
    }
    sheet.add("same.png", ArtCanvas::cell([](ArtCanvas& canvas) { Emblems::rainbowBall(canvas, kMiddle, 1.05f); }));
    sheet.add("wheel.png", ArtCanvas::cell([](ArtCanvas& canvas) { Emblems::wheel(canvas, kMiddle, 1.05f); }));
}

void PieceSheet::goods(SheetPacker& sheet) {
    sheet.add("f12.png", ArtCanvas::cell([](ArtCanvas& c) {
                  const Color4F fur(1.0f, 0.6f, 0.2f, 1);
                  // The ears are joined to the head before the gloss is applied, so the light runs
                  // over one shape with no seam. They mirror each other about x 64: each pair of x
                  // values adds up to 128, as 22 and 106 do.
                  const Shape head = Shape::ellipse(Vec2(64, 72), 46, 40) |
                                     Shape::polygon({{22, 56}, {30, 12}, {58, 38}}).grown(3) |
                                     Shape::polygon({{106, 56}, {98, 12}, {70, 38}}).grown(3);
                  Emblems::glossy(c, head, fur, Vec2(64, 66), 104);
                  for (const float x : {46.0f, 82.0f}) {
                      c.fill(Shape::ellipse(Vec2(x, 68), 7, 10), Palette::ink());
                      c.fill(Shape::circle(Vec2(x + 2, 64), 2.5f), Palette::white());
                  }
                  c.fill(Shape::polygon({{58, 82}, {70, 82}, {64, 89}}).grown(1), Color4F(1, 0.5f, 0.6f, 1));
                  for (const float dy : {-4.0f, 4.0f}) {
                      // The outer ends move twice as far from y 86 as the inner ones, so the
                      // whiskers fan out: the upper one runs from 78 to 82, the lower one from 94
                      // to 90.
                      c.fill(Shape::capsule(Vec2(14, 86 + dy * 2), Vec2(40, 86 + dy), 1.2f), Palette::ink(0.8f));
                      c.fill(Shape::capsule(Vec2(114, 86 + dy * 2), Vec2(88, 86 + dy), 1.2f), Palette::ink(0.8f));
                  }
              }),
              {"skeleton_orangecats.png"});
    sheet.add("f13.png", ArtCanvas::cell([](ArtCanvas& c) {
                  const Shape body = Shape::ellipse(Vec2(64, 66), 40, 52);
                  Emblems::glossy(c, body, Color4F(0.16f, 0.2f, 0.3f, 1), Vec2(64, 66), 104);
                  c.fill(Shape::ellipse(Vec2(64, 78), 26, 36), Palette::white());
                  for (const float x : {50.0f, 78.0f}) {
                      c.fill(Shape::circle(Vec2(x, 44), 8), Palette::white());
                      // Both pupils are moved by the same 1, 1 instead of being mirrored, so that
                      // the eyes look the same way.
                      c.fill(Shape::circle(Vec2(x + 1, 45), 4), Palette::ink());
                  }
                  c.fill(Shape::polygon({{54, 56}, {74, 56}, {64, 70}}).grown(1.5f), Color4F(1, 0.6f, 0.1f, 1));
                  // The feet are centred on 118, the body's lowest point, and painted last, so
                  // their upper halves cover the body and the lower halves stand out below it.
                  c.fill(Shape::ellipse(Vec2(48, 118), 13, 6) | Shape::ellipse(Vec2(80, 118), 13, 6),
                         Color4F(1, 0.6f, 0.1f, 1));
              }),
              {"skeleton_penguin.png"});
}

void PieceSheet::marks(SheetPacker& sheet) {
    sheet.add("add5seconds.png", ArtCanvas::picture(48, 48, [](ArtCanvas& c) {
                  Emblems::badge(c, Vec2(24, 24), 21, Color4F(0.2f, 0.7f, 0.3f, 1), "+5s");
              }));
    sheet.add("add5moves.png", ArtCanvas::picture(48, 48, [](ArtCanvas& c) {
                  Emblems::badge(c, Vec2(24, 24), 21, Color4F(0.2f, 0.45f, 0.9f, 1), "+5");
              }));
    // The end is included, so there is a picture for 0 as well as for the largest number itself.
    for (int n = 0; n <= kLargestTimerNumber; ++n) {
        sheet.add(SheetPacker::numbered("num", n), ArtCanvas::picture(48, 48, [n](ArtCanvas& c) {
                      Emblems::badge(c, Vec2(24, 24), 21, Color4F(0.85f, 0.15f, 0.1f, 1), std::to_string(n));
                  }));
    }
    sheet.add("change.png", ArtCanvas::picture(48, 48, [](ArtCanvas& c) {
                  // The sign is drawn as text, so the font used for badges has to contain this
                  // arrow character.
                  Emblems::badge(c, Vec2(24, 24), 21, Color4F(0.55f, 0.3f, 0.8f, 1), "\u21C4");
              }));
    for (int n = 1; n <= 9; ++n) {
        sheet.add(SheetPacker::numbered("target_collect", n), ArtCanvas::picture(64, 64, [n](ArtCanvas& c) {
                      // Names count from 1 and colours from 0: target 1 takes colour 0 and target
                      // 9 takes colour 8, so the palette has to answer for 0 to 8.
                      const Color4F colour = Palette::piece(n - 1);
                      Emblems::glossy(c, Shape::regular(Vec2(32, 33), 28, 6).grown(2), colour, Vec2(32, 32), 56);
                      c.text(std::to_string(n), 30, Vec2(32, 33), Palette::white(), Palette::ink(0.7f), 2);
                  }));
    }
    // Four frames of a glow running along a bar: its centre moves by 28 each time, to x 22, 50, 78
    // and 106. The glow fades to nothing at radius 24, so the 2 units cut off at either end of the
    // cell are hardly seen.
    for (int i = 0; i < 4; ++i) {
        sheet.add(SheetPacker::numbered("symbol_line", i), ArtCanvas::cell([i](ArtCanvas& c) {
                      c.fill(Shape::box(kMiddle, Vec2(60, 9), 9), Palette::white(0.35f));
                      c.fillRadial(Shape::circle(Vec2(22.0f + 28.0f * i, 64), 24), Palette::white(0.95f),
                                   Palette::white(0), Vec2(22.0f + 28.0f * i, 64), 24);
                  }));
    }
    sheet.add("coin1.png", ArtCanvas::picture(48, 48, [](ArtCanvas& c) { Emblems::coin(c, Vec2(24, 24), 20, Palette::gold()); }));
    sheet.add("coin2.png", ArtCanvas::picture(56, 56, [](ArtCanvas& c) {
                  // The lower left coin goes first, so the upper right one overlaps it. Both keep
                  // 4 units from the border of the 56 wide picture.
                  Emblems::coin(c, Vec2(22, 34), 18, Palette::gold());
                  Emblems::coin(c, Vec2(34, 22), 18, Palette::gold());
              }));
}

void PieceSheet::icons(SheetPacker& sheet) {
    // The charge stone's tool: by special kind (1 row, 2 column, 3 both, 4 bomb, 5 colour bomb, 6 fish,
    // 7 wheel; 0 none).
    for (int kind = 0; kind <= 7; ++kind) {
        sheet.add(SheetPacker::numbered("charge_tool_", kind), ArtCanvas::picture(64, 64, [kind](ArtCanvas& c) {
                      const Vec2 centre(32, 32);
                      switch (kind) {
                          case 1: Emblems::arrows(c, centre, 56, false); break;
                          case 2: Emblems::arrows(c, centre, 56, true); break;
                          case 3:
                              // The two calls lie over each other and form a cross, as in lineIcon
                              // but without the disc.
                              Emblems::arrows(c, centre, 56, false);
                              Emblems::arrows(c, centre, 56, true);
                              break;
                          case 4: Emblems::bomb(c, centre, 0.5f); break;
                          case 5: Emblems::rainbowBall(c, centre, 0.55f); break;
                          // The tool has no colour of its own, so the fish is always drawn in
                          // colour 4.
                          case 6: Emblems::fish(c, 4, centre, 0.5f, false); break;
                          case 7: Emblems::wheel(c, centre, 0.55f); break;
                          // Kind 0 ends here and gets an empty ring, so every kind from 0 to 7 has
                          // a picture.
                          default: c.fill(Shape::circle(centre, 24).outline(4), Palette::white(0.8f)); break;
                      }
                  }));
    }
    sheet.add("target_line.png", ArtCanvas::cell([](ArtCanvas& c) { lineIcon(c, kMiddle, 1); }));
    sheet.add("target_bomb.png", ArtCanvas::cell([](ArtCanvas& c) { bombIcon(c, kMiddle, 1); }));
    sheet.add("target_same.png", ArtCanvas::cell([](ArtCanvas& c) { sameIcon(c, kMiddle, 1); }));
    sheet.add("target_score.png", ArtCanvas::cell([](ArtCanvas& c) { Emblems::star(c, Vec2(64, 68), 56, Palette::gold()); }));
    sheet.add("target_line_line.png", pair(lineIcon, lineIcon));
    sheet.add("target_bomb_bomb.png", pair(bombIcon, bombIcon));
    // In the mixed pairs the first word of the name is the left icon and the second is the right
    // one, which lies in front. There is one picture for each mix, so code that looks one up has
    // to use this order of words.
    sheet.add("target_bomb_line.png", pair(bombIcon, lineIcon));
    sheet.add("target_same_same.png", pair(sameIcon, sameIcon));
    sheet.add("target_same_line.png", pair(sameIcon, lineIcon));
    sheet.add("target_same_bomb.png", pair(sameIcon, bombIcon));
}

}  // namespace art
