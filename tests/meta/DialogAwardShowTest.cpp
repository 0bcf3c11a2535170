/*
 * Opens award dialogs from a text of name and count pairs and compares both results: the slots on
 * screen and the balances in g->items. The text travels through g->hand_over, which the dialog
 * empties when it is made. The prefixes ONLY_SHOW: and NEED_BOX_TOUCH: switch off the grant and
 * make the box wait for a tap. Tests that follow a dialog to its end advance the clock after the
 * last tap, because its removal takes time.
 */
#include "meta/DialogAwardShow.h"

#include "engine/LayoutLoader.h"
#include "manager/MagicTool.h"
#include "meta/AwardItems.h"

#include "tests/meta/ShopDialogTest.h"
#include "tests/support/DialogRecorder.h"

#include <string>
#include <vector>

namespace {

using engine::TestDriver;

class DialogAwardShowTest : public ShopDialogTest {
protected:
    DialogAwardShow* open(const std::string& text, DialogListener* listener = nullptr) {
        // Has to be set before make(), which gets no text as an argument.
        g->hand_over = text;
        return DialogAwardShow::make(layer, 999, listener);
    }
    static engine::Node* slot(engine::Node* award, int k) {
        return PUI::of_find_by_name(award, "node_gift" + std::to_string(k));
    }
    // The one icon shown in the slot, or "".
    static std::string shownIcon(engine::Node* slot) {
        // Names of all visible icons are joined, so two icons shown at once give a string that
        // matches no expected name.
        std::string shown;
        for (engine::Node* icon : PUI::of_find_by_name(slot, "node_icon")->getChildren()) {
            if (icon->isVisible()) {
                shown += icon->getName();
            }
        }
        return shown;
    }

    DialogRecorder recorder;
};

TEST_F(DialogAwardShowTest, ItemsShowTheirCountsAndIconsAndAreGrantedOnce) {
    // Balances are compared with their values before the award, so the test doesn't depend on what
    // the player starts with.
    const std::int64_t coins = g->items->coins;
    const std::int64_t hammers = g->items->of_get_magic("hammer")->count;
    DialogAwardShow* award = open("coin_big,300;life_unlimited,12;hammer,2");
    EXPECT_EQ(g->hand_over, "");
    EXPECT_EQ(award->shown_items, 3);
    // A count of life_unlimited is shown in hours. The label's scale doesn't follow from its
    // length alone: X300 and X12h both have four characters, yet only the first is shrunk.
    const struct {
        const char* icon;
        const char* count;
        float scale;
    } expected[] = {{"icon_coin_big", "X300", 0.7f}, {"icon_life_unlimited", "X12h", 1}, {"icon_hammer", "X2", 1}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(slot(award, k)->isVisible());
        EXPECT_EQ(shownIcon(slot(award, k)), expected[k].icon);
        EXPECT_EQ(labelText(slot(award, k), "label_count"), expected[k].count);
        EXPECT_FLOAT_EQ(PUI::of_find_by_name(slot(award, k), "label_count")->getScale(), expected[k].scale);
        EXPECT_FALSE(isShown(slot(award, k), "label_count_left"));
    }
    EXPECT_FALSE(slot(award, 3)->isVisible());
    // The grant is complete while the dialog is still open; closing it below must not add a second
    // one.
    EXPECT_EQ(g->items->coins, coins + 300);
    EXPECT_EQ(g->items->of_get_magic("hammer")->count, hammers + 2);
    EXPECT_TRUE(g->items->is_life_unlimited());
    award->on_button_close();
    TestDriver::advance(1);
    EXPECT_EQ(g->items->coins, coins + 300);
    EXPECT_EQ(g->items->of_get_magic("hammer")->count, hammers + 2);
}

TEST_F(DialogAwardShowTest, MalformedItemsAndThoseBeyondTheTenthAreNotShownButTheTextIsGranted) {
    const std::int64_t coins = g->items->coins;
    const std::int64_t same = g->items->of_get_magic("same")->count;
    // Of the five parts, "hammer" has no count, "bomb,2,3" has one field too many and one is
    // empty. The two good ones move up into slots 0 and 1 without a gap.
    DialogAwardShow* award = open("coin_little,5;hammer;bomb,2,3;;same,1");
    EXPECT_EQ(award->shown_items, 2);
    EXPECT_EQ(shownIcon(slot(award, 0)), "icon_coin_little");
    EXPECT_EQ(shownIcon(slot(award, 1)), "icon_same");
    EXPECT_EQ(g->items->coins, coins + 5);
    EXPECT_EQ(g->items->of_get_magic("same")->count, same + 1);
    award->of_close();

    std::string twelve;
    for (int k = 0; k < 12; ++k) {
        twelve += (k ? ";" : "") + std::string("coin_normal,1");
    }
    award = open(twelve);
    EXPECT_EQ(award->shown_items, 10);
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(slot(award, k)->isVisible()) << k;
    }
    // 5 coins came from the first award and 12 from this one, so the two items without a slot were
    // granted as well.
    EXPECT_EQ(g->items->coins, coins + 5 + 12);
}

