/*
 * Paints the board's obstacles, covers and layout parts, with the pictures for their targets, and
 * adds them to the caller's SheetPacker. fill runs five groups, and most pictures come from loops
 * over hit points, levels or colours, whose numbers go into the file names. The names are
 * therefore a contract with whoever looks the pictures up: a changed loop bound adds or removes
 * files. The painters share only constants and the drawing helpers above them. Each draws back to
 * front on one cell, with badges and numbers last so that nothing covers them. Some pictures are
 * added with a list of further names.
 */
#include "tools/art/ObstacleSheet.h"

#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"

#include <cmath>
#include <functional>
#include <string>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;
// The middle of a cell of 128 x 128. Positions throughout are written for that size, and
// cakeQuarter mirrors with 128 - x, so another cell size would need all of them revised.
const Vec2 kMiddle(64, 64);
const Color4F kJellyHues[5] = {{0.55f, 0.9f, 1.0f, 1}, {0.35f, 0.7f, 1.0f, 1}, {0.25f, 0.45f, 0.95f, 1},
                               {0.4f, 0.3f, 0.9f, 1}, {0.6f, 0.25f, 0.85f, 1}};
const Color4F kOil(0.1f, 0.08f, 0.06f, 1);
const Color4F kGoo(0.45f, 0.15f, 0.55f, 1);
const Color4F kChocolate(0.45f, 0.26f, 0.14f, 1);

// The hit points left, in a small badge at the lower right of a cell picture.
void hitPoints(ArtCanvas& canvas, int points) {
    // The painters call this after the obstacle itself, since the badge overlaps the lower right
    // of most shapes.
    Emblems::badge(canvas, Vec2(100, 100), 15, Palette::ink(0.85f), std::to_string(points));
}

void splats(ArtCanvas& canvas, const Color4F& colour, int count, float size) {
    for (int i = 0; i < count; ++i) {
        // The drops are spread evenly on a circle of radius 44, turned by 0.4 so that none lies
        // exactly on an axis. Odd ones are 0.7 of the size: with size 15 they alternate between 15
        // and 10.5. The largest size in use, 18, reaches 62 from the middle and stays inside the
        // cell.
        const float angle = static_cast<float>(i) * 2 * kPi / static_cast<float>(count) + 0.4f;
        const Vec2 at = kMiddle + Vec2(std::cos(angle), std::sin(angle)) * 44;
        canvas.fill(Shape::circle(at, size * (i % 2 == 0 ? 1.0f : 0.7f)), colour);
    }
}

void chain(ArtCanvas& canvas, const Vec2& from, const Vec2& to, const Color4F& metal) {
    const int links = 7;
    // The distance is split into seven steps, and the loop includes both ends, so eight links are
    // drawn. The two points must differ, because the links take their size from the step.
    const Vec2 step = (to - from) / static_cast<float>(links);
    const float length = step.length();
    for (int i = 0; i <= links; ++i) {
        const Vec2 at = from + step * static_cast<float>(i);
        // Each link takes its proportions from the step, so longer chains get larger links: about
        // 21.8 per step on the diagonals against 17.1 on the straight ones. A link is about 1.16
        // steps long, so neighbours overlap and the chain shows no gaps.
        const Shape link = Shape::capsule(at - step * 0.3f, at + step * 0.3f, length * 0.28f).outline(length * 0.16f);
        canvas.fill(link.grown(1.5f), Palette::ink(0.7f));
        canvas.fill(link, metal);
    }
}

