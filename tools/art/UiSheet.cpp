/*
 * Paints the game screen's interface pictures and adds them to the sheet under fixed file names,
 * one group per part of the screen. Each picture is painted back to front on its own canvas from
 * the shared parts, symbols and emblems, so the order of the fills matters while the groups do not
 * depend on each other. Numbers, counts and the charge level are not painted in; the pictures
 * leave room for them. Many bodies sit slightly above their picture's middle to make room for the
 * shadow below, and gradient limits repeat a shape's top and bottom as plain numbers.
 */
#include "tools/art/UiSheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"
#include "tools/art/UiParts.h"
#include "tools/art/UiSymbols.h"

#include <functional>
#include <string>

namespace art {

namespace {

const Color4F kToolButton(0.42f, 0.66f, 1.0f, 1);
const Color4F kGlass(0.85f, 0.92f, 1.0f, 1);

// Divides as floats, so an odd size keeps its half: 205 gives 102.5.
Vec2 middleOf(const ArtCanvas& canvas) {
    return Vec2(canvas.width() / 2.0f, canvas.height() / 2.0f);
}

// A plate with its caption over the number's place.
engine::Bitmap captionPlate(int width, const std::string& caption) {
    return ArtCanvas::picture(width, 104, [&](ArtCanvas& c) {
        const Vec2 middle = middleOf(c);
        // A margin of 4 stays on every side: a width of 204 puts the well at x 4 to 200, and the
        // fixed half height of 48 puts it at y 4 to 100.
        UiParts::inset(c, middle, Vec2(width / 2.0f - 4, 48), 22);
        UiParts::caption(c, caption, 24, Vec2(middle.x, 23));
    });
}

// The star bottle of a progress stage: empty at 1, half full at 2, full and shining at 3.
engine::Bitmap bottle(int stage) {
    return ArtCanvas::picture(104, 164, [stage](ArtCanvas& c) {
        // Belly (y 56 to 156) and neck (y 30 to 62) overlap, so they join into one shape and the
        // outline has no line between them.
        const Shape body = Shape::box(Vec2(52, 106), Vec2(38, 50), 26) | Shape::box(Vec2(52, 46), Vec2(15, 16), 4);
        // The glow comes first so that it lies behind the glass.
        if (stage == 3) {
            c.fillRadial(Shape::circle(Vec2(52, 100), 52), Palette::withAlpha(Palette::gold(), 0.6f),
                         Palette::withAlpha(Palette::gold(), 0), Vec2(52, 100), 52);
        }
        c.fill(body.grown(4), Palette::ink(0.6f));
        c.fill(body, Palette::withAlpha(kGlass, 0.28f));
        if (stage > 1) {
            // The height of the liquid's surface; y grows downwards, so the smaller number is the
            // fuller bottle.
            const float level = stage == 2 ? 112 : 58;
            // The box reaches from the surface down to 160: at stage 2 its centre is 136 and its
            // half height 24, at stage 3 they are 109 and 51. The cut with the body shrunk by 5
            // gives the liquid the bottle's form and keeps it off the glass.
            const Shape liquid = body.grown(-5) & Shape::box(Vec2(52, (level + 160) / 2), Vec2(50, (160 - level) / 2));
            c.fillVertical(liquid, Color4F(1.0f, 0.85f, 0.3f, 1), Color4F(0.95f, 0.5f, 0.1f, 1), level, 156);
            // A pale strip 4 high marks the surface, cut to the same shrunken body.
            c.fill(Shape::box(Vec2(52, level + 2), Vec2(40, 2)) & body.grown(-5), Palette::white(0.5f));
        }
        // Outline, reflection and cork follow the liquid so that they lie in front of it.
        c.fill(body.outline(4), kGlass);
        c.fill(Shape::box(Vec2(30, 100), Vec2(5, 26), 5), Palette::white(0.45f));
        c.fill(Shape::box(Vec2(52, 27), Vec2(19, 9), 3), Color4F(0.62f, 0.4f, 0.22f, 1));
        c.fill(Shape::box(Vec2(52, 27), Vec2(19, 9), 3).outline(2.5f), Color4F(0.35f, 0.2f, 0.1f, 1));
        // The empty bottle gets only a star's outline; the other stages get a solid star, in plain
        // gold at stage 3.
        if (stage == 1) {
            c.fill(Shape::star(Vec2(54, 108), 24, 11, 5).outline(3), Palette::white(0.55f));
        } else {
            Emblems::star(c, Vec2(54, 108), 26, stage == 3 ? Palette::gold() : Palette::shade(Palette::gold(), 0.3f));
        }
        if (stage == 3) {
            for (const Vec2& spark : {Vec2(14, 58), Vec2(92, 70), Vec2(86, 146)}) {
                c.fill(Shape::star(spark, 10, 3, 4), Palette::white(0.9f));
            }
        }
    });
}

}  // namespace

// The order here only sets the order in which pictures reach the sheet.
void UiSheet::fill(SheetPacker& sheet) {
    topPanel(sheet);
    targets(sheet);
    bottomPanel(sheet);
    toolIcons(sheet);
    sceneButtons(sheet);
}

void UiSheet::topPanel(SheetPacker& sheet) {
    sheet.add("panel_up_frame_bg.png", ArtCanvas::picture(1056, 412, [](ArtCanvas& c) {
                  // The plate covers y 8 to 396 and its shadow ends at 403, within the height of
                  // 412.
                  UiParts::plate(c, Vec2(528, 202), Vec2(520, 194), 44);
              }));
    sheet.add("plate_level.png", captionPlate(204, "LEVEL"));
    sheet.add("plate_score.png", captionPlate(224, "SCORE"));
    // The moves medallion: a gold ring round a dark well, the number in the middle.
    sheet.add("plate_moves.png", ArtCanvas::picture(176, 176, [](ArtCanvas& c) {
                  // The centre is 2 above the picture's middle: the ring covers y 4 to 168 and the
                  // shadow, 4 lower, ends at 172 of 176.
                  const Vec2 middle(88, 86);
                  c.fill(Shape::circle(middle + Vec2(0, 4), 82), Palette::ink(0.35f));
                  c.fillVertical(Shape::circle(middle, 82), Palette::shade(Palette::gold(), 0.3f),
                                 Palette::shade(Palette::gold(), -0.35f), 4, 168);
                  c.fill(Shape::circle(middle, 82).outline(3), Palette::shade(Palette::gold(), -0.6f));
                  // Dark at the top and lighter below, the reverse of the ring's shading, so the
                  // well looks sunken. The limits 18 and 154 are the centre's 86 less and plus the
                  // radius 68; change them with the radius.
                  c.fillVertical(Shape::circle(middle, 68), Color4F(0.05f, 0.07f, 0.2f, 1), Color4F(0.14f, 0.18f, 0.38f, 1),
                                 18, 154);
                  c.fill(Shape::circle(middle, 68).outline(3), Palette::shade(Palette::gold(), -0.55f));
              }));
    sheet.add("plate_moves_added.png", ArtCanvas::picture(64, 64, [](ArtCanvas& c) {
                  c.fill(Shape::circle(Vec2(32, 34), 28), Palette::ink(0.35f));
                  // The white disc of radius 28 shows as a rim 4 wide round the coloured one of
                  // 24. The tick and the count badge are built with the same numbers.
                  c.fill(Shape::circle(Vec2(32, 32), 28), Palette::white());
                  c.fillVertical(Shape::circle(Vec2(32, 32), 24), Palette::shade(UiParts::go(), 0.2f),
                                 Palette::shade(UiParts::go(), -0.2f), 8, 56);
              }));
    sheet.add("button_pause.png", ArtCanvas::picture(112, 112, [](ArtCanvas& c) {
                  // The button ends at y 106 and its shadow at 111.2, so the height of 112 is just
                  // enough.
                  UiParts::roundButton(c, Vec2(56, 54), 52, UiParts::warm());
                  UiParts::symbol(c, UiSymbols::pause(Vec2(56, 54), 56), 3);
              }));
    for (int stage = 1; stage <= 3; ++stage) {
        sheet.add(SheetPacker::numbered("progress_bottle", stage), bottle(stage));
    }
}

void UiSheet::targets(SheetPacker& sheet) {
    sheet.add("plate_targets.png", ArtCanvas::picture(408, 284, [](ArtCanvas& c) {
                  UiParts::inset(c, Vec2(204, 142), Vec2(200, 138), 28);
                  UiParts::caption(c, "TARGETS", 24, Vec2(204, 24));
              }));
    // The well behind one target's icon.
    sheet.add("target_slot.png", ArtCanvas::picture(124, 124, [](ArtCanvas& c) {
                  const Shape well = Shape::box(Vec2(62, 62), Vec2(58, 58), 22);
                  // Nearly transparent white, so the panel behind the slot shows through.
                  c.fill(well, Palette::white(0.08f));
                  c.fill(well.outline(2), Palette::white(0.22f));
              }));
    sheet.add("target_right.png", ArtCanvas::picture(64, 64, [](ArtCanvas& c) {
                  c.fill(Shape::circle(Vec2(32, 34), 28), Palette::ink(0.35f));
                  c.fill(Shape::circle(Vec2(32, 32), 28), Palette::white());
                  c.fillVertical(Shape::circle(Vec2(32, 32), 24), Palette::shade(UiParts::go(), 0.25f),
                                 Palette::shade(UiParts::go(), -0.2f), 8, 56);
                  UiParts::symbol(c, UiSymbols::tick(Vec2(32, 32), 36), 2);
              }));
}

void UiSheet::bottomPanel(SheetPacker& sheet) {
    sheet.add("panel_down_frame_bg.png", ArtCanvas::picture(1056, 292, [](ArtCanvas& c) {
                  UiParts::plate(c, Vec2(528, 142), Vec2(520, 134), 44);
              }));
    // The charge meter: a dark dial with a track; the ring fills the track as a radial bar.
    sheet.add("charge_frame.png", ArtCanvas::picture(200, 200, [](ArtCanvas& c) {
                  // The dial's centre is 2 above its picture's middle, while the progress ring's
                  // is exactly at its own. To lie on the track, the ring's picture has to sit 2
                  // higher than the frame's.
                  const Vec2 middle(100, 98);
                  c.fill(Shape::circle(middle + Vec2(0, 4), 94), Palette::ink(0.35f));
                  c.fill(Shape::circle(middle, 94), UiParts::rim());
                  c.fillVertical(Shape::circle(middle, 88), UiParts::plateTop(), UiParts::plateBottom(), 10, 186);
                  c.fill(Shape::circle(middle, 78).outline(18), Color4F(0.04f, 0.05f, 0.14f, 0.9f));
                  c.fill(Shape::circle(middle, 68), Color4F(0.1f, 0.13f, 0.3f, 1));
              }));
    sheet.add("charge_progress_ring.png", ArtCanvas::picture(184, 184, [](ArtCanvas& c) {
                  // The same radius as the track in the frame, 78, but a line of 14 against 18, so
                  // a little of the track stays visible beside the ring. Change both together.
                  const Shape ring = Shape::circle(Vec2(92, 92), 78).outline(14);
                  c.fillVertical(ring, Color4F(1.0f, 0.9f, 0.35f, 1), Color4F(1.0f, 0.45f, 0.1f, 1), 14, 170);
                  c.fill(Shape::circle(Vec2(92, 92), 82).outline(2) & ring.grown(1), Palette::white(0.5f));
              }));
    sheet.add("charge_fire.png", ArtCanvas::picture(48, 48, [](ArtCanvas& c) {
                  // The glow reaches zero at radius 24, the picture's edge, so no hard border
                  // shows.
                  c.fillRadial(Shape::circle(Vec2(24, 24), 24), Color4F(1, 0.95f, 0.6f, 1), Color4F(1, 0.5f, 0.1f, 0),
                               Vec2(24, 24), 24);
                  c.fill(Shape::star(Vec2(24, 24), 14, 4, 4), Palette::white());
              }));
}

void UiSheet::toolIcons(SheetPacker& sheet) {
    // Paints the shared button and then calls the motif with the button's centre, so the tool
    // pictures differ only in what lies on top.
    auto tool = [](const std::function<void(ArtCanvas&, const Vec2&)>& motif) {
        return ArtCanvas::picture(144, 144, [&motif](ArtCanvas& c) {
            UiParts::roundButton(c, Vec2(72, 70), 66, kToolButton);
            motif(c, Vec2(72, 70));
        });
    };
    sheet.add("magic_gaming_hammer.png", tool([](ArtCanvas& c, const Vec2& at) { UiParts::hammer(c, at, 96); }));
    sheet.add("magic_gaming_bomb.png", tool([](ArtCanvas& c, const Vec2& at) { Emblems::bomb(c, at + Vec2(-2, 0), 0.8f); }));
    sheet.add("magic_gaming_same.png", tool([](ArtCanvas& c, const Vec2& at) { Emblems::rainbowBall(c, at, 0.9f); }));
    sheet.add("magic_selected.png", ArtCanvas::picture(184, 184, [](ArtCanvas& c) {
                  // Like the tool buttons' centre, (72, 70) of 144, this is 2 above the picture's
                  // middle, so the ring fits round the button when both pictures are centred on
                  // one point.
                  const Vec2 middle(92, 90);
                  // The glow stays outside the button it rings.
                  for (int i = 0; i < 6; ++i) {
                      // Radii go from 78 to 93 in steps of 3, the line's width, so the rings
                      // adjoin; their alpha falls from 0.5 to about 0.08. The 6.0f matters:
                      // dividing by an int 6 would give 0 each time and no fading.
                      c.fill(Shape::circle(middle, 78.0f + 3 * i).outline(3),
                             Palette::withAlpha(Palette::gold(), 0.5f * (1 - i / 6.0f)));
                  }
                  c.fill(Shape::circle(middle, 72).outline(8), Palette::gold());
                  c.fill(Shape::circle(middle, 72).outline(2), Palette::white(0.8f));
              }));
    sheet.add("magic_add.png", ArtCanvas::picture(64, 64, [](ArtCanvas& c) {
                  UiParts::roundButton(c, Vec2(32, 31), 28, UiParts::go());
                  UiParts::symbol(c, UiSymbols::plus(Vec2(32, 31), 34), 2);
              }));
    // The count's badge; the count itself is a label over it.
    sheet.add("magic_count_frame.png", ArtCanvas::picture(64, 64, [](ArtCanvas& c) {
                  c.fill(Shape::circle(Vec2(32, 34), 28), Palette::ink(0.35f));
                  c.fill(Shape::circle(Vec2(32, 32), 28), Palette::white());
                  c.fillVertical(Shape::circle(Vec2(32, 32), 24), Palette::shade(UiParts::stop(), 0.15f),
                                 Palette::shade(UiParts::stop(), -0.25f), 8, 56);
              }));
    sheet.add("magic_lock.png", ArtCanvas::picture(144, 144, [](ArtCanvas& c) {
                  // The veil's radius of 62 is less than the button's 66 and it is part
                  // transparent, so a tool button under it stays visible, darkened, with its rim
                  // free.
                  c.fill(Shape::circle(Vec2(72, 70), 62), Palette::ink(0.6f));
                  Emblems::padlock(c, Vec2(72, 74), 1.5f, Color4F(0.62f, 0.64f, 0.7f, 1), "");
              }));
}

void UiSheet::sceneButtons(SheetPacker& sheet) {
    sheet.add("button_tap_continue.png", ArtCanvas::picture(568, 120, [](ArtCanvas& c) {
                  // The button ends at y 112 and its shadow at 117.4, within the height of 120.
                  UiParts::pillButton(c, Vec2(284, 58), Vec2(278, 54), UiParts::go());
                  UiParts::label(c, "TAP TO CONTINUE", 40, Vec2(284, 56));
              }));
    // The video gift box, the picture of its skeleton.
    sheet.add("skeleton_lihe.png", ArtCanvas::picture(128, 128, [](ArtCanvas& c) {
                  const Color4F box(0.85f, 0.25f, 0.45f, 1);
                  c.fill(Shape::box(Vec2(64, 82), Vec2(44, 36), 8), Palette::shade(box, -0.2f));
                  // The lid covers y 34 to 62 and the box starts at 46, so the lid is painted
                  // second to hide the box's top.
                  c.fill(Shape::box(Vec2(64, 48), Vec2(50, 14), 6), box);
                  // The ribbon's two pieces share the same x range, 55 to 73, and run on from lid
                  // to box without a step.
                  c.fill(Shape::box(Vec2(64, 82), Vec2(9, 36)) | Shape::box(Vec2(64, 48), Vec2(9, 14)), Palette::gold());
                  for (const float side : {-1.0f, 1.0f}) {
                      // The loops' centres are 18 either side of x 64 and each is 18 wide to a
                      // side, so they just meet in the middle.
                      c.fill(Shape::ellipse(Vec2(64 + side * 18, 26), 18, 10), Palette::gold());
                  }
              }));
    sheet.add("button_test_win.png", ArtCanvas::picture(152, 72, [](ArtCanvas& c) {
                  UiParts::pillButton(c, Vec2(76, 35), Vec2(72, 32), UiParts::stop());
                  UiParts::label(c, "WIN", 30, Vec2(76, 34));
              }));
}

}  // namespace art
