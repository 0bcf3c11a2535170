/*
 * Paints the home screen's, the map's and the coin panel's pictures and hands them over in two
 * ways. fill paints at once and adds each picture to the caller's SheetPacker, while files returns
 * paths with functions that paint only when they are called. Small helpers build the repeated
 * kinds (round icons, word buttons, level buttons, help cards), and the callers supply colour,
 * text or mark. There is no stored state; the road's curve in roadX is the one formula that the
 * painted map takes from a public method. Within a picture the parts are drawn back to front, with
 * y growing downwards.
 */
#include "tools/art/MenuSheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"
#include "tools/art/UiParts.h"
#include "tools/art/UiSymbols.h"

#include <cmath>

namespace art {

namespace {

const Color4F kGrass(0.42f, 0.72f, 0.34f, 1);
const Color4F kRoad(0.93f, 0.84f, 0.62f, 1);
const Color4F kBoss(0.78f, 0.22f, 0.3f, 1);
const Color4F kOpen(0.3f, 0.62f, 0.98f, 1);
const Color4F kPassed(0.98f, 0.66f, 0.16f, 1);
const Color4F kLocked(0.55f, 0.56f, 0.62f, 1);
constexpr float kPi = 3.14159265f;

Vec2 middleOf(const ArtCanvas& canvas) {
    return Vec2(canvas.width() / 2.0f, canvas.height() / 2.0f);
}

// The button is drawn first, with a radius 4 short of the picture's edge, and mark then paints
// over it. mark receives the middle as a point, so a symbol is written relative to it and stays
// centred when the icon's size changes.
engine::Bitmap roundIcon(int size, const Color4F& colour, const std::function<void(ArtCanvas&, const Vec2&)>& mark) {
    return ArtCanvas::picture(size, size, [&](ArtCanvas& c) {
        const Vec2 middle = middleOf(c);
        UiParts::roundButton(c, middle, size / 2.0f - 4, colour);
        mark(c, middle);
    });
}

engine::Bitmap wordButton(int width, int height, const Color4F& colour, const std::string& word) {
    return ArtCanvas::picture(width, height, [&](ArtCanvas& c) {
        // The pill sits 2 above the middle: at 440 x 170 its centre is (220, 83) and it covers
        // rows 6 to 160, leaving 6 free above and 10 below. The text size follows the height alone
        // (0.36 x 170 is about 61), so the caller has to choose a width that suits the word.
        const Vec2 middle(width / 2.0f, height / 2.0f - 2);
        UiParts::pillButton(c, middle, Vec2(width / 2.0f - 6, height / 2.0f - 8), colour);
        UiParts::label(c, word, height * 0.36f, middle);
    });
}

// A level button: a round badge under the level number's place (its label stands at (101, 138) from the
// lower-left corner), with a star below when passed or a padlock when locked. 202 x 202.
engine::Bitmap levelButton(bool open, bool passed, bool pressed, bool boss) {
    return ArtCanvas::picture(202, 202, [&](ArtCanvas& c) {
        const Vec2 badge(101, 100);
        // A level that is not open is grey whether or not passed is set. A boss level replaces
        // this choice with shades of its own red: lighter when passed, darker when locked.
        Color4F colour = !open ? kLocked : passed ? kPassed : kOpen;
        if (boss) {
            colour = open ? Palette::shade(kBoss, passed ? 0.1f : 0) : Palette::shade(kBoss, -0.2f);
        }
        // Pressed comes after the state's colour is settled, so it darkens whichever one was
        // chosen. A passed boss button that is pressed is shaded by +0.1 and then by -0.25, and
        // its horns by a further -0.3.
        if (pressed) {
            colour = Palette::shade(colour, -0.25f);
        }
        if (boss) {
            // Horns on the boss levels' badges.
            for (const float side : {-1.0f, 1.0f}) {
                // side mirrors the horn about x 101: the tips land at 23 and 179. The horns go
                // under the badge, which is drawn next and hides their inner ends.
                c.fill(Shape::polygon({Vec2(101 + side * 40, 40), Vec2(101 + side * 78, 6), Vec2(101 + side * 66, 58)}),
                       Palette::shade(colour, -0.3f));
            }
        }
        UiParts::roundButton(c, badge, 78, colour);
        // The lock is tested first and wins over passed. An open level not yet passed gets only a
        // faint dot where the star would be.
        if (!open) {
            Emblems::padlock(c, Vec2(101, 138), 1.6f, Palette::stone(), "");
        } else if (passed) {
            Emblems::star(c, Vec2(101, 150), 30, Palette::gold());
        } else {
            c.fill(Shape::circle(Vec2(101, 150), 12), Palette::white(0.6f));
        }
    });
}

engine::Bitmap treasureBox(int stage) {
    return ArtCanvas::picture(120, 110, [stage](ArtCanvas& c) {
        // The remainder lets the colours repeat once the stages outnumber them. stage must not be
        // negative, since the remainder would be negative too and no valid colour index.
        const Color4F colour = Palette::piece(stage % Palette::kColours);
        const Shape body = Shape::box(Vec2(60, 70), Vec2(48, 30), 6);
        const Shape lid = Shape::box(Vec2(60, 34), Vec2(50, 16), 12);
        Emblems::glossy(c, body, colour, Vec2(60, 70), 90);
        Emblems::glossy(c, lid, Palette::shade(colour, 0.15f), Vec2(60, 34), 70);
        // The clasp covers rows 40 to 64, across the lid (18 to 50) and the body (40 to 100), so
        // it is drawn after both. The stage number goes below it, at row 80.
        c.fill(Shape::box(Vec2(60, 52), Vec2(8, 12), 2), Palette::gold());
        UiParts::label(c, std::to_string(stage), 26, Vec2(60, 80));
    });
}

// A help card of the loading overlay: a plate with three pieces and the tip under them.
engine::Bitmap helpCard(const std::string& tip, int first_colour) {
    return ArtCanvas::picture(800, 560, [&](ArtCanvas& c) {
        UiParts::plate(c, Vec2(400, 280), Vec2(392, 272), 50);
        for (int i = 0; i < 3; ++i) {
            // The remainder keeps the index within the five faces: a first colour of 4 would show
            // 4, 0 and 1. The three stand at x 250, 400 and 550, centred on the plate.
            Emblems::face(c, (first_colour + i) % 5, Vec2(250 + 150.0f * i, 220), 1.0f);
        }
        UiParts::label(c, tip, 44, Vec2(400, 420));
    });
}

engine::Bitmap loadingText(const std::string& text) {
    return ArtCanvas::picture(520, 110, [&](ArtCanvas& c) { UiParts::label(c, text, 64, Vec2(260, 55)); });
}

}  // namespace

float MenuSheet::roadX(float y) {
    // A sine around the middle of the 1080-wide screen, between 240 and 840, with a period of
    // 1920: x is 540 at height 0, 840 at 480 and 240 at 1440. The period has to stay equal to the
    // height that map_back.png stands for, or the road would break where the picture repeats.
    return 540 + 300 * std::sin(2 * kPi * y / 1920);
}

void MenuSheet::fill(SheetPacker& sheet) {
    home(sheet);
    levelButtons(sheet);
    map(sheet);
    coinPanel(sheet);
    activityRow(sheet);
}

void MenuSheet::home(SheetPacker& sheet) {
    sheet.add("skeleton_logo.png", ArtCanvas::picture(900, 420, [](ArtCanvas& c) {
        UiParts::plate(c, Vec2(450, 210), Vec2(430, 180), 80);
        for (int i = 0; i < 5; ++i) {
            // Five faces, 140 apart from x 170 to 730, are centred on the plate's middle at 450.
            Emblems::face(c, i, Vec2(170 + 140.0f * i, 120), 0.7f);
        }
        UiParts::label(c, "TOVEL", 150, Vec2(450, 270));
    }));
}

void MenuSheet::levelButtons(SheetPacker& sheet) {
    // Each of the two kinds gives one locked and four open pictures, ten in all. The first digit
    // in the name is passed and the second is pressed: m_button_star1_0_boss.png is a passed boss
    // level at rest. The locked button has no pressed picture.
    for (const bool boss : {false, true}) {
        const std::string suffix = boss ? "_boss.png" : ".png";
        sheet.add("m_button_lock" + suffix, levelButton(false, false, false, boss));
        for (const int passed : {0, 1}) {
            for (const int pressed : {0, 1}) {
                sheet.add("m_button_star" + std::to_string(passed) + "_" + std::to_string(pressed) + suffix,
                          levelButton(true, passed == 1, pressed == 1, boss));
            }
        }
    }
    // The marker over the level to play: a pin pointing down at the button.
    sheet.add("stage_map_current.png", ArtCanvas::picture(110, 140, [](ArtCanvas& c) {
        // The triangle's upper side lies where the circle is about as wide as it is: 26 below the
        // centre the circle's half width is about 35.5, against 35 for the triangle. That makes
        // the two join without a step, so change the radius and the corner points together.
        const Shape pin = Shape::circle(Vec2(55, 50), 44) | Shape::polygon({Vec2(20, 76), Vec2(90, 76), Vec2(55, 136)});
        // The grown copy is filled first and shows as a dark rim of 4 around the pin. The tip at
        // 136 plus the rim just reaches the picture's height of 140.
        c.fill(pin.grown(4), Palette::ink(0.6f));
        c.fillVertical(pin, Color4F(1, 0.4f, 0.45f, 1), Color4F(0.8f, 0.1f, 0.2f, 1), 6, 136);
        c.fill(Shape::circle(Vec2(55, 50), 20), Palette::white());
    }));
    sheet.add("m_button_gift.png", ArtCanvas::picture(90, 90, [](ArtCanvas& c) {
        const Color4F colour(0.85f, 0.3f, 0.75f, 1);
        Emblems::glossy(c, Shape::box(Vec2(45, 56), Vec2(34, 26), 5), colour, Vec2(45, 56), 70);
        Emblems::glossy(c, Shape::box(Vec2(45, 28), Vec2(40, 10), 4), Palette::shade(colour, 0.2f), Vec2(45, 28), 60);
        c.fill(Shape::box(Vec2(45, 50), Vec2(7, 34)), Palette::gold());
    }));
}

void MenuSheet::map(SheetPacker& sheet) {
    sheet.add("map_cloud.png", ArtCanvas::picture(300, 140, [](ArtCanvas& c) {
        // The circles and the box are joined into one shape before filling because the white is
        // translucent: filled one by one, they would show denser patches where they overlap.
        const Shape cloud = Shape::circle(Vec2(100, 86), 50) | Shape::circle(Vec2(170, 64), 60) |
                            Shape::circle(Vec2(230, 92), 42) | Shape::box(Vec2(160, 110), Vec2(110, 24), 24);
        c.fill(cloud, Palette::white(0.9f));
    }));
    sheet.add("map_balloon.png", ArtCanvas::picture(140, 220, [](ArtCanvas& c) {
        // The string is drawn first, from 130 to 180, so that the balloon (down to row 136) and
        // the basket (from row 180) cover its ends.
        c.fill(Shape::capsule(Vec2(70, 130), Vec2(70, 180), 2), Palette::ink(0.7f));
        Emblems::glossy(c, Shape::ellipse(Vec2(70, 70), 60, 66), Color4F(0.95f, 0.35f, 0.3f, 1), Vec2(70, 70), 120);
        c.fill(Shape::box(Vec2(70, 196), Vec2(22, 16), 4), Color4F(0.62f, 0.38f, 0.18f, 1));
    }));
    sheet.add("map_trees.png", ArtCanvas::picture(260, 200, [](ArtCanvas& c) {
        for (const float x : {60.0f, 130.0f, 200.0f}) {
            c.fill(Shape::box(Vec2(x, 170), Vec2(8, 26)), Color4F(0.45f, 0.28f, 0.14f, 1));
            c.fill(Shape::polygon({Vec2(x - 50, 150), Vec2(x + 50, 150), Vec2(x, 20)}), Color4F(0.2f, 0.5f, 0.25f, 1));
        }
    }));
    sheet.add("map_bird.png", ArtCanvas::picture(90, 50, [](ArtCanvas& c) {
        c.fill(Shape::capsule(Vec2(8, 12), Vec2(45, 36), 5) | Shape::capsule(Vec2(45, 36), Vec2(82, 12), 5),
               Palette::ink(0.8f));
    }));
    sheet.add("map_sky_glow.png", ArtCanvas::picture(256, 256, [](ArtCanvas& c) {
        // The glow fades to nothing at radius 128, exactly where the picture ends, so no edge
        // shows around it.
        c.fillRadial(Shape::circle(Vec2(128, 128), 128), Palette::white(0.35f), Palette::white(0), Vec2(128, 128), 128);
    }));
    sheet.add("map_coming_soon.png", wordButton(520, 130, UiParts::warm(), "More levels soon"));
    sheet.add("map_button_setting.png", roundIcon(140, UiParts::neutral(), [](ArtCanvas& c, const Vec2& m) {
        // Subtracting the circle cuts a real hole in the gear, through which the button's colour
        // shows.
        UiParts::symbol(c, Shape::regular(m, 34, 8, 0.2f) - Shape::circle(m, 14), 3);
    }));
    sheet.add("map_button_music_on.png", roundIcon(130, UiParts::go(), [](ArtCanvas& c, const Vec2& m) {
        UiParts::symbol(c, UiSymbols::note(m, 70), 3);
    }));
    sheet.add("map_button_music_off.png", roundIcon(130, kLocked, [](ArtCanvas& c, const Vec2& m) {
        // The off icons join a slash to the on icon's symbol at the same size and use the locked
        // grey, so switching between the pictures does not move the symbol.
        UiParts::symbol(c, UiSymbols::note(m, 70) | UiSymbols::slash(m, 80), 3);
    }));
    sheet.add("map_button_sound_on.png", roundIcon(130, UiParts::go(), [](ArtCanvas& c, const Vec2& m) {
        UiParts::symbol(c, UiSymbols::speaker(m, 70, true), 3);
    }));
    sheet.add("map_button_sound_off.png", roundIcon(130, kLocked, [](ArtCanvas& c, const Vec2& m) {
        UiParts::symbol(c, UiSymbols::speaker(m, 70, false) | UiSymbols::slash(m, 80), 3);
    }));
    sheet.add("map_button_keypad.png", roundIcon(140, UiParts::warm(), [](ArtCanvas& c, const Vec2& m) {
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Nine squares of side 18 stand 26 apart around the middle, at -26, 0 and 26, with
                // gaps of 8 between them.
                c.fill(Shape::box(m + Vec2(-26.0f + 26 * col, -26.0f + 26 * row), Vec2(9, 9), 2), Palette::white());
            }
        }
    }));
    sheet.add("keypad_back.png", ArtCanvas::picture(420, 560, [](ArtCanvas& c) {
        UiParts::plate(c, Vec2(210, 280), Vec2(206, 276), 30);
    }));
}

