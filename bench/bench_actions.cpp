// One frame step of a busy board: 2,000 sprites, each running a sequence of a move, a scale and a delayed
// call, stepped at 1/60 s. The aim is under 0.5 ms per step.
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

Scene* busyBoard(int sprites, long& calls) {
    TestDriver::reset();
    Scene* scene = Scene::create();
    TestDriver::runScene(scene);
    for (int i = 0; i < sprites; ++i) {
        Sprite* sprite = Sprite::create();
        sprite->setPosition(static_cast<float>(i % 50) * 20, static_cast<float>(i / 50) * 20);
        scene->addChild(sprite, i % 5);
        // Offsets keep the sprites out of step with one another, as pieces of a board are.
        sprite->runAction(RepeatForever::create(Sequence::create(
            {DelayTime::create(static_cast<float>(i % 7) * 0.01f), MoveBy::create(0.3f, {0, -20}),
             ScaleTo::create(0.2f, 1.2f, 0.8f), ScaleTo::create(0.1f, 1), DelayTime::create(0.25f),
             CallFunc::create([&calls] { ++calls; }), MoveBy::create(0.3f, {0, 20})})));
    }
    TestDriver::step();
    return scene;
}

void BM_FrameStepOfRunningSequences(benchmark::State& state) {
    long calls = 0;
    busyBoard(static_cast<int>(state.range(0)), calls);
    for (auto _ : state) {
        TestDriver::step(TestDriver::kFrame);
    }
    benchmark::DoNotOptimize(calls);
    state.counters["calls"] = static_cast<double>(calls);
    TestDriver::reset();
}
BENCHMARK(BM_FrameStepOfRunningSequences)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Runs a new chain on its sprite each time the last one ends, as the game's one-shot effects do.
struct Replayer {
    Sprite* sprite = nullptr;
    float move_time = 0.3f;
    long calls = 0;

    void again() {
        ++calls;
        sprite->runAction(Sequence::create({MoveBy::create(move_time, {0, -20}), ScaleTo::create(0.2f, 1.1f),
                                            DelayTime::create(0.1f), CallFunc::create(this, &Replayer::again)}));
    }
};

// The same board, but each chain is made anew when it ends (so some steps allocate).
void BM_FrameStepOfOneShotSequences(benchmark::State& state) {
    TestDriver::reset();
    Scene* scene = Scene::create();
    TestDriver::runScene(scene);
    std::vector<Replayer> replayers(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < replayers.size(); ++i) {
        replayers[i].sprite = Sprite::create();
        replayers[i].move_time += static_cast<float>(i % 7) * 0.01f;
        scene->addChild(replayers[i].sprite);
        replayers[i].again();
    }
    TestDriver::step();
    for (auto _ : state) {
        TestDriver::step(TestDriver::kFrame);
    }
    long calls = 0;
    for (const Replayer& replayer : replayers) {
        calls += replayer.calls;
    }
    state.counters["calls"] = static_cast<double>(calls);
    TestDriver::reset();
}
BENCHMARK(BM_FrameStepOfOneShotSequences)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Most of the actions running on a board wait: a short move, then a long delay before a call.
void BM_FrameStepOfWaitingSequences(benchmark::State& state) {
    long calls = 0;
    TestDriver::reset();
    Scene* scene = Scene::create();
    TestDriver::runScene(scene);
    for (int i = 0; i < state.range(0); ++i) {
        Sprite* sprite = Sprite::create();
        scene->addChild(sprite);
        sprite->runAction(Sequence::create({MoveBy::create(0.1f, {0, -20}),
                                            DelayTime::create(1000 + static_cast<float>(i % 7) * 0.01f),
                                            CallFunc::create([&calls] { ++calls; })}));
    }
    TestDriver::step();
    for (auto _ : state) {
        TestDriver::step(TestDriver::kFrame);
    }
    benchmark::DoNotOptimize(calls);
    state.counters["calls"] = static_cast<double>(calls);
    TestDriver::reset();
}
BENCHMARK(BM_FrameStepOfWaitingSequences)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
