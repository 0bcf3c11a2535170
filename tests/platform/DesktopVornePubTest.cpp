/*
 * Checks a desktop implementation of the Java-side plugin by calling its static methods through
 * JniHelper and reading back what the plugin recorded. Purchase and video results take a second
 * path: they wait on MainThreadQueue until runPending() passes them to the handler set by the
 * fixture, which fills ok_messages and fails. The tests of results therefore look twice, before
 * and after the queue runs. The plugin, JniHelper and the queue are singletons shared by the
 * tests, so the fixture clears them on both sides of a test.
 */
#include "platform/DesktopVornePub.h"

#include "engine/Clock.h"
#include "engine/JniHelper.h"
#include "engine/MainThreadQueue.h"
#include "platform/JavaPlugin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::JniHelper;
using platform::DesktopVornePub;
using platform::kVornePubClassPath;
using platform::PurchaseOutcome;
using platform::VideoOutcome;

// JNI signature of a method that takes one string and returns nothing, so calls made with it pass
// exactly one argument.
const char* const kText = "(Ljava/lang/String;)V";

// Sets the time zone for one test and puts the previous one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied into a std::string before set() runs, because the pointer from
        // getenv may go stale once setenv changes the variable.
        if (const char* current = std::getenv("TZ")) {
            previous_ = current;
        }
        set(zone);
    }
    // If TZ was unset before, previous_ is empty and the null pointer makes set() remove the
    // variable, which is not the same as setting it to an empty text.
    ~ScopedTimeZone() { set(previous_ ? previous_->c_str() : nullptr); }

private:
    static void set(const char* zone) {
        if (zone) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library read TZ again; localtime_r need not do so by itself, so dates could
        // otherwise still follow the former zone.
        tzset();
    }
    std::optional<std::string> previous_;
};

class DesktopVornePubTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Leftovers of an earlier test go first. install() follows the clears and the reset, so
        // they cannot undo what it puts in place.
        JniHelper::instance().clear();
        engine::MainThreadQueue::instance().clear();
        plugin().reset();
        plugin().install();
        // Both callbacks write to this fixture object, but the plugin is a singleton that outlives
        // it, so TearDown has to take them out again.
        plugin().setPurchaseResultHandler({[this](const std::string& message) { ok_messages.push_back(message); },
                                           [this] { ++fails; }});
    }
    void TearDown() override {
        plugin().setPurchaseResultHandler({});
        plugin().reset();
        engine::MainThreadQueue::instance().clear();
        JniHelper::instance().clear();
    }
    static DesktopVornePub& plugin() { return DesktopVornePub::instance(); }
    static std::int64_t callLong(const char* method) {
        return JniHelper::instance().callStaticLongMethod(kVornePubClassPath, method, "()J");
    }
    // The result tells whether the call was taken: true while the plugin is installed, false after
    // uninstall().
    static bool callVoid(const char* method, const char* signature, const engine::JniArguments& arguments = {}) {
        return JniHelper::instance().callStaticVoidMethod(kVornePubClassPath, method, signature, arguments);
    }

    std::vector<std::string> ok_messages;
    int fails = 0;
};

TEST_F(DesktopVornePubTest, DatesComeFromTheEngineClockInLocalTime) {
    struct Case {
        const char* zone;
        double clock;
        std::int64_t today;
        std::int64_t yesterday;
        std::int64_t weekday;  // Sunday is 1
    };
    // Seconds since 1970 in UTC. 1700000000 is 22:13:20 on Tuesday 14 November 2023; POSIX writes
    // zones east of Greenwich with a minus, so XST-8 is eight hours ahead and already at 06:13:20
    // on Wednesday the 15th. The next two cases cross a year's end and a leap day. In the last it
    // is 00:30 on 11 March, and 24 hours earlier it was 23:30 on 9 March, so yesterday has to come
    // from the calendar and not from subtracting 86400 seconds.
    const std::vector<Case> cases = {
        {"UTC0", 1700000000.9, 20231114, 20231113, 3},
        {"XST-8", 1700000000, 20231115, 20231114, 4},
        {"UTC0", 1704069000, 20240101, 20231231, 2},
        {"UTC0", 1709251200, 20240301, 20240229, 6},
        // The night after the spring change: 24 hours earlier is two dates back.
        {"EST5EDT,M3.2.0,M11.1.0", 1710131400, 20240311, 20240310, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.clock));
        // Lives for one case, so the zone is put back before the next case saves and replaces it.
        ScopedTimeZone zone(c.zone);
        engine::Clock::set(c.clock);
        EXPECT_EQ(callLong("of_get_today_number"), c.today);
        EXPECT_EQ(callLong("of_get_yesterday_number"), c.yesterday);
        EXPECT_EQ(callLong("of_get_weekday"), c.weekday);
    }
}

