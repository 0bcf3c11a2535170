/*
 * Builds nodes and timelines from layout documents kept in a cache by file name. Both go through
 * `layoutFor`, which reads a file on first use, logs its problems and keeps the entry even when
 * reading failed. `createNode` hands the description to LayoutNodeBuilder, which calls back into
 * `createNode` for nested files; the flags in the cache entry end a file that holds itself and
 * keep warnings from being repeated.
 */
#include "engine/LayoutLoader.h"

#include "engine/FileUtils.h"
#include "engine/LayoutDocument.h"
#include "engine/LayoutNodeBuilder.h"
#include "engine/Log.h"
#include "engine/MissingAssets.h"
#include "engine/Node.h"
#include "engine/Timeline.h"

#include <memory>
#include <unordered_map>

namespace engine {

namespace {

const char* const kLogTag = "layout";

struct CachedLayout {
    std::shared_ptr<const LayoutDocument> document;  // null for a missing or unreadable file
    bool node_problems_reported = false;
    bool cycle_reported = false;
    bool being_built = false;  // so that a file referring to itself ends
};

// Hashed: the names share long folder prefixes, which make ordered comparisons slow. Entries stay in place
// as others are added.
std::unordered_map<std::string, CachedLayout>& cache() {
    static std::unordered_map<std::string, CachedLayout> layouts;
    return layouts;
}

std::shared_ptr<const LayoutDocument> readDocument(const std::string& file, std::string& error) {
    FileUtils& files = FileUtils::instance();
    if (!files.isFileExist(file)) {
        // `layoutFor` compares against this exact word to choose its warning.
        error = "missing";
        return nullptr;
    }
    return LayoutDocument::parse(files.getStringFromFile(file), error);
}

// The reference stays valid while other files are added, but not past `clearCache`.
CachedLayout& layoutFor(const std::string& file) {
    auto found = cache().find(file);
    if (found != cache().end()) {
        return found->second;
    }
    CachedLayout layout;
    std::string error;
    layout.document = readDocument(file, error);
    if (!layout.document) {
        MissingAssets::instance().record(file);
        Log::warn(kLogTag, "layout file " + file + " is " + (error == "missing" ? error : "unreadable: " + error) +
                               "; an empty node stands in");
    } else {
        for (const std::string& problem : layout.document->getProblems()) {
            Log::warn(kLogTag, file + ": " + problem);
        }
    }
    // A failed read is stored too, with a null document, so the file is neither tried nor reported
    // again until the cache is cleared.
    return cache().emplace(file, std::move(layout)).first->second;
}

const std::shared_ptr<const TimelineData>& missingTimeline() {
    static const std::shared_ptr<const TimelineData> data = [] {
        auto timeline = std::make_shared<TimelineData>();
        timeline->last_frame = LayoutLoader::kMissingLastFrame;
        return timeline;
    }();
    return data;
}

}  // namespace

Node* LayoutLoader::createNode(const std::string& file) {
    CachedLayout& layout = layoutFor(file);
    // A document that read well but has no root node gives an empty node as well.
    if (!layout.document || !layout.document->hasNode()) {
        return Node::create();
    }
    // If A holds B and B holds A, the inner request for A arrives while A is still being built and
    // ends here.
    if (layout.being_built) {
        if (!layout.cycle_reported) {
            layout.cycle_reported = true;
            Log::warn(kLogTag, file + " holds itself; the inner copy is an empty node");
        }
        return Node::create();
    }
    // Kept alive across the build: a nested file may add cache entries, which does not move this one.
    const std::shared_ptr<const LayoutDocument> document = layout.document;
    std::vector<std::string> problems;
    // Problems are collected for the first build only. Later ones read the same description and
    // would repeat them.
    LayoutNodeBuilder builder(layout.node_problems_reported ? nullptr : &problems);
    // Set only around the build, so a file may still appear several times side by side; just
    // nesting within itself is cut.
    layout.being_built = true;
    Node* root = builder.build(document->getNode());
    layout.being_built = false;
    if (!layout.node_problems_reported) {
        layout.node_problems_reported = true;
        for (const std::string& problem : problems) {
            Log::warn(kLogTag, file + ": " + problem);
        }
    }
    return root;
}

Timeline* LayoutLoader::createTimeline(const std::string& file) {
    const CachedLayout& layout = layoutFor(file);
    return Timeline::create(layout.document ? layout.document->getTimeline() : missingTimeline());
}

bool LayoutLoader::isLayoutFile(const std::string& file) {
    auto found = cache().find(file);
    if (found != cache().end()) {
        return found->second.document != nullptr;
    }
    // The document is dropped and not cached, so that the first real use still goes through
    // `layoutFor` and logs its warnings.
    std::string error;
    return readDocument(file, error) != nullptr;
}

// Must not run during a build, as `createNode` writes to its cache entry again once the builder
// returns.
void LayoutLoader::clearCache() {
    cache().clear();
}

}  // namespace engine
