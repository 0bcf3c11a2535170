/*
 * Builds the row of activity buttons under a scene layer and checks which buttons show and at what
 * x. SetUp puts a fresh layer into a running scene; each test then sets levels and events and
 * calls shownAt, which makes a new row and reads it after its delayed layout. State has to be set
 * before shownAt, since the row is laid out within that call.
 */
#include "menu/PanelPubButtonActivity.h"

#include "common/PUI.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"
#include "meta/LittleBuilding.h"
#include "tests/menu/MenuTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::TestDriver;

class PanelPubButtonActivityTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        startManager();
        engine::Scene* scene = engine::Scene::create();
        TestDriver::runScene(scene);
        owner = engine::Layer::create();
        scene->addChild(owner);
    }

    // The row laid out (0.2 s after its creation); the x of each shown button in row order.
    std::vector<float> shownAt() {
        // Each call replaces row, so later lookups in a test search the newest row and not one
        // made earlier under the same owner.
        row = PanelPubButtonActivity::make(owner, 100, nullptr);
        TestDriver::advance(0.25);
        std::vector<float> xs;
        for (const char* name : {"pubdown_button_spin", "pubdown_button_treasure", "pubdown_button_little_building"}) {
            const engine::Node* button = PUI::of_find_by_name(row, name);
            if (button != nullptr && button->isVisible()) {
                xs.push_back(button->getPositionX());
            }
        }
        return xs;
    }

    engine::Layer* owner = nullptr;
    PanelPubButtonActivity* row = nullptr;
};

TEST_F(PanelPubButtonActivityTest, TheSpinButtonShowsFromLevelFive) {
    g->level = 4;
    EXPECT_EQ(shownAt(), std::vector<float>{});
    g->level = 5;
    EXPECT_EQ(shownAt(), std::vector<float>{540});
    EXPECT_EQ(row->getName(), PanelPubButtonActivity::kNodeName);
}

TEST_F(PanelPubButtonActivityTest, ThreeButtonsSpreadAndBesideAResultDialogTheyStandFromTheRight) {
    g->level = 10;
    g->box_treasure->of_start_event();
    g->little_building->of_open_new_task(10);
    ASSERT_TRUE(g->little_building->of_is_open());
    // Three buttons stand 300 apart around 540; with the dialog node added below, the first takes
    // 880 and the next two step 300 to the left.
    EXPECT_EQ(shownAt(), (std::vector<float>{240, 540, 840}));
    engine::Node* succ = engine::Node::create();
    succ->setName("csbnode_dialog_succ");
    owner->addChild(succ);
    EXPECT_EQ(shownAt(), (std::vector<float>{880, 580, 280}));
}

TEST_F(PanelPubButtonActivityTest, TwoButtonsAndTheTreasureBoxOfTheStage) {
    g->level = 3;
    g->box_treasure->of_start_event();
    g->little_building->of_open_new_task(10);
    // Level 3 is below the spin button's level 5, so two buttons remain, 150 to either side of
    // 540.
    EXPECT_EQ(shownAt(), (std::vector<float>{390, 690}));
    for (int stage = 0; stage < 6; ++stage) {
        const engine::Node* box = PUI::of_find_by_name(row, "sp_treasure_box" + std::to_string(stage));
        ASSERT_NE(box, nullptr);
        // A freshly started event has streak 0 and so stage 0, which leaves box 0 as the visible
        // one of the six.
        EXPECT_EQ(box->isVisible(), stage == 0) << stage;
    }
}

TEST_F(PanelPubButtonActivityTest, WithNothingAvailableTheRowIsEmptyButItsLabelsRefresh) {
    g->level = 1;
    EXPECT_EQ(shownAt(), std::vector<float>{});
    // Brings the row to 0.85 s of age; the spin label must still be found although its button is
    // hidden.
    TestDriver::advance(0.6);
    EXPECT_NE(PUI::of_find_by_name(row, "label_time_spin_button"), nullptr);
}

}  // namespace
