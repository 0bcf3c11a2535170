/*
 * Draws the shop's pictures in code and adds them to the packer under fixed frame names. The
 * filling method runs five groups: the shop page, its dialogs, the item icons, the lucky wheel and
 * the seven-day reward. Small helpers make the repeated pieces, such as buttons with a word,
 * captions, coin stacks and gift boxes, and return finished bitmaps or paint into a canvas that is
 * already open. Within a picture the calls go from back to front, so their order matters.
 * Positions are in pixels from the top left, with y down.
 */
#include "tools/art/ShopSheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"
#include "tools/art/UiParts.h"
#include "tools/art/UiSymbols.h"

#include <cmath>
#include <string>
#include <vector>

namespace art {

namespace {

const Color4F kHeart(0.92f, 0.2f, 0.3f, 1);
// Shared by one of the packs and the discs of the "before" items. It has to be defined above
// kPacks, which copies it while the file's constants are initialised in order.
const Color4F kPurple(0.62f, 0.32f, 0.86f, 1);
// The packs' colours, the starter pack's first.
const Color4F kPacks[] = {Color4F(0.95f, 0.3f, 0.35f, 1), Color4F(0.3f, 0.65f, 0.35f, 1), Color4F(0.3f, 0.55f, 0.95f, 1),
                          kPurple, Color4F(1.0f, 0.6f, 0.12f, 1), Color4F(0.2f, 0.75f, 0.8f, 1),
                          Color4F(0.85f, 0.75f, 0.2f, 1)};

// The pill sits 2 pixels above the middle, leaving 6 pixels free at the top and sides and 10 at
// the bottom. For 300 x 120 its centre is (150, 58) and its half size 144 x 52. The text size
// follows the height alone, so a long word needs a wider button.
engine::Bitmap wordButton(int width, int height, const Color4F& colour, const std::string& word) {
    return ArtCanvas::picture(width, height, [&](ArtCanvas& c) {
        const Vec2 middle(width / 2.0f, height / 2.0f - 2);
        UiParts::pillButton(c, middle, Vec2(width / 2.0f - 6, height / 2.0f - 8), colour);
        UiParts::label(c, word, height * 0.34f, middle);
    });
}

// A caption of one line on a dark strip.
engine::Bitmap words(int width, const std::string& text) {
    // The strip keeps 4 pixels free on each side. The width isn't derived from the text; the
    // caller has to pick one that suits it.
    return ArtCanvas::picture(width, 72, [&](ArtCanvas& c) {
        UiParts::inset(c, Vec2(width / 2.0f, 36), Vec2(width / 2.0f - 4, 32), 24);
        UiParts::caption(c, text, 34, Vec2(width / 2.0f, 36));
    });
}

// A stack of coins growing with the product.
engine::Bitmap coinStack(int coins) {
    return ArtCanvas::picture(200, 200, [coins](ArtCanvas& c) {
        // Three columns at x = 66, 100 and 134, with a new layer 22 pixels higher after each third
        // coin; k / 3 relies on integer division. Odd coins sit 8 higher, which makes the pile
        // uneven: coin 3 lands at (66, 120) and coin 4 at (100, 128). Lower layers are painted
        // first, so higher coins cover them. The twelfth coin, the last in the largest stack used
        // here, has its centre at y = 76, well inside the picture.
        for (int k = 0; k < coins; ++k) {
            const float x = 100 + 34 * static_cast<float>((k % 3) - 1);
            const float y = 150 - 22 * static_cast<float>(k / 3) - 8 * static_cast<float>(k % 2);
            Emblems::coin(c, Vec2(x, y), 34, Palette::gold());
        }
    });
}

// A gift box with a ribbon and a bow.
void giftBox(ArtCanvas& c, const Vec2& centre, float size, const Color4F& colour) {
    // Half the size is the unit for the parts below, so the box keeps its proportions at any size.
    const float s = size / 2;
    Emblems::glossy(c, Shape::box(centre + Vec2(0, s * 0.25f), Vec2(s * 0.8f, s * 0.6f), s * 0.08f), colour,
                    centre + Vec2(0, s * 0.25f), size * 0.8f);
    // The lid is wider than the body (0.92 against 0.8) and overlaps its top, so it must be
    // painted after it.
    Emblems::glossy(c, Shape::box(centre + Vec2(0, -s * 0.4f), Vec2(s * 0.92f, s * 0.2f), s * 0.08f),
                    Palette::shade(colour, 0.15f), centre + Vec2(0, -s * 0.4f), size * 0.5f);
    // The ribbon ends level with the bottom of the body (0.1 + 0.75 = 0.25 + 0.6) and rises just
    // above the lid, where the bow covers its end.
    c.fill(Shape::box(centre + Vec2(0, s * 0.1f), Vec2(s * 0.12f, s * 0.75f)), Palette::gold());
    // The two loops meet at the centre line and are filled as one shape, in a darker gold that
    // sets them off from the ribbon.
    c.fill(Shape::ellipse(centre + Vec2(-s * 0.26f, -s * 0.72f), s * 0.26f, s * 0.15f) |
               Shape::ellipse(centre + Vec2(s * 0.26f, -s * 0.72f), s * 0.26f, s * 0.15f),
           Palette::shade(Palette::gold(), -0.1f));
}

engine::Bitmap gift(int size, const Color4F& colour) {
    return ArtCanvas::picture(size, size, [size, &colour](ArtCanvas& c) {
        giftBox(c, Vec2(size / 2.0f, size / 2.0f + 6), size * 0.86f, colour);
    });
}

// An item's icon: a disc in the item's colour with its motif.
engine::Bitmap icon(const std::string& item) {
    // Picks the drawing by item name. Coins and the unlimited life return early because they stand
    // without a disc; the other items get the disc first and the motif over it.
    return ArtCanvas::picture(128, 128, [&item](ArtCanvas& c) {
        const Vec2 middle(64, 64);
        // True when the name starts with "coin_"; searching from position 0 backwards looks at no
        // other place.
        if (item.rfind("coin_", 0) == 0) {
            // A coin name other than the big and normal ones gets the smallest size, which is how
            // "coin_little" is handled.
            const float radius = item == "coin_big" ? 56.0f : item == "coin_normal" ? 48.0f : 40.0f;
            Emblems::coin(c, middle, radius, Palette::gold());
            return;
        }
        if (item == "life_unlimited") {
            UiParts::heart(c, middle, 110, kHeart);
            UiParts::label(c, "oo", 40, middle);
            return;
        }
        // The prefix decides only the disc's colour. The motif is chosen by full name below, so
        // "bomb" and "beforebombbomb" share a drawing but differ in disc.
        const bool booster = item.rfind("before", 0) == 0;
        UiParts::roundButton(c, middle, 58, booster ? kPurple : UiParts::neutral());
        if (item == "hammer") {
            UiParts::hammer(c, middle, 84);
        } else if (item == "bomb" || item == "beforebombbomb") {
            Emblems::bomb(c, middle, 0.6f);
        } else if (item == "same" || item == "beforesame") {
            Emblems::wheel(c, middle, 0.55f);
        } else {
            // The fallback for any name not matched above. Of the items listed in icons(), only
            // "beforelineline" gets here; a new item without a branch of its own would show arrows
            // too.
            Emblems::arrows(c, middle, 80, false);
        }
    });
}

}  // namespace

// The groups share one packer, which throws on a repeated name, so frame names must differ across
// all five. Their order matters little: it only settles how pictures of equal height are laid out.
void ShopSheet::fill(SheetPacker& sheet) {
    shop(sheet);
    dialogs(sheet);
    icons(sheet);
    wheel(sheet);
    sevenDay(sheet);
}

void ShopSheet::shop(SheetPacker& sheet) {
    sheet.add("shop_top.png", ArtCanvas::picture(1080, 240, [](ArtCanvas& c) {
                  UiParts::plate(c, Vec2(540, 116), Vec2(536, 112), 40);
                  UiParts::banner(c, Vec2(760, 120), Vec2(150, 44), "SHOP");
              }));
    sheet.add("shop_coin_plate.png", ArtCanvas::picture(340, 88, [](ArtCanvas& c) {
                  UiParts::inset(c, Vec2(170, 44), Vec2(166, 40), 36);
                  Emblems::coin(c, Vec2(44, 44), 32, Palette::gold());
              }));
    sheet.add("shop_row.png", ArtCanvas::picture(1000, 220, [](ArtCanvas& c) {
                  UiParts::plate(c, Vec2(500, 108), Vec2(494, 100), 32);
              }));
    sheet.add("shop_button_price.png", wordButton(300, 120, UiParts::go(), ""));
    // Frames shop_coins0.png to shop_coins5.png, with 2, 4, 6, 8, 10 and 12 coins.
    for (int k = 0; k < 6; ++k) {
        sheet.add(SheetPacker::numbered("shop_coins", k), coinStack(2 + 2 * k));
    }
    // Bundles count from 1 so that the number is also the colour's index; colour 0 belongs to the
    // starter pack drawn below.
    for (int k = 1; k <= 6; ++k) {
        sheet.add(SheetPacker::numbered("shop_bundle", k), gift(200, kPacks[k]));
    }
    sheet.add("shop_package.png", ArtCanvas::picture(1000, 410, [](ArtCanvas& c) {
                  UiParts::plate(c, Vec2(500, 204), Vec2(494, 196), 40);
                  UiParts::banner(c, Vec2(500, 60), Vec2(240, 40), "STARTER PACK");
                  giftBox(c, Vec2(220, 240), 220, kPacks[0]);
              }));
    sheet.add("shop_progress_back.png", ArtCanvas::picture(200, 200, [](ArtCanvas& c) {
                  c.fill(Shape::circle(Vec2(100, 100), 96), Palette::ink(0.6f));
              }));
    sheet.add("shop_progress.png", ArtCanvas::picture(160, 160, [](ArtCanvas& c) {
                  // Eight dots 45 degrees apart (0.785398 radians), clockwise from the top. Radius
                  // grows from 8 to 15 and opacity from 0.3 to 0.93, so the ring reads as a trail
                  // with its head at the last dot. The largest dot reaches 56 + 15 = 71 pixels
                  // from the centre, inside the 80 available.
                  for (int k = 0; k < 8; ++k) {
                      const float a = static_cast<float>(k) * 0.785398f;
                      const Vec2 dot(80 + 56 * std::sin(a), 80 - 56 * std::cos(a));
                      c.fill(Shape::circle(dot, 8 + k), Palette::white(0.3f + 0.09f * k));
                  }
              }));
}

void ShopSheet::dialogs(SheetPacker& sheet) {
    // One plate for every dialog, stretched by the layouts; each dialog's title is a banner of its own.
    sheet.add("shop_frame.png", ArtCanvas::picture(760, 820, [](ArtCanvas& c) {
                  // The plate runs from y = 16 to 812, leaving twice as much room above it as
                  // below.
                  UiParts::plate(c, Vec2(380, 414), Vec2(372, 398), 48);
              }));
    // Pairs each frame name with the words on its banner. A new dialog title needs just one more
    // row here.
    const struct {
        const char* name;
        const char* title;
    } titles[] = {{"shop_title_award.png", "YOU GOT"},      {"shop_title_sale.png", "SPECIAL OFFER"},
                  {"shop_title_lives.png", "LIVES"},        {"shop_title_booster.png", "BOOSTER"},
                  {"shop_title_rate.png", "RATE US"},       {"shop_title_wheel.png", "LUCKY WHEEL"},
                  {"shop_title_daily.png", "DAILY REWARD"}};
    for (const auto& title : titles) {
        sheet.add(title.name, ArtCanvas::picture(600, 104, [&title](ArtCanvas& c) {
                      UiParts::banner(c, Vec2(300, 52), Vec2(250, 40), title.title);
                  }));
    }
    sheet.add("shop_text_rate.png", words(560, "Do you like the game?"));
    sheet.add("shop_text_unlimited.png", words(420, "UNLIMITED LIVES"));
    sheet.add("shop_text_unneed.png", words(420, "LIVES ARE FULL"));
    sheet.add("shop_text_nextlife.png", words(300, "NEXT LIFE"));
    sheet.add("shop_time_frame.png", ArtCanvas::picture(340, 80, [](ArtCanvas& c) {
                  UiParts::inset(c, Vec2(170, 40), Vec2(166, 36), 30);
              }));
    sheet.add("shop_button_ok.png", wordButton(320, 128, UiParts::go(), "OK"));
    // The price is painted into the picture, so a different refill price needs this text changed
    // and the sheet built again.
    sheet.add("shop_button_buy_life.png", wordButton(400, 128, UiParts::go(), "REFILL 900"));
    // The price stands right of the coin.
    sheet.add("shop_button_buy_magic.png", ArtCanvas::picture(400, 128, [](ArtCanvas& c) {
                  // The same pill that wordButton draws at 400 x 128, centre (200, 62) and half
                  // size 194 x 56, so this button matches the others of that size.
                  UiParts::pillButton(c, Vec2(200, 62), Vec2(194, 56), UiParts::go());
                  Emblems::coin(c, Vec2(90, 62), 36, Palette::gold());
              }));
    sheet.add("shop_button_like_it.png", wordButton(400, 128, UiParts::warm(), "I LIKE IT"));
    sheet.add("shop_button_spin.png", wordButton(400, 128, UiParts::warm(), "SPIN"));
    sheet.add("shop_button_getit.png", wordButton(340, 128, UiParts::go(), "TAKE"));
    sheet.add("shop_button_double.png", wordButton(340, 128, UiParts::warm(), "DOUBLE"));
    sheet.add("shop_count3.png", ArtCanvas::picture(96, 96, [](ArtCanvas& c) {
                  Emblems::badge(c, Vec2(48, 48), 40, UiParts::stop(), "3");
              }));
    sheet.add("shop_sparkle.png", ArtCanvas::picture(128, 128, [](ArtCanvas& c) {
                  // Four long thin rays: the inner radius of 14 against 60 pulls the sides in
                  // sharply.
                  c.fill(Shape::star(Vec2(64, 64), 60, 14, 4), Palette::white(0.9f));
              }));
}

void ShopSheet::icons(SheetPacker& sheet) {
    // Each name serves twice, as the key that icon() chooses by and as part of the frame name:
    // "hammer" becomes shop_icon_hammer.png.
    for (const char* item : {"coin_big", "coin_little", "coin_normal", "life_unlimited", "hammer", "bomb", "same",
                             "beforelineline", "beforesame", "beforebombbomb"}) {
        sheet.add(std::string("shop_icon_") + item + ".png", icon(item));
    }
}

void ShopSheet::wheel(SheetPacker& sheet) {
    // Slot k stands 45 k degrees clockwise from the top, so a turn of -45 k brings it under the pointer.
    const char* const slots[] = {"800", "HAMMER", "200", "SAME", "100", "BOMBS", "LINES", "1H"};
    sheet.add("shop_spin_pie.png", ArtCanvas::picture(720, 720, [&slots](ArtCanvas& c) {
                  const Vec2 middle(360, 360);
                  // The gold disc is painted first and is 20 pixels larger in radius than the
                  // wedges, so what remains visible of it is the rim.
                  c.fill(Shape::circle(middle, 356), Palette::gold());
                  for (int k = 0; k < 8; ++k) {
                      // A wedge is the centre plus seven points along the arc, 7.5 degrees apart,
                      // from 22.5 degrees before the slot's middle to 22.5 after it. Slot 2 thus
                      // covers 67.5 to 112.5 degrees. At radius 336 the straight pieces stray less
                      // than a pixel from the true circle.
                      std::vector<Vec2> wedge = {middle};
                      for (int step = 0; step <= 6; ++step) {
                          const float a = (45.0f * static_cast<float>(k) - 22.5f + 7.5f * static_cast<float>(step)) *
                                          0.0174533f;
                          wedge.push_back(middle + Vec2(336 * std::sin(a), -336 * std::cos(a)));
                      }
                      // Six colours serve eight slots, so slots 6 and 7 repeat colours 0 and 1.
                      // Slot 7 is next to slot 0 on the wheel, and their indices still differ.
                      c.fill(Shape::polygon(wedge), Palette::piece(k % 6));
                      // The middle of the slot, where the label goes, 230 pixels out: slot 2 has
                      // its label at (590, 360). Only a position is passed, so the words aren't
                      // turned with their wedge.
                      const float a = 45.0f * static_cast<float>(k) * 0.0174533f;
                      UiParts::label(c, slots[k], 40, middle + Vec2(230 * std::sin(a), -230 * std::cos(a)));
                  }
                  // Painted last, to cover the point where the wedges meet.
                  c.fill(Shape::circle(middle, 60), Palette::white());
              }));
    sheet.add("shop_spin_pointer.png", ArtCanvas::picture(120, 140, [](ArtCanvas& c) {
                  // A triangle with its tip at the bottom, (60, 130), pointing down at the slot on
                  // top of the wheel.
                  c.fill(Shape::polygon({Vec2(10, 10), Vec2(110, 10), Vec2(60, 130)}), UiParts::stop());
              }));
}

void ShopSheet::sevenDay(SheetPacker& sheet) {
    // Days count from 1 and colours from 0, hence day - 1 below. The seven days use up the seven
    // entries of kPacks, so an eighth day would need another colour first.
    for (int day = 1; day <= 7; ++day) {
        sheet.add(SheetPacker::numbered("shop_sevenday_box", day), ArtCanvas::picture(200, 240, [day](ArtCanvas& c) {
                      UiParts::inset(c, Vec2(100, 120), Vec2(96, 116), 24);
                      UiParts::caption(c, "DAY " + std::to_string(day), 32, Vec2(100, 34));
                      giftBox(c, Vec2(100, 140), 130, kPacks[day - 1]);
                  }));
    }
    sheet.add("shop_sevenday_light.png", ArtCanvas::picture(320, 320, [](ArtCanvas& c) {
                  UiParts::rays(c, Vec2(160, 160), 158, 12, Color4F(1.0f, 0.9f, 0.5f, 0.6f));
              }));
    sheet.add("shop_sevenday_checked.png", ArtCanvas::picture(80, 80, [](ArtCanvas& c) {
                  UiParts::roundButton(c, Vec2(40, 40), 36, UiParts::go());
                  // The tick goes over the button, so it has to be drawn second.
                  UiParts::symbol(c, UiSymbols::tick(Vec2(40, 40), 44), 3);
              }));
    sheet.add("shop_sevenday_lock.png", ArtCanvas::picture(80, 80, [](ArtCanvas& c) {
                  Emblems::padlock(c, Vec2(40, 40), 1.0f, Palette::stone(), "");
              }));
}

}  // namespace art
