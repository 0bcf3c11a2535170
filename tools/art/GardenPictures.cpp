/*
 * Paints the one square garden tile in layers, from the lawn up to the border, and returns it with
 * its path. Each layer covers the ones before it, so the order of the calls in tile matters.
 * Nothing is cached: every call of pictures paints the tile again.
 */
#include "tools/art/GardenPictures.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Palette.h"

namespace art {

namespace {

const Color4F kLawnTop(0.46f, 0.74f, 0.34f, 1);
const Color4F kLawnBottom(0.36f, 0.62f, 0.26f, 1);
const Color4F kPath(0.86f, 0.74f, 0.52f, 1);
const Color4F kPathEdge(0.7f, 0.56f, 0.36f, 1);
const Color4F kEarth(0.5f, 0.34f, 0.2f, 1);

void flowerBed(ArtCanvas& c, const Vec2& centre, const Color4F& petals) {
    c.fill(Shape::ellipse(centre, 130, 80), kEarth);
    for (int i = 0; i < 7; ++i) {
        // Seven flowers stand 30 apart from -90 to +90, in two rows 25 above and below the centre:
        // a bed at (230, 230) has its first at (140, 205).
        const Vec2 at(centre.x - 90 + 30 * i, centre.y + (i % 2 == 0 ? -25 : 25));
        c.fill(Shape::star(at, 22, 10, 5), petals);
        c.fill(Shape::circle(at, 7), Color4F(1, 0.9f, 0.3f, 1));
    }
}

void tree(ArtCanvas& c, const Vec2& foot) {
    c.fill(Shape::box(Vec2(foot.x, foot.y - 50), Vec2(22, 50)), Color4F(0.48f, 0.32f, 0.18f, 1));
    c.fill(Shape::circle(Vec2(foot.x, foot.y - 150), 95), Color4F(0.18f, 0.48f, 0.2f, 1));
    c.fill(Shape::circle(Vec2(foot.x - 30, foot.y - 180), 45), Color4F(0.28f, 0.6f, 0.28f, 1));
}

void tile(ArtCanvas& c) {
    const float size = GardenPictures::kTileSize;
    const float middle = size / 2;
    c.fillVertical(Shape::box(Vec2(middle, middle), Vec2(middle, middle)), kLawnTop, kLawnBottom, 0, size);
    // The paths cross in the middle and leave at the middle of every side, so neighbouring tiles join.
    c.fill(Shape::box(Vec2(middle, middle), Vec2(middle, 70)) | Shape::box(Vec2(middle, middle), Vec2(70, middle)),
           kPathEdge);
    // The same cross, 14 narrower on each side, leaves the darker colour as an edge. Both crosses
    // reach the tile's borders at full width, which the joining of neighbours depends on.
    c.fill(Shape::box(Vec2(middle, middle), Vec2(middle, 56)) | Shape::box(Vec2(middle, middle), Vec2(56, middle)),
           kPath);
    c.fill(Shape::circle(Vec2(middle, middle), 120), kPathEdge);
    c.fill(Shape::circle(Vec2(middle, middle), 104), kPath);
    flowerBed(c, Vec2(230, 230), Color4F(0.95f, 0.35f, 0.45f, 1));
    flowerBed(c, Vec2(770, 770), Color4F(0.6f, 0.45f, 0.95f, 1));
    // A pond.
    c.fill(Shape::ellipse(Vec2(250, 760), 170, 110), Color4F(0.3f, 0.5f, 0.3f, 1));
    c.fillVertical(Shape::ellipse(Vec2(250, 760), 155, 96), Color4F(0.4f, 0.7f, 0.95f, 1),
                   Color4F(0.2f, 0.45f, 0.8f, 1), 664, 856);
    tree(c, Vec2(780, 330));
    // A faint border, so that the tiles of the grid can be told apart.
    const Color4F border = Palette::white(0.25f);
    // The lines run along the top and the left side only; the next tile's own lines close the
    // other two, so none is doubled.
    c.fill(Shape::box(Vec2(middle, 3), Vec2(middle, 3)) | Shape::box(Vec2(3, middle), Vec2(3, middle)), border);
}

}  // namespace

std::vector<GardenPictures::Picture> GardenPictures::pictures() {
    return {{"home_test_map_big/home_background__01.png", ArtCanvas::picture(kTileSize, kTileSize, &tile)}};
}

}  // namespace art
