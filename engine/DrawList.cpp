/*
 * Records a frame as a flat list of commands, with the corners of all polygons in one shared pool
 * that commands point into by offset. Offsets are only valid in the list that made them, so boxOf
 * and samePolygon must read each command's corners from its own list. Two recorded frames can then
 * be compared with changedSince to find the region to redraw.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Twice the signed area.
double areaOf(const DrawVertex* corners, std::size_t count) {
    // The shoelace sum, in double to keep precision. The square (0,0), (2,0), (2,2), (0,2) gives 0
    // + 4 + 4 + 0 = 8, twice its area of 4. The sign follows the winding, so the caller takes the
    // absolute value.
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const DrawVertex& p = corners[i];
        const DrawVertex& q = corners[(i + 1) % count];
        sum += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return sum;
}

}  // namespace

void DrawList::addPolygon(const DrawVertex* corners, std::size_t count, const DrawCommand& command) {
    if (count < 3 || std::fabs(areaOf(corners, count)) < 1e-6) {
        return;
    }
    float top = corners[0].y;
    float bottom = corners[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        top = std::min(top, corners[i].y);
        bottom = std::max(bottom, corners[i].y);
    }
    // An infinite y in a corner ends up in top or bottom, and such a polygon has no usable row
    // range.
    if (!std::isfinite(top) || !std::isfinite(bottom)) {
        return;
    }
    DrawCommand entry = command;
    entry.kind = DrawCommand::Kind::Polygon;
    // Must be read before the corners are appended: the old pool size is where they will start.
    entry.first_vertex = static_cast<std::uint32_t>(vertices_.size());
    entry.vertex_count = static_cast<std::uint32_t>(count);
    // Rows whose centres (y + 0.5) may lie inside.
    entry.min_row = static_cast<int>(std::floor(std::max(top, -1e6f)));
    // Rounding outwards keeps partly covered rows: y from 2.3 to 5.5 gives rows 2 to 6.
    entry.max_row = static_cast<int>(std::ceil(std::min(bottom, 1e6f)));
    vertices_.insert(vertices_.end(), corners, corners + count);
    commands_.push_back(entry);
    ++polygons_;
}

void DrawList::beginStencil(bool inverted, float alpha_threshold) {
    DrawCommand entry;
    entry.kind = DrawCommand::Kind::BeginStencil;
    entry.inverted = inverted;
    entry.alpha_threshold = alpha_threshold;
    commands_.push_back(entry);
}

void DrawList::endStencil() {
    DrawCommand entry;
    entry.kind = DrawCommand::Kind::EndStencil;
    commands_.push_back(entry);
}

void DrawList::popClip() {
    DrawCommand entry;
    entry.kind = DrawCommand::Kind::PopClip;
    commands_.push_back(entry);
}

void DrawList::clear() {
    commands_.clear();
    vertices_.clear();
    polygons_ = 0;
    changing_picture_ = false;
}

// Compares the lists command by command at equal positions. After false the box may be empty or
// only partly built, so it must not be used.
bool DrawList::changedSince(const DrawList& before, PixelBox& changed) const {
    changed = PixelBox();
    if (changing_picture_ || before.changing_picture_ || commands_.size() != before.commands_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& now = commands_[i];
        const DrawCommand& then = before.commands_[i];
        // A stencil step affects everything drawn after it, so no box bounds its change and it has
        // to match exactly.
        if (now.kind != DrawCommand::Kind::Polygon || then.kind != DrawCommand::Kind::Polygon) {
            if (!(now == then)) {
                return false;
            }
        } else if (!samePolygon(now, then, before)) {
            // Where it was and where it is now; a clip it draws into changes only there too.
            changed = changed.united(boxOf(now)).united(before.boxOf(then));
        }
    }
    return true;
}

// Takes rows from the command and columns from the corners: x from 10.2 to 20.7 gives 9 and 22 as
// the column bounds.
PixelBox DrawList::boxOf(const DrawCommand& polygon) const {
    const DrawVertex* corners = vertices_.data() + polygon.first_vertex;
    float left = corners[0].x;
    float right = corners[0].x;
    bool unknown = false;
    for (std::uint32_t i = 0; i < polygon.vertex_count; ++i) {
        // std::min and std::max can pass over a NaN without a trace, so it is noted separately.
        unknown = unknown || std::isnan(corners[i].x);
        left = std::min(left, corners[i].x);
        right = std::max(right, corners[i].x);
    }
    // A corner that is no number may reach any column; the clamp keeps the casts defined.
    constexpr float kFar = 1e6f;
    left = unknown ? -kFar : std::clamp(left, -kFar, kFar);
    right = unknown ? kFar : std::clamp(right, -kFar, kFar);
    // A pixel is filled when its centre lies inside, so one more on each side covers every rounding.
    return {static_cast<int>(std::floor(left)) - 1, polygon.min_row, static_cast<int>(std::ceil(right)) + 1,
            polygon.max_row + 1};
}

bool DrawList::samePolygon(const DrawCommand& now, const DrawCommand& then, const DrawList& before) const {
    // Compares all settings at once on a copy whose pool offset is made equal, as the offset says
    // nothing about the picture.
    DrawCommand placed = then;
    placed.first_vertex = now.first_vertex;  // earlier polygons may have more or fewer corners
    if (!(placed == now)) {
        return false;
    }
    // The vertex counts are known to be equal here, so both ranges have the same length. A NaN
    // never equals itself, so a polygon with one always counts as changed.
    const auto corners = vertices_.begin() + now.first_vertex;
    return std::equal(corners, corners + now.vertex_count, before.vertices_.begin() + then.first_vertex);
}

}  // namespace engine