// A cake quarter of the given layers: its outer corner at the lower left, or mirrored to the corner of
// another quarter. The number of layers left is written upright on every quarter.
engine::Bitmap cakeQuarter(int layers, int layer, const Color4F& cream, bool flip_x = false, bool flip_y = false) {
    ArtCanvas cake = ArtCanvas::painted(ArtCanvas::kCell, ArtCanvas::kCell, [&](ArtCanvas& c) {
        // The first box runs off the cell at the top and right, so those sides are cut straight
        // and meet the other quarters. The second box rounds only the lower left, the cake's outer
        // corner.
        const Shape block = Shape::box(Vec2(70, 58), Vec2(62, 62), 4) & Shape::box(Vec2(128, 0), Vec2(124, 124), 30);
        Emblems::glossy(c, block, Color4F(0.75f, 0.5f, 0.3f, 1), kMiddle, 120);
        for (int j = 0; j < layer; ++j) {
            // The spacing depends on the full number of layers, not on those left, so the lines
            // stay in place as the cake shrinks and only the topmost goes. With 3 layers they are
            // at 87, 64 and 41; with one left, only 87 remains.
            const float y = 110.0f - 92.0f * static_cast<float>(j + 1) / static_cast<float>(layers + 1);
            c.fill(Shape::box(Vec2(70, y), Vec2(58, 5), 5), cream);
        }
    }).mirrored(flip_x, flip_y);
    // The number is written after the mirroring, or it would come out reversed. Its place is
    // therefore mirrored by hand: (78, 66) becomes (50, 62) when both directions flip.
    const Vec2 number(flip_x ? 128 - 78 : 78, flip_y ? 128 - 66 : 66);
    cake.text(std::to_string(layer), 34, number, Palette::white(), Palette::ink(0.7f), 2);
    return cake.toBitmap();
}

// The cake quarters of both kinds at every layer: "cake_a_layer2.png" for the anchor's corner, and
// "cake_a_layer2_q1.png" to "_q3.png" for the quarters above it, above-right and right of it.
void cakeQuarters(SheetPacker& sheet, const char* kind, int layers, const Color4F& cream) {
    // The index in this table is the quarter's number in the file name, so the order is fixed: 1
    // flips vertically, 2 both ways, 3 horizontally.
    const struct {
        bool flip_x;
        bool flip_y;
    } corners[] = {{false, false}, {false, true}, {true, true}, {true, false}};
    for (int layer = 1; layer <= layers; ++layer) {
        const std::string stem = std::string("cake_") + kind + "_layer" + std::to_string(layer);
        // Quarter 0 keeps the plain name without a suffix. Three layers give 12 pictures and six
        // give 24.
        for (int quarter = 0; quarter < 4; ++quarter) {
            const std::string name = quarter == 0 ? stem + ".png" : stem + "_q" + std::to_string(quarter) + ".png";
            sheet.add(name, cakeQuarter(layers, layer, cream, corners[quarter].flip_x, corners[quarter].flip_y));
        }
    }
}

}  // namespace

void ObstacleSheet::fill(SheetPacker& sheet) {
    jellyAndCovers(sheet);
    stones(sheet);
    movers(sheet);
    layoutParts(sheet);
    targets(sheet);
}

