/*
 * Runs the manager's advert and analytics calls against a Java side played by handlers registered
 * in JniHelper. A test registers the answer it wants, calls the manager through the global g, then
 * reads back the recorded JNI calls, the log, the item state and the saved strings.
 * DesktopVornePub keeps the analytics events as text, and the helpers of the fixture turn them
 * into plain names. Calls and events pile up within a test, so loops either clear them or look at
 * the newest one.
 */
#include "manager/TovelManager.h"

#include "common/PF.h"
#include "engine/JniHelper.h"
#include "engine/LogCapture.h"
#include "manager/PlayerItems.h"
#include "manager/VideoState.h"
#include "platform/DesktopVornePub.h"
#include "platform/JavaPlugin.h"

#include "tests/support/ManagerTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::JniArguments;
using engine::JniHelper;
using engine::JniValue;
using platform::DesktopVornePub;

// These names have to match the strings the manager passes to JNI, odd spelling included; an
// answer registered under another spelling would not be found.
const char* const kVideoQuery = "of_vedio_can_play";
const char* const kInterQuery = "java_func_of_inter_can_play";
// JNI signatures: both take a string and a long, here the place and the game level. The query
// returns a long, the action returns nothing.
const char* const kPlaceQuery = "(Ljava/lang/String;J)J";
const char* const kPlaceAction = "(Ljava/lang/String;J)V";

class TovelManagerAdvertsTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        // The desktop side records the analytics events; the advert methods are each test's own.
        DesktopVornePub::instance().install();
    }
    // Undoes SetUp in reverse, so the desktop side is reset while the base fixture is still up.
    void TearDown() override {
        DesktopVornePub::instance().reset();
        ManagerTest::TearDown();
    }

    // Registers a fixed Java answer for one static method. The value is captured by copy because
    // the handler runs long after this function has returned. Registering again replaces the
    // earlier answer, which the case loops depend on.
    static void answer(const char* method, const char* signature, std::int64_t value) {
        JniHelper::instance().registerStaticMethod(platform::kVornePubClassPath, method, signature,
                                                   [value](const JniArguments&) { return JniValue(value); });
    }
    // Matches on the method name alone, not on class or signature, and counts since the last
    // clearCalls.
    static int callsOf(const std::string& method) {
        const auto& calls = JniHelper::instance().calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&method](const engine::JniCall& call) { return call.method == method; }));
    }
    // The "u_function" value of every "function_event" sent, oldest first.
    static std::vector<std::string> functionEvents() {
        std::vector<std::string> names;
        for (const std::string& text : DesktopVornePub::instance().trackEvents()) {
            const std::size_t at = text.find("u_function=");
            // The rfind from position 0 is a prefix test, so other kinds of events are skipped.
            // From "u_event=function_event\r\nu_function=n_open_map\r\n" the name taken is
            // "n_open_map". Without a closing line break the length becomes huge and substr stops
            // at the end of the text.
            if (text.rfind("u_event=function_event\r\n", 0) == 0 && at != std::string::npos) {
                const std::size_t start = at + std::string("u_function=").size();
                names.push_back(text.substr(start, text.find("\r\n", start) - start));
            }
        }
        return names;
    }
};

// java_asked is the number of queries expected to reach Java: 0 means the level gate refused
// before asking, 1 means the answer came from Java.
struct VideoGateCase {
    std::int64_t level;
    const char* place;
    std::int64_t java_answer;
    bool can_play;
    int java_asked;
};

// The level gate belongs to the place, not to videos in general: at level 3 the finish video is
// refused without a query, while the spin video is asked for and allowed.
TEST_F(TovelManagerAdvertsTest, TheFinishVideoWaitsForLevelFive) {
    const VideoGateCase cases[] = {
        {3, "n_video_finish_ad_play", 1, false, 0},
        {4, "n_video_finish_ad_play", 1, false, 0},
        {5, "n_video_finish_ad_play", 1, true, 1},
        {5, "n_video_finish_ad_play", 0, false, 1},
        {5, "n_video_finish_ad_play", 2, false, 1},  // only 1 means yes
        {3, "n_video_spin", 1, true, 1},
    };
    for (const VideoGateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.place);
        // Without this the count of one case would include the queries of the cases before it.
        JniHelper::instance().clearCalls();
        answer(kVideoQuery, kPlaceQuery, c.java_answer);
        g->level = c.level;
        engine::LogCapture log;
        EXPECT_EQ(g->of_video_can_play(c.place), c.can_play);
        EXPECT_EQ(callsOf(kVideoQuery), c.java_asked);
        EXPECT_TRUE(log.contains("maxadlog call func TovelManager::of_video_can_play(" + std::string(c.place) +
                                 "). game_level=" + std::to_string(c.level)));
    }
    // With no Java method behind the query the answer must be no, even for a place that the level
    // gate lets through.
    JniHelper::instance().unregisterStaticMethod(platform::kVornePubClassPath, kVideoQuery, kPlaceQuery);
    EXPECT_FALSE(g->of_video_can_play("n_video_spin"));
}

struct InterGateCase {
    std::int64_t level;
    float bought;
    std::int64_t java_answer;
    bool can_play;
};

