#pragma once
// A plain text in a system or TrueType font (not a bitmap font).

#include "engine/TextWidget.h"

#include <string>

namespace engine {

class Text : public TextWidget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& font_name, float font_size);

    void setFontName(const std::string& name) { font_name_ = name; }
    const std::string& getFontName() const { return font_name_; }

private:
    std::string font_name_;
};

}  // namespace engine