void ObstacleSheet::jellyAndCovers(SheetPacker& sheet) {
    for (int n = 1; n <= 5; ++n) {
        sheet.add(SheetPacker::numbered("jelly", n), ArtCanvas::cell([n](ArtCanvas& c) {
                      // n starts at 1 and the table at 0, so the loop must not go beyond the five
                      // hues.
                      const Color4F hue = kJellyHues[n - 1];
                      const Shape square = Shape::box(kMiddle, Vec2(62, 62), 14);
                      // More layers look denser: the opacity rises from 0.44 at n = 1 to 0.8 at n
                      // = 5, and the rim and the row of n dots grow with it.
                      c.fill(square, Palette::withAlpha(hue, 0.35f + 0.09f * static_cast<float>(n)));
                      c.fill(square.grown(-2).outline(3.0f + static_cast<float>(n)), Palette::withAlpha(Palette::shade(hue, 0.5f), 0.9f));
                      for (int i = 0; i < n; ++i) {
                          c.fill(Shape::circle(Vec2(16.0f + 9.0f * static_cast<float>(i), 15), 3.2f), Palette::white(0.9f));
                      }
                  }));
    }
    sheet.add("jellybear_frame.png", ArtCanvas::cell([](ArtCanvas& c) {
                  const Shape frame = Shape::box(kMiddle, Vec2(62, 62), 20);
                  c.fill(frame, Color4F(0.75f, 0.92f, 1.0f, 0.35f));
                  c.fill(frame.grown(-3).outline(6), Palette::white(0.9f));
                  c.fill(Shape::capsule(Vec2(22, 34), Vec2(36, 20), 3), Palette::white(0.8f));
                  c.fill(Shape::capsule(Vec2(94, 108), Vec2(106, 96), 3), Palette::white(0.6f));
              }));
    // These colour the padlock by the number on it; the chains keep one grey of their own. The
    // painter holds the array by reference, so it must run before this method returns.
    const Color4F metals[3] = {Palette::gold(), Color4F(0.75f, 0.78f, 0.82f, 1), Color4F(0.35f, 0.37f, 0.42f, 1)};
    for (int n = 1; n <= 3; ++n) {
        sheet.add(SheetPacker::numbered("lock", n), ArtCanvas::cell([n, &metals](ArtCanvas& c) {
                      const Color4F metal(0.72f, 0.74f, 0.78f, 1);
                      chain(c, Vec2(10, 10), Vec2(118, 118), metal);
                      chain(c, Vec2(118, 10), Vec2(10, 118), metal);
                      // Chains add up: the two diagonals are always there, the horizontal one
                      // comes with 2 and the vertical one with 3. The padlock is drawn last, over
                      // the point where they cross.
                      if (n >= 2) {
                          chain(c, Vec2(4, 64), Vec2(124, 64), metal);
                      }
                      if (n >= 3) {
                          chain(c, Vec2(64, 4), Vec2(64, 124), metal);
                      }
                      Emblems::padlock(c, Vec2(64, 86), 1, metals[n - 1], std::to_string(n));
                  }));
    }
    for (int n = 1; n <= 2; ++n) {
        sheet.add(SheetPacker::numbered("oil", n), ArtCanvas::cell([n](ArtCanvas& c) {
                      // The second level is both darker and fuller: the opacity goes from 0.45 to
                      // 0.65, the drops from 8 of size 15 to 10 of size 18.
                      c.fill(Shape::box(kMiddle, Vec2(58, 58), 24), Palette::withAlpha(kOil, 0.25f + 0.2f * static_cast<float>(n)));
                      splats(c, Palette::withAlpha(kOil, 0.9f), 6 + 2 * n, 12 + 3 * static_cast<float>(n));
                      c.fill(Shape::circle(Vec2(40, 36), 5), Palette::white(0.35f));
                  }));
    }
    sheet.add("moveoil1_back.png", ArtCanvas::cell([](ArtCanvas& c) {
                  // The puddle covers rows 76 to 124, while the drips of moveoil1.png end at row
                  // 59, so the two pictures leave a free strip between them when laid over each
                  // other.
                  c.fill(Shape::ellipse(Vec2(64, 100), 56, 24), Palette::withAlpha(kGoo, 0.85f));
              }));
    sheet.add("moveoil1.png", ArtCanvas::cell([](ArtCanvas& c) {
                  // The edge and its drips form one shape, since the goo is translucent and
                  // separate fills would darken where they meet.
                  const Shape top = Shape::box(Vec2(64, 14), Vec2(56, 10), 10) |
                                    Shape::capsule(Vec2(30, 16), Vec2(30, 44), 7) |
                                    Shape::capsule(Vec2(64, 16), Vec2(64, 34), 6) |
                                    Shape::capsule(Vec2(96, 16), Vec2(96, 52), 7);
                  c.fill(top, Palette::withAlpha(kGoo, 0.9f));
                  c.fill(Shape::circle(Vec2(44, 12), 3), Palette::white(0.5f));
              }));
    sheet.add("moveoil2.png", ArtCanvas::cell([](ArtCanvas& c) {
                  c.fill(Shape::box(kMiddle, Vec2(58, 58), 22), Palette::withAlpha(kGoo, 0.55f));
                  splats(c, Palette::withAlpha(kGoo, 0.95f), 8, 14);
                  for (const float x : {50.0f, 78.0f}) {
                      c.fill(Shape::circle(Vec2(x, 58), 8), Palette::white());
                      // The pupils sit 2 lower than the whites, so the eyes look slightly down.
                      c.fill(Shape::circle(Vec2(x, 60), 4), Palette::ink());
                  }
              }));
    sheet.add("wind_broken.png", ArtCanvas::cell([](ArtCanvas& c) {
                  const Shape ring = Shape::circle(kMiddle, 56).outline(10);
                  c.fill(ring.grown(1.5f), Palette::ink(0.6f));
                  c.fill(ring, Color4F(0.7f, 0.8f, 0.9f, 0.95f));
                  c.fill(Shape::capsule(Vec2(20, 40), Vec2(34, 50), 2.5f) | Shape::capsule(Vec2(96, 98), Vec2(110, 84), 2.5f),
                         Palette::ink(0.8f));
                  c.fill(Shape::circle(kMiddle, 50), Color4F(0.7f, 0.85f, 1.0f, 0.2f));
              }));
    sheet.add("wind.png", ArtCanvas::cell([](ArtCanvas& c) {
                  for (int i = 0; i < 4; ++i) {
                      const float a = static_cast<float>(i) * kPi / 2;
                      // Sine and negative cosine start at the top and turn clockwise, as y grows
                      // downwards: the tips are at (64, 14), (114, 64), (64, 114) and (14, 64).
                      const Vec2 tip = kMiddle + Vec2(std::sin(a), -std::cos(a)) * 50;
                      // The third corner is turned 0.6 further and lies closer in, at 40. That
                      // makes the blades lean one way like a pinwheel's; the hub drawn at the end
                      // hides where they meet.
                      const Vec2 side = kMiddle + Vec2(std::sin(a + 0.6f), -std::cos(a + 0.6f)) * 40;
                      const Shape blade = Shape::polygon({kMiddle, side, tip}).grown(3);
                      c.fill(blade.grown(1.5f), Palette::ink(0.6f));
                      c.fill(blade, Color4F(0.85f, 0.95f, 1.0f, 0.95f));
                  }
                  c.fill(Shape::circle(kMiddle, 9), Palette::ink(0.8f));
              }));
}

