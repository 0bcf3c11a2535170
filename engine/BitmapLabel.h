#pragma once
// A text drawn with a bitmap font (a ".fnt" file); the game reads its text back, often as a number.

#include "engine/TextWidget.h"

#include <string>

namespace engine {

class BitmapLabel : public TextWidget {
public:
    static BitmapLabel* create();
    static BitmapLabel* create(const std::string& text, const std::string& font_file);

    void setFontFile(const std::string& file) { font_file_ = file; }
    const std::string& getFontFile() const { return font_file_; }

private:
    std::string font_file_;
};

}  // namespace engine
