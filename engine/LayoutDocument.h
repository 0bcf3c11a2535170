#pragma once
// One layout file as read: the description of its node tree (built afresh for every node made from it), its
// timeline data (shared by every timeline made from it), and the problems found in it.

#include "engine/LayoutNodeDescription.h"
#include "engine/TimelineData.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class LayoutDocument {
public:
    // Null when the text is no JSON object; `error` then says why.
    static std::shared_ptr<const LayoutDocument> parse(const std::string& text, std::string& error);

    // Whether the file describes a root node; without one, `getNode` describes a value that is no object.
    bool hasNode() const { return has_node_; }
    // The root node's description, read once for every tree built from it.
    const LayoutNodeDescription& getNode() const { return node_; }
    const std::shared_ptr<const TimelineData>& getTimeline() const { return timeline_; }
    // What was wrong in the timeline part (bad values are skipped).
    const std::vector<std::string>& getProblems() const { return problems_; }

private:
    void readTimeline(const nlohmann::json& timeline);
    void readRanges(const nlohmann::json& ranges, TimelineData& data);
    void readTracks(const nlohmann::json& nodes, TimelineData& data);
    void readTrack(const std::string& path, const std::string& property, const nlohmann::json& keys,
                   TimelineData& data);

    bool has_node_ = false;
    LayoutNodeDescription node_;
    std::shared_ptr<const TimelineData> timeline_;
    std::vector<std::string> problems_;
};

}  // namespace engine
