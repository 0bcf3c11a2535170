/*
 * Draws a list of convex polygons into a bitmap on the CPU, with premultiplied colours.
 * Rasterizer::draw limits the work to a box, prepares the attributes of the polygons once and
 * splits the rows into bands that run in parallel. Each Band replays the whole command list in
 * order, keeping its own stencil and clip stacks, and writes to its own rows, so bands share just
 * read-only data. A polygon becomes one span of columns per row, which marks coverage while a
 * stencil is open and is otherwise blended into the target by the quickest filler that fits.
 */
#include "engine/Rasterizer.h"

#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr int kMaxThreads = 16;
// Bands smaller than this are not worth a turn of a thread.
constexpr int kMinBandRows = 16;
constexpr int kMinBandPixels = 32 * 1024;
constexpr int kBandsPerThread = 4;

// An attribute that varies linearly over a polygon: value = at + dx * x + dy * y (pixel centres).
struct Plane {
    float at = 0;
    float dx = 0;
    float dy = 0;
    float valueAt(float x, float y) const { return at + dx * x + dy * y; }
};

// What every band needs of a polygon, worked out once.
struct PolygonSetup {
    bool in_area = false;  // the polygon may touch the area drawn
    // The colour planes are filled in only when the corners differ in colour; otherwise `colour`
    // holds the value.
    Plane u, v, r, g, b, a;
    bool uniform_colour = true;
    int colour[4] = {255, 255, 255, 255};  // the colour, 0..255, when uniform
};

// Rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. The negated test also sends a NaN to
// 0, and both ends are settled before the cast, which therefore stays in range.
int toByte(float value) {
    const float scaled = value * 255.0f + 0.5f;
    return !(scaled > 0) ? 0 : (scaled >= 255 ? 255 : static_cast<int>(scaled));
}

// The first column whose centre lies at or beyond x, within 0..width; clamped before the cast, so that a
// vertex far off the target (or not a number) cannot overflow the int.
int firstColumnFrom(float x, int width) {
    // Column c has its centre at c + 0.5, so x = 2.5 gives column 2 and x = 2.6 gives column 3.
    const float column = std::ceil(x - 0.5f);
    if (!(column > 0)) {
        return 0;
    }
    return column < static_cast<float>(width) ? static_cast<int>(column) : width;
}

// Rounds to the nearest whole for values from 0 up: 128 * 128 = 16384 gives 64.
int div255(int value) {
    return (value + 127) / 255;
}

// The plane through three corners for one attribute of a vertex.
template <typename Field>
Plane planeOf(const DrawVertex& p0, const DrawVertex& p1, const DrawVertex& p2, Field field) {
    // Solves the two edge equations for the slopes by Cramer's rule. Corners (0, 0), (4, 0) and
    // (0, 2) with values 0, 8 and 2 have det 8, so dx = 16 / 8 = 2 and dy = 8 / 8 = 1.
    const double x1 = p1.x - p0.x, y1 = p1.y - p0.y;
    const double x2 = p2.x - p0.x, y2 = p2.y - p0.y;
    const double f1 = field(p1) - field(p0), f2 = field(p2) - field(p0);
    const double det = x1 * y2 - x2 * y1;
    Plane plane;
    // Corners on one line determine no plane; the first corner's value then holds everywhere,
    // which also avoids dividing by zero.
    if (det == 0) {
        plane.at = field(p0);
        return plane;
    }
    const double dx = (f1 * y2 - f2 * y1) / det;
    const double dy = (x1 * f2 - x2 * f1) / det;
    plane.dx = static_cast<float>(dx);
    plane.dy = static_cast<float>(dy);
    plane.at = static_cast<float>(field(p0) - dx * p0.x - dy * p0.y);
    return plane;
}

// The three corners spanning the largest triangle, so that the planes are as exact as the corners allow.
void widestTriangle(const DrawVertex* corners, std::size_t count, std::size_t& i1, std::size_t& i2) {
    // Starts below zero so that even a polygon without area picks a pair. Corner 0 is always one
    // of the three; just the other two are searched for.
    double best = -1;
    for (std::size_t j = 1; j + 1 < count; ++j) {
        for (std::size_t k = j + 1; k < count; ++k) {
            const double area = std::fabs((corners[j].x - corners[0].x) * (corners[k].y - corners[0].y) -
                                          (corners[k].x - corners[0].x) * (corners[j].y - corners[0].y));
            if (area > best) {
                best = area;
                i1 = j;
                i2 = k;
            }
        }
    }
}

