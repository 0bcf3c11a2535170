/*
 * Checks how text widgets get their size: a character is half the font size wide, a line is one
 * font size high, and the longest line sets the width.
 */
#include "engine/TextWidget.h"

#include "engine/BitmapLabel.h"
#include "engine/Text.h"

#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class TextWidgetTest : public EngineTest {};

TEST_F(TextWidgetTest, TheSizeOfATextComesFromItsCharactersAndFontSize) {
    struct Case {
        const char* text;
        float font_size;
        Size size;
    };
    // For "ab\ncde" at 10 the longer line has three characters, 3 * 5 = 15, and two lines make 20.
    // The last text is measured by its two characters, not its six bytes.
    const Case cases[] = {
        {"", 20, {0, 0}},
        {"12", 20, {20, 20}},
        {"ab\ncde", 10, {15, 20}},
        {"\xE4\xB8\xAD\xE6\x96\x87", 10, {10, 10}},  // two characters of three bytes each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextWidget::measure(c.text, c.font_size), c.size);
    }
}

TEST_F(TextWidgetTest, LabelsKeepTheirTextAndSize) {
    BitmapLabel* label = BitmapLabel::create("250", "number/fnt_blue.fnt");
    EXPECT_EQ(label->getString(), "250");
    EXPECT_EQ(label->getFontFile(), "number/fnt_blue.fnt");
    EXPECT_EQ(label->getContentSize(), Size(48, 32));
    // A new font size measures the label again: 3 * 5 = 15 wide and 10 high.
    label->setFontSize(10);
    EXPECT_EQ(label->getContentSize(), Size(15, 10));
    Text* text = Text::create("YOU", "Arial", 20);
    EXPECT_EQ(text->getContentSize(), Size(30, 20));
    EXPECT_FALSE(text->isTouchEnabled());
}

}  // namespace