TEST_F(DialogAwardShowTest, TheRowGrowsForFewItemsAndIsCentred) {
    // The factor stays at 2 up to two items, then drops by 0.2 for each further item until it
    // reaches 1 at seven.
    const struct {
        int items;
        float factor;
    } cases[] = {{0, 2.0f}, {1, 2.0f}, {2, 2.0f}, {3, 1.8f}, {4, 1.6f}, {5, 1.4f}, {6, 1.2f}, {7, 1}, {8, 1}};
    for (const auto& c : cases) {
        // The prefix keeps these awards from handing out hammers. With no items the text is the
        // prefix alone.
        std::string text = "ONLY_SHOW:";
        for (int k = 0; k < c.items; ++k) {
            text += (k ? ";" : "") + std::string("hammer,1");
        }
        // An untouched copy of the layout supplies the starting scale and positions, so the
        // expected values follow the layout when it is edited.
        engine::Node* plain = engine::LayoutLoader::createNode(DialogAwardShow::kLayout);
        engine::Node* before = PUI::of_find_by_name(plain, "node_gifts");
        const float scale = before->getScale() * c.factor;
        // The distance from the first to the last used slot, in the row's own coordinates. It must
        // be multiplied by the final scale to shift the row: a span of 400 at scale 1.8 moves it
        // 360 to the left. One item or none gives no shift.
        const float span = c.items > 1 ? PUI::of_find_by_name(before, "node_gift" + std::to_string(c.items - 1))->getPosition().x -
                                             PUI::of_find_by_name(before, "node_gift0")->getPosition().x
                                       : 0;
        DialogAwardShow* award = open(text);
        engine::Node* gifts = PUI::of_find_by_name(award, "node_gifts");
        EXPECT_FLOAT_EQ(gifts->getScale(), scale) << c.items;
        EXPECT_FLOAT_EQ(gifts->getPosition().x, before->getPosition().x - span * 0.5f * scale) << c.items;
        award->of_close();
    }
}

TEST_F(DialogAwardShowTest, OnlyShowGrantsNothingAndTheBoxWaitsForATapWhenAsked) {
    const std::int64_t coins = g->items->coins;
    const int open_before = g->open_dialogs;
    DialogAwardShow* award = open("NEED_BOX_TOUCH:ONLY_SHOW:coin_big,100", &recorder);
    // Both prefixes are stripped, and what remains is the plain item text.
    EXPECT_EQ(award->award_text, "coin_big,100");
    EXPECT_EQ(g->items->coins, coins);
    EXPECT_FALSE(award->box_opened);
    EXPECT_TRUE(isShown(award, DialogAwardShow::kSkeletonName));
    // The first tap opens the box, the second ends the dialog, later ones do nothing.
    ASSERT_TRUE(press(award, "button_close"));
    EXPECT_TRUE(award->box_opened);
    TestDriver::advance(0.1);
    EXPECT_TRUE(recorder.codes.empty());
    ASSERT_TRUE(press(award, "button_close"));
    // Calls the handler directly, past the button, after the dialog has already ended. The
    // recorder must still hold a single code.
    award->on_button_close();
    TestDriver::advance(0.1);
    EXPECT_EQ(recorder.codes, (std::vector<DialogAction>{DIALOG_ACTION_AWARD_CLOSED}));
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogAwardShow>(layer), nullptr);
    EXPECT_EQ(g->open_dialogs, open_before);

    // Without the prefix the box opens at once and the first tap ends it; with no listener it closes itself.
    award = open("ONLY_SHOW:coin_big,100");
    EXPECT_TRUE(award->box_opened);
    EXPECT_FALSE(isShown(award, DialogAwardShow::kSkeletonName));
    ASSERT_TRUE(press(award, "button_close"));
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogAwardShow>(layer), nullptr);
    EXPECT_EQ(g->open_dialogs, open_before);
}

TEST_F(DialogAwardShowTest, TheItemsOfATextAreTheNameAndCountPairs) {
    // "x" lacks a count and "a,b,c" has two commas, so both are dropped. The icon is the item's
    // name behind "icon_", and of the two kept counts only the life_unlimited one gets an "h".
    const std::vector<AwardItems::Item> items = AwardItems::of_parse("life_unlimited,1;beforesame,1;x;a,b,c");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].icon, "icon_life_unlimited");
    EXPECT_EQ(items[0].count, "X1h");
    EXPECT_EQ(items[1].icon, "icon_beforesame");
    EXPECT_EQ(items[1].count, "X1");
    EXPECT_TRUE(AwardItems::of_parse("").empty());
}

}  // namespace
