#include "engine/Rasterizer.h"

#include "engine/Bitmap.h"
#include "engine/DrawList.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kSide = 16;
constexpr Color4B kClear(0, 0, 0, 0);
constexpr Color4B kRed(255, 0, 0, 255);
const PixelBox kBox{6, 0, 10, kSide};  // four columns, every row

// A red quad over the columns [left, right) of every row.
DrawList quadOver(float left, float right) {
    std::vector<DrawVertex> corners(4);
    corners[0].x = left;
    corners[1].x = right;
    corners[2].x = right;
    corners[2].y = kSide;
    corners[3].x = left;
    corners[3].y = kSide;
    for (DrawVertex& corner : corners) {
        corner.g = 0;
        corner.b = 0;
    }
    DrawList list;
    list.addPolygon(corners.data(), corners.size(), DrawCommand());
    return list;
}

// Drawing into a narrow box over the whole height leaves out the polygons beside it by their columns: what
// is drawn must be what the whole drawing has inside the box, and nothing outside it.
TEST(RasterizerBoxTest, APolygonIsDrawnIntoATallNarrowBoxOnlyWhereItCrossesIt) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string name;
        float left;
        float right;
        int red_from;  // the box's red columns [red_from, red_to)
        int red_to;
    };
    const std::vector<Case> cases = {
        {"left of the box", 0, 6, 0, 0},
        {"right of the box", 10, 16, 0, 0},
        {"into the box", 2, 8, 6, 8},
        {"across the box", 1, 15, 6, 10},
        {"from far off", -1e30f, 7, 6, 7},
        // Corners that are no finite point draw nothing, as on the whole target.
        {"a corner at infinity", -inf, 7, 0, 0},
        {"a corner that is no number", nan, 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap target(kSide, kSide);
        Rasterizer(2).draw(quadOver(c.left, c.right), target, kBox);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const bool red = x >= c.red_from && x < c.red_to;
                ASSERT_EQ(target.pixel(x, y), red ? kRed : kClear) << "at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