void ObstacleSheet::stones(SheetPacker& sheet) {
    for (int hp = 1; hp <= kStoneHitPoints; ++hp) {
        sheet.add(SheetPacker::numbered("stone", hp), ArtCanvas::cell([hp](ArtCanvas& c) {
                      // Each further hit point darkens the rock by another 0.06, so the strength
                      // can be told from the shade as well as from the badge.
                      Emblems::rock(c, kMiddle, 1, Palette::shade(Palette::stone(), -0.06f * static_cast<float>(hp)));
                      hitPoints(c, hp);
                  }));
        for (int colour = 0; colour < Palette::kColours; ++colour) {
            sheet.add("stone_color" + std::to_string(colour) + "_" + std::to_string(hp) + ".png",
                      ArtCanvas::cell([hp, colour](ArtCanvas& c) {
                          // The rock takes the piece's colour darkened by a quarter, which sets it
                          // off from the small face of the same colour on top.
                          Emblems::rock(c, kMiddle, 1, Palette::shade(Palette::piece(colour), -0.25f));
                          Emblems::face(c, colour, kMiddle, 0.36f);
                          hitPoints(c, hp);
                      }));
        }
        sheet.add(SheetPacker::numbered("hardstone", hp), ArtCanvas::cell([hp](ArtCanvas& c) {
                      const Shape block = Shape::box(kMiddle, Vec2(52, 52), 10);
                      Emblems::glossy(c, block, Color4F(0.3f, 0.32f, 0.4f, 1), kMiddle, 104);
                      for (const Vec2& rivet : {Vec2(26, 26), Vec2(102, 26), Vec2(26, 102), Vec2(102, 102)}) {
                          c.fill(Shape::circle(rivet, 6), Color4F(0.75f, 0.78f, 0.85f, 1));
                      }
                      c.fill(Shape::box(kMiddle, Vec2(30, 6), 3) | Shape::box(kMiddle, Vec2(6, 30), 3), Palette::ink(0.5f));
                      hitPoints(c, hp);
                  }));
    }
    sheet.add("stone_oil.png", ArtCanvas::cell([](ArtCanvas& c) {
                  Emblems::rock(c, kMiddle, 1, Palette::stone());
                  c.fill(Shape::ellipse(Vec2(60, 40), 36, 18) | Shape::capsule(Vec2(40, 40), Vec2(40, 70), 6) |
                             Shape::capsule(Vec2(74, 40), Vec2(74, 62), 5),
                         Palette::withAlpha(kOil, 0.92f));
              }));
    for (int hp = 1; hp <= 2; ++hp) {
        sheet.add(SheetPacker::numbered("mushroom", hp), ArtCanvas::cell([hp](ArtCanvas& c) {
                      // With one hit point left the cap shrinks to 0.82 of its size, and so do the
                      // dots, though their centres stay where they are. The stem does not change.
                      const float grow = hp == 2 ? 1.0f : 0.82f;
                      c.fill(Shape::box(Vec2(64, 92), Vec2(16, 24), 8), Color4F(0.96f, 0.9f, 0.78f, 1));
                      // The box cuts the ellipse off at row 72, which gives the cap a flat
                      // underside. The stem starts at row 68 and is drawn first, so the cap covers
                      // its upper end.
                      const Shape cap = Shape::ellipse(Vec2(64, 60), 54 * grow, 40 * grow) & Shape::box(Vec2(64, 40), Vec2(64, 32));
                      Emblems::glossy(c, cap, Color4F(0.9f, 0.2f, 0.2f, 1), Vec2(64, 48), 100 * grow);
                      for (const Vec2& dot : {Vec2(44, 44), Vec2(70, 32), Vec2(86, 52)}) {
                          c.fill(Shape::circle(dot, 7 * grow), Palette::white());
                      }
                      hitPoints(c, hp);
                  }));
        sheet.add(SheetPacker::numbered("lotus", hp), ArtCanvas::cell([hp](ArtCanvas& c) {
                      // Losing a hit point takes petals away, from 8 to 5, and the rest are spread
                      // evenly again.
                      const int petals = hp == 2 ? 8 : 5;
                      for (int i = 0; i < petals; ++i) {
                          const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(petals);
                          const Vec2 at = kMiddle + Vec2(std::sin(a), -std::cos(a)) * 28;
                          const Shape petal = Shape::capsule(kMiddle, at, 18);
                          // Each petal is filled and outlined before the next is begun, so every
                          // petal lies over the one before it. Drawing all outlines at the end
                          // would show the hidden edges too.
                          c.fill(petal, Color4F(1.0f, 0.6f, 0.8f, 1));
                          c.fill(petal.outline(2.5f), Color4F(0.75f, 0.3f, 0.5f, 1));
                      }
                      c.fill(Shape::circle(kMiddle, 16), Color4F(1.0f, 0.85f, 0.3f, 1));
                      hitPoints(c, hp);
                  }));
    }
    for (int level = 1; level <= 2; ++level) {
        sheet.add(SheetPacker::numbered("chocolate", level), ArtCanvas::cell([level](ArtCanvas& c) {
                      // The second level is a darker shade of the same brown, and the tiles on it
                      // are shaded from that colour in turn. Only this level carries a number.
                      const Color4F colour = level == 1 ? kChocolate : Palette::shade(kChocolate, -0.35f);
                      Emblems::glossy(c, Shape::box(kMiddle, Vec2(58, 58), 10), colour, kMiddle, 116);
                      for (const Vec2& at : {Vec2(38, 38), Vec2(90, 38), Vec2(38, 90), Vec2(90, 90)}) {
                          c.fill(Shape::box(at, Vec2(20, 20), 5), Palette::shade(colour, 0.15f));
                          c.fill(Shape::box(at, Vec2(20, 20), 5).outline(3), Palette::shade(colour, -0.4f));
                      }
                      if (level == 2) {
                          c.text("2", 40, kMiddle, Palette::white(), Palette::ink(0.7f), 2);
                      }
                  }));
    }
    for (int colour = 0; colour < Palette::kColours; ++colour) {
        sheet.add(SheetPacker::numbered("symbol_charge_frame", colour), ArtCanvas::cell([colour](ArtCanvas& c) {
                      const Shape ring = Shape::circle(kMiddle, 54).outline(12);
                      c.fill(ring.grown(1.5f), Palette::ink(0.6f));
                      c.fill(ring, Palette::piece(colour));
                      // The disc is translucent, so whatever lies under the frame remains visible
                      // through it.
                      c.fill(Shape::circle(kMiddle, 48), Palette::withAlpha(Palette::dark(colour), 0.55f));
                  }));
    }
}

