/*
 * Paints the album's photos, their name and caption plates and the jigsaw's piece masks in code,
 * and returns them as bitmaps paired with file paths. One table ties each photo's id to its texts
 * and its painter; the id list and the picture list are both made from it, so they agree in
 * content and order. The masks do not depend on a photo: their shapes follow from the piece number
 * alone, through two rules that say which side of a cut has the tab. Painters use fixed
 * coordinates for a 360 by 360 picture with y growing downwards.
 */
#include "tools/art/PhotoPictures.h"

#include "tools/art/ArtCanvas.h"
#include "tools/art/Emblems.h"
#include "tools/art/Palette.h"
#include "tools/art/UiParts.h"

#include <functional>

namespace art {

namespace {

// The id is part of every path made for the photo, so it has to be unique in the table; two equal
// ids would give two pictures the same path.
struct Photo {
    const char* id;
    const char* name;
    const char* caption;
    std::function<void(ArtCanvas&)> paint;
};

const Color4F kSky(0.45f, 0.72f, 0.98f, 1);
const Color4F kSkyLow(0.82f, 0.92f, 1, 1);

// The half-transparent rays go first, so that the solid disc covers the place where they meet.
// They are given 2.2 times the disc's radius, 70.4 for a radius of 32.
void sun(ArtCanvas& c, const Vec2& centre, float radius) {
    UiParts::rays(c, centre, radius * 2.2f, 12, Color4F(1, 0.95f, 0.6f, 0.5f));
    c.fill(Shape::circle(centre, radius), Color4F(1, 0.86f, 0.3f, 1));
}

void farm(ArtCanvas& c) {
    const float size = PhotoPictures::kPhotoSize;
    // Boxes take a centre and half sizes, so this one covers the whole picture from 0 to 360.
    c.fillVertical(Shape::box(Vec2(180, 180), Vec2(180, 180)), kSky, kSkyLow, 0, 220);
    sun(c, Vec2(290, 70), 32);
    c.fill(Shape::ellipse(Vec2(90, 300), 220, 120), Color4F(0.4f, 0.72f, 0.3f, 1));
    c.fill(Shape::ellipse(Vec2(300, 320), 200, 110), Color4F(0.32f, 0.62f, 0.26f, 1));
    // A red barn with a white door.
    c.fill(Shape::box(Vec2(150, 236), Vec2(60, 44)), Color4F(0.8f, 0.2f, 0.18f, 1));
    // The roof's base at 194 overlaps the wall, whose top is at 192, so no sky shows between them;
    // it also stands out 10 beyond the wall on each side.
    c.fill(Shape::polygon({{80, 194}, {220, 194}, {150, 140}}), Color4F(0.55f, 0.15f, 0.12f, 1));
    c.fill(Shape::box(Vec2(150, 256), Vec2(18, 24)), Palette::white());
    for (const float x : {40.0f, 300.0f}) {
        c.fill(Shape::box(Vec2(x, 250), Vec2(6, 30)), Color4F(0.45f, 0.3f, 0.15f, 1));
        c.fill(Shape::circle(Vec2(x, 210), 30), Color4F(0.2f, 0.5f, 0.2f, 1));
    }
    c.fill(Shape::box(Vec2(180, size - 14), Vec2(180, 14)), Color4F(0.55f, 0.4f, 0.2f, 1));
}

void beach(ArtCanvas& c) {
    c.fillVertical(Shape::box(Vec2(180, 100), Vec2(180, 100)), Color4F(1, 0.7f, 0.45f, 1), Color4F(1, 0.9f, 0.7f, 1), 0, 200);
    // The sun reaches down to 214 but the sea, painted next, starts at 180 and hides its lower
    // part. Painting the sea first would leave a full disc in front of the water.
    sun(c, Vec2(180, 170), 44);
    c.fillVertical(Shape::box(Vec2(180, 240), Vec2(180, 60)), Color4F(0.2f, 0.5f, 0.85f, 1), Color4F(0.3f, 0.7f, 0.9f, 1),
                   180, 300);
    c.fill(Shape::ellipse(Vec2(180, 380), 260, 90), Color4F(0.96f, 0.86f, 0.6f, 1));
    // A sailing boat.
    c.fill(Shape::polygon({{230, 230}, {320, 230}, {305, 250}, {245, 250}}), Color4F(0.5f, 0.3f, 0.15f, 1));
    c.fill(Shape::polygon({{275, 226}, {275, 150}, {318, 226}}), Palette::white());
    c.fill(Shape::polygon({{270, 226}, {270, 165}, {238, 226}}), Color4F(0.95f, 0.35f, 0.3f, 1));
    for (const float x : {60.0f, 110.0f}) {
        c.fill(Shape::capsule(Vec2(x, 330), Vec2(x + 14, 260), 4), Color4F(0.5f, 0.35f, 0.2f, 1));
        c.fill(Shape::ellipse(Vec2(x + 14, 256), 36, 12), Color4F(0.2f, 0.6f, 0.25f, 1));
    }
}

void lake(ArtCanvas& c) {
    c.fillVertical(Shape::box(Vec2(180, 180), Vec2(180, 180)), kSky, kSkyLow, 0, 200);
    // Both mountains end at 220, just where the water painted after them begins.
    c.fill(Shape::polygon({{0, 220}, {110, 70}, {220, 220}}), Color4F(0.5f, 0.5f, 0.6f, 1));
    c.fill(Shape::polygon({{140, 220}, {260, 50}, {360, 200}, {360, 220}}), Color4F(0.42f, 0.44f, 0.56f, 1));
    c.fill(Shape::polygon({{92, 96}, {110, 70}, {128, 96}}) | Shape::polygon({{238, 82}, {260, 50}, {282, 82}}), Palette::white());
    c.fillVertical(Shape::box(Vec2(180, 280), Vec2(180, 60)), Color4F(0.25f, 0.55f, 0.8f, 1), Color4F(0.15f, 0.35f, 0.6f, 1),
                   220, 340);
    c.fill(Shape::box(Vec2(180, 350), Vec2(180, 10)), Color4F(0.3f, 0.55f, 0.25f, 1));
    for (const float x : {30.0f, 70.0f, 300.0f, 335.0f}) {
        c.fill(Shape::polygon({{x - 22, 250}, {x, 180}, {x + 22, 250}}), Color4F(0.12f, 0.42f, 0.2f, 1));
    }
}

// Built at the first call and kept for the rest of the run, so references into it stay valid. A
// new photo needs only a row here and a painter; the line break in a caption splits it over two
// lines of the caption picture.
const std::vector<Photo>& photos() {
    static const std::vector<Photo> list = {
        {"001", "Sunny Farm", "A red barn among green hills\non a summer morning.", &farm},
        {"002", "Sunset Beach", "A boat sails home\nas the sun goes down.", &beach},
        {"003", "Mountain Lake", "Snowy peaks over\na still blue lake.", &lake},
    };
    return list;
}

// The flag chooses only the plate's colour, red or brown; the text is drawn as it is passed.
engine::Bitmap namePicture(const std::string& name, bool chinese) {
    return ArtCanvas::picture(300, 48, [&](ArtCanvas& c) {
        const Color4F plate = chinese ? Color4F(0.8f, 0.25f, 0.2f, 1) : Color4F(0.3f, 0.24f, 0.16f, 1);
        c.fill(Shape::box(Vec2(150, 24), Vec2(146, 20), 18), plate);
        c.text(UiParts::boldFont(), name, 26, Vec2(150, 24), Palette::white());
    });
}

engine::Bitmap captionPicture(const std::string& caption) {
    return ArtCanvas::picture(400, 80, [&](ArtCanvas& c) {
        c.text(UiParts::boldFont(), caption, 24, Vec2(200, 40), Color4F(0.3f, 0.22f, 0.14f, 1));
    });
}

// A tab out of an edge is +1, a hole into it -1, a border edge 0. Piece n is in row n / 4 from the top.
int rightEdge(int row, int col) {
    return col == 3 ? 0 : ((row + col) % 2 == 0 ? 1 : -1);
}

// Uses the opposite parity to rightEdge, so a piece inside the grid has tabs on one pair of facing
// sides and holes on the other. Piece 5, in row 1 and column 1, gets tabs left and right and holes
// above and below.
int bottomEdge(int row, int col) {
    return row == 3 ? 0 : ((row + col) % 2 == 1 ? 1 : -1);
}

// Starts from the plain 90 by 90 cell, which spans 18 to 108 in the 126 wide picture, and adds or
// cuts one circle per side. The 4 here and the 3 in the edge rules fix a grid of 4 by 4, so they
// must change together with kPieces.
Shape pieceShape(int number) {
    const int row = number / 4;
    const int col = number % 4;
    const float middle = PhotoPictures::kCell / 2.0f + PhotoPictures::kTab;
    const float half = PhotoPictures::kCell / 2.0f;
    // A tab's circle stands a little beyond the edge and reaches the picture's border.
    const float offset = 5;
    // 18 - 5 = 13: a right tab's circle is centred at 108 + 5 = 113 and ends at 126, exactly the
    // picture's border.
    const float radius = PhotoPictures::kTab - offset;
    // In the order of the outward vectors below: right, bottom, left, top. The left and top sides
    // take the neighbour's edge with its sign turned, so a tab always meets a hole; the tests for
    // column 0 and row 0 keep the border flat.
    const int edges[4] = {rightEdge(row, col), bottomEdge(row, col), col == 0 ? 0 : -rightEdge(row, col - 1),
                          row == 0 ? 0 : -bottomEdge(row - 1, col)};
    const Vec2 outward[4] = {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)};
    Shape shape = Shape::box(Vec2(middle, middle), Vec2(half, half));
    for (int side = 0; side < 4; ++side) {
        const Vec2 edge = Vec2(middle, middle) + outward[side] * half;
        if (edges[side] > 0) {
            shape = shape | Shape::circle(edge + outward[side] * offset, radius);
        } else if (edges[side] < 0) {
            // The centre moves inwards by the same 5 by which the neighbour's tab moves outwards,
            // so the hole and the tab are the same circle when the cells touch.
            shape = shape - Shape::circle(edge - outward[side] * offset, radius);
        }
    }
    return shape;
}

std::string piecePath(int number, const std::string& suffix) {
    return "photoes/ui/001_" + std::to_string(number) + suffix + ".png";
}

}  // namespace

