/*
 * Opens small dialogs over a layer and follows them from creation to removal: the layout and sound
 * on opening, the count of open dialogs, the buttons, the back key and the exit animation. A press
 * travels from the button's callback through the dialog's report to the Screen, which records it
 * and closes the dialog in the same call. The count drops at that moment, while the node stays in
 * the layer until the exit part of the timeline has played. Time passes when TestDriver advances
 * it, so the tests can look at a dialog halfway through its exit.
 */
#include "common/DialogPub.h"

#include "common/DialogHost.h"
#include "common/DialogListener.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "manager/TovelManager.h"

#include "tests/support/ManagerTest.h"
#include "tests/support/TempAssetRoot.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::KeyCode;
using engine::Node;
using engine::TestDriver;

const char* const kLayout = "csb/test/dialog_test.csb";
// Opens over frames 0 to 30; the exit part runs from frame 40 to the last frame, 100: one second.
const char* const kLayoutText = R"({
  "node": {
    "name": "csbnode_dialog_test", "size": [400, 300],
    "children": [
      {"type": "Sprite", "name": "sprite_dialog_back"},
      {"type": "Button", "name": "button_close", "normal": "pic/close.png", "position": [360, 260]},
      {"type": "Button", "name": "button_ok", "normal": "pic/ok.png", "position": [200, 60]}
    ]
  },
  "timeline": {"length": 100}
})";

// Smallest dialog with a layout: both buttons and the back key end in report, which leaves the
// closing to the listener.
class TestDialog : public DialogPub {
public:
    static TestDialog* make(Node* parent, int z_order, DialogListener* listener) {
        return make_dialog<TestDialog>(parent, z_order, listener);
    }

    // The names bound below are those of buttons in kLayout, so the layout is loaded first. With
    // exit_frame at 40 and a timeline of 100 frames, the exit part is 60 frames long.
    void of_init_ui() override {
        of_load_ui(kLayout, 30);
        exit_frame = 40;
        of_bind_button("button_close", [this](Node*) { report(DIALOG_ACTION_RATE_CLOSED); });
        of_bind_button("button_ok", [this](Node*) { report(DIALOG_ACTION_PLAY); });
        // The key handler is tied to a button by name: while button_close is disabled the back key
        // triggers nothing, as TheBackKeyPressesTheBackButtonAndGoesNoFurther checks.
        of_add_key_listener("button_close", [this](Node*) { report(DIALOG_ACTION_RATE_CLOSED); });
    }

private:
    void report(DialogAction action) {
        // A dialog may be made with no listener; a press then has no effect.
        if (listener != nullptr) {
            listener->doDialogAction(this, action);
        }
    }
};

// A dialog whose content has no layout.
class BareDialog : public DialogPub {
public:
    static BareDialog* make(Node* parent, int z_order, DialogListener* listener) {
        return make_dialog<BareDialog>(parent, z_order, listener);
    }
    void of_init_ui() override {}
};

// The screen below: opens dialogs, closes what reports, and hears the keys that get past the dialogs.
class Screen : public DialogListener {
public:
    std::vector<std::pair<DialogPub*, DialogAction>> reports;
    std::vector<KeyCode> keys_heard;

    void doDialogAction(DialogPub* from, DialogAction action) override {
        reports.emplace_back(from, action);
        // Closing happens inside the dialog's own button callback, so of_close has to cope with
        // being called from there.
        if (from != nullptr) {
            from->of_close();
        }
    }
};

class DialogPubTest : public ManagerTest {
protected:
    // The base SetUp comes first because the lines after it write to g. The size and scale are set
    // before a dialog is made: a normal screen keeps the backdrop and the exit animation.
    void SetUp() override {
        ManagerTest::SetUp();
        assets.write(kLayout, kLayoutText);
        g->visible_size = {1080, 1920};
        g->ui_scale = 1;
        TestDriver::setClock(kClock);
        scene = engine::Scene::create();
        TestDriver::runScene(scene);
        layer = engine::Layer::create();
        scene->addChild(layer, 0);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](KeyCode key, engine::Event*) { screen.keys_heard.push_back(key); };
        // Bound to the layer's place in the scene graph. Dialogs are children of the layer and lie
        // above it, so their key listeners are asked first and can stop a key before it gets here.
        engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, layer);
    }

    // Null when no node has that name or when the node found is not a Button.
    static engine::Button* button(DialogPub* dialog, const std::string& name) {
        return dynamic_cast<engine::Button*>(TestDriver::find(dialog, name));
    }

    TempAssetRoot assets;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    Screen screen;
};