void ObstacleSheet::movers(SheetPacker& sheet) {
    for (int hp = 1; hp <= kStoneHitPoints; ++hp) {
        sheet.add(SheetPacker::numbered("move_stone", hp), ArtCanvas::cell([hp](ArtCanvas& c) {
                      Emblems::glossy(c, Shape::circle(kMiddle, 50), Color4F(0.62f, 0.45f, 0.3f, 1), kMiddle, 100);
                      // The box keeps only the part of the ring from x 14 to 66, which leaves a
                      // curved groove on the stone's left side.
                      c.fill(Shape::circle(kMiddle, 26).outline(5) & Shape::box(Vec2(40, 64), Vec2(26, 40)),
                             Color4F(0.4f, 0.28f, 0.18f, 1));
                      hitPoints(c, hp);
                  }),
                  {});
        // Only the picture for one hit point is passed with a target name, so that name is given
        // once. Both branches spell out the vector type because a braced list cannot stand in a
        // conditional expression.
        sheet.add(SheetPacker::numbered("move_static_stone", hp), ArtCanvas::cell([hp](ArtCanvas& c) {
                      Emblems::glossy(c, Shape::box(kMiddle, Vec2(50, 50), 6), Color4F(0.6f, 0.62f, 0.66f, 1), kMiddle, 100);
                      c.fill(Shape::box(kMiddle, Vec2(50, 50), 6).grown(-12).outline(4), Palette::ink(0.35f));
                      hitPoints(c, hp);
                  }),
                  hp == 1 ? std::vector<std::string>{"target_move_static_stone.png"} : std::vector<std::string>{});
        sheet.add(SheetPacker::numbered("hard_move_stone", hp), ArtCanvas::cell([hp](ArtCanvas& c) {
                      Emblems::glossy(c, Shape::circle(kMiddle, 50), Color4F(0.32f, 0.4f, 0.55f, 1), kMiddle, 100);
                      // The band is 2 longer than the stone's radius at each end and is cut back
                      // to the circle, so its ends follow the round edge.
                      c.fill(Shape::box(kMiddle, Vec2(52, 9), 2) & Shape::circle(kMiddle, 50), Color4F(0.78f, 0.8f, 0.86f, 1));
                      hitPoints(c, hp);
                  }),
                  hp == 1 ? std::vector<std::string>{"target_hard_move_stone.png"} : std::vector<std::string>{});
    }
    // One drawing serves the empty and the filled bottles: a null liquid leaves the filling out.
    // The pointer is only read during the call, so a local colour will do.
    auto bottle = [](ArtCanvas& c, const Color4F* liquid) {
        const Shape glass = Shape::box(Vec2(64, 78), Vec2(32, 38), 14) | Shape::box(Vec2(64, 28), Vec2(12, 18), 4);
        if (liquid != nullptr) {
            // The liquid is the glass shape cut off above row 62, so it fits the rounded bottom.
            // It is painted before the glass, whose translucent tint and outline then lie over it.
            c.fill(glass & Shape::box(Vec2(64, 90), Vec2(40, 28)), *liquid);
        }
        c.fill(glass, Color4F(0.8f, 0.95f, 1.0f, 0.3f));
        c.fill(glass.outline(4), Color4F(0.55f, 0.8f, 0.9f, 1));
        c.fill(Shape::box(Vec2(64, 12), Vec2(14, 5), 2), Color4F(0.6f, 0.4f, 0.25f, 1));
        c.fill(Shape::capsule(Vec2(44, 60), Vec2(44, 96), 3), Palette::white(0.6f));
    };
    sheet.add("bottle_empty.png", ArtCanvas::cell([&bottle](ArtCanvas& c) { bottle(c, nullptr); }), {"target_bottle.png"});
    for (int colour = 0; colour < Palette::kColours; ++colour) {
        sheet.add(SheetPacker::numbered("bottle", colour), ArtCanvas::cell([colour, &bottle](ArtCanvas& c) {
                      const Color4F liquid = Palette::piece(colour);
                      bottle(c, &liquid);
                  }));
    }
}