const std::vector<std::string>& PhotoPictures::photoIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list;
        for (const Photo& photo : photos()) {
            list.emplace_back(photo.id);
        }
        return list;
    }();
    return ids;
}

// Gives five files per photo, two names for the empty places, then a mask and an outline per
// piece: 15 + 2 + 32 = 49 with three photos.
std::vector<PhotoPictures::Picture> PhotoPictures::pictures() {
    std::vector<Picture> result;
    for (const Photo& photo : photos()) {
        const std::string folder = std::string("photoes/pic/") + photo.id + "/";
        result.push_back({folder + photo.id + "_normal.png", ArtCanvas::picture(kPhotoSize, kPhotoSize, photo.paint)});
        result.push_back({folder + "photo_name_" + photo.id + ".png", namePicture(photo.name, false)});
        result.push_back({folder + "photo_name_" + photo.id + "_zh.png", namePicture(photo.name, true)});
        result.push_back({folder + photo.id + "_text_en.png", captionPicture(photo.caption)});
        result.push_back({folder + photo.id + "_text_zh.png", captionPicture(photo.caption)});
    }
    // The placeholder has name plates only, with no photo or caption, and so it is not a row of
    // the table or one of photoIds.
    const std::string empty = std::string("photoes/pic/") + kPlaceholderId + "/photo_name_" + kPlaceholderId;
    result.push_back({empty + ".png", namePicture("Coming soon", false)});
    result.push_back({empty + "_zh.png", namePicture("Coming soon", true)});
    const int size = kCell + 2 * kTab;
    for (int number = 0; number < kPieces; ++number) {
        const Shape shape = pieceShape(number);
        result.push_back({piecePath(number, ""),
                          ArtCanvas::picture(size, size, [&](ArtCanvas& c) { c.fill(shape, Palette::white()); })});
        result.push_back({piecePath(number, "_1"), ArtCanvas::picture(size, size, [&](ArtCanvas& c) {
                              // The wider white line goes first and the narrow dark one over it,
                              // which leaves a light rim that keeps the cut visible on dark parts
                              // of a photo.
                              c.fill(shape.outline(4), Palette::white(0.9f));
                              c.fill(shape.outline(2), Palette::ink(0.7f));
                          })});
    }
    return result;
}

}  // namespace art