void MenuSheet::coinPanel(SheetPacker& sheet) {
    sheet.add("pub_plate_coin.png", ArtCanvas::picture(320, 100, [](ArtCanvas& c) {
        // The inset begins at x 24 and the coin is centred at x 50, drawn second so that it lies
        // over the plate's left end. The life plate is built the same way with a heart.
        UiParts::inset(c, Vec2(170, 50), Vec2(146, 38), 36);
        Emblems::coin(c, Vec2(50, 50), 44, Palette::gold());
    }));
    sheet.add("pub_plate_life.png", ArtCanvas::picture(360, 100, [](ArtCanvas& c) {
        UiParts::inset(c, Vec2(190, 50), Vec2(166, 38), 36);
        UiParts::heart(c, Vec2(50, 50), 92, Color4F(0.95f, 0.25f, 0.35f, 1));
    }));
    sheet.add("pub_button_add.png", roundIcon(80, UiParts::go(), [](ArtCanvas& c, const Vec2& m) {
        UiParts::symbol(c, UiSymbols::plus(m, 40), 2.5f);
    }));
    sheet.add("pub_button_spin.png", roundIcon(140, UiParts::warm(), [](ArtCanvas& c, const Vec2& m) {
        Emblems::wheel(c, m, 0.9f);
    }));
    sheet.add("pub_button_competition.png", roundIcon(150, Color4F(0.55f, 0.35f, 0.9f, 1), [](ArtCanvas& c, const Vec2& m) {
        // The cup, the foot and the stem overlap (the stem runs from 8 to 36 below the middle, the
        // cup ends at 22 and the foot starts at 28), so the union is one closed shape.
        c.fill(Shape::box(m + Vec2(0, -6), Vec2(30, 28), 12) | Shape::box(m + Vec2(0, 36), Vec2(24, 8), 3) |
                   Shape::box(m + Vec2(0, 22), Vec2(6, 14)),
               Palette::gold());
    }));
    sheet.add("pub_collect.png", ArtCanvas::picture(70, 70, [](ArtCanvas& c) {
        c.fill(Shape::circle(Vec2(35, 35), 32), Color4F(0.95f, 0.2f, 0.2f, 1));
        UiParts::label(c, "!", 44, Vec2(35, 35));
    }));
    sheet.add("pub_button_treasure.png", roundIcon(150, Color4F(0.62f, 0.38f, 0.18f, 1), [](ArtCanvas& c, const Vec2& m) {
        Emblems::glossy(c, Shape::box(m + Vec2(0, 12), Vec2(40, 24), 5), Palette::gold(), m, 70);
        // The lid overlaps the body by 6 rows and is drawn last, in a darker gold, so its lower
        // edge separates the two.
        c.fill(Shape::box(m + Vec2(0, -18), Vec2(42, 12), 8), Palette::shade(Palette::gold(), -0.2f));
    }));
    sheet.add("pub_button_discount.png", roundIcon(150, Color4F(0.95f, 0.3f, 0.3f, 1), [](ArtCanvas& c, const Vec2& m) {
        UiParts::label(c, "SALE", 40, m);
    }));
    sheet.add("pub_award_bar_back.png", ArtCanvas::picture(200, 40, [](ArtCanvas& c) {
        UiParts::inset(c, Vec2(100, 20), Vec2(98, 18), 18);
    }));
    sheet.add("pub_award_bar.png", ArtCanvas::picture(192, 32, [](ArtCanvas& c) {
        // The bar is 8 smaller than its back in both directions, which leaves a margin of 4 all
        // round when it is centred on it.
        c.fill(Shape::box(Vec2(96, 16), Vec2(94, 14), 14), Palette::gold());
    }));
    sheet.add("pub_button_award_box.png", roundIcon(140, UiParts::neutral(), [](ArtCanvas& c, const Vec2& m) {
        Emblems::star(c, m + Vec2(0, -14), 30, Palette::gold());
    }));
    sheet.add("pub_button_photo.png", roundIcon(140, Color4F(0.3f, 0.75f, 0.75f, 1), [](ArtCanvas& c, const Vec2& m) {
        UiParts::symbol(c, UiSymbols::camera(m, 70), 3);
    }));
    sheet.add("pub_button_test_dis.png", wordButton(160, 70, kLocked, "test"));
}

