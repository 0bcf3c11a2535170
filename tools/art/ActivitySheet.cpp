/*
 * Paints the dialog frames, buttons, rows, boxes and small marks of four activities and hands them
 * to a SheetPacker under their file names. Two public fill methods are the way in: one adds the
 * ranking race and the win streak, the other the snowman and the photo album. Pictures are painted
 * by lambdas that ArtCanvas::picture runs at once on a fresh transparent canvas, so within a
 * lambda later fills lie over earlier ones and the order of the calls matters. Of the helpers at
 * the top, some return a finished bitmap and others paint a figure, scaled by one size, onto a
 * canvas they are given. The methods keep no state of their own; the results collect in the packer
 * passed through them.
 */
#include "tools/art/ActivitySheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"
#include "tools/art/UiParts.h"
#include "tools/art/UiSymbols.h"

#include <string>

namespace art {

namespace {

// The tables below copy kSilver, kBronze and kWood when they are initialised, and constants of one
// source file are initialised in the order they are written, so these must stay above kTiers and
// kChests.
const Color4F kSilver(0.78f, 0.8f, 0.86f, 1);
const Color4F kBronze(0.8f, 0.5f, 0.25f, 1);
// Shared by the first treasure box, the open box, the foot of the ranking cup and the album's
// cover, so a change here recolours them all.
const Color4F kWood(0.62f, 0.38f, 0.18f, 1);
// Used for the snowman's balls and for the ground in the snowman frame, so that the figure and its
// ground match.
const Color4F kSnow(0.96f, 0.98f, 1.0f, 1);
// The album's page; darkened by 0.4 it is also the outline of the album's card and photo frame.
const Color4F kPaper(0.98f, 0.94f, 0.84f, 1);
// The prize colours of the places 1, 2, 3 and 4 to 10.
const Color4F kTiers[] = {Palette::gold(), kSilver, kBronze, Color4F(0.4f, 0.62f, 0.95f, 1)};
// The five treasure boxes, from wood to a jewelled one.
const Color4F kChests[] = {kWood, Color4F(0.45f, 0.6f, 0.7f, 1), Color4F(0.3f, 0.65f, 0.35f, 1),
                           Color4F(0.6f, 0.35f, 0.8f, 1), Color4F(0.95f, 0.3f, 0.35f, 1)};

// A plate with a title banner and text lines below the banner.
engine::Bitmap titledFrame(int width, int height, const std::string& title, const std::string& lines, float y) {
    // The lambda may capture the parameters by reference because picture runs it before it
    // returns; nothing keeps the lambda afterwards.
    return ArtCanvas::picture(width, height, [&](ArtCanvas& c) {
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        // The margins are fixed while the plate follows the picture's size: 776 by 900 gives the
        // centre (388, 454) and the extent (380, 438), the numbers the hand-written start frames
        // use. Change them together to keep the frames alike.
        UiParts::plate(c, Vec2(w / 2, h / 2 + 4), Vec2(w / 2 - 8, h / 2 - 12), 48);
        UiParts::banner(c, Vec2(w / 2, 64), Vec2(w * 0.3f, 40), title);
        // With empty lines nothing is written and y has no effect, which is why the ranking's
        // result frame can pass 0 for it.
        if (!lines.empty()) {
            c.text(UiParts::boldFont(), lines, 34, Vec2(w / 2, y), Palette::white(0.92f));
        }
    });
}

// Paints a pill button and then its word on the same middle point, so the two stay aligned at any
// size. The letter size passed on depends on the height alone: a 130-high button asks for 44.2 and
// a 120-high one for 40.8, whatever the length of the word. A longer word therefore needs a wider
// picture, not a higher one.
engine::Bitmap wordButton(int width, int height, const Color4F& colour, const std::string& word) {
    return ArtCanvas::picture(width, height, [&](ArtCanvas& c) {
        const Vec2 middle(width / 2.0f, height / 2.0f - 2);
        UiParts::pillButton(c, middle, Vec2(width / 2.0f - 6, height / 2.0f - 8), colour);
        UiParts::label(c, word, height * 0.34f, middle);
    });
}

// A dark rounded plate where a countdown stands, with a clock on its left.
engine::Bitmap timePlate() {
    // The picture has a fixed size and holds no digits, so the three activities that add it under
    // their own names get the same plate.
    return ArtCanvas::picture(300, 80, [](ArtCanvas& c) {
        UiParts::inset(c, Vec2(150, 40), Vec2(146, 36), 30);
        c.fill(Shape::circle(Vec2(38, 40), 24), Palette::white());
        c.fill(Shape::circle(Vec2(38, 40), 24).outline(4), Palette::ink());
        // The hands are joined into one shape before filling, so their overlap at the clock's
        // centre is painted once. They run 16 pixels up and 12 to the right, which reads as three
        // o'clock.
        c.fill(Shape::capsule(Vec2(38, 40), Vec2(38, 24), 3) | Shape::capsule(Vec2(38, 40), Vec2(50, 40), 3),
               Palette::ink());
    });
}

// A gift box: body, lid and ribbon, `size` wide.
void giftBox(ArtCanvas& c, const Vec2& centre, float size, const Color4F& colour) {
    // Half the size is the unit for every part, measured from the centre with y down. For a size
    // of 82 the unit is 41, and the body's half width is 0.8 of it, 32.8 pixels.
    const float s = size / 2;
    const Shape body = Shape::box(centre + Vec2(0, s * 0.25f), Vec2(s * 0.8f, s * 0.6f), s * 0.08f);
    // The lid spans -0.6 to -0.2 of the unit and the body starts at -0.35, so they overlap by
    // 0.15. The lid is painted second and hides the body's upper edge.
    const Shape lid = Shape::box(centre + Vec2(0, -s * 0.4f), Vec2(s * 0.92f, s * 0.2f), s * 0.08f);
    Emblems::glossy(c, body, colour, centre + Vec2(0, s * 0.25f), size * 0.8f);
    Emblems::glossy(c, lid, Palette::shade(colour, 0.15f), centre + Vec2(0, -s * 0.4f), size * 0.5f);
    const Color4F ribbon = Palette::gold();
    // The ribbon runs from -0.65, just above the lid, down to 0.85, exactly the body's lower edge.
    // It must follow both glossy fills or they would cover it.
    c.fill(Shape::box(centre + Vec2(0, s * 0.1f), Vec2(s * 0.12f, s * 0.75f)), ribbon);
    // The bow's two loops are offset sideways by their own half width, 0.26, so they meet on the
    // centre line. They are a little darker than the ribbon, which sets them off from it.
    c.fill(Shape::ellipse(centre + Vec2(-s * 0.26f, -s * 0.72f), s * 0.26f, s * 0.15f) |
               Shape::ellipse(centre + Vec2(s * 0.26f, -s * 0.72f), s * 0.26f, s * 0.15f),
           Palette::shade(ribbon, -0.1f));
}

// A treasure chest, `size` wide; an open one shows its gold.
void chest(ArtCanvas& c, const Vec2& centre, float size, const Color4F& colour, bool open) {
    // As in giftBox, half the size is the unit. Both kinds share the body, band and lock below;
    // the branch paints just what stands behind the body, so it has to come first.
    const float s = size / 2;
    const Shape body = Shape::box(centre + Vec2(0, s * 0.3f), Vec2(s * 0.85f, s * 0.45f), s * 0.06f);
    if (open) {
        // The dark inside, a box from -0.75 to -0.15 of the unit. It ends where the body begins,
        // so no gap shows between them.
        c.fill(Shape::box(centre + Vec2(0, -s * 0.45f), Vec2(s * 0.85f, s * 0.3f), s * 0.1f),
               Palette::shade(colour, -0.45f));
        // The coins are centred at -0.12, slightly below the body's upper edge at -0.15. The body
        // is painted after them and hides their lower parts, so they seem to lie inside the chest.
        for (const float x : {-0.45f, 0.0f, 0.45f}) {
            Emblems::coin(c, centre + Vec2(s * x, -s * 0.12f), s * 0.22f, Palette::gold());
        }
    } else {
        // The first box's corner radius equals its half height, which makes round ends. The second
        // box cuts off what lies above -0.57 and so flattens the very top by 0.03 of the unit; it
        // reaches lower than the first box and leaves the bottom as it is.
        const Shape lid = Shape::box(centre + Vec2(0, -s * 0.3f), Vec2(s * 0.85f, s * 0.3f), s * 0.3f) &
                          Shape::box(centre + Vec2(0, -s * 0.25f), Vec2(s * 0.9f, s * 0.32f));
        Emblems::glossy(c, lid, Palette::shade(colour, 0.12f), centre + Vec2(0, -s * 0.3f), size * 0.6f);
    }
    Emblems::glossy(c, body, colour, centre + Vec2(0, s * 0.3f), size * 0.8f);
    // The band is a hair wider than the body, 0.86 against 0.85, so it covers the body's sides
    // completely. The lock plate and then its keyhole go on top of it.
    c.fill(Shape::box(centre + Vec2(0, s * 0.05f), Vec2(s * 0.86f, s * 0.06f)), Palette::gold());
    c.fill(Shape::box(centre + Vec2(0, s * 0.15f), Vec2(s * 0.12f, s * 0.16f), s * 0.04f), Palette::gold());
    c.fill(Shape::circle(centre + Vec2(0, s * 0.15f), s * 0.05f), Palette::ink());
}

// A person's head and shoulders on a round plate: short dark hair, or long light hair.
void avatar(ArtCanvas& c, const Vec2& centre, float size, bool woman) {
    // The plate's radius, and the unit for the face. The two header pictures pass 96 on a
    // 104-pixel canvas, which leaves 4 pixels around the plate.
    const float s = size / 2;
    const Color4F skin(0.98f, 0.8f, 0.66f, 1);
    const Color4F hair = woman ? Color4F(0.95f, 0.7f, 0.3f, 1) : Color4F(0.3f, 0.2f, 0.14f, 1);
    const Color4F shirt = woman ? Color4F(0.95f, 0.45f, 0.65f, 1) : Color4F(0.3f, 0.55f, 0.95f, 1);
    const Shape plate = Shape::circle(centre, s);
    c.fill(plate, Color4F(0.85f, 0.92f, 1, 1));
    if (woman) {
        // The long hair goes on before the shirt and the face, which then cover its middle and
        // leave it showing at the sides. Painted later it would hide the face.
        c.fill(Shape::ellipse(centre + Vec2(0, -s * 0.02f), s * 0.5f, s * 0.56f) & plate, hair);
    }
    // The shoulders are an ellipse centred at 0.9 of the radius and reaching to 1.4, well beyond
    // the plate. The intersection cuts them to the circle, and without it the shirt would hang out
    // below.
    c.fill(Shape::ellipse(centre + Vec2(0, s * 0.9f), s * 0.75f, s * 0.5f) & plate, shirt);
    c.fill(Shape::circle(centre + Vec2(0, -s * 0.12f), s * 0.36f), skin);
    // The fringe comes after the head and overlaps its top; for the short-haired figure this is
    // the whole of the hair.
    c.fill(Shape::ellipse(centre + Vec2(0, -s * 0.42f), s * 0.4f, s * 0.16f), hair);
    for (const float x : {-0.13f, 0.13f}) {
        c.fill(Shape::circle(centre + Vec2(s * x, -s * 0.12f), s * 0.05f), Palette::ink());
    }
    // The rim is last so that it runs unbroken over the cut edge of the shirt.
    c.fill(plate.outline(3), Palette::white());
}

// A snowman of three balls with a hat, eyes, a carrot nose and a scarf, standing in a `size`-high box.
void snowmanFigure(ArtCanvas& c, const Vec2& centre, float size) {
    // Drawn for a 160-pixel box and scaled to the size asked for.
    const float s = size / 160;
    // Turns a point of the 160-pixel drawing, measured from its middle, into a canvas position.
    // Lengths such as radii do not pass through it and need their own factor s; a bare number
    // would not scale with the figure.
    auto at = [&](float x, float y) { return centre + Vec2(x * s, y * s); };
    const Color4F shade(0.78f, 0.86f, 0.95f, 1);
    // Pairs of a ball's height and radius, from the bottom ball up, so that a smaller ball
    // overlaps the one beneath it. At a size of 128 the scale is 0.8 and the lowest ball has a
    // radius of 28.8 around a point 30.4 below the centre. The first pair spells out its type
    // because the loop takes the list's element type from it.
    for (const auto& ball : {std::pair<float, float>{38, 36}, {-2, 28}, {-36, 20}}) {
        // The shaded disc is 2 units larger and the snow over it is moved 2 units up and left, so
        // the shade shows mainly along the lower right edge.
        c.fill(Shape::circle(at(0, ball.first), ball.second * s).grown(2 * s), shade);
        c.fill(Shape::circle(at(-2, ball.first - 2), ball.second * s), kSnow);
    }
    // Crown and brim overlap and are filled as one shape. The hat's top at -68 and the lowest
    // ball's bottom at 74, with 2 more for the shade, keep the figure inside the 160-unit box.
    c.fill(Shape::box(at(0, -58), Vec2(16 * s, 10 * s)) | Shape::box(at(0, -50), Vec2(24 * s, 3 * s)), Palette::ink());
    c.fill(Shape::box(at(0, 14), Vec2(26 * s, 5 * s), 4 * s), UiParts::stop());
    for (const float x : {-8.0f, 8.0f}) {
        c.fill(Shape::circle(at(x, -40), 3 * s), Palette::ink());
    }
    c.fill(Shape::polygon({at(0, -36), at(20, -31), at(0, -30)}), UiParts::warm());
    for (const float y : {-4.0f, 8.0f, 30.0f, 44.0f}) {
        c.fill(Shape::circle(at(0, y), 3 * s), Palette::ink());
    }
}

// A speech bubble with a text, pointing down at what it tells about.
engine::Bitmap bubble(int width, int height, const std::string& lines, float size) {
    // The lowest 20 pixels are kept for the tail, and the text is centred on the body above it,
    // not on the picture. For a height of 170 the text's middle is therefore at 75 instead of 85.
    return ArtCanvas::picture(width, height, [&](ArtCanvas& c) {
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        // For 460 by 170 the body spans 4 to 146 downwards, and the tail starts at 144 and ends at
        // 166. The 2 pixels of overlap join them without a seam.
        const Shape body = Shape::box(Vec2(w / 2, (h - 20) / 2), Vec2(w / 2 - 4, (h - 20) / 2 - 4), 20) |
                           Shape::polygon({{w / 2 - 18, h - 26}, {w / 2 + 18, h - 26}, {w / 2, h - 4}});
        // The dark rim is the joined shape grown by 3, so it follows body and tail in one line.
        // The 4-pixel margin around the shape leaves room for it; a wider rim would be cut off at
        // the picture's edge.
        c.fill(body.grown(3), Palette::ink(0.6f));
        c.fill(body, Palette::white());
        c.text(UiParts::boldFont(), lines, size, Vec2(w / 2, (h - 20) / 2), Palette::ink());
    });
}

}  // namespace

// The parts go into the one packer given, so they end up on the same sheet. BoardArt passes this
// method and the next to addSheet as plain function pointers, which is why the signature has to
// stay as it is.
void ActivitySheet::fillRankingAndStreak(SheetPacker& sheet) {
    ranking(sheet);
    rankingRows(sheet);
    streak(sheet);
}

void ActivitySheet::fillSnowmanAndAlbum(SheetPacker& sheet) {
    snowman(sheet);
    album(sheet);
}

void ActivitySheet::ranking(SheetPacker& sheet) {
    // The start frame's plate has the same proportions as titledFrame's, but it is painted by hand
    // because a cup stands between the banner and the text.
    sheet.add("rank_start_frame.png", ArtCanvas::picture(776, 900, [](ArtCanvas& c) {
                  UiParts::plate(c, Vec2(388, 454), Vec2(380, 438), 48);
                  UiParts::banner(c, Vec2(388, 64), Vec2(240, 40), "RANKING RACE");
                  // A cup on a stand.
                  const Shape cup = Shape::box(Vec2(388, 300), Vec2(110, 90), 60) & Shape::box(Vec2(388, 280), Vec2(120, 110));
                  // The rings are centred 118 pixels left and right of the cup's middle at 388.
                  // The cup is filled after them and covers their inner parts, which leaves two
                  // handles.
                  const Shape handles = Shape::circle(Vec2(270, 270), 40).outline(14) | Shape::circle(Vec2(506, 270), 40).outline(14);
                  c.fill(handles, Palette::shade(Palette::gold(), -0.2f));
                  Emblems::glossy(c, cup, Palette::gold(), Vec2(388, 290), 220);
                  // The stem begins 20 pixels above the cup's lower edge at 390 and runs 8 pixels
                  // into the foot, so the parts join without gaps.
                  c.fill(Shape::box(Vec2(388, 410), Vec2(22, 40)), Palette::shade(Palette::gold(), -0.2f));
                  c.fill(Shape::box(Vec2(388, 462), Vec2(90, 20), 8), kWood);
                  UiParts::label(c, "1", 90, Vec2(388, 292));
                  c.text(UiParts::boldFont(), "Race 49 players for two days.\nWin levels to earn points:\nthe best places win prizes.",
                         36, Vec2(388, 600), Palette::white(0.92f));
              }));
    sheet.add("rank_button_start.png", wordButton(360, 130, UiParts::go(), "START"));
    sheet.add("rank_result_frame.png", titledFrame(960, 1560, "RANKING", "", 0));
    sheet.add("rank_time_frame.png", timePlate());
    sheet.add("rank_button_collect.png", wordButton(400, 130, UiParts::warm(), "COLLECT"));
    sheet.add("rank_score_star.png", ArtCanvas::picture(220, 220, [](ArtCanvas& c) {
                  // The rays lie under the star and fill nearly the whole picture, 108 of the 110
                  // pixels to its edge.
                  UiParts::rays(c, Vec2(110, 110), 108, 12, Color4F(1.0f, 0.9f, 0.4f, 0.6f));
                  Emblems::star(c, Vec2(110, 110), 70, Palette::gold());
              }));
    sheet.add("rank_plus_one.png", ArtCanvas::picture(90, 60, [](ArtCanvas& c) { UiParts::caption(c, "+1", 48, Vec2(45, 30)); }));
}

void ActivitySheet::rankingRows(SheetPacker& sheet) {
    // Both rows come from the same drawing and differ only in colours, so the player's own row
    // takes exactly the place of another's.
    for (const bool self : {false, true}) {
        sheet.add(self ? "rank_row_self.png" : "rank_row_other.png", ArtCanvas::picture(820, 136, [self](ArtCanvas& c) {
                      const Shape row = Shape::box(Vec2(410, 66), Vec2(404, 60), 26);
                      // The shadow is the row moved down by 4; it ends at 130 and still fits the
                      // 136-pixel picture.
                      c.fill(row.moved(Vec2(0, 4)), Palette::ink(0.35f));
                      const Color4F top = self ? Color4F(1.0f, 0.86f, 0.45f, 1) : Color4F(0.32f, 0.4f, 0.7f, 1);
                      // The gradient's rows 6 and 126 are the row's own top and bottom, 66 less
                      // and plus 60. Move them along when the box changes.
                      c.fillVertical(row, top, Palette::shade(top, -0.25f), 6, 126);
                      c.fill(row.outline(3), self ? Palette::white() : UiParts::rim());
                  }));
    }
    // Places count from 1 and the colour table from 0, hence the minus one. The table's fourth
    // colour is not used here but by the prize boxes below.
    for (int place = 1; place <= 3; ++place) {
        sheet.add(SheetPacker::numbered("rank_medal", place), ArtCanvas::picture(104, 104, [place](ArtCanvas& c) {
                      Emblems::badge(c, Vec2(52, 50), 44, kTiers[place - 1], std::to_string(place));
                  }));
    }
    // The place number of places 4 and lower stands on this plate.
    sheet.add("rank_medal4.png", ArtCanvas::picture(100, 80, [](ArtCanvas& c) { UiParts::inset(c, Vec2(50, 40), Vec2(46, 34), 18); }));
    sheet.add("rank_header_man.png", ArtCanvas::picture(104, 104, [](ArtCanvas& c) { avatar(c, Vec2(52, 52), 96, false); }));
    sheet.add("rank_header_woman.png", ArtCanvas::picture(104, 104, [](ArtCanvas& c) { avatar(c, Vec2(52, 52), 96, true); }));
    for (int tier = 1; tier <= 4; ++tier) {
        sheet.add(SheetPacker::numbered("rank_box", tier), ArtCanvas::picture(100, 100, [tier](ArtCanvas& c) {
                      // The sizes fall with the tier, 82, 76, 70 and 64 pixels, so the first prize
                      // has the largest box.
                      giftBox(c, Vec2(50, 52), 88 - 6.0f * tier, kTiers[tier - 1]);
                  }));
    }
}

void ActivitySheet::snowman(SheetPacker& sheet) {
    sheet.add("snowman_frame.png", ArtCanvas::picture(860, 1240, [](ArtCanvas& c) {
                  UiParts::plate(c, Vec2(430, 624), Vec2(422, 604), 48);
                  UiParts::banner(c, Vec2(430, 64), Vec2(250, 40), "BUILD A SNOWMAN");
                  // The sky panel reaches from 240 to 700, which are also the gradient's ends.
                  c.fillVertical(Shape::box(Vec2(430, 470), Vec2(380, 230), 30), Color4F(0.55f, 0.75f, 0.98f, 1),
                                 Color4F(0.85f, 0.93f, 1, 1), 240, 700);
                  // The ground is an ellipse around the panel's lower edge, from 660 to 740. The
                  // intersecting box ends at 700 and keeps the upper half, so the snow forms a low
                  // hill and does not run below the panel.
                  c.fill(Shape::ellipse(Vec2(430, 700), 380, 40) & Shape::box(Vec2(430, 680), Vec2(380, 20)), kSnow);
                  c.text(UiParts::boldFont(), "Win levels today: every win builds a step.\nGifts at 2, 6 and 12 steps.",
                         32, Vec2(430, 1070), Palette::white(0.92f));
              }));
    sheet.add("snowman_time_frame.png", timePlate());
    sheet.add("snowman_bar_back.png", ArtCanvas::picture(760, 60, [](ArtCanvas& c) { UiParts::inset(c, Vec2(380, 30), Vec2(376, 26), 24); }));
    // The fill is 40 pixels narrower and 20 lower than the bar's back, which leaves 20 at the
    // sides and 10 above and below when it is centred.
    sheet.add("snowman_bar_fill.png", ArtCanvas::picture(720, 40, [](ArtCanvas& c) {
                  c.fillVertical(Shape::box(Vec2(360, 20), Vec2(358, 18), 16), Color4F(0.7f, 0.9f, 1, 1),
                                 Color4F(0.3f, 0.6f, 0.95f, 1), 2, 38);
              }));
    // Both tables are read with the same box number and must keep the same order and length.
    // Unlike the other numbered boxes here, these count from 0.
    const char* messages[] = {"1 hour of\nunlimited lives", "1 hour of unlimited lives\nand a colour bomb",
                              "2 hours of unlimited lives,\na line booster, a colour bomb\nand a hammer"};
    const Color4F colours[] = {UiParts::neutral(), UiParts::go(), UiParts::stop()};
    for (int box = 0; box < 3; ++box) {
        sheet.add(SheetPacker::numbered("snowman_box", box), ArtCanvas::picture(110, 110, [&, box](ArtCanvas& c) {
                      // The boxes grow with the gift, 84, 92 and 100 pixels. The colours are
                      // captured by reference, which holds because the picture is painted within
                      // the call.
                      giftBox(c, Vec2(55, 56), 84 + 8.0f * box, colours[box]);
                  }));
        sheet.add(SheetPacker::numbered("snowman_gift_msg", box), bubble(460, 170, messages[box], 30));
    }
    sheet.add("snowman_button_continue.png", wordButton(400, 130, UiParts::go(), "CONTINUE"));
    sheet.add("snowman_sparkle.png", ArtCanvas::picture(160, 160, [](ArtCanvas& c) {
                  UiParts::rays(c, Vec2(80, 80), 78, 10, Color4F(1, 1, 1, 0.7f));
                  c.fill(Shape::star(Vec2(80, 80), 50, 14, 4), Palette::white());
              }));
    // The snowman skeleton's still picture, drawn 128 points wide.
    sheet.add("skeleton_xueren.png", ArtCanvas::picture(128, 128, [](ArtCanvas& c) { snowmanFigure(c, Vec2(64, 64), 128); }));
}

void ActivitySheet::streak(SheetPacker& sheet) {
    sheet.add("streak_start_frame.png", ArtCanvas::picture(776, 900, [](ArtCanvas& c) {
                  UiParts::plate(c, Vec2(388, 454), Vec2(380, 438), 48);
                  UiParts::banner(c, Vec2(388, 64), Vec2(240, 40), "WIN STREAK");
                  UiParts::rays(c, Vec2(388, 300), 200, 12, Color4F(1.0f, 0.88f, 0.45f, 0.45f));
                  // The start frame shows the last of the five boxes, closed, with the rays
                  // already behind it.
                  chest(c, Vec2(388, 300), 260, kChests[4], false);
                  c.text(UiParts::boldFont(), "Win levels in a row for 24 hours.\nEvery box you reach gives boosters\nat the start of each level.",
                         34, Vec2(388, 600), Palette::white(0.92f));
              }));
    sheet.add("streak_button_start.png", wordButton(360, 130, UiParts::go(), "START"));
    // The last argument is the height of the text's middle. At 780 of 1300 it lies below the
    // frame's centre.
    sheet.add("streak_show_frame.png", titledFrame(1000, 1300, "WIN STREAK",
                                                   "Pass levels in a row to reach the boxes.\nA lost level empties the streak.", 780));
    sheet.add("streak_time_frame.png", timePlate());
    for (int box = 1; box <= 5; ++box) {
        sheet.add(SheetPacker::numbered("streak_box", box), ArtCanvas::picture(110, 110, [box](ArtCanvas& c) {
                      // The boxes count from 1 and grow by 8 pixels, from 78 to 110. The largest
                      // still fits: its body reaches 41.25 below the centre at 58, to 99.25 of
                      // 110.
                      chest(c, Vec2(55, 58), 70 + 8.0f * box, kChests[box - 1], false);
                  }));
    }
    // There is a single open picture, in wood, whatever the colour of the closed box.
    sheet.add("streak_box_open.png", ArtCanvas::picture(110, 110, [](ArtCanvas& c) { chest(c, Vec2(55, 58), 100, kWood, true); }));
    sheet.add("streak_step.png", ArtCanvas::picture(52, 52, [](ArtCanvas& c) { Emblems::star(c, Vec2(26, 27), 24, Palette::gold()); }));
    // Has the same 52-pixel size as the reached step, so one can take the other's place without a
    // shift.
    sheet.add("streak_step_off.png", ArtCanvas::picture(52, 52, [](ArtCanvas& c) {
                  c.fill(Shape::circle(Vec2(26, 26), 14), Palette::ink(0.5f));
                  c.fill(Shape::circle(Vec2(26, 26), 14).outline(3), Palette::white(0.6f));
              }));
    sheet.add("streak_button_continue.png", wordButton(400, 130, UiParts::go(), "CONTINUE"));
    sheet.add("streak_confirm_frame.png", titledFrame(776, 800, "LOSE YOUR STREAK?",
                                                      "Leave now and the boxes you\nreached are lost.", 520));
    // Leaving gets the stop colour and playing on the go colour, with both buttons of one size.
    sheet.add("streak_button_yes.png", wordButton(320, 120, UiParts::stop(), "LEAVE"));
    sheet.add("streak_button_no.png", wordButton(320, 120, UiParts::go(), "PLAY ON"));
}

void ActivitySheet::album(SheetPacker& sheet) {
    sheet.add("album_back.png", ArtCanvas::picture(464, 780, [](ArtCanvas& c) {
                  const Shape cover = Shape::box(Vec2(232, 390), Vec2(228, 386), 20);
                  c.fill(cover, Palette::shade(kWood, -0.2f));
                  // The page sits 6 pixels lower than the cover's middle, so the cover shows 26
                  // pixels above it and 14 at the sides and below.
                  c.fill(Shape::box(Vec2(232, 396), Vec2(214, 366), 12), kPaper);
                  c.fill(cover.outline(3), Palette::shade(kWood, -0.5f));
              }));
    sheet.add("album_title.png", ArtCanvas::picture(300, 64, [](ArtCanvas& c) {
                  UiParts::banner(c, Vec2(150, 32), Vec2(118, 24), "PHOTO ALBUM");
              }));
    sheet.add("album_button_close.png", ArtCanvas::picture(48, 48, [](ArtCanvas& c) {
                  UiParts::roundButton(c, Vec2(24, 23), 21, UiParts::stop());
                  UiParts::symbol(c, UiSymbols::close(Vec2(24, 23), 22), 1.5f);
              }));
    // The step numbers serve twice, as the number in the picture's name and as the text on its
    // badge. The gift and its message are named by 1 to 3 instead, so changing a step renames just
    // the badge's picture.
    const int steps[] = {3, 9, 16};
    const char* contents[] = {"a line booster\nand a colour bomb", "a bomb, a colour bomb\nand 100 coins",
                              "a hammer, three boosters,\n100 coins and an hour\nof unlimited lives"};
    const Color4F colours[] = {UiParts::neutral(), UiParts::go(), UiParts::stop()};
    for (int gift = 1; gift <= 3; ++gift) {
        sheet.add(SheetPacker::numbered("album_gift", gift), ArtCanvas::picture(96, 96, [&, gift](ArtCanvas& c) {
                      giftBox(c, Vec2(48, 50), 70 + 6.0f * gift, colours[gift - 1]);
                  }));
        sheet.add(SheetPacker::numbered("album_gift_number", steps[gift - 1]), ArtCanvas::picture(36, 36, [&, gift](ArtCanvas& c) {
                      Emblems::badge(c, Vec2(18, 18), 16, UiParts::stop(), std::to_string(steps[gift - 1]));
                  }));
        // Bubbles of 220 by 100 have a body 72 pixels high. The longest message has three lines of
        // 15 pixels, 45 together, and fits.
        sheet.add(SheetPacker::numbered("album_gift_cont", gift), bubble(220, 100, contents[gift - 1], 15));
    }
    sheet.add("album_book.png", ArtCanvas::picture(260, 110, [](ArtCanvas& c) {
                  UiParts::banner(c, Vec2(130, 55), Vec2(104, 30), "COMPLETE!");
              }));
    // A list card: a photo's paper mount, the photo's place above its name.
    sheet.add("album_card.png", ArtCanvas::picture(371, 425, [](ArtCanvas& c) {
                  // The picture has odd sides, so its middle lies on half pixels. The card's
                  // shadow, 4 lower, ends at 423.5 of 425.
                  const Shape card = Shape::box(Vec2(185.5f, 212.5f), Vec2(180, 207), 16);
                  c.fill(card.moved(Vec2(0, 4)), Palette::ink(0.3f));
                  c.fill(card, Palette::white());
                  c.fill(Shape::box(Vec2(185.5f, 185), Vec2(182, 182)), Color4F(0.88f, 0.86f, 0.82f, 1));
                  c.fill(card.outline(3), Palette::shade(kPaper, -0.4f));
              }));
    sheet.add("album_photo_frame.png", ArtCanvas::picture(384, 384, [](ArtCanvas& c) {
                  const Shape frame = Shape::box(Vec2(192, 192), Vec2(190, 190), 8);
                  c.fill(frame, Palette::white());
                  // The inner square is 10 pixels smaller on each side than the white frame, which
                  // leaves a 360-pixel place for the photo.
                  c.fill(Shape::box(Vec2(192, 192), Vec2(180, 180)), Color4F(0.82f, 0.8f, 0.76f, 1));
                  c.fill(frame.outline(2), Palette::shade(kPaper, -0.4f));
              }));
}

}  // namespace art
