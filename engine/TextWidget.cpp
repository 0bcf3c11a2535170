/*
 * Estimates a widget's content size from its text and font size; both setters store their value
 * and measure again, so their order does not matter.
 */
#include "engine/TextWidget.h"

#include <algorithm>

namespace engine {

void TextWidget::setString(const std::string& text) {
    text_ = text;
    setContentSize(measure(text_, font_size_));
}

void TextWidget::setFontSize(float size) {
    font_size_ = size;
    setContentSize(measure(text_, font_size_));
}

Size TextWidget::measure(const std::string& text, float font_size) {
    if (text.empty()) {
        return {};
    }
    // "ab\ncde" at size 32 has a longest line of 3 and 2 lines: 48 wide, 64 high. A trailing
    // newline adds a line.
    std::size_t longest = 0;
    std::size_t line = 0;
    std::size_t lines = 1;
    for (const char byte : text) {
        if (byte == '\n') {
            longest = std::max(longest, line);
            line = 0;
            ++lines;
        } else if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            ++line;  // continuation bytes of a UTF-8 sequence belong to the character before
        }
    }
    longest = std::max(longest, line);
    return {static_cast<float>(longest) * font_size / 2, static_cast<float>(lines) * font_size};
}

}  // namespace engine