TEST_F(DialogPubTest, MakeAddsTheDialogAndCountsIt) {
    TestDialog* dialog = TestDialog::make(layer, 10, &screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), layer);
    EXPECT_EQ(dialog->getLocalZOrder(), 10);
    EXPECT_EQ(dialog->parent_layer, layer);
    EXPECT_EQ(dialog->listener, &screen);
    EXPECT_EQ(dialog->csb_path, kLayout);
    // The next line reads through ui_root, so a missing layout has to end the test here.
    ASSERT_NE(dialog->ui_root, nullptr);
    EXPECT_EQ(dialog->ui_root->getName(), "csbnode_dialog_test");
    EXPECT_EQ(dialog->exit_frame, 40);
    EXPECT_NE(TestDriver::find(dialog, "sprite_dialog_back"), nullptr);
    EXPECT_EQ(g->open_dialogs, 1);
    const auto& sounds = engine::AudioEngine::instance().events();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().path, DialogPub::kOpenSound);
}

TEST_F(DialogPubTest, TwoDialogsOpenedAndClosedLeaveTheCounterAsItWas) {
    // Starting from 2 shows that opening and closing move the counter by one and do not set it: 2,
    // 4 with both open, 3, then 2 again.
    g->open_dialogs = 2;
    TestDialog* first = TestDialog::make(layer, 10, &screen);
    TestDialog* second = TestDialog::make(layer, 11, &screen);
    EXPECT_EQ(g->open_dialogs, 4);

    ASSERT_TRUE(TestDriver::click(button(second, "button_close")));
    ASSERT_EQ(screen.reports.size(), 1u);
    EXPECT_EQ(screen.reports[0], std::make_pair(static_cast<DialogPub*>(second), DIALOG_ACTION_RATE_CLOSED));
    // Counted out at once; the exit animation still runs, with its buttons off.
    EXPECT_EQ(g->open_dialogs, 3);
    // of_close has already run inside the click, yet the node is still a child because its exit
    // animation plays.
    EXPECT_EQ(second->getParent(), layer);
    EXPECT_FALSE(button(second, "button_ok")->isEnabled());
    EXPECT_FALSE(TestDriver::click(button(second, "button_ok")));
    // At 0.9 s the one-second exit is not over; the next 0.2 s takes it to 1.1 s and the node is
    // removed.
    TestDriver::advance(0.9);
    EXPECT_EQ(second->getParent(), layer);
    TestDriver::advance(0.2);
    // The dialog beneath must outlive the removal of the one above and still answer its own
    // buttons.
    EXPECT_EQ(first->getParent(), layer);
    EXPECT_EQ(layer->getChildrenCount(), 1u);

    ASSERT_TRUE(TestDriver::click(button(first, "button_ok")));
    EXPECT_EQ(screen.reports.back().second, DIALOG_ACTION_PLAY);
    EXPECT_EQ(g->open_dialogs, 2);
    // Slightly more than the one-second exit, so the removal does not depend on the exact last
    // frame.
    TestDriver::advance(1.1);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(DialogPubTest, TheBackKeyPressesTheBackButtonAndGoesNoFurther) {
    TestDialog* dialog = TestDialog::make(layer, 10, &screen);
    TestDriver::key(KeyCode::Back);
    ASSERT_EQ(screen.reports.size(), 1u);
    EXPECT_EQ(screen.reports[0].first, dialog);
    // The key took the same path as a click: report, then the Screen's of_close, which counts the
    // dialog out.
    EXPECT_EQ(g->open_dialogs, 0);
    EXPECT_TRUE(screen.keys_heard.empty());

    // During the exit animation the button is off: the key does nothing, and still stops here.
    TestDriver::key(KeyCode::Backspace);
    // Still the one report from the first key: a second one would close the dialog, and count it
    // out, twice.
    EXPECT_EQ(screen.reports.size(), 1u);
    EXPECT_EQ(g->open_dialogs, 0);
    EXPECT_TRUE(screen.keys_heard.empty());

    // Other keys pass to the screen below.
    TestDriver::key(KeyCode::Enter);
    EXPECT_EQ(screen.keys_heard, std::vector<KeyCode>{KeyCode::Enter});

    // Gone with its listener: the screen hears the back key again.
    TestDriver::advance(1.1);
    TestDriver::key(KeyCode::Back);
    EXPECT_EQ(screen.keys_heard.back(), KeyCode::Back);
}

// Both dialogs have a back key listener; the one with the higher z order, 11 against 10, has to
// win.
TEST_F(DialogPubTest, TheTopDialogHearsTheBackKeyFirst) {
    TestDialog* below = TestDialog::make(layer, 10, &screen);
    TestDialog* above = TestDialog::make(layer, 11, &screen);
    TestDriver::key(KeyCode::Back);
    ASSERT_EQ(screen.reports.size(), 1u);
    EXPECT_EQ(screen.reports[0].first, above);
    TestDriver::key(KeyCode::Back);
    // A key pressed twice in quick succession must not close two dialogs: the upper one keeps the
    // key until its exit is over.
    ASSERT_EQ(screen.reports.size(), 1u);  // swallowed by the leaving dialog above
    (void)below;
}

TEST_F(DialogPubTest, ATinyScreenDropsTheBackdropAndTheExitAnimation) {
    // Set before the dialog is made, since the backdrop is already missing right after make.
    g->visible_size = {240, 320};
    TestDialog* dialog = TestDialog::make(layer, 10, &screen);
    EXPECT_EQ(TestDriver::find(dialog, "sprite_dialog_back"), nullptr);
    // of_close takes the dialog out of its parent at once here, which may drop the last reference.
    // This one keeps the object alive for the getParent call below.
    engine::RefPtr<TestDialog> hold(dialog);
    dialog->of_close();
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(g->open_dialogs, 0);
}

// With no ui_root there is no timeline to play, so removal cannot wait for an exit animation. The
// null listener is accepted as well.
TEST_F(DialogPubTest, ADialogWithoutALayoutClosesAtOnce) {
    BareDialog* dialog = BareDialog::make(layer, 10, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ui_root, nullptr);
    engine::RefPtr<BareDialog> hold(dialog);
    dialog->of_close();
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(DialogPubTest, ANegativeCounterIsRepairedAtTheNextOpening) {
    // The count is brought up to 0 before the new dialog is added, giving 1; plain counting would
    // give -2.
    g->open_dialogs = -3;
    TestDialog::make(layer, 10, &screen);
    EXPECT_EQ(g->open_dialogs, 1);
}

TEST_F(DialogPubTest, NoParentMakesNoDialog) {
    EXPECT_EQ(TestDialog::make(nullptr, 10, &screen), nullptr);
    // The refusal comes without counting, otherwise the counter would stay one too high with no
    // dialog to close.
    EXPECT_EQ(g->open_dialogs, 0);
}

// The dialog base asks its host, not the manager: a host of its own sees the count, the scale and the sound,
// and without a host no dialog opens.
TEST_F(DialogPubTest, ADialogAsksTheHostThatIsInstalled) {
    // Records what the dialog asks for. It reports a normal screen and a scale of 0.5, unlike the
    // scale of 1 that g has, so the result shows which host was asked.
    class Host : public DialogHost {
    public:
        void of_count_dialog_opened() override { ++open; }
        void of_count_dialog_closed() override { --open; }
        bool is_tiny_screen() const override { return false; }
        float of_ui_scale() const override { return 0.5f; }
        void of_set_ui_by_country(Node* node) const override { variants_shown.push_back(node); }
        void play_sound(const std::string& path) override { sounds.push_back(path); }

        int open = 0;
        // Mutable because of_set_ui_by_country is const in the interface and still has to note the
        // node.
        mutable std::vector<Node*> variants_shown;
        std::vector<std::string> sounds;
    };
    Host host;
    // The host belongs to the class and not to one dialog, and it is held by address: it must be
    // replaced before this local object goes out of scope.
    DialogPub::of_set_host(&host);
    TestDialog* dialog = TestDialog::make(layer, 10, &screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(host.open, 1);
    EXPECT_FLOAT_EQ(dialog->ui_root->getScaleX(), 0.5f);
    EXPECT_EQ(host.variants_shown, std::vector<Node*>{dialog->ui_root});
    EXPECT_EQ(host.sounds, std::vector<std::string>{DialogPub::kOpenSound});
    dialog->of_close();
    EXPECT_EQ(host.open, 0);
    // The opening and the closing both went to the local host, so the manager's own count has not
    // moved.
    EXPECT_EQ(g->open_dialogs, 0);

    // Null takes the host away, and make then returns null even though the parent is valid.
    DialogPub::of_set_host(nullptr);
    EXPECT_EQ(TestDialog::make(layer, 11, &screen), nullptr);
    // Puts the manager back as host; the next dialog opens as usual.
    DialogPub::of_set_host(g);
    EXPECT_EQ(TestDialog::make(layer, 12, &screen)->listener, &screen);
}

}  // namespace