// Needs a command with at least three vertices, as corners 0, i1 and i2 are read without a check.
// The planes reproduce all corners exactly only if the attributes are linear over the polygon,
// because three corners define them.
PolygonSetup setUp(const DrawList& list, const DrawCommand& command) {
    const DrawVertex* corners = list.vertices().data() + command.first_vertex;
    const std::size_t count = command.vertex_count;
    std::size_t i1 = 1, i2 = 2;
    widestTriangle(corners, count, i1, i2);
    const DrawVertex& p0 = corners[0];
    const DrawVertex& p1 = corners[i1];
    const DrawVertex& p2 = corners[i2];
    PolygonSetup setup;
    setup.u = planeOf(p0, p1, p2, [](const DrawVertex& p) { return p.u; });
    setup.v = planeOf(p0, p1, p2, [](const DrawVertex& p) { return p.v; });
    for (std::size_t i = 1; i < count; ++i) {
        const DrawVertex& p = corners[i];
        // Colours are compared exactly: the slightest difference selects interpolation, which
        // rules out the quicker fillers.
        if (p.r != p0.r || p.g != p0.g || p.b != p0.b || p.a != p0.a) {
            setup.uniform_colour = false;
        }
    }
    if (setup.uniform_colour) {
        setup.colour[0] = toByte(p0.r);
        setup.colour[1] = toByte(p0.g);
        setup.colour[2] = toByte(p0.b);
        setup.colour[3] = toByte(p0.a);
    } else {
        setup.r = planeOf(p0, p1, p2, [](const DrawVertex& p) { return p.r; });
        setup.g = planeOf(p0, p1, p2, [](const DrawVertex& p) { return p.g; });
        setup.b = planeOf(p0, p1, p2, [](const DrawVertex& p) { return p.b; });
        setup.a = planeOf(p0, p1, p2, [](const DrawVertex& p) { return p.a; });
    }
    return setup;
}

// Opaque white by default, so a polygon without a texture keeps its own colour when the two are
// multiplied.
struct Texel {
    int r = 255, g = 255, b = 255, a = 255;
};

Texel fetch(const Bitmap& texture, int x, int y) {
    const std::uint8_t* p = texture.row(y) + static_cast<std::size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

Texel sampleNearest(const Bitmap& texture, const DrawCommand& c, float u, float v) {
    // The command's bounds enclose the picture within its bitmap, with u1 and v1 exclusive.
    // Clamping to them keeps neighbours on the same sheet from showing at the edges.
    const int x = std::clamp(static_cast<int>(std::floor(u)), c.u0, c.u1 - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v)), c.v0, c.v1 - 1);
    return fetch(texture, x, y);
}

// Texel centres lie at halves, hence the shift by 0.5. For u = 3.25, fu is 2.75, so texel 2 weighs
// 64 and texel 3 weighs 192 out of 256.
Texel sampleBilinear(const Bitmap& texture, const DrawCommand& c, float u, float v) {
    const float fu = u - 0.5f;
    const float fv = v - 0.5f;
    const float floor_u = std::floor(fu);
    const float floor_v = std::floor(fv);
    const int wx = static_cast<int>((fu - floor_u) * 256.0f + 0.5f);
    const int wy = static_cast<int>((fv - floor_v) * 256.0f + 0.5f);
    const int x0 = std::clamp(static_cast<int>(floor_u), c.u0, c.u1 - 1);
    const int y0 = std::clamp(static_cast<int>(floor_v), c.v0, c.v1 - 1);
    // The neighbour is clamped separately, so at the border of the picture both samples become the
    // same edge texel and nothing from outside is mixed in.
    const int x1 = std::clamp(static_cast<int>(floor_u) + 1, c.u0, c.u1 - 1);
    const int y1 = std::clamp(static_cast<int>(floor_v) + 1, c.v0, c.v1 - 1);
    const std::uint8_t* p00 = texture.row(y0) + static_cast<std::size_t>(x0) * 4;
    const std::uint8_t* p10 = texture.row(y0) + static_cast<std::size_t>(x1) * 4;
    const std::uint8_t* p01 = texture.row(y1) + static_cast<std::size_t>(x0) * 4;
    const std::uint8_t* p11 = texture.row(y1) + static_cast<std::size_t>(x1) * 4;
    const int w00 = (256 - wx) * (256 - wy);
    const int w10 = wx * (256 - wy);
    const int w01 = (256 - wx) * wy;
    const int w11 = wx * wy;
    // The four weights add up to 65536; adding half of that before the shift rounds the result.
    auto mix = [&](int i) { return (p00[i] * w00 + p10[i] * w10 + p01[i] * w01 + p11[i] * w11 + 32768) >> 16; };
    return {mix(0), mix(1), mix(2), mix(3)};
}