void MenuSheet::activityRow(SheetPacker& sheet) {
    sheet.add("pubdown_button_spin.png", roundIcon(200, UiParts::warm(), [](ArtCanvas& c, const Vec2& m) {
        Emblems::wheel(c, m + Vec2(0, -10), 1.2f);
    }));
    // This button stays plain, but it still needs a function that does nothing: roundIcon calls
    // mark without testing it, and calling an empty std::function throws.
    sheet.add("pubdown_button_treasure.png", roundIcon(200, Color4F(0.62f, 0.38f, 0.18f, 1), [](ArtCanvas&, const Vec2&) {}));
    // Stages count from 0, so the six boxes are numbered 0 to 5, and that number is also painted
    // on the box.
    for (int stage = 0; stage < 6; ++stage) {
        sheet.add(SheetPacker::numbered("pubdown_treasure_box", stage), treasureBox(stage));
    }
    sheet.add("pubdown_button_building.png", roundIcon(200, Color4F(0.6f, 0.8f, 0.95f, 1), [](ArtCanvas& c, const Vec2& m) {
        c.fill(Shape::circle(m + Vec2(0, 24), 34) | Shape::circle(m + Vec2(0, -22), 24), Palette::white());
        c.fill(Shape::box(m + Vec2(0, -48), Vec2(22, 8), 2), Palette::ink(0.85f));
    }));
}

