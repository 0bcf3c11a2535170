#pragma once
// Reads a layout file's node tree out of its JSON once, into descriptions that trees are then built from. It
// reads each key the way the build used to read it from the JSON, and keeps the same problems in the same
// order for the build to report.

#include "engine/LayoutNodeDescription.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LayoutNodeReader {
public:
    // The description of a node and of its children; a value that is no object gives a plain node.
    static LayoutNodeDescription read(const nlohmann::json& description);
};

}  // namespace engine