// Level and purchases must both pass before the Java answer counts. The 0.1f row sits on the
// border: as a double it is slightly more than 0.1, so a strict comparison with the double
// constant would wrongly refuse it.
TEST_F(TovelManagerAdvertsTest, InterstitialsAreForPlayersWhoBoughtNothingFromLevelTen) {
    const InterGateCase cases[] = {
        {10, 0, 1, true},
        {9, 0, 1, false},
        {30, 0.99f, 1, false},
        {30, 0.1f, 1, true},  // more than 0.1 is a purchase
        {30, 0, 0, false},
    };
    for (const InterGateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " bought " + std::to_string(c.bought));
        JniHelper::instance().clearCalls();
        answer(kInterQuery, kPlaceQuery, c.java_answer);
        g->level = c.level;
        g->items->bought_amount = c.bought;
        EXPECT_EQ(g->of_inter_can_play("page_succ"), c.can_play);
        // Called even when the gate has refused, so the count below shows that playing applies the
        // gate by itself and does not rely on the caller to ask first.
        g->of_inter_play("page_succ");
        EXPECT_EQ(callsOf("of_ad_interval_pub"), c.can_play ? 1 : 0);
    }
    // The level is still 30 from the last case, which is why the expected text names it.
    engine::LogCapture log;
    g->items->bought_amount = 0.99f;
    g->of_inter_can_play("page_fail");
    EXPECT_TRUE(log.contains("maxadlog call func TovelManager::of_inter_can_play(page_fail). bought=0.990000, "
                             "game_level=30"));
}

// The handler rewards the player while of_video_play is still running. The manager therefore has
// to set its playing state before the Java call; set afterwards, it would overwrite VIDEO_REWARDED
// and the reward would be lost from the state.
TEST_F(TovelManagerAdvertsTest, AVideoStartIsRecordedBeforeTheJavaSideCanAnswer) {
    g->level = 7;
    std::vector<JniArguments> plays;
    JniHelper::instance().registerStaticMethod(platform::kVornePubClassPath, "of_vedio_play", kPlaceAction,
                                               [&plays](const JniArguments& arguments) {
                                                   plays.push_back(arguments);
                                                   // A Java side that answers at once.
                                                   g->items->of_buy_succ("VIDEO_PLAY_SUCC");
                                                   return JniValue();
                                               });
    // Begins from a state that is neither playing nor rewarded, so a leftover value cannot satisfy
    // the check.
    g->items->video_state = VIDEO_FAILED;
    g->of_video_play("n_video_spin");
    EXPECT_EQ(g->items->video_state, VIDEO_REWARDED);
    EXPECT_EQ(g->items->video_start, static_cast<std::int64_t>(kClock));
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0], (JniArguments{std::string("n_video_spin"), std::int64_t{7}}));
    // One start sends three events in this order: the place, the total over all places, and the
    // counted event, whose suffix is the new value of the counter saved under its name.
    EXPECT_EQ(functionEvents(), (std::vector<std::string>{"n_video_spin", "n_video_all", "n_video_time_1"}));
    EXPECT_EQ(PF::read_string("_ttt_kkk_qqq_aaa_bbb_0690n_video_time"), "1");
    EXPECT_EQ(PF::read_string("_ttt_kkk_qqq_aaa_bbb_0684"), "1");
}

// Nothing here answers the play call, so the state set before it must still stand when the call
// returns.
TEST_F(TovelManagerAdvertsTest, AVideoWithoutAnAnswerPlaysOn) {
    g->of_video_play("n_video_spin");
    EXPECT_EQ(g->items->video_state, VIDEO_PLAYING);
}

struct CounterCase {
    std::string saved;
    std::string after;
};

// The counter is saved under a fixed prefix plus the event name, and the event carries the value
// after counting. A negative or unreadable saved value counts as 0, so the next one is 1. The
// largest 64-bit value stays where it is instead of overflowing.
TEST_F(TovelManagerAdvertsTest, AnEventCounterCountsAndSendsItsCount) {
    for (int count = 1; count <= 3; ++count) {
        g->of_adjust_event_time("n_open_shop");
    }
    EXPECT_EQ(PF::read_string("_ttt_kkk_qqq_aaa_bbb_0690n_open_shop"), "3");
    EXPECT_EQ(functionEvents(), (std::vector<std::string>{"n_open_shop_1", "n_open_shop_2", "n_open_shop_3"}));

    const CounterCase cases[] = {
        {"-7", "1"},
        {"junk", "1"},
        {"41", "42"},
        {"9223372036854775807", "9223372036854775807"},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.saved);
        PF::write_string("_ttt_kkk_qqq_aaa_bbb_0690n_use_magic", c.saved);
        g->of_adjust_event_time("n_use_magic");
        EXPECT_EQ(PF::read_string("_ttt_kkk_qqq_aaa_bbb_0690n_use_magic"), c.after);
        // Events of earlier cases are still in the list, so only the newest is compared.
        EXPECT_EQ(functionEvents().back(), "n_use_magic_" + c.after);
    }
}

// The returned text must equal the recorded one as a whole, so a caller can rely on it as the
// exact event.
TEST_F(TovelManagerAdvertsTest, ATrackedFunctionAnswersTheEventSent) {
    const std::string text = g->of_track_function("n_open_map");
    EXPECT_EQ(DesktopVornePub::instance().trackEvents().back(), text);
    EXPECT_NE(text.find("u_function=n_open_map\r\n"), std::string::npos);
}

}  // namespace
