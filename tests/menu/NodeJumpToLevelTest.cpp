/*
 * Drives the number keypad by clicking its panels and reads the result from its texts and its
 * callback. The fixture builds a keypad for current level 7 and the range 1 to 500, hangs it on a
 * parent node and stores the number it calls back with. Typing goes digit by digit, then OK
 * reports the number and removes the keypad, while Close removes it silently.
 */
#include "menu/NodeJumpToLevel.h"

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/TestDriver.h"
#include "engine/Text.h"

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

class NodeJumpToLevelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = engine::Node::create();
        keypad = NodeJumpToLevel::create(7, 1, 500, [this](int number) { called = number; });
        ASSERT_NE(keypad.get(), nullptr);
        parent->addChild(keypad.get());
    }

    static std::string textOf(engine::Node* root, const char* name) {
        auto* text = dynamic_cast<engine::Text*>(TestDriver::find(root, name));
        // The marker text keeps a missing node apart from a text that is empty.
        return text != nullptr ? text->getString() : "<none>";
    }
    std::string input() const { return textOf(keypad.get(), "Text_Input_Num"); }
    std::string tip() const { return textOf(keypad.get(), "Text_Tips"); }

    void type(const std::vector<int>& digits) {
        for (int digit : digits) {
            // ASSERT needs a function returning void, and a failure leaves only this helper, not
            // the test that called it.
            ASSERT_TRUE(TestDriver::click(TestDriver::find(keypad.get(), ("Panel_N_" + std::to_string(digit)).c_str())));
        }
    }

    engine::RefPtr<engine::Node> parent;
    // Holds the keypad after it takes itself off the parent, so the tests can still read its texts
    // and parent.
    engine::RefPtr<NodeJumpToLevel> keypad;
    // Empty means that no call came, which differs from a call with 0.
    std::optional<int> called;
};

TEST_F(NodeJumpToLevelTest, ItShowsTheCurrentLevelAndTheRangeWithAnEmptyInput) {
    EXPECT_EQ(textOf(keypad.get(), "Text_Current_Num"), "7");
    EXPECT_EQ(textOf(keypad.get(), "Text_Min_Num"), "1");
    EXPECT_EQ(textOf(keypad.get(), "Text_Max_Num"), "500");
    EXPECT_EQ(input(), "");
    EXPECT_EQ(tip(), "");
}

TEST_F(NodeJumpToLevelTest, DigitsBuildTheNumberWithinTheMaximum) {
    struct Case {
        const char* name;
        std::vector<int> digits;
        const char* input;
        const char* tip;
        int ok;
    };
    // In the first row 501 would exceed 500, so the last digit is refused: the input stays 50, the
    // tip names the refused number, and OK reports 50.
    const Case cases[] = {
        {"above the maximum", {5, 0, 1}, "50", "Error:Max number is 500. 501 NO!", 50},
        {"the maximum itself", {5, 0, 0}, "500", "", 500},
        {"zeros stay one zero", {0, 0}, "0", "", 0},
        {"a leading zero", {0, 7}, "07", "", 7},
        {"nothing typed", {}, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OK has taken the previous keypad off its parent, so each case builds a new one.
        SetUp();
        type(c.digits);
        EXPECT_EQ(input(), c.input);
        EXPECT_EQ(tip(), c.tip);
        ASSERT_TRUE(TestDriver::click(TestDriver::find(keypad.get(), "Panel_N_OK")));
        ASSERT_TRUE(called.has_value());
        EXPECT_EQ(*called, c.ok);
        EXPECT_EQ(tip(), "");
        EXPECT_EQ(keypad->getParent(), nullptr);
        // Forgets the number, so the next case cannot pass on this one's call.
        called.reset();
    }
}

TEST_F(NodeJumpToLevelTest, DeleteTakesTheLastDigitAndClearsTheTip) {
    // The refused 1 never entered the input, so it holds 50: the deletes leave 5, then nothing,
    // and the third finds an empty input and changes nothing.
    type({5, 0, 1});
    ASSERT_FALSE(tip().empty());
    ASSERT_TRUE(TestDriver::click(TestDriver::find(keypad.get(), "Panel_N_DEL")));
    EXPECT_EQ(input(), "5");
    EXPECT_EQ(tip(), "");
    ASSERT_TRUE(TestDriver::click(TestDriver::find(keypad.get(), "Panel_N_DEL")));
    ASSERT_TRUE(TestDriver::click(TestDriver::find(keypad.get(), "Panel_N_DEL")));
    EXPECT_EQ(input(), "");
}

TEST_F(NodeJumpToLevelTest, CloseRemovesTheKeypadWithoutCallingBack) {
    type({4});
    ASSERT_TRUE(TestDriver::click(TestDriver::find(keypad.get(), "Panel_Close")));
    EXPECT_EQ(keypad->getParent(), nullptr);
    EXPECT_FALSE(called.has_value());
}

TEST_F(NodeJumpToLevelTest, TheLeadingDigitsAreTheNumber) {
    EXPECT_EQ(NodeJumpToLevel::of_read_number(""), 0);
    EXPECT_EQ(NodeJumpToLevel::of_read_number("07"), 7);
    EXPECT_EQ(NodeJumpToLevel::of_read_number("12a3"), 12);
    // A number too long for an int must still read as large; if it wrapped to a small or negative
    // value, the check against the maximum would let it through.
    EXPECT_GT(NodeJumpToLevel::of_read_number("99999999999999999999999"), 500);
}

}  // namespace
