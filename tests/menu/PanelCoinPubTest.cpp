/*
 * Checks the panel with coins, lives and activity buttons by setting the shared game state in g
 * and reading the panel's labels and buttons by name. The fixture puts a plain layer into a
 * running scene, and make builds a panel on it and remembers it as the one that text and visible
 * look at. State changed after make shows only after a refresh, either called directly or run by
 * the panel itself as time advances. Dialogs the panel opens are found through lastOpened.
 */
#include "menu/PanelCoinPub.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/Layer.h"
#include "engine/LoadingBar.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/Achieve.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/DialogAwardShow.h"
#include "meta/DialogBuyCoins.h"
#include "tests/menu/MenuTest.h"
#include "tests/support/DialogRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::TestDriver;

class PanelCoinPubTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        startManager();
        scene = engine::Scene::create();
        TestDriver::runScene(scene);
        layer = engine::Layer::create();
        scene->addChild(layer);
    }

    PanelCoinPub* make(DialogListener* listener = nullptr) {
        // A second call leaves the earlier panel on the layer and only moves the pointer, so later
        // lookups see the new panel.
        panel = PanelCoinPub::make(layer, 99, listener);
        return panel;
    }

    std::string text(const char* name) const {
        auto* label = dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(panel, name));
        return label != nullptr ? label->getString() : "<none>";
    }

    bool visible(const char* name) const {
        const engine::Node* node = PUI::of_find_by_name(panel, name);
        // A missing node counts as not shown.
        return node != nullptr && node->isVisible();
    }

    // The starting clock in whole seconds; it does not follow setClock, so a test that moves the
    // clock must add the difference itself.
    static std::int64_t now() { return static_cast<std::int64_t>(kClock); }

    // The newest dialog of the class the panel opened, on itself or beside it.
    template <typename Dialog>
    Dialog* lastOpened() const {
        // The panel's own children are searched before the layer's, each from the last added back,
        // so a dialog on the panel wins over one beside it. The casts give both pointers one type
        // for the list.
        for (const engine::Node* parent : {static_cast<engine::Node*>(panel), static_cast<engine::Node*>(layer)}) {
            const auto& children = parent->getChildren();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                if (auto* dialog = dynamic_cast<Dialog*>(*child)) {
                    return dialog;
                }
            }
        }
        return nullptr;
    }

    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    PanelCoinPub* panel = nullptr;
};

TEST_F(PanelCoinPubTest, CoinsAndLivesWithTheirCountdownsAtTheEdges) {
    PlayerItems& items = *g->items;
    items.coins = 345;
    items.lives = 4;
    // One life takes 900 seconds: 899 have passed, so 0:01 is left.
    items.last_life_time = now() - 899;
    make();
    EXPECT_EQ(text("label_coin_count_pub"), "345");
    EXPECT_EQ(text("label_life_count_pub"), "4");
    EXPECT_EQ(text("label_life_time_pub"), "0:01");
    TestDriver::setClock(kClock + 1);
    // No refresh is called here; the panel must update itself within a quarter of a second. The
    // fifth life fills the count, and F replaces the countdown.
    TestDriver::advance(0.25);
    EXPECT_EQ(text("label_life_count_pub"), "5");
    EXPECT_EQ(text("label_life_time_pub"), "F");
    // The clock already stands one second after now(), so the 1 is added to leave exactly 3600
    // seconds. Unlimited lives take precedence over the full count: T stands in its place and the
    // time counts down again.
    items.unlimited_end = now() + 1 + 3600;
    TestDriver::advance(0.25);
    EXPECT_EQ(text("label_life_count_pub"), "T");
    EXPECT_EQ(text("label_life_time_pub"), "1:00:00");
}

TEST_F(PanelCoinPubTest, TheRaceTimeTakesTheHourFormFromAnHourOnAndShowsTheCollectMarkAtTheEnd) {
    struct Case {
        std::int64_t left;
        const char* text;
        bool time_shown;
        bool collect_shown;
    };
    // 3600 and 3599 are the two sides of the change in format. At 0 the label still gets its text
    // but is hidden, and the collect mark takes over.
    const Case cases[] = {{3600, "1:00:00", true, false}, {3599, "59:59", true, false}, {0, "0:00", false, true}};
    Competition& race = *g->competition;
    race.running = 1;
    race.score = 77;
    make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        race.end_time = now() + c.left;
        // The end time is written straight into the race, so the panel has to be told to read it
        // again.
        panel->of_refresh();
        EXPECT_TRUE(visible("button_competition"));
        EXPECT_EQ(text("label_competition_left_time"), c.text);
        EXPECT_EQ(visible("label_competition_left_time"), c.time_shown);
        EXPECT_EQ(visible("sp_collect"), c.collect_shown);
        EXPECT_EQ(text("label_competition_score"), "77");
    }
    race.running = 0;
    panel->of_refresh();
    EXPECT_FALSE(visible("button_competition"));
}

TEST_F(PanelCoinPubTest, VisibleActivityButtonsMoveUpIntoTheFirstSlots) {
    make();
    // Remembers the slots before any button moves: the first belongs to the race and the second to
    // the treasure.
    const engine::Vec2 race_slot = panel->button_slots[0];
    const engine::Vec2 treasure_slot = panel->button_slots[1];
    g->box_treasure->of_start_event();
    g->items->discount_end = now() + 600;  // nothing in the game sets it: the button shows only when it is set
    // Repeats the refresh because the places must come from the fixed slots; if they were worked
    // out from the buttons' current positions, the buttons would drift with each refresh.
    for (int refresh = 0; refresh < 3; ++refresh) {
        panel->of_refresh();
        EXPECT_FALSE(visible("button_competition"));
        // The race is not running, so the treasure takes its slot and the discount moves into the
        // treasure's.
        EXPECT_EQ(PUI::of_find_by_name(panel, "button_treasure")->getPosition(), race_slot);
        EXPECT_EQ(PUI::of_find_by_name(panel, "button_discount_show")->getPosition(), treasure_slot);
    }
    g->items->discount_end = 0;
    panel->of_refresh();
    EXPECT_FALSE(visible("button_discount_show"));
}

