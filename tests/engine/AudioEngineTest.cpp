/*
 * Checks the audio engine through what it records: each call becomes an event stamped with the
 * clock time, and the state and path of the music follow the calls. Most tests run a table of
 * steps or a loop and then read the log back. The engine is one shared instance, so the fixture
 * clears it before and after each test.
 */
#include "engine/AudioEngine.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::AudioCall;
using engine::AudioEngine;
using engine::Clock;
using engine::MusicState;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { audio().clear(); }
    void TearDown() override {
        // One test cuts the log down to three entries. Without this line the tests after it would
        // lose their older events.
        audio().setLogCapacity(engine::BoundedLog<engine::AudioEvent>::kDefaultCapacity);
        audio().clear();
    }
    // Being static, it can be called from the lambdas in the step tables, which capture nothing.
    static AudioEngine& audio() { return AudioEngine::instance(); }
};

TEST_F(AudioEngineTest, RecordsEveryCallInOrderWithTheClockTime) {
    struct Step {
        double time;
        std::function<void()> call;
        AudioCall expected;
        std::string path;
        bool loop;
    };
    const std::vector<Step> steps = {
        {100.0, [] { audio().preloadEffect("tovelbraskquorp_sound/a.mp3"); }, AudioCall::PreloadEffect,
         "tovelbraskquorp_sound/a.mp3", false},
        {100.5, [] { audio().playMusic("tovelbraskquorp_sound/music_menu.mp3", true); }, AudioCall::PlayMusic,
         "tovelbraskquorp_sound/music_menu.mp3", true},
        {101.25, [] { audio().playEffect("music/sound_ui_leaf_open.mp3"); }, AudioCall::PlayEffect,
         "music/sound_ui_leaf_open.mp3", false},
        {102.0, [] { audio().pauseMusic(); }, AudioCall::PauseMusic, "", false},
        {103.0, [] { audio().resumeMusic(); }, AudioCall::ResumeMusic, "", false},
        {104.0, [] { audio().stopMusic(); }, AudioCall::StopMusic, "", false},
        {105.0, [] { audio().playMusic("tovelbraskquorp_sound/music_fail.mp3", false); }, AudioCall::PlayMusic,
         "tovelbraskquorp_sound/music_fail.mp3", false},
    };
    for (const Step& step : steps) {
        // The clock is set by hand before each call, so the recorded time can be compared with an
        // exact value such as 101.25.
        Clock::set(step.time);
        step.call();
    }

    // This check is fatal, because the loop below indexes the events by step number and would run
    // past a shorter log.
    ASSERT_EQ(audio().events().size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::AudioEvent& event = audio().events()[i];
        EXPECT_EQ(event.call, steps[i].expected);
        EXPECT_DOUBLE_EQ(event.time, steps[i].time);
        EXPECT_EQ(event.path, steps[i].path);
        EXPECT_EQ(event.loop, steps[i].loop);
    }
}

TEST_F(AudioEngineTest, EffectsGetFreshIdsAndKeepTheirSettings) {
    const unsigned first = audio().playEffect("a.mp3");
    // The values after the path are loop, pitch, pan and gain, as the checks on the second event
    // show.
    const unsigned second = audio().playEffect("b.mp3", true, 1.5f, -0.5f, 0.25f);

    EXPECT_NE(first, 0u);
    // The ids are compared with each other and not with fixed numbers, so the test doesn't depend
    // on how many effects were played before it.
    EXPECT_EQ(second, first + 1);
    ASSERT_EQ(audio().events().size(), 2u);
    const engine::AudioEvent& plain = audio().events()[0];
    EXPECT_EQ(plain.effectId, first);
    EXPECT_FALSE(plain.loop);
    EXPECT_FLOAT_EQ(plain.pitch, 1.0f);
    EXPECT_FLOAT_EQ(plain.pan, 0.0f);
    EXPECT_FLOAT_EQ(plain.gain, 1.0f);
    const engine::AudioEvent& tuned = audio().events()[1];
    EXPECT_EQ(tuned.effectId, second);
    EXPECT_TRUE(tuned.loop);
    EXPECT_FLOAT_EQ(tuned.pitch, 1.5f);
    EXPECT_FLOAT_EQ(tuned.pan, -0.5f);
    EXPECT_FLOAT_EQ(tuned.gain, 0.25f);
}

TEST_F(AudioEngineTest, MusicStateFollowsPlayPauseResumeAndStop) {
    struct Step {
        std::function<void()> call;
        MusicState state;
        std::string path;
    };
    // Pausing or resuming with no music leaves the state at Stopped. Playing a new file while
    // paused goes straight to Playing with the new path. Stopping empties the path, so a later
    // resume has nothing to bring back.
    const std::vector<Step> steps = {
        {[] { audio().pauseMusic(); }, MusicState::Stopped, ""},
        {[] { audio().resumeMusic(); }, MusicState::Stopped, ""},
        {[] { audio().playMusic("m.mp3", true); }, MusicState::Playing, "m.mp3"},
        {[] { audio().resumeMusic(); }, MusicState::Playing, "m.mp3"},
        {[] { audio().pauseMusic(); }, MusicState::Paused, "m.mp3"},
        {[] { audio().pauseMusic(); }, MusicState::Paused, "m.mp3"},
        {[] { audio().playMusic("n.mp3", false); }, MusicState::Playing, "n.mp3"},
        {[] { audio().stopMusic(); }, MusicState::Stopped, ""},
        {[] { audio().resumeMusic(); }, MusicState::Stopped, ""},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].call();
        EXPECT_EQ(audio().musicState(), steps[i].state);
        EXPECT_EQ(audio().musicPath(), steps[i].path);
    }
    // Calls that changed no state are logged as well, so all nine steps have their event.
    EXPECT_EQ(audio().events().size(), steps.size());
}

TEST_F(AudioEngineTest, TheLogKeepsOnlyTheNewestEntriesAndClears) {
    // Five effects, s0 to s4, go into a log of three, so s0 and s1 drop out and s2 becomes the
    // oldest.
    audio().setLogCapacity(3);
    for (int i = 0; i < 5; ++i) {
        Clock::set(i);
        audio().playEffect("s" + std::to_string(i) + ".mp3");
    }
    ASSERT_EQ(audio().events().size(), 3u);
    EXPECT_EQ(audio().events().front().path, "s2.mp3");
    // The time moves along with its entry: s2 was played with the clock at 2.
    EXPECT_DOUBLE_EQ(audio().events().front().time, 2.0);
    EXPECT_EQ(audio().events().back().path, "s4.mp3");

    audio().clear();
    EXPECT_TRUE(audio().events().empty());
}

}  // namespace
