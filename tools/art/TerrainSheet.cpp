#include "tools/art/TerrainSheet.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Palette.h"

#include <functional>
#include <string>

namespace art {

namespace {

constexpr int kCell = ArtCanvas::kCell;
constexpr int kHalf = kCell / 2;
constexpr int kBorder = TerrainSheet::kBorder;
const Color4F kTileLight(0.32f, 0.4f, 0.6f, 0.9f);
const Color4F kTileDark(0.26f, 0.33f, 0.52f, 0.9f);
const Color4F kRim(0.9f, 0.94f, 1.0f, 1);
const Color4F kRimShadow(0.45f, 0.55f, 0.75f, 1);
const Color4F kRoad(0.93f, 0.85f, 0.62f, 0.95f);
const Color4F kRoadMark(0.7f, 0.5f, 0.25f, 1);
const Vec2 kMiddle(64, 64);

// The rim `band`: light, with a darker line along the side away from the cells (the part of the band
// outside `near_cells`).
void rim(ArtCanvas& c, const Shape& band, const Shape& near_cells) {
    c.fill(band, kRim);
    c.fill(band - near_cells, kRimShadow);
}

// The top-left outer corner: its picture's lower-right corner sits on the cell's centre.
ArtCanvas outerCorner() {
    constexpr int size = kHalf + kBorder;
    return ArtCanvas::painted(size, size, [](ArtCanvas& c) {
        const Shape round = Shape::box(Vec2(static_cast<float>(size), static_cast<float>(size)),
                                       Vec2(static_cast<float>(size), static_cast<float>(size)), kBorder + 10.0f);
        const Shape cells = Shape::box(Vec2(static_cast<float>(size), static_cast<float>(size)),
                                       Vec2(kHalf, kHalf));
        rim(c, round - cells, cells.grown(kBorder * 0.6f));
    });
}

// The bar along a cell's left edge: its right side touches the cell.
ArtCanvas leftBar() {
    return ArtCanvas::painted(kBorder, kHalf, [](ArtCanvas& c) {
        const Shape band = Shape::box(Vec2(kBorder / 2.0f, kHalf / 2.0f), Vec2(kBorder / 2.0f, kHalf));
        const Shape cells = Shape::box(Vec2(kBorder + kHalf, kHalf / 2.0f), Vec2(kHalf, kHalf));
        rim(c, band, cells.grown(kBorder * 0.6f));
    });
}

// The inner corner drawn on a missing cell whose left and top neighbours are there: an L along the
// picture's left and top sides, rounded on its inside.
ArtCanvas innerCorner() {
    return ArtCanvas::painted(kHalf, kHalf, [](ArtCanvas& c) {
        const Shape hole = Shape::box(Vec2(kBorder + kHalf, kBorder + kHalf), Vec2(kHalf, kHalf), 10);
        const Shape all = Shape::box(Vec2(kHalf / 2.0f, kHalf / 2.0f), Vec2(kHalf / 2.0f + 1, kHalf / 2.0f + 1));
        const Shape cells = Shape::box(Vec2(-kHalf / 2.0f, kHalf / 2.0f), Vec2(kHalf / 2.0f, kHalf * 2.0f)) |
                            Shape::box(Vec2(kHalf / 2.0f, -kHalf / 2.0f), Vec2(kHalf * 2.0f, kHalf / 2.0f));
        rim(c, all - hole, cells.grown(kBorder * 0.6f));
    });
}

}  // namespace

void TerrainSheet::fill(SheetPacker& sheet) {
    tiles(sheet);
    outline(sheet);
    roads(sheet);
    doorAndHand(sheet);
}

void TerrainSheet::doorAndHand(SheetPacker& sheet) {
    // A portal's door on the top edge of the cell pieces come in by; the board turns it for the other end.
    sheet.add("map_door.png", ArtCanvas::painted(112, 40, [](ArtCanvas& c) {
                  const Shape frame = Shape::box(Vec2(56, 24), Vec2(52, 16), 14);
                  const Shape opening = Shape::box(Vec2(56, 28), Vec2(40, 12), 10);
                  c.fill(frame.grown(1.5f), Palette::ink(0.7f));
                  c.fillVertical(frame, Color4F(0.7f, 0.5f, 0.3f, 1), Color4F(0.5f, 0.33f, 0.2f, 1), 8, 40);
                  c.fill(opening, Color4F(0.1f, 0.08f, 0.16f, 1));
              }).toBitmap());
    // The tutorial's pointing hand: the finger's tip at the middle of the picture's top edge.
    sheet.add("help_hand.png", ArtCanvas::painted(64, 84, [](ArtCanvas& c) {
                  const Color4F skin(1.0f, 0.86f, 0.72f, 1);
                  const Shape hand = Shape::capsule(Vec2(32, 12), Vec2(32, 44), 10) |
                                     Shape::box(Vec2(36, 60), Vec2(22, 18), 10) |
                                     Shape::capsule(Vec2(12, 50), Vec2(18, 62), 7);
                  c.fill(hand.grown(3), Palette::ink(0.85f));
                  c.fill(hand, skin);
                  c.fill(Shape::box(Vec2(36, 80), Vec2(18, 4), 2), Palette::shade(skin, 0.3f));
              }).toBitmap());
}

void TerrainSheet::tiles(SheetPacker& sheet) {
    sheet.add("map_cell_1.png", ArtCanvas::painted(kCell, kCell, [](ArtCanvas& c) {
                  c.fill(Shape::box(kMiddle, Vec2(kHalf, kHalf)), kTileLight);
              }).toBitmap());
    sheet.add("map_cell_2.png", ArtCanvas::painted(kCell, kCell, [](ArtCanvas& c) {
                  c.fill(Shape::box(kMiddle, Vec2(kHalf, kHalf)), kTileDark);
              }).toBitmap());
    sheet.add("batch_back_128.png", engine::Bitmap(kCell, kCell));
    sheet.add("map_exit.png", ArtCanvas::painted(72, 44, [](ArtCanvas& c) {
                  const Shape arrow = Shape::polygon({{8, 6}, {36, 22}, {64, 6}, {64, 18}, {36, 38}, {8, 18}}).grown(1.5f);
                  c.fill(arrow.grown(2), Palette::ink(0.6f));
                  c.fill(arrow, Color4F(0.4f, 0.9f, 0.4f, 1));
              }).toBitmap());
    // Walls between cells: on a right edge (upright) and on a top edge.
    const Color4F wood(0.62f, 0.42f, 0.25f, 1);
    sheet.add("map_bar_d0.png", ArtCanvas::painted(16, kCell, [&wood](ArtCanvas& c) {
                  const Shape wall = Shape::box(Vec2(8, 64), Vec2(6, 62), 4);
                  c.fill(wall.grown(1.5f), Palette::ink(0.7f));
                  c.fillVertical(wall, Palette::shade(wood, 0.3f), wood, 0, kCell);
              }).toBitmap());
    sheet.add("map_bar_d1.png", ArtCanvas::painted(kCell, 16, [&wood](ArtCanvas& c) {
                  const Shape wall = Shape::box(Vec2(64, 8), Vec2(62, 6), 4);
                  c.fill(wall.grown(1.5f), Palette::ink(0.7f));
                  c.fillVertical(wall, Palette::shade(wood, 0.3f), wood, 0, 16);
              }).toBitmap());
}

void TerrainSheet::outline(SheetPacker& sheet) {
    const ArtCanvas corner = outerCorner();
    // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    sheet.add(SheetPacker::numbered("map_bar_outer_", 0), corner.toBitmap());
    sheet.add(SheetPacker::numbered("map_bar_outer_", 1), corner.mirrored(true, false).toBitmap());
    sheet.add(SheetPacker::numbered("map_bar_outer_", 2), corner.mirrored(true, true).toBitmap());
    sheet.add(SheetPacker::numbered("map_bar_outer_", 3), corner.mirrored(false, true).toBitmap());
    const ArtCanvas inner = innerCorner();
    sheet.add(SheetPacker::numbered("map_bar_inner_", 0), inner.toBitmap());
    sheet.add(SheetPacker::numbered("map_bar_inner_", 1), inner.mirrored(true, false).toBitmap());
    sheet.add(SheetPacker::numbered("map_bar_inner_", 2), inner.mirrored(true, true).toBitmap());
    sheet.add(SheetPacker::numbered("map_bar_inner_", 3), inner.mirrored(false, true).toBitmap());
    const ArtCanvas left = leftBar();
    sheet.add("map_bar_left.png", left.toBitmap());
    sheet.add("map_bar_right.png", left.mirrored(true, false).toBitmap());
    const ArtCanvas top = left.turned();  // the left bar turned clockwise lies along a top edge
    sheet.add("map_bar_top.png", top.toBitmap());
    sheet.add("map_bar_below.png", top.mirrored(false, true).toBitmap());
}

void TerrainSheet::roads(SheetPacker& sheet) {
    // Unturned, a straight piece runs right to left (the board turns it 180 degrees for a road running
    // right); its chevrons point the way.
    const ArtCanvas straight = ArtCanvas::painted(kCell, kCell, [](ArtCanvas& c) {
        c.fill(Shape::box(kMiddle, Vec2(kHalf, 20)), kRoad);
        c.fill(Shape::box(kMiddle, Vec2(kHalf, 20)).outline(3) & Shape::box(kMiddle, Vec2(kHalf, 30)), kRoadMark);
        for (const float x : {40.0f, 84.0f}) {
            c.fill(Shape::polygon({{x - 10, 64}, {x + 6, 52}, {x + 6, 58}, {x - 2, 64}, {x + 6, 70}, {x + 6, 76}}), kRoadMark);
        }
    });
    sheet.add("map_road_bar.png", straight.toBitmap());
    // The corner joining the top and the left sides.
    sheet.add("map_road_angle.png", ArtCanvas::painted(kCell, kCell, [](ArtCanvas& c) {
                  const Shape quarter = Shape::box(Vec2(0, 0), Vec2(kHalf * 2, kHalf * 2));
                  const Shape band = (Shape::circle(Vec2(0, 0), kHalf + 20) - Shape::circle(Vec2(0, 0), kHalf - 20)) & quarter;
                  c.fill(band, kRoad);
                  c.fill(Shape::circle(Vec2(0, 0), kHalf + 20).outline(3) | Shape::circle(Vec2(0, 0), kHalf - 20).outline(3),
                         kRoadMark);
              }).toBitmap());
    sheet.add("map_road_bar_c.png", ArtCanvas::painted(48, 48, [](ArtCanvas& c) {
                  c.fill(Shape::circle(Vec2(24, 24), 20), kRoad);
                  c.fill(Shape::circle(Vec2(24, 24), 20).outline(3), kRoadMark);
              }).toBitmap());
    sheet.add("map_road_bar_h.png", ArtCanvas::painted(kHalf, 40, [](ArtCanvas& c) {
                  c.fill(Shape::box(Vec2(32, 20), Vec2(32, 18)), kRoad);
              }).toBitmap());
    sheet.add("map_road_bar_v.png", ArtCanvas::painted(40, kHalf, [](ArtCanvas& c) {
                  c.fill(Shape::box(Vec2(20, 32), Vec2(18, 32)), kRoad);
              }).toBitmap());
}

}  // namespace art
