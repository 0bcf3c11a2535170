// The analytics events that the level scene and its pause dialog send, as the desktop Java side logs them.

#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/TestDriver.h"
#include "game/DialogPause.h"
#include "game/LayerGame.h"
#include "manager/TovelManager.h"
#include "platform/DesktopVornePub.h"

#include "tests/support/DialogRecorder.h"
#include "tests/support/LevelSceneTest.h"

#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using platform::DesktopVornePub;

// Puts the desktop analytics receiver under the level scene fixture, so that tests can read back
// which events were sent and in what order.
class LevelSceneTrackingTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        // The log is emptied and the receiver installed before a test opens its level, because
        // opening already sends level_start.
        DesktopVornePub::instance().reset();
        DesktopVornePub::instance().install();
    }
    void TearDown() override {
        DesktopVornePub::instance().reset();
        LevelSceneTest::TearDown();
    }

    // The event names sent so far, in order.
    static std::vector<std::string> sentEvents() {
        std::vector<std::string> names;
        for (const std::string& text : DesktopVornePub::instance().trackEvents()) {
            const std::string first_line = text.substr(0, text.find("\r\n"));
            // An event is text whose first line has the form key=name, and the part after the
            // first '=' is kept: "key=level_start" gives "level_start". Without an '=' find
            // returns npos, npos + 1 wraps to 0, and the whole line is kept.
            names.push_back(first_line.substr(first_line.find('=') + 1));
        }
        return names;
    }
};

TEST_F(LevelSceneTrackingTest, PlayBeginsWithOneLevelStart) {
    ASSERT_NE(openSample(0), nullptr);
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"level_start"});
    // Opening the level has already started play, so this second call must not report another
    // start.
    layer->of_start();
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"level_start"});
}

TEST_F(LevelSceneTrackingTest, ThePauseDialogsLeavingButtonsSendExitAndRetry) {
    struct Case {
        const char* button;
        const char* event;
    };
    const Case cases[] = {{"button_home", "level_exit"}, {"button_retry", "level_retry"}};
    ASSERT_NE(openSample(0), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        DesktopVornePub::instance().reset();
        DialogRecorder recorder;
        DialogPause* dialog = DialogPause::make(layer, 10, &recorder);
        ASSERT_NE(dialog, nullptr);
        TestDriver::step();
        // The main panel's button asks first; the ask panel's button leaves.
        ASSERT_TRUE(TestDriver::click(dynamic_cast<engine::Button*>(PUI::of_find_by_name(dialog, "button_home"))));
        EXPECT_TRUE(sentEvents().empty());
        // The search begins at ui_root, which by now is the ask panel. It has its own button_home,
        // and that one leaves the level where the main panel's merely asked.
        ASSERT_TRUE(TestDriver::click(dynamic_cast<engine::Button*>(PUI::of_find_by_name(dialog->ui_root, c.button))));
        EXPECT_EQ(sentEvents(), std::vector<std::string>{c.event});
        // Gives the dialog time to go while the recorder it reports to still exists; the recorder
        // ends with this pass of the loop.
        TestDriver::step(5);
    }
}

// The leaving events describe the attempt that was left: they go before the code that ends it.
TEST_F(LevelSceneTrackingTest, ThePauseDialogSendsItsLeavingEventBeforeItReports) {
    class EventsAtTheReport : public DialogListener {
    public:
        void doDialogAction(DialogPub* from, DialogAction /*action*/) override {
            // Takes a copy of the log at the moment of the report. An event sent later would be
            // missing from it, and without a report it stays empty, so the test fails in both
            // cases.
            seen = sentEvents();
            from->of_close();
        }
        std::vector<std::string> seen;
    };
    ASSERT_NE(openSample(0), nullptr);
    for (const char* event : {"level_exit", "level_retry"}) {
        SCOPED_TRACE(event);
        DesktopVornePub::instance().reset();
        EventsAtTheReport listener;
        DialogPause* dialog = DialogPause::make(layer, 10, &listener);
        ASSERT_NE(dialog, nullptr);
        if (std::string(event) == "level_exit") {
            // Called directly, without the ask panel, since the order of event and report is the
            // point here.
            dialog->on_menu();
        } else {
            dialog->on_retry();
        }
        EXPECT_EQ(listener.seen, std::vector<std::string>{event});
    }
}

}  // namespace