TEST_F(DesktopVornePubTest, PurchasesArriveThroughTheHookOnlyWhenTheMainThreadRuns) {
    struct Case {
        PurchaseOutcome outcome;
        std::vector<std::string> ok;
        int fails;
    };
    const std::vector<Case> cases = {
        {PurchaseOutcome::Success, {"tovel_brask_quorp.c.0099"}, 0},
        {PurchaseOutcome::Failure, {}, 1},
        {PurchaseOutcome::NoAnswer, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        ok_messages.clear();
        fails = 0;
        // Empties purchases(), which would otherwise still hold the previous case's entry. The
        // handler from SetUp has to survive this, as it is not set again here.
        plugin().reset();
        plugin().setPurchaseOutcome(c.outcome);

        EXPECT_TRUE(callVoid("of_money_buy1", kText, {"tovel_brask_quorp.c.0099"}));
        // The call has been accepted, yet neither callback may have run: a result delivered inside
        // the call would show up here.
        EXPECT_TRUE(ok_messages.empty());
        EXPECT_EQ(fails, 0);
        engine::MainThreadQueue::instance().runPending();

        EXPECT_EQ(ok_messages, c.ok);
        EXPECT_EQ(fails, c.fails);
        // The request is recorded whatever the outcome, even when no answer ever comes.
        EXPECT_EQ(plugin().purchases(), std::deque<std::string>{"tovel_brask_quorp.c.0099"});
        EXPECT_TRUE(engine::MainThreadQueue::instance().empty());
    }
}

TEST_F(DesktopVornePubTest, InjectedMessagesTakeTheBuyItemOkPath) {
    plugin().postItemOk("ON_AD_SHOW:pid:video:net:page");
    plugin().postItemOk("VIDEO_PLAY_SUCC");
    // Posting only queues the messages; they then arrive in the order in which they were posted.
    EXPECT_TRUE(ok_messages.empty());
    engine::MainThreadQueue::instance().runPending();
    EXPECT_EQ(ok_messages, (std::vector<std::string>{"ON_AD_SHOW:pid:video:net:page", "VIDEO_PLAY_SUCC"}));

    // Without a handler the results are dropped quietly.
    plugin().setPurchaseResultHandler({});
    // The queued results still run, but with no handler to call, so the two earlier messages
    // remain the only ones.
    plugin().postItemOk("buy0099");
    plugin().postItemFail();
    engine::MainThreadQueue::instance().runPending();
    EXPECT_EQ(ok_messages.size(), 2u);
}

TEST_F(DesktopVornePubTest, AdvertsAreNeverAvailableAndActionsReachTheCallLog) {
    JniHelper& jni = JniHelper::instance();
    EXPECT_EQ(jni.callStaticLongMethod(kVornePubClassPath, "of_vedio_can_play", "(Ljava/lang/String;J)J",
                                       {"n_video_finish_ad_play", 5}),
              0);
    EXPECT_EQ(jni.callStaticLongMethod(kVornePubClassPath, "java_func_of_inter_can_play", "(Ljava/lang/String;J)J",
                                       {"page_succ", 12}),
              0);
    const std::vector<std::pair<const char*, const char*>> actions = {
        {"of_vedio_play", "(Ljava/lang/String;J)V"}, {"of_ad_interval_pub", "(Ljava/lang/String;J)V"},
        {"of_policy_show", "()V"}, {"of_input_age", "()V"}, {"of_rate", "()V"},
        {"of_purchase_get_id_infos", "()V"}, {"of_noad_set", "()V"}, {"of_exit", "()V"},
    };
    // Drops the two availability queries above from the log, so that entry i belongs to action i.
    jni.clearCalls();
    for (const auto& [method, signature] : actions) {
        // Compared as std::string, since comparing two const char pointers would compare addresses
        // and not text.
        const bool takesPlace = std::string(signature) != "()V";
        EXPECT_TRUE(callVoid(method, signature, takesPlace ? engine::JniArguments{"place", 1} : engine::JniArguments{}))
            << method;
    }
    // An assertion that ends the test, because the loop below indexes the log by the action list
    // and would read past the end of a shorter one.
    ASSERT_EQ(jni.calls().size(), actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(jni.calls()[i].method, actions[i].first);
        EXPECT_TRUE(jni.calls()[i].answered);
    }
    EXPECT_TRUE(plugin().exitRequested());
    // None of the actions queued a result, not even of_vedio_play, as no video outcome was
    // scripted.
    EXPECT_TRUE(engine::MainThreadQueue::instance().empty());
}

TEST_F(DesktopVornePubTest, ScriptedVideosAreAvailableAndAnswerThroughTheHookOnTheMainThread) {
    struct Case {
        VideoOutcome outcome;
        std::int64_t available;
        std::vector<std::string> ok;
    };
    const std::vector<Case> cases = {
        {VideoOutcome::None, 0, {}},
        {VideoOutcome::Watched, 1, {"VIDEO_PLAY_SUCC"}},
        {VideoOutcome::Failed, 1, {"VIDEO_PLAY_FAIL"}},
    };
    // Lacks the return type on purpose: the query appends J for a 64-bit integer and the play call
    // V for void.
    const char* const kPlaceLevel = "(Ljava/lang/String;J)";
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        ok_messages.clear();
        plugin().setVideoOutcome(c.outcome);
        EXPECT_EQ(JniHelper::instance().callStaticLongMethod(kVornePubClassPath, "of_vedio_can_play",
                                                             std::string(kPlaceLevel) + "J", {"n_video_spin", 4}),
                  c.available);
        // Playing is accepted even for None, which then simply gives no answer. The temporary
        // string lives until the end of the full expression, so the pointer from c_str() stays
        // valid during the call.
        EXPECT_TRUE(callVoid("of_vedio_play", (std::string(kPlaceLevel) + "V").c_str(), {"n_video_spin", 4}));
        EXPECT_TRUE(ok_messages.empty());
        engine::MainThreadQueue::instance().runPending();
        EXPECT_EQ(ok_messages, c.ok);
    }
    // Interstitials stay unavailable, and a reset makes videos unavailable again.
    EXPECT_EQ(JniHelper::instance().callStaticLongMethod(kVornePubClassPath, "java_func_of_inter_can_play",
                                                         "(Ljava/lang/String;J)J", {"page_succ", 4}),
              0);
    plugin().reset();
    EXPECT_EQ(plugin().videoOutcome(), VideoOutcome::None);
}