// How much of a channel a blend factor lets through, 0..255; `alpha` picks the factors' alpha parts.
int factorOf(BlendFactor factor, const int* s, const int* d, int channel, bool source_side) {
    const int sc = s[channel];
    const int dc = d[channel];
    switch (factor) {
        case BlendFactor::Zero: return 0;
        // The source is premultiplied already: "times its alpha" on the source side is the source itself.
        case BlendFactor::One: return 255;
        // The target's colour has not been multiplied by the source alpha, so on that side the
        // factor is the alpha itself.
        case BlendFactor::SrcAlpha: return source_side ? 255 : s[3];
        case BlendFactor::OneMinusSrcAlpha: return 255 - s[3];
        case BlendFactor::DstColor: return dc;
        case BlendFactor::OneMinusSrcColor: return 255 - sc;
        case BlendFactor::SrcColor: return sc;
        case BlendFactor::OneMinusDstColor: return 255 - dc;
        case BlendFactor::DstAlpha: return d[3];
        case BlendFactor::OneMinusDstAlpha: return 255 - d[3];
    }
    return 0;
}

enum class BlendKind { Over, Add, Other };

// Recognises the blends that have short cuts. One and SrcAlpha count alike on the source side
// because factorOf gives 255 for both with a premultiplied source.
BlendKind kindOf(const BlendFunc& blend) {
    const bool source_plain = blend.src == BlendFactor::One || blend.src == BlendFactor::SrcAlpha;
    if (source_plain && blend.dst == BlendFactor::OneMinusSrcAlpha) {
        return BlendKind::Over;
    }
    if (source_plain && blend.dst == BlendFactor::One) {
        return BlendKind::Add;
    }
    return BlendKind::Other;
}

void blendPixel(std::uint8_t* d, const int* s, BlendKind kind, const BlendFunc& blend) {
    if (kind == BlendKind::Over) {
        // A source of 128 with alpha 128 over 200 keeps 127 / 255 of the target: 128 + 100 = 228.
        // The clamp matters when a source colour exceeds its alpha.
        const int keep = 255 - s[3];
        for (int i = 0; i < 4; ++i) {
            d[i] = static_cast<std::uint8_t>(std::min(255, s[i] + div255(d[i] * keep)));
        }
        return;
    }
    if (kind == BlendKind::Add) {
        for (int i = 0; i < 4; ++i) {
            d[i] = static_cast<std::uint8_t>(std::min(255, s[i] + d[i]));
        }
        return;
    }
    // The factors are worked out from the target as it was before this pixel was written.
    const int dst[4] = {d[0], d[1], d[2], d[3]};
    for (int i = 0; i < 4; ++i) {
        const int channel = i;
        const int fs = factorOf(blend.src, s, dst, channel, true);
        const int fd = factorOf(blend.dst, s, dst, channel, false);
        // With both factors at 255 the sum can reach 510, so it is clamped before narrowing.
        d[i] = static_cast<std::uint8_t>(std::clamp(div255(s[i] * fs + dst[i] * fd), 0, 255));
    }
}

// Four 8-bit channels packed in a word (r lowest), as the bitmaps hold them.
std::uint32_t load(const std::uint8_t* p) {
    // Composed with shifts, so r is the lowest byte and alpha is found at `>> 24` on a machine of
    // either byte order.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void store(std::uint8_t* p, std::uint32_t c) {
    p[0] = static_cast<std::uint8_t>(c);
    p[1] = static_cast<std::uint8_t>(c >> 8);
    p[2] = static_cast<std::uint8_t>(c >> 16);
    p[3] = static_cast<std::uint8_t>(c >> 24);
}

// a + (b - a) * w / 256 on every channel, w from 0 to 256.
std::uint32_t lerpPacked(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    // Two channels share a multiplication, each in a 16-bit lane. The weights add up to 256, so a
    // lane reaches at most 255 * 256 = 65280 and cannot carry into its neighbour.
    const std::uint32_t keep = 256 - w;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    // Green and alpha are shifted down for the multiplication; the high byte of each product
    // already lies in the channel's final place, so no shift back is needed.
    const std::uint32_t ga = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ga;
}

