// A particle file from arbitrary bytes: the property list is read, every value converted the ways readers
// convert them, and a particle system made from it emits and moves its particles for a while in a running
// scene and is drawn.

#include "engine/Bitmap.h"
#include "engine/ParticleSettings.h"
#include "engine/ParticleSystem.h"
#include "engine/PlistValue.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "fuzz/support/FuzzFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr int kFrames = 30;
// The screen at a fortieth of its size (1080 x 1920): every pixel kind of draw is reached, and an input
// of many screen-sized pictures still runs in a few seconds.
constexpr int kCanvasWidth = 27;
constexpr int kCanvasHeight = 48;

void convertAll(const engine::PlistValue& value, int depth) {
    value.asString();
    value.asDouble();
    value.asFloat();
    value.asInt();
    value.asBool();
    if (depth > 64) {
        return;
    }
    for (std::size_t k = 0; k < value.size(); ++k) {
        convertAll(value.at(k), depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::PlistValue root = engine::PlistValue::parse(std::string(reinterpret_cast<const char*>(data), size));
    convertAll(root, 0);
    if (!root.isDictionary()) {
        return 0;
    }
    engine::TestDriver::reset();
    engine::Scene* scene = engine::Scene::create();
    engine::TestDriver::runScene(scene);
    const engine::ParticleSettings settings = engine::ParticleSettings::fromDictionary(root);
    engine::ParticleSystem* system = engine::ParticleSystem::createWithSettings(settings);
    if (system != nullptr) {
        system->setPosition({270, 480});
        scene->addChild(system);
        engine::TestDriver::stepFrames(kFrames);
        engine::Bitmap screen(kCanvasWidth, kCanvasHeight);
        engine::Renderer(1).drawScene(screen);
    }
    engine::TestDriver::reset();
    return 0;
}
