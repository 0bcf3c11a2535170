#pragma once
// Fixture of the shop and reward dialogs' tests: the manager on a 1080 x 1920 screen with the shop's sheets
// loaded, the desktop Java side installed (purchases and videos end as a test scripts them) and a layer to
// open dialogs on.

#include "engine/Button.h"
#include "engine/TestDriver.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "platform/DesktopVornePub.h"

#include "tests/support/ActivityDialogTest.h"
#include "tests/support/DesktopJavaSide.h"

#include "common/PUI.h"

#include <string>

class ShopDialogTest : public ActivityDialogTest {
protected:
    void SetUp() override {
        ActivityDialogTest::SetUp();
        for (const char* sheet : {"pic/ui/ui_shop", "pic/board/board_effects"}) {
            PUI::of_add_cache(sheet);
        }
        java_side = std::make_unique<DesktopJavaSide>();
        g->sound_times.clear();
    }
    void TearDown() override {
        java_side.reset();
        ActivityDialogTest::TearDown();
    }

    static platform::DesktopVornePub& java() { return DesktopJavaSide::java(); }
    static bool played(const std::string& sound) { return g->sound_times.count(sound) > 0; }
    static bool press(engine::Node* root, const std::string& name) {
        return engine::TestDriver::click(button(root, name));
    }

    std::unique_ptr<DesktopJavaSide> java_side;
};