void ObstacleSheet::layoutParts(SheetPacker& sheet) {
    sheet.add("ghost.png", ArtCanvas::cell([](ArtCanvas& c) {
                  const Shape body = Shape::circle(Vec2(64, 56), 40) | Shape::box(Vec2(64, 84), Vec2(40, 26), 4);
                  const Shape hem = Shape::circle(Vec2(38, 112), 11) | Shape::circle(Vec2(64, 112), 11) | Shape::circle(Vec2(90, 112), 11);
                  // The three circles are centred at row 112, below the body's end at 110, and
                  // bite up to 9 rows into it for a wavy hem.
                  Emblems::glossy(c, body - hem, Color4F(0.85f, 0.85f, 0.95f, 1), kMiddle, 100);
                  for (const float x : {50.0f, 78.0f}) {
                      c.fill(Shape::ellipse(Vec2(x, 56), 7, 10), Palette::ink());
                  }
              }));
    sheet.add("mailbox.png", ArtCanvas::cell([](ArtCanvas& c) {
                  // The second box has square corners and fills out the lower half, so the mailbox
                  // is rounded only at the top. The two end on the same row, 88.
                  const Shape box = Shape::box(Vec2(64, 56), Vec2(44, 32), 30) | Shape::box(Vec2(64, 72), Vec2(44, 16));
                  Emblems::glossy(c, box, Color4F(0.9f, 0.2f, 0.2f, 1), Vec2(64, 56), 88);
                  c.fill(Shape::box(Vec2(64, 104), Vec2(8, 18)), Color4F(0.5f, 0.35f, 0.25f, 1));
                  c.fill(Shape::box(Vec2(64, 58), Vec2(26, 6), 3), Palette::ink(0.7f));
              }));
    // The layer numbers and cream colours of both kinds are repeated in targets, where the whole
    // cakes' pictures are painted. Change them in both places.
    cakeQuarters(sheet, "a", 3, Color4F(1.0f, 0.75f, 0.85f, 1));
    cakeQuarters(sheet, "b", 6, Color4F(0.98f, 0.95f, 0.85f, 1));
    for (int colour = 0; colour < 6; ++colour) {
        for (int stage = 1; stage <= 3; ++stage) {
            sheet.add("factory" + std::to_string(colour) + "_" + std::to_string(stage) + ".png",
                      ArtCanvas::cell([colour, stage](ArtCanvas& c) {
                          // Walls, roof and chimney are joined first so that the gloss runs over
                          // the house as one body.
                          const Shape house = Shape::box(Vec2(64, 80), Vec2(48, 34), 6) |
                                              Shape::polygon({{16, 50}, {64, 18}, {112, 50}}).grown(3) |
                                              Shape::box(Vec2(92, 30), Vec2(8, 18), 2);
                          Emblems::glossy(c, house, Palette::shade(Palette::piece(colour), -0.2f), kMiddle, 100);
                          for (int i = 0; i < stage; ++i) {
                              // The stage is shown by one to three faces, at x 34, 64 and 94,
                              // filling up from the left.
                              Emblems::face(c, colour, Vec2(34.0f + 30.0f * static_cast<float>(i), 86), 0.26f);
                          }
                      }));
        }
    }
    sheet.add("bigstone_collect.png", ArtCanvas::picture(32, 32, [](ArtCanvas& c) {
                  Emblems::glossy(c, Shape::regular(Vec2(16, 16), 13, 4).grown(1), Color4F(0.3f, 0.85f, 0.6f, 1), Vec2(16, 16), 28);
              }));
    for (int type = 1; type <= 8; ++type) {
        sheet.add(SheetPacker::numbered("bigstone_type", type), ArtCanvas::cell([type](ArtCanvas& c) {
                      // Types count from 1 and colours from 0, so type 1 takes piece colour 0 and
                      // type 8 takes 7. Each type is also passed with its own target name.
                      Emblems::rock(c, kMiddle, 1.08f, Palette::shade(Palette::piece(type - 1), -0.4f));
                      c.text(std::to_string(type), 44, kMiddle, Palette::white(), Palette::ink(0.7f), 3);
                  }),
                  {SheetPacker::numbered("target_bigstone_type", type)});
    }
    sheet.add("covering_frame.png", ArtCanvas::cell([](ArtCanvas& c) {
                  const Shape frame = Shape::box(kMiddle, Vec2(62, 62), 10);
                  c.fill(frame, Color4F(0.55f, 0.38f, 0.22f, 0.92f));
                  c.fill(frame.grown(-2).outline(8), Color4F(0.35f, 0.22f, 0.12f, 1));
                  c.fill(Shape::capsule(Vec2(14, 14), Vec2(114, 114), 5) | Shape::capsule(Vec2(114, 14), Vec2(14, 114), 5),
                         Color4F(0.42f, 0.28f, 0.16f, 1));
              }));
    sheet.add("footcloth_tile.png", ArtCanvas::cell([](ArtCanvas& c) {
                  // The cloth fills the cell to its edges, so tiles laid side by side form an
                  // unbroken surface; the gold border lies inside each tile.
                  c.fill(Shape::box(kMiddle, Vec2(64, 64)), Color4F(0.8f, 0.15f, 0.2f, 0.8f));
                  c.fill(Shape::box(kMiddle, Vec2(52, 52)).outline(4), Color4F(1.0f, 0.8f, 0.3f, 0.9f));
                  c.fill(Shape::regular(kMiddle, 16, 4), Color4F(1.0f, 0.8f, 0.3f, 0.9f));
              }),
              {"footcloth.png"});
}

