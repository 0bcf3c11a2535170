/*
 * Turns layout text into a document of two parts: LayoutNodeReader reads the node tree, and
 * `readTimeline` fills one TimelineData from the ranges and the key frame tracks. Only text that
 * is not a JSON object stops the parse. Mistakes in the timeline are noted in `problems_` and the
 * bad value is left out, so the rest of the file still counts. The timeline data is changed only
 * while it is being read, and is then kept as a shared const object.
 */
#include "engine/LayoutDocument.h"

#include "engine/LayoutNodeReader.h"
#include "engine/LayoutReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

struct PropertyName {
    const char* name;
    TimelineData::Property property;
};

const PropertyName kProperties[] = {
    {"position", TimelineData::Property::Position}, {"scale", TimelineData::Property::Scale},
    {"rotation", TimelineData::Property::Rotation}, {"opacity", TimelineData::Property::Opacity},
    {"visible", TimelineData::Property::Visible},
};

// A key frame's value in the property's shape.
bool readKeyValue(const LayoutReader& reader, TimelineData::Property property, const nlohmann::json& value,
                  Vec2& out) {
    // Every property is stored as a Vec2, so that key frames have one value type: a rotation or an
    // opacity goes into x with y at 0, and visible becomes 1 or 0 in x.
    switch (property) {
        case TimelineData::Property::Position:
            return reader.valueToVec2(value, out);
        case TimelineData::Property::Scale:
            return reader.valueToScale(value, out);
        case TimelineData::Property::Rotation:
        case TimelineData::Property::Opacity:
            if (!value.is_number()) {
                return false;
            }
            out = Vec2(value.get<float>(), 0);
            return true;
        case TimelineData::Property::Visible:
            if (!value.is_boolean()) {
                return false;
            }
            out = Vec2(value.get<bool>() ? 1.0f : 0.0f, 0);
            return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<const LayoutDocument> LayoutDocument::parse(const std::string& text, std::string& error) {
    // The last argument turns exceptions off, so broken text gives a discarded value that can be
    // tested for.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return nullptr;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto document = std::make_shared<LayoutDocument>();
    auto node = root.find("node");
    const bool has_node = node != root.end() && node->is_object();
    if (node != root.end() && !has_node) {
        document->problems_.push_back("\"node\": expected an object");
    }
    document->has_node_ = has_node;
    // A null value for a file without a usable "node", so that the reader still gives a
    // description; `has_node_` tells the two cases apart.
    static const nlohmann::json kNoNode;
    document->node_ = LayoutNodeReader::read(has_node ? *node : kNoNode);
    auto timeline = root.find("timeline");
    // An absent timeline is read as an empty object, so it is not noted as having the wrong type
    // and ends at frame 0.
    document->readTimeline(timeline != root.end() ? *timeline : nlohmann::json::object());
    return document;
}

void LayoutDocument::readTimeline(const nlohmann::json& timeline) {
    auto data = std::make_shared<TimelineData>();
    const LayoutReader reader(&problems_);
    if (!timeline.is_object()) {
        reader.note("\"timeline\": expected an object");
    } else {
        auto ranges = timeline.find("ranges");
        if (ranges != timeline.end()) {
            readRanges(*ranges, *data);
        }
        auto nodes = timeline.find("nodes");
        if (nodes != timeline.end()) {
            readTracks(*nodes, *data);
        }
        // Without a length, the timeline ends at its last key frame or range end.
        int length = 0;
        if (!reader.readInt(LayoutReader::find(timeline, "length"), "length", "the timeline", length)) {
            // Needs the ranges and tracks to be read already. `readTrack` stores only sorted
            // tracks with at least one key frame, so `back()` exists and is the latest one. Tracks
            // ending at 30 and 45 and a range ending at 60 give a length of 60.
            for (const TimelineData::Track& track : data->tracks) {
                length = std::max(length, track.frames.back().frame);
            }
            for (const auto& range : data->ranges) {
                length = std::max(length, range.second.end);
            }
        }
        // A negative "length" becomes 0.
        data->last_frame = std::max(0, length);
    }
    // Set even when the timeline was not an object, so a parsed document always has timeline data
    // to share.
    timeline_ = std::move(data);
}

void LayoutDocument::readRanges(const nlohmann::json& ranges, TimelineData& data) {
    if (!ranges.is_object()) {
        problems_.push_back("\"ranges\" of the timeline: expected an object");
        return;
    }
    const LayoutReader reader(&problems_);
    for (auto range = ranges.begin(); range != ranges.end(); ++range) {
        Vec2 frames;
        // The pair arrives as x for the start and y for the end. Equal ends are allowed and make a
        // range of a single frame.
        if (!reader.valueToVec2(range.value(), frames) || frames.x < 0 || frames.y < frames.x) {
            reader.note("range \"" + range.key() + "\": expected [start, end] with 0 <= start <= end");
            continue;
        }
        // The cast drops a fraction, so an end of 30.9 is kept as 30.
        data.ranges[range.key()] = {static_cast<int>(frames.x), static_cast<int>(frames.y)};
    }
}

void LayoutDocument::readTracks(const nlohmann::json& nodes, TimelineData& data) {
    if (!nodes.is_object()) {
        problems_.push_back("\"nodes\" of the timeline: expected an object");
        return;
    }
    // The outer keys are node paths and the inner ones property names, and each pair becomes a
    // track of its own. A bad entry is skipped without losing its neighbours.
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        if (!node.value().is_object()) {
            problems_.push_back("key frames of \"" + node.key() + "\": expected an object");
            continue;
        }
        for (auto property = node.value().begin(); property != node.value().end(); ++property) {
            readTrack(node.key(), property.key(), property.value(), data);
        }
    }
}

// Reads the key frames of one property of one node. An unknown property or a value that is not a
// list drops the whole track, while a bad key frame drops only itself.
void LayoutDocument::readTrack(const std::string& path, const std::string& property, const nlohmann::json& keys,
                               TimelineData& data) {
    const LayoutReader reader(&problems_);
    const std::string where = "\"" + property + "\" key frames of \"" + path + "\"";
    auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                              [&property](const PropertyName& entry) { return property == entry.name; });
    if (known == std::end(kProperties)) {
        reader.note(where + ": unknown property");
        return;
    }
    if (!keys.is_array()) {
        reader.note(where + ": expected a list");
        return;
    }
    TimelineData::Track track;
    track.path = path;
    track.property = known->property;
    for (const nlohmann::json& key : keys) {
        TimelineData::KeyFrame frame;
        auto value = key.is_object() ? key.find("value") : key.end();
        // The order of the tests matters: the object test guards the lookups after it, and the
        // value is compared with `end()` before it is read.
        if (!key.is_object() || !reader.readInt(LayoutReader::find(key, "frame"), "frame", where, frame.frame) || frame.frame < 0 ||
            value == key.end() || !readKeyValue(reader, track.property, *value, frame.value)) {
            reader.note(where + ": a key frame needs a \"frame\" of at least 0 and a \"value\" of the property's shape");
            continue;
        }
        // The outcome is not tested, so a bad "tween" does not cost the key frame.
        reader.readBool(LayoutReader::find(key, "tween"), "tween", where, frame.tween);
        track.frames.push_back(frame);
    }
    // An empty track must not be stored, as `readTimeline` calls `back()` on the frames of each
    // one.
    if (track.frames.empty()) {
        return;
    }
    // The file may list key frames in any order. The sort is stable, so two for the same frame
    // keep their order in the file: frames 10, 0, 10 become 0, the first 10, the second 10.
    std::stable_sort(track.frames.begin(), track.frames.end(),
                     [](const TimelineData::KeyFrame& a, const TimelineData::KeyFrame& b) { return a.frame < b.frame; });
    data.tracks.push_back(std::move(track));
}

}  // namespace engine
