/*
 * Paints the effect pictures and adds them to the SheetPacker by name: single cells first, then
 * two runs of animation frames. A frame is worked out from its index alone, so frames share no
 * state. burst paints one frame for the last loop of fill, and kBurstFrames sets both the length
 * of that loop and the pace of the burst.
 */
#include "tools/art/EffectSheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"

#include <cmath>
#include <functional>
#include <string>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;
const Vec2 kMiddle(64, 64);

// One frame of a burst: shards of the colour flying out of a fading flash.
void burst(ArtCanvas& c, int colour, int frame) {
    // Runs from 0 in frame 0 to 1 in frame 7, where the flash has gone and the shards keep an
    // alpha of 0.15. kBurstFrames has to be at least 2, or this divides by zero.
    const float t = static_cast<float>(frame) / static_cast<float>(EffectSheet::kBurstFrames - 1);
    const float fade = 1 - t * 0.85f;
    c.fillRadial(Shape::circle(kMiddle, 30 + 20 * t), Palette::white(0.9f * (1 - t)), Palette::white(0), kMiddle,
                 30 + 20 * t);
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * kPi / 4 + 0.3f;
        const Vec2 at = kMiddle + Vec2(std::cos(angle), std::sin(angle)) * (18 + 40 * t);
        const float size = 12 * (1 - t * 0.5f);
        // 57.3 turns radians into degrees, and 90 * t adds a quarter turn over the burst.
        const Shape shard = Shape::regular(at, size, 4, angle * 57.3f + 90 * t).grown(1);
        c.fill(shard, Palette::withAlpha(Palette::piece(colour), fade));
        c.fill(shard.outline(2), Palette::withAlpha(Palette::dark(colour), fade));
    }
}

}  // namespace

void EffectSheet::fill(SheetPacker& sheet) {
    sheet.add("effect_white_128.png", ArtCanvas::cell([](ArtCanvas& c) {
                  c.fill(Shape::box(kMiddle, Vec2(64, 64)), Palette::white());
              }));
    sheet.add("effect_white_128_head.png", ArtCanvas::cell([](ArtCanvas& c) {
                  c.fillRadial(Shape::circle(kMiddle, 64), Palette::white(), Palette::white(0), kMiddle, 64);
              }));
    sheet.add("effect_map_cell_light.png", ArtCanvas::cell([](ArtCanvas& c) {
                  // The gradient radius of 90 is about 64 times the root of 2, the distance from
                  // the middle to a cell corner.
                  c.fillRadial(Shape::box(kMiddle, Vec2(64, 64), 16), Color4F(1, 1, 0.8f, 0.9f), Color4F(1, 1, 0.6f, 0.15f),
                               kMiddle, 90);
              }));
    sheet.add("effect_bomb_timer_exp.png", ArtCanvas::cell([](ArtCanvas& c) {
                  const Shape blast = Shape::star(kMiddle, 62, 34, 10);
                  c.fillRadial(blast, Color4F(1, 0.95f, 0.5f, 1), Color4F(0.95f, 0.3f, 0.1f, 1), kMiddle, 62);
                  c.fill(blast.outline(3), Color4F(0.6f, 0.15f, 0.05f, 1));
              }));
    for (int i = 0; i < kCoinFrames; ++i) {
        sheet.add("effect_coin_turn" + std::to_string(i) + ".png", ArtCanvas::picture(48, 48, [i](ArtCanvas& c) {
                      // Half the width follows the cosine without its sign: 20, 16.2, 6.2, 6.2,
                      // 16.2 for i from 0 to 4, then the same again for 5 to 9.
                      const float width = std::fabs(std::cos(static_cast<float>(i) * 2 * kPi / kCoinFrames));
                      const Shape coin = Shape::ellipse(Vec2(24, 24), std::max(20 * width, 2.5f), 20);
                      Emblems::glossy(c, coin, Palette::gold(), Vec2(24, 24), 40);
                  }));
    }
    for (int colour = 0; colour < Palette::kColours; ++colour) {
        for (int frame = 0; frame < kBurstFrames; ++frame) {
            sheet.add("movie_f" + std::to_string(colour) + "_0000" + std::to_string(frame) + ".png",
                      ArtCanvas::cell([colour, frame](ArtCanvas& c) { burst(c, colour, frame); }));
        }
    }
}

}  // namespace art