// Every channel times k / 255, rounded (k from 0 to 255).
std::uint32_t scalePacked(std::uint32_t c, std::uint32_t k) {
    // Adding 128 and then the value's own high byte divides by 255 with rounding, without a
    // division. For 200 * 127 = 25400: 25528 + 99 = 25627, and 25627 >> 8 is 100. A lane stays
    // below 65536 throughout.
    std::uint32_t rb = (c & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ga = ((c >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ga;
}

// Channel-wise sum, clamped at 255.
std::uint32_t addSaturated(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Summing one channel at a time keeps an overflowing channel from carrying into the next.
        const std::uint32_t sum = ((a >> shift) & 0xFFu) + ((b >> shift) & 0xFFu);
        out |= (sum > 255 ? 255u : sum) << shift;
    }
    return out;
}

// Texture coordinates in 16.16 fixed point, stepped along a span.
struct Stepper {
    // One texel is 65536 units; du and dv are the change from one pixel to the next on its right.
    std::int32_t u = 0;
    std::int32_t v = 0;
    std::int32_t du = 0;
    std::int32_t dv = 0;
};

template <bool Smooth>
std::uint32_t samplePacked(const Bitmap& texture, const DrawCommand& c, std::int32_t u, std::int32_t v) {
    if (!Smooth) {
        // The shift drops the fraction, leaving the texel's index, which is then held within the
        // picture.
        const int x = std::clamp(u >> 16, c.u0, c.u1 - 1);
        const int y = std::clamp(v >> 16, c.v0, c.v1 - 1);
        return load(texture.row(y) + static_cast<std::size_t>(x) * 4);
    }
    // Here u and v are already half a texel back, so the four texels are (x, y) to (x + 1, y + 1).
    const int x = u >> 16;
    const int y = v >> 16;
    // The weight is the top eight bits of the fraction, rounded by the ninth: a fraction of 0.75
    // gives 192, and one just below 1 gives 256, which lerpPacked takes as wholly the second
    // texel.
    const std::uint32_t wx = (static_cast<std::uint32_t>(u) >> 8 & 0xFFu) + ((static_cast<std::uint32_t>(u) >> 7) & 1u);
    const std::uint32_t wy = (static_cast<std::uint32_t>(v) >> 8 & 0xFFu) + ((static_cast<std::uint32_t>(v) >> 7) & 1u);
    // Both columns are clamped on their own, so beyond an edge they coincide and the edge texel
    // repeats.
    const int x0 = std::clamp(x, c.u0, c.u1 - 1);
    const int x1 = std::clamp(x + 1, c.u0, c.u1 - 1);
    const std::uint8_t* top = texture.row(std::clamp(y, c.v0, c.v1 - 1));
    const std::uint8_t* bottom = texture.row(std::clamp(y + 1, c.v0, c.v1 - 1));
    const std::uint32_t upper = lerpPacked(load(top + x0 * 4), load(top + x1 * 4), wx);
    const std::uint32_t lower = lerpPacked(load(bottom + x0 * 4), load(bottom + x1 * 4), wx);
    return lerpPacked(upper, lower, wy);
}

// The part of the target one thread draws, with its own clip masks.
class Band {
public:
    // Rows [top, bottom) and columns [left, right) of the target.
    Band(const DrawList& list, const std::vector<PolygonSetup>& setups, Bitmap& target, int top, int bottom,
         int left, int right)
        : list_(list), setups_(setups), target_(target), top_(top), bottom_(bottom), left_(left), right_(right),
          width_(target.width()) {}

    // Stencil and clip commands run in each band even where none of their polygons touch it;
    // skipping them would leave the stacks out of step with the commands that follow.
    void run() {
        const std::vector<DrawCommand>& commands = list_.commands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& command = commands[i];
            switch (command.kind) {
                case DrawCommand::Kind::Polygon:
                    // max_row is inclusive while bottom_ is exclusive. A polygon outside the drawn
                    // area has an empty setup, so in_area must be tested before it is used.
                    if (setups_[i].in_area && command.max_row >= top_ && command.min_row < bottom_) {
                        fillPolygon(command, setups_[i]);
                    }
                    break;
                case DrawCommand::Kind::BeginStencil: beginStencil(command); break;
                case DrawCommand::Kind::EndStencil: endStencil(); break;
                case DrawCommand::Kind::PopClip: popClip(); break;
            }
        }
    }

private:
    struct Stencil {
        bool inverted = false;
        float threshold = 1;
    };

    // Masks cover the full target width, not just the columns drawn, so they can be indexed by the
    // target's x directly.
    std::size_t bandPixels() const { return static_cast<std::size_t>(bottom_ - top_) * static_cast<std::size_t>(width_); }

    // Opens a stencil with nothing covered yet. Until the matching end, polygons mark this
    // coverage and leave the target untouched.
    void beginStencil(const DrawCommand& command) {
        stencils_.push_back({command.inverted, command.alpha_threshold});
        coverage_.push_back(std::vector<std::uint8_t>(bandPixels(), 0));
    }

    // Turns the innermost coverage into a clip, which holds until PopClip. An end without a
    // beginning is ignored.
    void endStencil() {
        if (stencils_.empty()) {
            return;
        }
        // Copied, and the coverage moved out, before the pops destroy the originals.
        const Stencil stencil = stencils_.back();
        std::vector<std::uint8_t> mask = std::move(coverage_.back());
        stencils_.pop_back();
        coverage_.pop_back();
        const std::uint8_t* outer = masks_.empty() ? nullptr : masks_.back().data();
        for (std::size_t i = 0; i < mask.size(); ++i) {
            // A plain stencil lets covered pixels through, an inverted one the uncovered ones.
            const bool drawn = (mask[i] != 0) != stencil.inverted;
            // The enclosing clip is folded in here, so fillers need to test just the innermost
            // mask. stencilSpan itself ignores outer clips, as they are applied at this point.
            mask[i] = drawn && (outer == nullptr || outer[i] != 0) ? 1 : 0;
        }
        masks_.push_back(std::move(mask));
    }

    void popClip() {
        if (!masks_.empty()) {
            masks_.pop_back();
        }
    }

    // The columns [from, to) of the row whose centres lie inside; false when none.
    bool spanAt(const DrawCommand& command, int row, int& from, int& to) const {
        // The outline of a convex polygon meets a row's centre line in a single interval, so the
        // least and greatest crossing are enough.
        const DrawVertex* corners = list_.vertices().data() + command.first_vertex;
        const float yc = static_cast<float>(row) + 0.5f;
        float low = 0, high = 0;
        bool found = false;
        for (std::uint32_t i = 0; i < command.vertex_count; ++i) {
            const DrawVertex& p = corners[i];
            const DrawVertex& q = corners[(i + 1) % command.vertex_count];
            const float y_min = std::min(p.y, q.y);
            const float y_max = std::max(p.y, q.y);
            // The half-open test counts a vertex lying exactly on the line for one of two edges
            // that pass through it. Horizontal edges fail it too, so the division below cannot be
            // by zero.
            if (!(yc >= y_min && yc < y_max)) {
                continue;
            }
            const float x = p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y);
            if (!found) {
                low = high = x;
                found = true;
            } else {
                low = std::min(low, x);
                high = std::max(high, x);
            }
        }
        if (!found) {
            return false;
        }
        // Both ends use the same rounding, which makes the span half-open: crossings at 2.5 and
        // 5.5 fill columns 2 to 4, and a polygon beginning at 5.5 starts with column 5. Shared
        // edges are thus neither blended twice nor left open.
        from = std::max(left_, firstColumnFrom(low, width_));
        to = std::min(right_, firstColumnFrom(high, width_));
        return from < to;
    }

    void fillPolygon(const DrawCommand& command, const PolygonSetup& setup) {
        const int first = std::max(top_, command.min_row);
        // max_row belongs to the polygon while bottom_ lies outside the band, hence the - 1.
        const int last = std::min(bottom_ - 1, command.max_row);
        for (int row = first; row <= last; ++row) {
            int from = 0, to = 0;
            if (spanAt(command, row, from, to)) {
                // An open stencil redirects the polygon to the coverage, whatever its blend or
                // colour.
                if (stencils_.empty()) {
                    fillSpan(command, setup, row, from, to);
                } else {
                    stencilSpan(command, setup, row, from, to);
                }
            }
        }
    }

    Texel sourceAt(const DrawCommand& command, const PolygonSetup& setup, float x, float y) const {
        Texel texel;
        if (command.texture != nullptr) {
            // Planes are evaluated at the pixel's centre; callers pass x and y with the half
            // already added.
            const float u = setup.u.valueAt(x, y);
            const float v = setup.v.valueAt(x, y);
            texel = command.smooth ? sampleBilinear(*command.texture, command, u, v)
                                   : sampleNearest(*command.texture, command, u, v);
        }
        return texel;
    }

    void stencilSpan(const DrawCommand& command, const PolygonSetup& setup, int row, int from, int to) {
        // Coverage rows count from the band's top, while x stays the target's column.
        std::uint8_t* coverage = coverage_.back().data() + static_cast<std::size_t>(row - top_) * width_;
        const Stencil& stencil = stencils_.back();
        const float yc = static_cast<float>(row) + 0.5f;
        for (int x = from; x < to; ++x) {
            // A threshold of 1 or more takes the bare shape without looking at alpha.
            if (stencil.threshold < 1) {
                const float xc = static_cast<float>(x) + 0.5f;
                int alpha = 0;
                // With a texture, its alpha alone decides; the polygon's own alpha counts when
                // there is no texture.
                if (command.texture != nullptr) {
                    alpha = sourceAt(command, setup, xc, yc).a;
                } else {
                    alpha = setup.uniform_colour ? setup.colour[3] : toByte(setup.a.valueAt(xc, yc));
                }
                // Alpha must exceed the threshold: at 0.5 the limit is 127.5, so 128 counts and
                // 127 does not. At 0, just fully transparent pixels are left out.
                if (static_cast<float>(alpha) <= stencil.threshold * 255.0f) {
                    continue;
                }
            }
            coverage[x] = 1;
        }
    }

    // Picks the filler. The two quick ones work on packed pixels and need a single colour, no
    // graying and an Over or Add blend; whatever fails one of these goes to slowSpan, which
    // handles the general case.
    void fillSpan(const DrawCommand& command, const PolygonSetup& setup, int row, int from, int to) {
        const BlendKind kind = kindOf(command.blend);
        if (command.texture != nullptr && setup.uniform_colour && !command.gray && kind != BlendKind::Other) {
            if (command.smooth) {
                fastSpan<true>(command, setup, row, from, to, kind == BlendKind::Add);
            } else {
                fastSpan<false>(command, setup, row, from, to, kind == BlendKind::Add);
            }
            return;
        }
        if (command.texture == nullptr && setup.uniform_colour && !command.gray && kind != BlendKind::Other) {
            solidSpan(setup, row, from, to, kind == BlendKind::Add);
            return;
        }
        slowSpan(command, setup, row, from, to);
    }

    // One colour, blended over or added.
    void solidSpan(const PolygonSetup& setup, int row, int from, int to, bool add) {
        std::uint8_t* pixels = target_.row(row);
        // A null mask means that no clip is in force.
        const std::uint8_t* mask =
            masks_.empty() ? nullptr : masks_.back().data() + static_cast<std::size_t>(row - top_) * width_;
        const std::uint32_t source = static_cast<std::uint32_t>(setup.colour[0]) |
                                     static_cast<std::uint32_t>(setup.colour[1]) << 8 |
                                     static_cast<std::uint32_t>(setup.colour[2]) << 16 |
                                     static_cast<std::uint32_t>(setup.colour[3]) << 24;
        // With nothing to add and an alpha of 0, Over and Add both leave the target as it is.
        if (source == 0) {
            return;
        }
        const std::uint32_t keep = 255 - (source >> 24);
        for (int x = from; x < to; ++x) {
            if (mask != nullptr && mask[x] == 0) {
                continue;
            }
            std::uint8_t* d = pixels + static_cast<std::size_t>(x) * 4;
            if (add) {
                store(d, addSaturated(source, load(d)));
            } else if (keep == 0) {
                // An opaque source replaces the target, so reading it can be skipped.
                store(d, source);
            } else {
                store(d, addSaturated(source, scalePacked(load(d), keep)));
            }
        }
    }

    // The common case: a texture under one colour, blended over or added.
    template <bool Smooth>
    void fastSpan(const DrawCommand& command, const PolygonSetup& setup, int row, int from, int to, bool add) {
        std::uint8_t* pixels = target_.row(row);
        const std::uint8_t* mask =
            masks_.empty() ? nullptr : masks_.back().data() + static_cast<std::size_t>(row - top_) * width_;
        const float xc = static_cast<float>(from) + 0.5f;
        const float yc = static_cast<float>(row) + 0.5f;
        // Smooth sampling expects coordinates half a texel back, so that the whole part names the
        // first of the two texels mixed.
        const float back = Smooth ? 0.5f : 0.0f;
        Stepper step;
        // The planes are evaluated once for the first pixel; later pixels are reached by adding du
        // and dv, which keeps float work out of the loop.
        step.u = static_cast<std::int32_t>(std::floor((setup.u.valueAt(xc, yc) - back) * 65536.0f));
        step.v = static_cast<std::int32_t>(std::floor((setup.v.valueAt(xc, yc) - back) * 65536.0f));
        // Rounding the step is off by at most half a unit per pixel, so after 1000 pixels it adds
        // less than 0.01 texel of drift.
        step.du = static_cast<std::int32_t>(std::lround(setup.u.dx * 65536.0f));
        step.dv = static_cast<std::int32_t>(std::lround(setup.v.dx * 65536.0f));
        // A white opaque colour changes nothing, so the multiplication per pixel can be left out.
        const bool plain = setup.colour[0] == 255 && setup.colour[1] == 255 && setup.colour[2] == 255 &&
                           setup.colour[3] == 255;
        const Bitmap& texture = *command.texture;
        // A span of an upright picture that stays inside its frame reads two fixed rows, with no clamping.
        const std::int32_t last_u = step.u + step.du * (to - 1 - from);
        // Smooth sampling also reads the texel to the right and the one below, which must lie
        // within the picture as well.
        const int reach = Smooth ? 1 : 0;
        // u changes linearly, so checking the two ends of the span covers the pixels between. With
        // columns 10 to 19 and smooth sampling, the whole part may run from 10 to 18, because
        // texel 19 has no right-hand neighbour in the picture.
        const bool inside = step.dv == 0 && std::min(step.u, last_u) >= (command.u0 << 16) &&
                            (std::max(step.u, last_u) >> 16) + reach < command.u1 && (step.v >> 16) >= command.v0 &&
                            (step.v >> 16) + reach < command.v1;
        // Clamped so that the pointers stay within the picture even for spans that are not
        // `inside` and do not read through them.
        const std::uint8_t* upper_row = texture.row(std::clamp(step.v >> 16, command.v0, command.v1 - 1));
        const std::uint8_t* lower_row = texture.row(std::clamp((step.v >> 16) + reach, command.v0, command.v1 - 1));
        // One vertical weight serves the whole span, as v does not change when `inside` holds.
        const std::uint32_t wy =
            (static_cast<std::uint32_t>(step.v) >> 8 & 0xFFu) + ((static_cast<std::uint32_t>(step.v) >> 7) & 1u);
        // The coordinates advance in the loop header so that skipped pixels still move them on.
        for (int x = from; x < to; ++x, step.u += step.du, step.v += step.dv) {
            if (mask != nullptr && mask[x] == 0) {
                continue;
            }
            std::uint32_t source = 0;
            if (inside) {
                const std::uint8_t* texel = upper_row + static_cast<std::size_t>(step.u >> 16) * 4;
                if (Smooth) {
                    const std::uint32_t wx = (static_cast<std::uint32_t>(step.u) >> 8 & 0xFFu) +
                                             ((static_cast<std::uint32_t>(step.u) >> 7) & 1u);
                    const std::uint8_t* below = lower_row + static_cast<std::size_t>(step.u >> 16) * 4;
                    // The texel to the right is four bytes further on; the two rows are mixed
                    // across first and the results then mixed downwards.
                    source = lerpPacked(lerpPacked(load(texel), load(texel + 4), wx),
                                        lerpPacked(load(below), load(below + 4), wx), wy);
                } else {
                    source = load(texel);
                }
            } else {
                source = samplePacked<Smooth>(texture, command, step.u, step.v);
            }
            // The whole word must be zero: a pixel of alpha 0 with some colour left still adds
            // light.
            if (source == 0) {
                continue;
            }
            if (!plain) {
                // The polygon's colour is multiplied in channel by channel. The alpha is made
                // unsigned before its shift, since 255 << 24 does not fit a signed int.
                source = div255(static_cast<int>(source & 0xFFu) * setup.colour[0]) |
                         div255(static_cast<int>(source >> 8 & 0xFFu) * setup.colour[1]) << 8 |
                         div255(static_cast<int>(source >> 16 & 0xFFu) * setup.colour[2]) << 16 |
                         static_cast<std::uint32_t>(div255(static_cast<int>(source >> 24) * setup.colour[3])) << 24;
                // A faint texel can round to nothing once the colour is applied, so the test is
                // repeated.
                if (source == 0) {
                    continue;
                }
            }
            std::uint8_t* d = pixels + static_cast<std::size_t>(x) * 4;
            const std::uint32_t alpha = source >> 24;
            if (add) {
                store(d, addSaturated(source, load(d)));
            } else if (alpha == 255) {
                store(d, source);
            } else {
                store(d, addSaturated(source, scalePacked(load(d), 255 - alpha)));
            }
        }
    }

    // Works out each pixel separately in plain ints, covering interpolated colours, graying and
    // the remaining blend factors.
    void slowSpan(const DrawCommand& command, const PolygonSetup& setup, int row, int from, int to) {
        std::uint8_t* pixels = target_.row(row);
        const std::uint8_t* mask =
            masks_.empty() ? nullptr : masks_.back().data() + static_cast<std::size_t>(row - top_) * width_;
        const BlendKind kind = kindOf(command.blend);
        const float yc = static_cast<float>(row) + 0.5f;
        // Starts with the uniform colour; when the corners differ, the loop overwrites it at each
        // pixel drawn.
        int colour[4] = {setup.colour[0], setup.colour[1], setup.colour[2], setup.colour[3]};
        for (int x = from; x < to; ++x) {
            if (mask != nullptr && mask[x] == 0) {
                continue;
            }
            const float xc = static_cast<float>(x) + 0.5f;
            const Texel texel = sourceAt(command, setup, xc, yc);
            if (!setup.uniform_colour) {
                colour[0] = toByte(setup.r.valueAt(xc, yc));
                colour[1] = toByte(setup.g.valueAt(xc, yc));
                colour[2] = toByte(setup.b.valueAt(xc, yc));
                colour[3] = toByte(setup.a.valueAt(xc, yc));
            }
            int source[4] = {div255(texel.r * colour[0]), div255(texel.g * colour[1]), div255(texel.b * colour[2]),
                             div255(texel.a * colour[3])};
            // An empty source may be skipped for Over and Add alone: another blend, such as One
            // with Zero, still changes the target.
            if (source[3] == 0 && kind != BlendKind::Other && (source[0] | source[1] | source[2]) == 0) {
                continue;
            }
            if (command.gray) {
                // The weights add up to 256, so white stays 255 and pure red becomes 77. The
                // channels are already premultiplied, so the gray is as well, and alpha is left
                // alone.
                const int luminance = (77 * source[0] + 150 * source[1] + 29 * source[2] + 128) >> 8;
                source[0] = source[1] = source[2] = std::min(luminance, 255);
            }
            blendPixel(pixels + static_cast<std::size_t>(x) * 4, source, kind, command.blend);
        }
    }

    const DrawList& list_;
    // Indexed like the list's commands; bands share it and just read it.
    const std::vector<PolygonSetup>& setups_;
    // Shared by the bands, which may write to it without a lock because their rows do not overlap.
    Bitmap& target_;
    int top_;
    int bottom_;
    int left_;
    int right_;
    int width_;
    // Grows and shrinks together with coverage_, so the last entries of both describe the same
    // stencil.
    std::vector<Stencil> stencils_;
    std::vector<std::vector<std::uint8_t>> coverage_;  // one per stencil being drawn
    std::vector<std::vector<std::uint8_t>> masks_;     // the clips in force, innermost last
};

}  // namespace

