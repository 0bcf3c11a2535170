#pragma once
// One layout file as read: the description of its node tree (built afresh for every node made from it), its
// timeline data (shared by every timeline made from it), and the problems found in it.

#include "engine/TimelineData.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class LayoutDocument {
public:
    // Null when the text is no JSON object; `error` then says why.
    static std::shared_ptr<const LayoutDocument> parse(const std::string& text, std::string& error);

    // The root node's description; null JSON when the file has none.
    const nlohmann::json& getNode() const { return node_; }
    const std::shared_ptr<const TimelineData>& getTimeline() const { return timeline_; }
    // What was wrong in the timeline part (bad values are skipped).
    const std::vector<std::string>& getProblems() const { return problems_; }

private:
    void readTimeline(const nlohmann::json& timeline);
    void readRanges(const nlohmann::json& ranges, TimelineData& data);
    void readTracks(const nlohmann::json& nodes, TimelineData& data);
    void readTrack(const std::string& path, const std::string& property, const nlohmann::json& keys,
                   TimelineData& data);

    nlohmann::json node_;
    std::shared_ptr<const TimelineData> timeline_;
    std::vector<std::string> problems_;
};

}  // namespace engine
