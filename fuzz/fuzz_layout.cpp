// A layout file from arbitrary bytes, read the way the game reads its layouts: its node tree is built in a
// running scene, its timeline runs on it (every named range, a loop over the whole, single frames in and
// out of range) while frames step, and the screen is drawn.

#include "engine/Bitmap.h"
#include "engine/LayoutDocument.h"
#include "engine/LayoutLoader.h"
#include "engine/LayoutNodeBuilder.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "fuzz/support/FuzzFiles.h"
#include "engine/Timeline.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Enough to pass a range's end without stepping a long movie to its last frame.
constexpr int kFramesPerPlay = 20;
// The screen at a fortieth of its size (1080 x 1920): every pixel kind of draw is reached, and an input
// of many screen-sized pictures still runs in a few seconds.
constexpr int kCanvasWidth = 27;
constexpr int kCanvasHeight = 48;

void playEverything(engine::Timeline& timeline) {
    for (const auto& range : timeline.getData().ranges) {
        timeline.playRange(range.first, false);
        engine::TestDriver::stepFrames(kFramesPerPlay);
    }
    timeline.play(0, -1, true);
    engine::TestDriver::stepFrames(kFramesPerPlay);
    for (const int frame : {-1, 0, timeline.getLastFrame() / 2, timeline.getLastFrame(), timeline.getLastFrame() + 1}) {
        timeline.showFrame(frame);
    }
    timeline.play(timeline.getLastFrame(), 0, false);
    engine::TestDriver::stepFrames(2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::TestDriver::reset();
    engine::LayoutLoader::clearCache();
    std::string error;
    const std::shared_ptr<const engine::LayoutDocument> document =
        engine::LayoutDocument::parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!document) {
        return 0;
    }
    engine::Scene* scene = engine::Scene::create();
    engine::TestDriver::runScene(scene);
    std::vector<std::string> problems;
    engine::LayoutNodeBuilder builder(&problems);
    engine::Node* root = builder.build(document->getNode());
    scene->addChild(root);

    engine::Timeline* timeline = engine::Timeline::create(document->getTimeline());
    timeline->runOn(root);
    playEverything(*timeline);

    engine::Bitmap screen(kCanvasWidth, kCanvasHeight);
    engine::Renderer(1).drawScene(screen);
    engine::TestDriver::reset();
    return 0;
}
