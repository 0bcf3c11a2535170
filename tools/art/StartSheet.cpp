/*
 * Paints the level start's pictures and adds each to the sheet under its file name. Each lambda
 * builds its picture back to front from ready parts, since a later fill covers an earlier one.
 * Positions are fixed numbers within the picture's size, so the two must be changed together.
 */
#include "tools/art/StartSheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Palette.h"
#include "tools/art/Shape.h"
#include "tools/art/UiParts.h"
#include "tools/art/UiSymbols.h"

namespace art {

namespace {

const Color4F kSkin(1.0f, 0.84f, 0.68f, 1);

}  // namespace

void StartSheet::fill(SheetPacker& sheet) {
    sheet.add("start_frame.png", ArtCanvas::picture(856, 1016, [](ArtCanvas& c) {
                  // The plate spans y 8 to 992 and its shadow ends at 999, within the height of
                  // 1016.
                  UiParts::plate(c, Vec2(428, 500), Vec2(420, 492), 48);
                  UiParts::inset(c, Vec2(428, 600), Vec2(360, 110), 28);
              }));
    sheet.add("targets_frame.png", ArtCanvas::picture(776, 536, [](ArtCanvas& c) {
                  UiParts::plate(c, Vec2(388, 266), Vec2(380, 260), 48);
                  UiParts::banner(c, Vec2(388, 60), Vec2(210, 40), "TARGETS");
              }));
    sheet.add("button_play.png", ArtCanvas::picture(320, 128, [](ArtCanvas& c) {
                  UiParts::pillButton(c, Vec2(160, 62), Vec2(154, 56), UiParts::go());
                  UiParts::symbol(c, UiSymbols::play(Vec2(76, 60), 60), 3);
                  UiParts::label(c, "PLAY", 44, Vec2(196, 60));
              }));
    sheet.add("button_play_video.png", ArtCanvas::picture(320, 128, [](ArtCanvas& c) {
                  UiParts::pillButton(c, Vec2(160, 62), Vec2(154, 56), UiParts::warm());
                  UiParts::label(c, "PLAY", 40, Vec2(132, 60));
                  UiParts::symbol(c, UiSymbols::camera(Vec2(240, 60), 70), 3);
              }));
    // A finger pointing down at the booster, the hand below it.
    sheet.add("hand_point.png", ArtCanvas::picture(96, 140, [](ArtCanvas& c) {
                  const Shape hand = Shape::capsule(Vec2(48, 56), Vec2(48, 124), 13) | Shape::box(Vec2(52, 36), Vec2(30, 28), 14);
                  // Finger and palm are one joined shape, so the dark edge, 4 wide, runs round the
                  // whole hand with no line where they meet.
                  c.fill(hand.grown(4), Palette::ink(0.8f));
                  c.fill(hand, kSkin);
              }));
}

}  // namespace art
