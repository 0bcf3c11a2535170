/*
 * Draws the characters, story scene pieces and story backdrops from plain shapes, with no source
 * images. Packed pictures are drawn and handed to the sheet packer at once, while the backdrops
 * and the ice shard are returned as paths paired with functions that draw them when called. In
 * each picture y grows downward and later fills cover earlier ones, so the order of the fill calls
 * is the layering. The helpers and material colours at the top are shared by several pictures, so
 * changing one alters every picture that uses it.
 */
#include "tools/art/PanelSheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"
#include "tools/art/UiParts.h"

#include <string>

namespace art {

namespace {

const Color4F kSkin(1.0f, 0.84f, 0.72f, 1);
const Color4F kHair(0.45f, 0.25f, 0.12f, 1);
const Color4F kDress(0.95f, 0.38f, 0.55f, 1);
const Color4F kDuck(1.0f, 0.86f, 0.2f, 1);
const Color4F kBeak(1.0f, 0.55f, 0.1f, 1);
const Color4F kRabbit(0.45f, 0.82f, 0.45f, 1);
const Color4F kIce(0.75f, 0.92f, 1.0f, 1);
// Wood also colours the logs under the fire, and the steel below colours the bucket bands, cage,
// drill and wheel hubs.
const Color4F kWood(0.62f, 0.4f, 0.22f, 1);
const Color4F kSteel(0.62f, 0.66f, 0.74f, 1);
const Color4F kWater(0.35f, 0.65f, 1.0f, 1);

// The size is the radius of the dark disc. The glint sits up and to the left on both eyes, so they
// look lit from the same side: at size 10 it has radius 3.5 and lies 3 left and 3.5 up.
void eyes(ArtCanvas& c, const Vec2& left, const Vec2& right, float size) {
    for (const Vec2& eye : {left, right}) {
        c.fill(Shape::circle(eye, size), Palette::ink());
        c.fill(Shape::circle(eye + Vec2(-size * 0.3f, -size * 0.35f), size * 0.35f), Palette::white());
    }
}

// A flame rising from its base: an outer orange tongue with a yellow heart.
void flame(ArtCanvas& c, const Vec2& base, float height) {
    // Half the width at the base, so a flame of height 150 is 114 wide before it is grown. The
    // base is the bottom centre, and the tongues reach up through negative y offsets.
    const float w = height * 0.38f;
    const Shape outer = Shape::polygon({base + Vec2(-w, 0), base + Vec2(-w * 0.7f, -height * 0.55f),
                                        base + Vec2(-w * 0.2f, -height * 0.4f), base + Vec2(0, -height),
                                        base + Vec2(w * 0.35f, -height * 0.5f), base + Vec2(w * 0.8f, -height * 0.62f),
                                        base + Vec2(w, 0)})
                            .grown(height * 0.06f);
    c.fillVertical(outer, Color4F(1.0f, 0.35f, 0.1f, 1), Color4F(1.0f, 0.6f, 0.1f, 1), base.y - height, base.y);
    // The heart must follow the outer tongue or it would be hidden. It dips 0.02 of the height
    // below the base, which stays inside the 0.06 the outer shape was grown by.
    c.fillVertical(Shape::ellipse(base + Vec2(0, -height * 0.28f), w * 0.55f, height * 0.3f),
                   Color4F(1.0f, 0.95f, 0.5f, 1), Color4F(1.0f, 0.8f, 0.2f, 1), base.y - height * 0.6f, base.y);
}

// A wooden bucket, its rim up, `size` pixels across.
void bucket(ArtCanvas& c, const Vec2& centre, float size, bool full) {
    // Half the height, measured from the centre. At size 100 the body runs 42 above and 42 below
    // it, narrowing from 84 wide at the rim to 64 at the bottom.
    const float h = size * 0.42f;
    const Shape body = Shape::polygon({centre + Vec2(-size * 0.42f, -h), centre + Vec2(size * 0.42f, -h),
                                       centre + Vec2(size * 0.32f, h), centre + Vec2(-size * 0.32f, h)});
    // The outline is a larger dark copy laid down first; the body then covers all but its 4 pixel
    // margin. The characters, car and drill get their outlines the same way, so the dark fill has
    // to stay ahead of the coloured one.
    c.fill(body.grown(4), Palette::ink(0.7f));
    c.fillVertical(body, Palette::shade(kWood, 0.25f), Palette::shade(kWood, -0.3f), centre.y - h, centre.y + h);
    for (const float band : {-0.45f, 0.45f}) {
        // The intersection with the body trims the bands to the sloping walls. At size 100 a band
        // reaches 40 each side, but the wall is only about 35 from the centre at the lower band.
        c.fill(Shape::box(centre + Vec2(0, band * h), Vec2(size * 0.4f, size * 0.03f)) & body, kSteel);
    }
    if (full) {
        // The surface is slightly smaller than the rim ellipse and drawn before it, so the rim
        // line frames the water.
        c.fill(Shape::ellipse(centre + Vec2(0, -h), size * 0.4f, size * 0.08f), kWater);
    }
    c.fill(Shape::ellipse(centre + Vec2(0, -h), size * 0.42f, size * 0.09f).outline(3), Palette::shade(kWood, -0.45f));
}

// A rectangle of bars on a frame, as the front or the back of a cage.
void cageBars(ArtCanvas& c, float width, float height, int bars, float thickness, float alpha) {
    // The alpha is applied to bars and rails alike, so one routine serves both the faint back and
    // the solid front.
    const Color4F metal = Palette::withAlpha(kSteel, alpha);
    for (int i = 0; i < bars; ++i) {
        // Spreads the bars evenly with the outer two 18 in from the sides: width 240 with 5 bars
        // gives 18, 69, 120, 171 and 222. At least 2 bars are needed, since a single one would
        // divide zero by zero.
        const float x = 18 + (width - 36) * static_cast<float>(i) / static_cast<float>(bars - 1);
        // Thickness is half the bar's width, so 6 gives a 12 pixel bar, and as corner radius it
        // rounds the ends. The bars stop at the rails' centre lines, and the rails drawn next
        // cover those ends.
        c.fill(Shape::box(Vec2(x, height / 2), Vec2(thickness, height / 2 - 14), thickness), metal);
    }
    c.fill(Shape::box(Vec2(width / 2, 14), Vec2(width / 2 - 4, 12), 8), Palette::withAlpha(Palette::shade(kSteel, -0.3f), alpha));
    c.fill(Shape::box(Vec2(width / 2, height - 14), Vec2(width / 2 - 4, 12), 8),
           Palette::withAlpha(Palette::shade(kSteel, -0.3f), alpha));
}

// A story backdrop, a quarter of its size on screen (270 x 182 for 1080 x 728).
engine::Bitmap storyBack(const Color4F& sky, const Color4F& ground, const Color4F& hills) {
    return ArtCanvas::picture(270, 182, [&](ArtCanvas& c) {
        c.fillVertical(Shape::box(Vec2(135, 91), Vec2(135, 91)), Palette::shade(sky, 0.2f), sky, 0, 120);
        // Both hills peak at y 60 and reach far below the horizon; the ground, filled next from y
        // 134, hides their lower parts.
        c.fill(Shape::circle(Vec2(50, 150), 90) | Shape::circle(Vec2(210, 160), 100), hills);
        c.fillVertical(Shape::box(Vec2(135, 160), Vec2(135, 26)), ground, Palette::shade(ground, -0.3f), 134, 182);
        // Dark strips 4 pixels high edge the top and bottom, drawn last to lie over sky and
        // ground. At four times the size they are 16 pixels on screen.
        c.fill(Shape::box(Vec2(135, 2), Vec2(135, 2)), Palette::ink(0.4f));
        c.fill(Shape::box(Vec2(135, 180), Vec2(135, 2)), Palette::ink(0.4f));
    });
}

}  // namespace

// Covers only the packed pictures; the ones listed by files() are not added here.
void PanelSheet::fill(SheetPacker& sheet) {
    skeletons(sheet);
    storyParts(sheet);
    storyProps(sheet);
}

void PanelSheet::skeletons(SheetPacker& sheet) {
    // The girl, drawn at 0.3 of this picture by the top display and doubled by her node.
    sheet.add("skeleton_girl.png", ArtCanvas::picture(280, 340, [](ArtCanvas& c) {
                  const Shape dress = Shape::polygon({Vec2(100, 190), Vec2(180, 190), Vec2(230, 330), Vec2(50, 330)});
                  c.fill(dress.grown(5), Palette::ink(0.7f));
                  c.fillVertical(dress, Palette::shade(kDress, 0.2f), Palette::shade(kDress, -0.25f), 190, 330);
                  // Mirrors one arm about the centre line x = 140: side 1 runs from x 180 to 235,
                  // side -1 from 100 to 45.
                  for (const float side : {-1.0f, 1.0f}) {
                      const Shape arm = Shape::capsule(Vec2(140 + side * 40, 205), Vec2(140 + side * 95, 150), 14);
                      c.fill(arm.grown(4), Palette::ink(0.7f));
                      c.fill(arm, kSkin);
                  }
                  // The head is layered back to front: a hair disc behind, the smaller face over
                  // it, then a flat ellipse of hair across the forehead. Filling the face after
                  // that ellipse would erase the fringe.
                  c.fill(Shape::circle(Vec2(140, 110), 92), kHair);
                  c.fill(Shape::circle(Vec2(140, 122), 74).grown(4), Palette::ink(0.6f));
                  c.fill(Shape::circle(Vec2(140, 122), 74), kSkin);
                  c.fill(Shape::ellipse(Vec2(140, 62), 78, 34), kHair);
                  eyes(c, Vec2(112, 124), Vec2(168, 124), 11);
                  c.fill(Shape::ellipse(Vec2(96, 150), 12, 7) | Shape::ellipse(Vec2(184, 150), 12, 7),
                         Color4F(1.0f, 0.55f, 0.6f, 0.7f));
                  c.fill(Shape::capsule(Vec2(124, 160), Vec2(156, 160), 5), Color4F(0.75f, 0.2f, 0.25f, 1));
                  c.fill(Shape::star(Vec2(205, 60), 22, 10, 5), Palette::gold());
              }));
    sheet.add("skeleton_Yellow_duck.png", ArtCanvas::picture(220, 220, [](ArtCanvas& c) {
                  // Joining head and body into one shape gives a single outline with no line where
                  // they meet. The gradient below spans exactly its height, from 76 - 52 = 24 to
                  // 150 + 56 = 206.
                  const Shape body = Shape::ellipse(Vec2(110, 150), 80, 56) | Shape::circle(Vec2(110, 76), 52);
                  c.fill(body.grown(5), Palette::ink(0.7f));
                  c.fillVertical(body, Palette::shade(kDuck, 0.3f), Palette::shade(kDuck, -0.2f), 24, 206);
                  c.fill(Shape::ellipse(Vec2(168, 90), 34, 14), kBeak);
                  c.fill(Shape::ellipse(Vec2(90, 150), 40, 24), Palette::shade(kDuck, -0.15f));
                  eyes(c, Vec2(100, 66), Vec2(138, 66), 9);
              }));
    sheet.add("skeleton_green_rabbit.png", ArtCanvas::picture(220, 240, [](ArtCanvas& c) {
                  const Shape ears = Shape::ellipse(Vec2(80, 60), 20, 58) | Shape::ellipse(Vec2(140, 60), 20, 58);
                  const Shape body = Shape::ellipse(Vec2(110, 190), 66, 46) | Shape::circle(Vec2(110, 128), 56) | ears;
                  c.fill(body.grown(5), Palette::ink(0.7f));
                  c.fillVertical(body, Palette::shade(kRabbit, 0.3f), Palette::shade(kRabbit, -0.25f), 0, 236);
                  // The pink inner ears have to follow the body fill, because the ears are part of
                  // the body shape and would paint over them.
                  c.fill(Shape::ellipse(Vec2(80, 64), 9, 40) | Shape::ellipse(Vec2(140, 64), 9, 40), Color4F(1.0f, 0.75f, 0.8f, 1));
                  eyes(c, Vec2(88, 124), Vec2(132, 124), 10);
                  c.fill(Shape::circle(Vec2(110, 146), 7), Color4F(0.9f, 0.4f, 0.5f, 1));
              }));
}

void PanelSheet::storyParts(SheetPacker& sheet) {
    sheet.add("story_fire.png", ArtCanvas::picture(130, 170, [](ArtCanvas& c) {
                  // The glow fades to zero alpha at the disc's own radius of 64, so no hard edge
                  // shows around it.
                  c.fillRadial(Shape::circle(Vec2(65, 120), 64), Color4F(1.0f, 0.6f, 0.2f, 0.45f),
                               Color4F(1.0f, 0.5f, 0.1f, 0), Vec2(65, 120), 64);
                  // The tip is at 160 - 150 = 10 and growing the shape by 9 brings it to y 1, so a
                  // taller flame would be cut off by the picture's top.
                  flame(c, Vec2(65, 160), 150);
                  // The crossed logs come last and cover the foot of the flame.
                  c.fill(Shape::capsule(Vec2(28, 162), Vec2(102, 150), 8) | Shape::capsule(Vec2(30, 150), Vec2(100, 162), 8),
                         Palette::shade(kWood, -0.3f));
              }));
    sheet.add("story_car.png", ArtCanvas::picture(260, 150, [](ArtCanvas& c) {
                  // The cabin reaches down to y 66 and the lower body starts at 46, so the two
                  // overlap and merge into one outline.
                  const Shape body = Shape::box(Vec2(120, 80), Vec2(110, 34), 14) | Shape::box(Vec2(90, 40), Vec2(56, 26), 12);
                  c.fill(body.grown(5), Palette::ink(0.7f));
                  c.fillVertical(body, Color4F(1.0f, 0.7f, 0.2f, 1), Color4F(0.9f, 0.45f, 0.1f, 1), 14, 114);
                  c.fill(Shape::box(Vec2(90, 40), Vec2(40, 16), 6), kIce);
                  for (const float x : {56.0f, 184.0f}) {
                      c.fill(Shape::circle(Vec2(x, 118), 28), Palette::ink());
                      c.fill(Shape::circle(Vec2(x, 118), 12), kSteel);
                  }
              }));
    sheet.add("story_drill.png", ArtCanvas::picture(120, 70, [](ArtCanvas& c) {
                  const Shape cone = Shape::polygon({Vec2(4, 8), Vec2(116, 35), Vec2(4, 62)});
                  c.fill(cone.grown(3), Palette::ink(0.7f));
                  c.fillVertical(cone, Palette::shade(kSteel, 0.35f), Palette::shade(kSteel, -0.3f), 8, 62);
                  for (const float x : {30.0f, 56.0f, 82.0f}) {
                      // The grooves shorten with the cone: at x 30 one runs from y 20 to 50, at x
                      // 82 from 30.4 to 39.6. The intersection cuts off the round ends that still
                      // poke past the edge.
                      c.fill(Shape::capsule(Vec2(x, 14 + x * 0.2f), Vec2(x + 10, 56 - x * 0.2f), 2.5f) & cone,
                             Palette::shade(kSteel, -0.45f));
                  }
              }));
    sheet.add("story_ice_big.png", ArtCanvas::picture(520, 300, [](ArtCanvas& c) {
                  const Shape block = Shape::polygon({Vec2(30, 60), Vec2(140, 10), Vec2(400, 20), Vec2(500, 80),
                                                      Vec2(490, 260), Vec2(360, 292), Vec2(90, 286), Vec2(16, 220)});
                  // The block is translucent, so a dark underlay like the other pictures have
                  // would show through it; a white outline marks the edge instead.
                  c.fill(block, Palette::withAlpha(kIce, 0.55f));
                  c.fill(block.outline(6), Palette::white(0.9f));
                  c.fill(Shape::polygon({Vec2(70, 70), Vec2(160, 40), Vec2(110, 120)}), Palette::white(0.45f));
                  c.fill(Shape::capsule(Vec2(380, 60), Vec2(450, 140), 6), Palette::white(0.5f));
              }));
    // Back and front share one size, so their rails and outer bars line up when laid over each
    // other. With 5 and 6 bars the inner ones fall at different places.
    sheet.add("story_cage_back.png", ArtCanvas::picture(240, 260, [](ArtCanvas& c) { cageBars(c, 240, 260, 5, 6, 0.55f); }));
    sheet.add("story_cage_front.png", ArtCanvas::picture(240, 260, [](ArtCanvas& c) { cageBars(c, 240, 260, 6, 8, 1); }));
    sheet.add("story_bar_back.png", ArtCanvas::picture(640, 64, [](ArtCanvas& c) {
                  UiParts::inset(c, Vec2(320, 32), Vec2(316, 28), 26);
              }));
    sheet.add("story_bar_fill.png", ArtCanvas::picture(600, 36, [](ArtCanvas& c) {
                  // The corner radius equals the half height of 16, which makes the ends of the
                  // bar full half circles.
                  c.fillVertical(Shape::box(Vec2(300, 18), Vec2(298, 16), 16), Color4F(0.6f, 0.95f, 0.35f, 1),
                                 Color4F(0.25f, 0.7f, 0.15f, 1), 2, 34);
                  c.fill(Shape::box(Vec2(300, 10), Vec2(290, 4), 4), Palette::white(0.45f));
              }));
    // The coin counter's plate, over the targets' plate once a level is won.
    sheet.add("plate_coin_award.png", ArtCanvas::picture(408, 284, [](ArtCanvas& c) {
                  UiParts::inset(c, Vec2(204, 142), Vec2(200, 138), 28);
                  UiParts::caption(c, "COINS", 24, Vec2(204, 24));
              }));
    sheet.add("video_box_get.png", ArtCanvas::picture(112, 56, [](ArtCanvas& c) {
                  // The button goes first, as its fill would otherwise cover the label.
                  UiParts::pillButton(c, Vec2(56, 28), Vec2(54, 26), UiParts::go());
                  UiParts::label(c, "GET", 30, Vec2(56, 27));
              }));
}

void PanelSheet::storyProps(SheetPacker& sheet) {
    // The two buckets waiting over the fires, and one of them for the pouring animation.
    sheet.add("story_buckets.png", ArtCanvas::picture(220, 130, [](ArtCanvas& c) {
                  // At size 100 each body is 84 wide at the rim, so centres 100 apart leave a gap
                  // of 16, or 8 once both outlines are added.
                  bucket(c, Vec2(60, 70), 100, true);
                  bucket(c, Vec2(160, 70), 100, true);
              }));
    sheet.add("story_bucket.png", ArtCanvas::picture(130, 130, [](ArtCanvas& c) { bucket(c, Vec2(65, 66), 120, true); }));
    sheet.add("story_water.png", ArtCanvas::picture(110, 220, [](ArtCanvas& c) {
                  const Shape fall = Shape::box(Vec2(55, 110), Vec2(34, 104), 30);
                  // The water thins from 0.9 alpha at the top to 0.3 at the bottom, and the
                  // streaks end at y 150, above its faintest part.
                  c.fillVertical(fall, Palette::withAlpha(kWater, 0.9f), Palette::withAlpha(kWater, 0.3f), 6, 214);
                  for (const float x : {36.0f, 58.0f, 78.0f}) {
                      c.fill(Shape::capsule(Vec2(x, 30), Vec2(x, 150), 3), Palette::white(0.5f));
                  }
              }));
    sheet.add("story_hammer.png", ArtCanvas::picture(220, 220, [](ArtCanvas& c) { UiParts::hammer(c, Vec2(110, 110), 210); }));
}

// Nothing is drawn here: each entry holds a function that makes its picture when called. The
// functions capture nothing, so they stay valid after this returns.
std::vector<PanelSheet::File> PanelSheet::files() {
    return {
        {"pic/ui/story/story_back_1.png",
         [] { return storyBack(Color4F(0.98f, 0.62f, 0.42f, 1), Color4F(0.4f, 0.62f, 0.25f, 1), Color4F(0.3f, 0.5f, 0.22f, 1)); }},
        {"pic/ui/story/story_back_2.png",
         [] { return storyBack(Color4F(0.6f, 0.8f, 0.98f, 1), Color4F(0.92f, 0.96f, 1.0f, 1), Color4F(0.8f, 0.88f, 0.96f, 1)); }},
        {"pic/ui/story/story_back_3.png",
         [] { return storyBack(Color4F(0.52f, 0.78f, 0.95f, 1), Color4F(0.55f, 0.75f, 0.3f, 1), Color4F(0.35f, 0.6f, 0.3f, 1)); }},
        // The shards of the broken ice; the particle system draws its (0, 0, 60, 60) rectangle.
        {"minigame_particle/minigame_particle_ice_1.png",
         [] {
             return ArtCanvas::picture(64, 64, [](ArtCanvas& c) {
                 // The corners stay between 4 and 58 on both axes; a point moved past 60 would
                 // fall outside the rectangle that is drawn.
                 const Shape shard = Shape::polygon({Vec2(30, 4), Vec2(56, 26), Vec2(40, 58), Vec2(8, 44)});
                 c.fill(shard, Palette::withAlpha(kIce, 0.85f));
                 c.fill(shard.outline(3), Palette::white(0.95f));
             });
         }},
    };
}

}  // namespace art