void ObstacleSheet::targets(SheetPacker& sheet) {
    sheet.add("target_stone1.png", ArtCanvas::cell([](ArtCanvas& c) { Emblems::rock(c, kMiddle, 1, Palette::stone()); }));
    // A target shows the corner quarter with all its layers, so the first two arguments are equal
    // and the number on it is the full count.
    sheet.add("target_stone_10.png", cakeQuarter(3, 3, Color4F(1.0f, 0.75f, 0.85f, 1)));
    sheet.add("target_stone_20.png", cakeQuarter(6, 6, Color4F(0.98f, 0.95f, 0.85f, 1)));
    sheet.add("target_firefly.png", ArtCanvas::cell([](ArtCanvas& c) {
                  // The glow fades to zero opacity at its own radius of 58 and so ends without an
                  // edge inside the cell. The body and wings are painted over it.
                  c.fillRadial(Shape::circle(kMiddle, 58), Color4F(1.0f, 0.95f, 0.5f, 0.9f), Color4F(1.0f, 0.9f, 0.3f, 0), kMiddle, 58);
                  Emblems::glossy(c, Shape::ellipse(Vec2(64, 70), 24, 32), Color4F(0.3f, 0.7f, 0.2f, 1), Vec2(64, 70), 64);
                  c.fill(Shape::ellipse(Vec2(40, 52), 18, 10) | Shape::ellipse(Vec2(88, 52), 18, 10), Palette::white(0.7f));
              }),
              {"skeleton_watermelon_tovel.png"});
    sheet.add("target_bear.png", ArtCanvas::cell([](ArtCanvas& c) {
                  const Shape head = Shape::circle(Vec2(64, 70), 42) | Shape::circle(Vec2(30, 34), 16) | Shape::circle(Vec2(98, 34), 16);
                  Emblems::glossy(c, head, Color4F(0.95f, 0.95f, 1.0f, 1), kMiddle, 100);
                  // The muzzle is painted before the nose, which sits within it.
                  c.fill(Shape::ellipse(Vec2(64, 84), 18, 13), Color4F(0.85f, 0.85f, 0.92f, 1));
                  c.fill(Shape::circle(Vec2(48, 62), 6) | Shape::circle(Vec2(80, 62), 6) | Shape::ellipse(Vec2(64, 80), 7, 5),
                         Palette::ink());
              }),
              {"skeleton_rabbit.png", "skeleton_gingerbread.png"});
}

}  // namespace art