TEST_F(DesktopVornePubTest, ToastsEventsAndTheVersionAreKept) {
    EXPECT_FALSE(plugin().exitRequested());
    // The texts have to come back byte for byte, including the bytes outside ASCII and the line
    // ends. The space after \xA1 also ends the escape, which would swallow any hex digits that
    // followed.
    EXPECT_TRUE(callVoid("of_toast", kText, {"Congratulations\xA3\xA1 You got 500 gold coins!"}));
    EXPECT_TRUE(callVoid("of_satcic_dakto_track", kText, {"u_event=level_start\r\n__store=Google Play\r\n"}));
    EXPECT_EQ(JniHelper::instance().callStaticStringMethod(kVornePubClassPath, "of_static_app_version_name",
                                                           "()Ljava/lang/String;"),
              DesktopVornePub::kVersionName);

    EXPECT_EQ(plugin().toasts(), std::deque<std::string>{"Congratulations\xA3\xA1 You got 500 gold coins!"});
    EXPECT_EQ(plugin().trackEvents(), std::deque<std::string>{"u_event=level_start\r\n__store=Google Play\r\n"});

    // Uninstalling stops new calls from being taken but keeps what was recorded, so the count
    // stays at one.
    plugin().uninstall();
    EXPECT_FALSE(callVoid("of_toast", kText, {"gone"}));
    EXPECT_EQ(plugin().toasts().size(), 1u);
}

}  // namespace
