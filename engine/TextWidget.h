#pragma once
// The base of the text widgets: a text and a font size, with a content size worked out from them (half the
// font size per character across the longest line, the font size per line), since no font is measured.

#include "engine/Widget.h"

#include <string>

namespace engine {

class TextWidget : public Widget {
public:
    static constexpr float kDefaultFontSize = 32;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return font_size_; }

    // The size a UTF-8 text takes at a font size.
    static Size measure(const std::string& text, float font_size);

protected:
    TextWidget() = default;

private:
    std::string text_;
    float font_size_ = kDefaultFontSize;
};

}  // namespace engine