std::vector<MenuSheet::File> MenuSheet::files() {
    // The entries hold painting functions, not bitmaps, so building the list is cheap and each
    // call of paint makes a new picture. The lambdas capture nothing and the paths are string
    // literals, so an entry stays valid after the list is gone.
    return {
        // The loading overlay between screens: a dark backdrop (stretched to the screen), three help cards
        // and its caption.
        {"pic/loading/loading_back.png",
         [] {
             return ArtCanvas::picture(270, 480, [](ArtCanvas& c) {
                 UiParts::backdrop(c, Color4F(0.2f, 0.24f, 0.5f, 1), Color4F(0.08f, 0.1f, 0.25f, 1));
             });
         }},
        {"pic/loading/loading_help0.png", [] { return helpCard("Match 3 or more!", 0); }},
        {"pic/loading/loading_help1.png", [] { return helpCard("Line up 5 for a colour bomb", 1); }},
        {"pic/loading/loading_help2.png", [] { return helpCard("Boosters help on hard levels", 2); }},
        {"pic/loading/loading_text_en.png", [] { return loadingText("Loading..."); }},
        {"pic/loading/loading_text_zh.png", [] { return loadingText("Loading... (zh)"); }},
        // The home screen shows before any sheet is loaded: its pictures are files.
        {"pic/ui/home/home_loading_frame.png",
         [] { return ArtCanvas::picture(760, 90, [](ArtCanvas& c) { UiParts::inset(c, Vec2(380, 45), Vec2(376, 41), 40); }); }},
        {"pic/ui/home/home_loading_bar.png",
         [] {
             return ArtCanvas::picture(720, 56, [](ArtCanvas& c) {
                 // The gradient runs from 4 to 52, the box's own top and bottom (28 -/+ 24), so
                 // the full change from light to dark green falls inside the bar.
                 c.fillVertical(Shape::box(Vec2(360, 28), Vec2(356, 24), 24), Color4F(0.6f, 0.95f, 0.4f, 1),
                                Color4F(0.2f, 0.65f, 0.2f, 1), 4, 52);
             });
         }},
        {"pic/ui/home/home_button_play.png", [] { return wordButton(440, 170, UiParts::go(), "PLAY"); }},
        {"pic/ui/home/home_button_policy.png", [] { return wordButton(360, 90, UiParts::neutral(), "Privacy policy"); }},
        {"pic/ui/home/home_button_account.png", [] { return wordButton(300, 90, UiParts::neutral(), "Account"); }},
        // The developer's hidden switch: nearly see-through.
        {"pic/ui/home/home_button_hidden.png",
         [] {
             return ArtCanvas::picture(120, 120, [](ArtCanvas& c) {
                 c.fill(Shape::circle(Vec2(60, 60), 56), Palette::white(0.06f));
             });
         }},
        // A quarter of a 1080 x 1920 stretch of the map: grass with the winding road, which repeats every 1920.
        {"pic/ui/map_back.png",
         [] {
             return ArtCanvas::picture(270, 480, [](ArtCanvas& c) {
                 UiParts::backdrop(c, Color4F(0.5f, 0.8f, 0.4f, 1), kGrass);
                 // A disc of radius 14 on every second row overlaps the next one widely, so they
                 // merge into an unbroken road. Its x shifts by less than 2 between two steps,
                 // even where the curve is steepest.
                 for (int y = 0; y < 480; y += 2) {
                     // Canvas rows run down; map heights run up.
                     const float map_y = (480.0f - static_cast<float>(y)) * 4;
                     // The height is scaled up by 4 for roadX and the result scaled down again.
                     // Row 360 stands for height 480, where the road is at 840, so the disc goes
                     // to x 210. Row 0 stands for height 1920 and gives x 135, the same as height
                     // 0, so stacked copies of the picture join.
                     const float x = roadX(map_y) / 4;
                     c.fill(Shape::circle(Vec2(x, static_cast<float>(y)), 14), kRoad);
                 }
             });
         }},
        {"pic/ui/home_background.png",
         [] {
             return ArtCanvas::picture(270, 480, [](ArtCanvas& c) {
                 UiParts::backdrop(c, Color4F(0.45f, 0.7f, 0.98f, 1), Color4F(0.2f, 0.3f, 0.7f, 1));
                 UiParts::rays(c, Vec2(135, 150), 260, 12, Palette::white(0.08f));
             });
         }},
    };
}

}  // namespace art
