/*
 * Paints the pictures of the level's end and adds them to the caller's SheetPacker under fixed
 * file names. The public fill runs three private groups in turn; none of them keeps state, and the
 * packer is all they share. Each picture is painted on a canvas of its own, back to front, so a
 * later call covers what an earlier one drew and the order of the calls is part of the design.
 * Positions are the picture's own pixels with y growing downwards. Titles and button words are
 * painted into the pixels, so new wording needs a new picture.
 */
#include "tools/art/FinishSheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"
#include "tools/art/UiParts.h"
#include "tools/art/UiSymbols.h"

#include <string>

namespace art {

namespace {

const Color4F kHeart(0.92f, 0.2f, 0.3f, 1);
const Color4F kGift(0.95f, 0.35f, 0.5f, 1);
const Color4F kRibbon(1.0f, 0.85f, 0.3f, 1);

// A dialog frame of 816 x 896 with a title banner across its top.
engine::Bitmap framed(const std::string& title) {
    return ArtCanvas::picture(816, 896, [&](ArtCanvas& c) {
        // The plate reaches from row 26 to 886 (456 -/+ 430) and the banner from 20 to 108, so the
        // banner has to come second to lie over the plate's upper edge.
        UiParts::plate(c, Vec2(408, 456), Vec2(400, 430), 48);
        UiParts::banner(c, Vec2(408, 64), Vec2(260, 44), title);
    });
}

// A word on a pill button of 360 x 140.
engine::Bitmap wordButton(const std::string& word, const Color4F& colour) {
    return ArtCanvas::picture(360, 140, [&](ArtCanvas& c) {
        // The pill covers rows 6 to 130, which leaves 6 free above it and 10 below. The word sits
        // 2 rows above the pill's centre.
        UiParts::pillButton(c, Vec2(180, 68), Vec2(174, 62), colour);
        UiParts::label(c, word, 48, Vec2(180, 66));
    });
}

// A wrapped gift box, lid and bow, standing on its base.
void giftBox(ArtCanvas& c, const Vec2& centre, float size) {
    // All parts scale with h, half the size, and the box is not centred on the given point: it
    // runs from 0.79 h above it (the bow's top) to h below it (the base). With size 160 at y 100,
    // h is 80 and the drawing covers rows 37 to 180.
    const float h = size / 2;
    c.fill(Shape::box(centre + Vec2(0, h * 0.4f), Vec2(h * 0.9f, h * 0.6f), h * 0.08f), Palette::shade(kGift, -0.1f));
    c.fill(Shape::box(centre + Vec2(0, -h * 0.3f), Vec2(h, h * 0.15f), h * 0.06f), kGift);
    // The ribbon runs from the lid's top (-0.45 h) to the base (+h), so it is drawn after both to
    // cross them in one piece.
    c.fill(Shape::box(centre + Vec2(0, h * 0.275f), Vec2(h * 0.14f, h * 0.725f), 2), kRibbon);
    for (const float side : {-1.0f, 1.0f}) {
        c.fill(Shape::ellipse(centre + Vec2(side * h * 0.3f, -h * 0.62f), h * 0.3f, h * 0.17f), kRibbon);
    }
}

}  // namespace

void FinishSheet::fill(SheetPacker& sheet) {
    resultDialogs(sheet);
    starBox(sheet);
    gifts(sheet);
}

void FinishSheet::resultDialogs(SheetPacker& sheet) {
    sheet.add("finish_win_frame.png", ArtCanvas::picture(816, 896, [](ArtCanvas& c) {
                  // The rays come first because the plate hides their lower part. This plate
                  // starts at row 66, where the fail frame's starts at 26, and both end at 886:
                  // the extra 40 rows show more of the rays.
                  UiParts::rays(c, Vec2(408, 300), 380, 16, Color4F(1.0f, 0.88f, 0.45f, 0.25f));
                  UiParts::plate(c, Vec2(408, 476), Vec2(400, 410), 48);
              }));
    sheet.add("finish_fail_frame.png", ArtCanvas::picture(816, 896, [](ArtCanvas& c) {
                  UiParts::plate(c, Vec2(408, 456), Vec2(400, 430), 48);
                  c.text(UiParts::boldFont(), "You ran out of luck this time.", 34, Vec2(408, 260),
                         Palette::white(0.92f));
              }));
    sheet.add("finish_title_win.png", ArtCanvas::picture(640, 120, [](ArtCanvas& c) {
                  UiParts::banner(c, Vec2(320, 60), Vec2(300, 50), "LEVEL COMPLETE!");
              }));
    sheet.add("finish_title_fail.png", ArtCanvas::picture(640, 120, [](ArtCanvas& c) {
                  UiParts::banner(c, Vec2(320, 60), Vec2(300, 50), "LEVEL FAILED");
              }));
    sheet.add("finish_award_plate.png", ArtCanvas::picture(360, 140, [](ArtCanvas& c) {
                  UiParts::inset(c, Vec2(180, 70), Vec2(172, 62), 30);
              }));
    sheet.add("finish_coin_plate.png", ArtCanvas::picture(300, 88, [](ArtCanvas& c) {
                  UiParts::inset(c, Vec2(150, 44), Vec2(146, 40), 38);
                  Emblems::coin(c, Vec2(44, 44), 34, Palette::gold());
              }));
    sheet.add("finish_button_add.png", ArtCanvas::picture(88, 88, [](ArtCanvas& c) {
                  UiParts::roundButton(c, Vec2(44, 42), 38, UiParts::go());
                  UiParts::symbol(c, UiSymbols::plus(Vec2(44, 42), 40), 3);
              }));
    sheet.add("finish_button_next.png", wordButton("NEXT", UiParts::go()));
    sheet.add("finish_life_lost.png", ArtCanvas::picture(200, 160, [](ArtCanvas& c) {
                  UiParts::heart(c, Vec2(80, 80), 130, kHeart);
                  UiParts::label(c, "-1", 52, Vec2(160, 110));
              }));
    sheet.add("finish_star.png", ArtCanvas::picture(64, 64, [](ArtCanvas& c) {
                  Emblems::star(c, Vec2(32, 32), 30, Palette::gold());
              }));
}

void FinishSheet::starBox(SheetPacker& sheet) {
    // The box stands above its bar, which the layout lays over the button's lower part.
    sheet.add("finish_star_box.png", ArtCanvas::picture(220, 260, [](ArtCanvas& c) {
                  // The box ends at row 180 of 260, which keeps the rows beneath it free. The star
                  // is drawn afterwards to stay visible on its front.
                  giftBox(c, Vec2(110, 100), 160);
                  Emblems::star(c, Vec2(110, 110), 34, Palette::white());
              }));
    sheet.add("finish_bar_back.png", ArtCanvas::picture(240, 44, [](ArtCanvas& c) {
                  UiParts::inset(c, Vec2(120, 22), Vec2(118, 20), 18);
              }));
    sheet.add("finish_bar_fill.png", ArtCanvas::picture(232, 36, [](ArtCanvas& c) {
                  // The gradient's limits 2 and 34 are the box's own top and bottom (18 -/+ 16),
                  // so they must move with it. The picture is 8 smaller than the bar's back in
                  // both directions, a margin of 4 on every side when centred.
                  c.fillVertical(Shape::box(Vec2(116, 18), Vec2(114, 16), 16), Palette::shade(Palette::gold(), 0.3f),
                                 Palette::shade(Palette::gold(), -0.2f), 2, 34);
              }));
}

void FinishSheet::gifts(SheetPacker& sheet) {
    sheet.add("finish_video_frame.png", framed("FREE GIFT!"));
    sheet.add("finish_gift_frame.png", framed("LEVEL GIFT!"));
    sheet.add("finish_treasure_frame.png", framed("TREASURE!"));
    sheet.add("finish_piece_frame.png", framed("NEW PHOTO PIECE!"));
    sheet.add("finish_gift_spot.png", ArtCanvas::picture(240, 240, [](ArtCanvas& c) {
                  UiParts::rays(c, Vec2(120, 120), 118, 12, Color4F(1.0f, 0.88f, 0.45f, 0.45f));
              }));
    sheet.add("finish_button_watch.png", ArtCanvas::picture(420, 140, [](ArtCanvas& c) {
                  UiParts::pillButton(c, Vec2(210, 68), Vec2(204, 62), UiParts::warm());
                  UiParts::symbol(c, UiSymbols::play(Vec2(70, 66), 56), 3);
                  UiParts::label(c, "WATCH", 44, Vec2(250, 66));
              }));
    sheet.add("finish_button_claim.png", wordButton("CLAIM", UiParts::go()));
    sheet.add("finish_button_album.png", wordButton("ALBUM", UiParts::neutral()));
    sheet.add("skeleton_lihe_buy.png", ArtCanvas::picture(240, 240, [](ArtCanvas& c) {
                  giftBox(c, Vec2(120, 130), 200);
              }));
}

}  // namespace art
