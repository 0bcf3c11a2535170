/*
 * Paints the dialog pictures in memory and hands each to a SheetPacker under its file name. fill
 * runs the four private steps, which paint their bitmaps through ArtCanvas::picture and share
 * nothing but the packer. The helpers before them return a whole button or offer, except bug,
 * which paints onto a canvas it is given. Within a picture y grows downward and later fills cover
 * earlier ones, so the order of the paint calls is part of the design.
 */
#include "tools/art/DialogSheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"
#include "tools/art/UiParts.h"
#include "tools/art/UiSymbols.h"

#include <functional>
#include <string>

namespace art {

namespace {

const Color4F kSwitchedOff(0.55f, 0.57f, 0.64f, 1);
const Color4F kHeart(0.92f, 0.2f, 0.3f, 1);

// A pill button of 272 x 120 with a symbol on its left and a word on its right.
engine::Bitmap wordButton(const Color4F& colour, const std::function<Shape(const Vec2&, float)>& symbol,
                          const std::string& word, float word_size) {
    // Centre (136, 58) with half sizes 130 and 52 puts the pill at x 6 to 266 and y 6 to 110,
    // leaving 10 pixels below it against 6 above. The painter holds the arguments by reference, so
    // it has to run before wordButton returns.
    return ArtCanvas::picture(272, 120, [&](ArtCanvas& c) {
        UiParts::pillButton(c, Vec2(136, 58), Vec2(130, 52), colour);
        UiParts::symbol(c, symbol(Vec2(60, 56), 56), 3);
        UiParts::label(c, word, word_size, Vec2(166, 56));
    });
}

// A round switch of 136 x 136; switched off it is gray with a red stroke across.
engine::Bitmap switchButton(const std::function<Shape(const Vec2&, float)>& symbol, bool on) {
    return ArtCanvas::picture(136, 136, [&](ArtCanvas& c) {
        const Vec2 middle(68, 66);
        UiParts::roundButton(c, middle, 62, on ? UiParts::neutral() : kSwitchedOff);
        UiParts::symbol(c, symbol(middle, 74), 3);
        // The stroke comes after the symbol so that it crosses it. Its copy grown by 4 is filled
        // first and leaves a white edge round the red; in the other order the white would hide the
        // red.
        if (!on) {
            const Shape stroke = UiSymbols::slash(middle, 80);
            c.fill(stroke.grown(4), Palette::white());
            c.fill(stroke, UiParts::stop());
        }
    });
}

// The picture of what the continue offer gives: a big number on a gold-rimmed disc, its unit under it.
engine::Bitmap offer(const std::string& amount, const std::string& unit) {
    return ArtCanvas::picture(232, 232, [&](ArtCanvas& c) {
        const Vec2 middle(116, 114);
        // The shadow is the same disc 5 pixels lower and ends at y 114 + 5 + 108 = 227, inside the
        // 232 of the picture. The inner disc of radius 94 leaves 14 pixels of gold showing as the
        // rim.
        c.fill(Shape::circle(middle + Vec2(0, 5), 108), Palette::ink(0.35f));
        // The last two numbers are the disc's own top and bottom, 114 - 108 and 114 + 108; a new
        // centre or radius needs new limits.
        c.fillVertical(Shape::circle(middle, 108), Palette::shade(Palette::gold(), 0.3f),
                       Palette::shade(Palette::gold(), -0.35f), 6, 222);
        c.fillVertical(Shape::circle(middle, 94), Palette::shade(UiParts::neutral(), 0.25f),
                       Palette::shade(UiParts::neutral(), -0.3f), 20, 208);
        UiParts::label(c, amount, 84, middle - Vec2(0, 14));
        UiParts::caption(c, unit, 26, middle + Vec2(0, 50));
    });
}

// A beetle seen from above, head up.
void bug(ArtCanvas& c, const Vec2& centre) {
    const Color4F shell(0.3f, 0.62f, 0.25f, 1);
    // Legs and feelers are mirrored by `side` and painted before the head and shell, which then
    // cover their inner ends: a leg starts 20 from the middle line, under a shell reaching 44.
    for (const float side : {-1.0f, 1.0f}) {
        for (const float y : {-18.0f, 8.0f, 34.0f}) {
            c.fill(Shape::capsule(centre + Vec2(side * 20, y), centre + Vec2(side * 62, y + 14), 5), Palette::ink(0.85f));
        }
        c.fill(Shape::capsule(centre + Vec2(side * 8, -58), centre + Vec2(side * 30, -88), 3), Palette::ink(0.85f));
    }
    c.fill(Shape::circle(centre + Vec2(0, -52), 22), Palette::ink());
    // Size 108 is twice the shell's upright radius of 54, so the shading spans its whole height.
    Emblems::glossy(c, Shape::ellipse(centre + Vec2(0, 10), 44, 54), shell, centre + Vec2(0, 10), 108);
    c.fill(Shape::capsule(centre + Vec2(0, -40), centre + Vec2(0, 60), 2), Palette::shade(shell, -0.55f));
    for (const Vec2& spot : {Vec2(-20, -6), Vec2(22, 4), Vec2(-16, 34), Vec2(18, 40)}) {
        c.fill(Shape::circle(centre + spot, 7), Palette::shade(shell, -0.45f));
    }
}

}  // namespace

void DialogSheet::fill(SheetPacker& sheet) {
    frames(sheet);
    pauseButtons(sheet);
    continueOffers(sheet);
    continueButtons(sheet);
}

void DialogSheet::frames(SheetPacker& sheet) {
    // The close button sits in the frame's upper right corner, beside the title banner.
    sheet.add("dialog_frame.png", ArtCanvas::picture(776, 736, [](ArtCanvas& c) {
                  UiParts::plate(c, Vec2(388, 366), Vec2(380, 360), 48);
                  UiParts::banner(c, Vec2(388, 64), Vec2(210, 40), "PAUSED");
              }));
    sheet.add("dialog_ask_frame.png", ArtCanvas::picture(776, 656, [](ArtCanvas& c) {
                  UiParts::plate(c, Vec2(388, 326), Vec2(380, 320), 48);
                  UiParts::banner(c, Vec2(388, 64), Vec2(220, 40), "LEAVE LEVEL?");
                  c.text(UiParts::boldFont(), "You will lose a life.", 32, Vec2(388, 150), Palette::white(0.92f));
              }));
    sheet.add("dialog_continue_frame.png", ArtCanvas::picture(816, 896, [](ArtCanvas& c) {
                  // No banner here: the title differs by fail reason, so continueOffers makes it
                  // as a separate picture, 600 wide.
                  UiParts::plate(c, Vec2(408, 446), Vec2(400, 440), 48);
              }));
}

void DialogSheet::pauseButtons(SheetPacker& sheet) {
    sheet.add("button_close.png", ArtCanvas::picture(104, 104, [](ArtCanvas& c) {
                  UiParts::roundButton(c, Vec2(52, 50), 46, UiParts::stop());
                  UiParts::symbol(c, UiSymbols::close(Vec2(52, 50), 50), 3);
              }));
    // Longer words get a smaller size, 30 for RESUME against 36 for HOME, because the pill and the
    // symbol's place stay the same.
    sheet.add("button_home.png", wordButton(UiParts::neutral(), &UiSymbols::home, "HOME", 36));
    sheet.add("button_resume.png", wordButton(UiParts::go(), &UiSymbols::play, "RESUME", 30));
    sheet.add("button_retry.png", wordButton(UiParts::go(), &UiSymbols::retry, "RETRY", 34));
    // speaker takes a third argument, so these lambdas fix it and leave the centre and size that
    // switchButton passes. note fits as it is; its off picture differs by the gray disc and the
    // stroke alone.
    const auto loud = [](const Vec2& centre, float size) { return UiSymbols::speaker(centre, size, true); };
    const auto quiet = [](const Vec2& centre, float size) { return UiSymbols::speaker(centre, size, false); };
    sheet.add("button_sound_on.png", switchButton(loud, true));
    sheet.add("button_sound_off.png", switchButton(quiet, false));
    sheet.add("button_music_on.png", switchButton(&UiSymbols::note, true));
    sheet.add("button_music_off.png", switchButton(&UiSymbols::note, false));
}

void DialogSheet::continueOffers(SheetPacker& sheet) {
    sheet.add("sunlight_back.png", ArtCanvas::picture(480, 480, [](ArtCanvas& c) {
                  UiParts::rays(c, Vec2(240, 240), 238, 14, Color4F(1.0f, 0.88f, 0.45f, 0.5f));
              }));
    sheet.add("life_heart.png", ArtCanvas::picture(160, 152, [](ArtCanvas& c) { UiParts::heart(c, Vec2(80, 70), 130, kHeart); }));
    const struct {
        const char* name;
        const char* title;
    } titles[] = {
        {"title_outmove.png", "Out of moves!"},
        {"title_outtime.png", "Out of time!"},
        {"title_bug_escape.png", "The bug got away!"},
    };
    for (const auto& title : titles) {
        sheet.add(title.name, ArtCanvas::picture(600, 104, [&title](ArtCanvas& c) {
                      UiParts::banner(c, Vec2(300, 52), Vec2(250, 40), title.title);
                  }));
    }
    sheet.add("coin_5m.png", offer("+5", "MOVES"));
    sheet.add("coin_20s.png", offer("+20", "SECONDS"));
    sheet.add("coin_killbug.png", ArtCanvas::picture(232, 232, [](ArtCanvas& c) {
                  const Vec2 middle(116, 116);
                  c.fill(Shape::circle(middle, 108), Palette::white(0.85f));
                  bug(c, middle + Vec2(0, 8));
                  // Ring and bar are joined before filling, so the dark edge follows the outside
                  // of the whole sign and does not show where they meet. The bar's ends lie about
                  // 96 from the middle (68 times the root of 2) and run into the ring.
                  const Shape no = Shape::circle(middle, 100).outline(16) |
                                   Shape::capsule(middle + Vec2(-68, -68), middle + Vec2(68, 68), 8);
                  c.fill(no.grown(2), Palette::ink(0.5f));
                  c.fill(no, UiParts::stop());
              }));
}

void DialogSheet::continueButtons(SheetPacker& sheet) {
    // The price labels stand right of the coin.
    sheet.add("button_goon_coin.png", ArtCanvas::picture(456, 140, [](ArtCanvas& c) {
                  UiParts::pillButton(c, Vec2(228, 68), Vec2(222, 62), UiParts::go());
                  UiParts::label(c, "PLAY ON", 40, Vec2(144, 66));
                  // The coin covers x 256 to 304, which leaves 304 to 450 of the pill for the
                  // price. The video button has no coin, so its word can stand further right.
                  Emblems::coin(c, Vec2(280, 66), 24, Palette::gold());
              }));
    sheet.add("button_goon_video.png", ArtCanvas::picture(456, 140, [](ArtCanvas& c) {
                  UiParts::pillButton(c, Vec2(228, 68), Vec2(222, 62), UiParts::go());
                  UiParts::label(c, "PLAY ON", 40, Vec2(178, 66));
                  UiParts::symbol(c, UiSymbols::camera(Vec2(350, 66), 70), 3);
              }));
    sheet.add("button_jump.png", ArtCanvas::picture(292, 108, [](ArtCanvas& c) {
                  UiParts::pillButton(c, Vec2(146, 52), Vec2(142, 48), UiParts::neutral());
                  UiParts::label(c, "SKIP", 32, Vec2(70, 50));
                  // Here the room for the price runs from x 169, the coin's edge, to 288, the
                  // pill's end.
                  Emblems::coin(c, Vec2(150, 50), 19, Palette::gold());
              }));
    sheet.add("button_freecoins.png", ArtCanvas::picture(292, 108, [](ArtCanvas& c) {
                  UiParts::pillButton(c, Vec2(146, 52), Vec2(142, 48), UiParts::warm());
                  UiParts::symbol(c, UiSymbols::camera(Vec2(58, 50), 56), 3);
                  UiParts::label(c, "FREE", 32, Vec2(154, 50));
                  Emblems::coin(c, Vec2(234, 50), 22, Palette::gold());
              }));
}

}  // namespace art