Rasterizer::Rasterizer(unsigned threads) {
    if (threads == 0) {
        // hardware_concurrency may return 0 when the number is unknown; one thread is used then.
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    threads_ = std::min<unsigned>(threads, kMaxThreads);
}

void Rasterizer::draw(const DrawList& list, Bitmap& target) const {
    draw(list, target, PixelBox::whole(target.width(), target.height()));
}

void Rasterizer::draw(const DrawList& list, Bitmap& target, const PixelBox& box) const {
    // The box is cut to the target first, so later steps can use its rows and columns as indices
    // without checking them again.
    const PixelBox area = box.clampedTo(target.width(), target.height());
    const int first_row = area.top;
    const int end_row = area.bottom;
    if (target.empty() || list.empty() || area.empty()) {
        return;
    }
    // One entry per command keeps the indices equal; those skipped below keep in_area false, which
    // tells the bands to pass over them.
    std::vector<PolygonSetup> setups(list.commands().size());
    for (std::size_t i = 0; i < setups.size(); ++i) {
        const DrawCommand& command = list.commands()[i];
        // Rows are compared first because that needs no more than the command itself; setting up a
        // polygon costs far more.
        if (command.kind != DrawCommand::Kind::Polygon || command.max_row < first_row || command.min_row >= end_row) {
            continue;
        }
        // A small changed box spans many rows of polygons beside it: they are left out by their columns.
        const PixelBox reach = list.boxOf(command);
        if (reach.right > area.left && reach.left < area.right) {
            setups[i] = setUp(list, command);
            setups[i].in_area = true;
        }
    }
    // More bands than threads, taken in turn, so that a thread done with an empty band takes another.
    const int rows = end_row - first_row;
    // The smallest limit wins. With 8 threads, 1080 rows of 1920 pixels give min(32, 67, 63) = 32
    // bands; a box of 100 by 100 gives min(32, 6, 0) = 0, which is raised to 1.
    const int bands = std::max(1, std::min({static_cast<int>(threads_) * kBandsPerThread, rows / kMinBandRows,
                                            rows * area.width() / kMinBandPixels}));
    // A band ends where the next begins, and the last edge is exactly end_row, so no row is lost
    // or drawn twice: 100 rows in 3 bands split at 33 and 66.
    auto edge = [&](std::size_t band) { return first_row + rows * static_cast<int>(band) / bands; };
    parallelFor(static_cast<std::size_t>(bands), threads_, [&](std::size_t band) {
        // The Band is created inside the task, so its stencil and clip stacks belong to that task
        // alone.
        Band(list, setups, target, edge(band), edge(band + 1), area.left, area.right).run();
    });
}

}  // namespace engine