TEST_F(PanelCoinPubTest, TheAwardBoxCountsTheCurrentRungAndClaimsItOnlyWhenComplete) {
    Achieve& achieve = *g->achieve;
    // Seven levels won lie inside the rung set up below, but do not complete it.
    PF::write_string(Achieve::kLevelsWonKey, "7");
    make();
    // A rung from 6 to 10 in place of the configured ladder.
    achieve.star.assign(1, AchieveItem(0));
    achieve.star[0].from = 6;
    achieve.star[0].need = 10;
    achieve.star[0].award = "hammer,1";
    panel->of_refresh_award_box();
    // Both ends of the rung count: 7 - 6 + 1 = 2 done of 10 - 6 + 1 = 5 needed, which makes the
    // bar 2 / 5 = 40 percent.
    EXPECT_EQ(text("label_current"), "2");
    EXPECT_EQ(text("label_needed"), "5");
    auto* bar = dynamic_cast<engine::LoadingBar*>(PUI::of_find_by_name(panel, "loadingbar_progress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    engine::Node* box = PUI::of_find_by_name(panel, "button_open_box");
    // A click on an incomplete rung only brings the toast and must not mark the rung as claimed.
    ASSERT_TRUE(TestDriver::click(box));
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), PanelCoinPub::kNotYetToast);
    EXPECT_FALSE(achieve.star[0].claimed);
    // Ten wins complete the rung, 10 - 6 + 1 = 5 of 5, so the same click now claims it.
    PF::write_string(Achieve::kLevelsWonKey, "10");
    panel->of_refresh_award_box();
    EXPECT_EQ(text("label_current"), "5");
    ASSERT_TRUE(TestDriver::click(box));
    EXPECT_TRUE(achieve.star[0].claimed);
    // The award dialog shows the rung's reward in its closed box, granted already.
    auto* award = lastOpened<DialogAwardShow>();
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->award_text, "hammer,1");
    EXPECT_FALSE(award->box_opened);
}

TEST_F(PanelCoinPubTest, TheSaleButtonOffersTheThirdSaleFromTheSecondPurchaseOfTheDearestProduct) {
    struct Case {
        float bought;
        const char* offer;
    };
    make();
    // Two purchases at 9.99 make 19.98, the first amount here that brings discount_3; none or one
    // stays at discount_2. Each turn opens one more dialog, and lastOpened picks the newest.
    for (const Case& c : {Case{0, "discount_2"}, Case{9.99f, "discount_2"}, Case{19.98f, "discount_3"}}) {
        SCOPED_TRACE(c.bought);
        g->items->bought_amount = c.bought;
        panel->on_discount();
        auto* offer = lastOpened<DialogBuyCoins>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->kind, c.offer);
    }
}

TEST_F(PanelCoinPubTest, ReportsOfItsDialogsReachItsListenerAsCode19AndAPanelWithoutOneSendsNothing) {
    DialogRecorder recorder;
    make(&recorder);
    ASSERT_TRUE(TestDriver::click(PUI::of_find_by_name(panel, "button_add_coin_pub")));
    EXPECT_EQ(g->items->shop_opens, 1);
    auto* shop = lastOpened<DialogBuyCoins>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->kind, "buy_coins");
    // Plays the shop's closing report by hand. The panel does not pass the shop's code on but
    // sends its listener the award-closed code instead.
    panel->doDialogAction(shop, DIALOG_ACTION_BUY_COINS_CLOSED);
    EXPECT_EQ(recorder.codes, std::vector<DialogAction>{DIALOG_ACTION_AWARD_CLOSED});
    // Built without the make helper, so panel still points at the first one. With no listener the
    // report must end quietly, and the recorder keeps its single entry.
    PanelCoinPub* lonely = PanelCoinPub::make(layer, 99, nullptr);
    lonely->doDialogAction(nullptr, DIALOG_ACTION_BUY_COINS_CLOSED);
    EXPECT_EQ(recorder.codes.size(), 1u);
}

TEST_F(PanelCoinPubTest, TheTestSaleButtonsShowOnlyInDeveloperMode) {
    make();
    EXPECT_FALSE(visible("button_test_dis1"));
    g->developer_mode = true;
    // The first panel was built before the mode was set, so a new one is needed to see its effect.
    make();
#ifndef TOVEL_DEVELOPER_TOOLS
    EXPECT_FALSE(visible("button_test_dis1"));  // a player's build has none
    return;
#endif
    EXPECT_TRUE(visible("button_test_dis1"));
    EXPECT_TRUE(visible("button_test_dis3"));
    // The two calls hide separate parts: the test sale buttons and the node_other group.
    panel->of_hide_test_buttons();
    panel->of_hide_node_other();
    EXPECT_FALSE(visible("button_test_dis2"));
    EXPECT_FALSE(visible("node_other"));
}

TEST_F(PanelCoinPubTest, ThePanelIsNoOpenDialog) {
    // The map's back key asks to exit only with no dialog open, so a panel that counted as one
    // would get in its way for as long as it stands.
    const int before = g->open_dialogs;
    make();
    EXPECT_EQ(g->open_dialogs, before);
}

}  // namespace
