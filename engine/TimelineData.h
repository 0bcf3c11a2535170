#pragma once
// What a layout file's timeline holds: its last frame, named frame ranges, and key frames per node path. One
// object is shared by every timeline made from the same file.

#include "engine/Geometry.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct TimelineData {
    enum class Property { Position, Scale, Rotation, Opacity, Visible };

    struct KeyFrame {
        int frame = 0;
        Vec2 value;         // position and scale use both; rotation, opacity and visibility (0 or 1) use x
        bool tween = true;  // false: the value holds until the next key frame
    };

    // The key frames of one property of the node at `path`, sorted by frame.
    struct Track {
        std::string path;
        Property property = Property::Position;
        std::vector<KeyFrame> frames;

        // The value shown at a frame: the first key's before it, the last key's after the end, linear in
        // between (visibility never blends).
        Vec2 valueAt(int frame) const;
        // The same, starting the search at `hint`, the index of the first key after the frame asked for last
        // time; it is updated (a timeline asks for frame after frame).
        Vec2 valueAt(int frame, std::size_t& hint) const;
    };

    struct Range {
        int start = 0;
        int end = 0;
    };

    int last_frame = 0;  // the timeline spans frames 0 to this one
    std::map<std::string, Range> ranges;
    std::vector<Track> tracks;
};

}  // namespace engine
