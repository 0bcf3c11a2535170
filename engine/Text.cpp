/*
 * Creates text widgets from the plain create(), setting font name, size and string in turn; a null
 * from it is passed on.
 */
#include "engine/Text.h"

namespace engine {

Text* Text::create() {
    auto* text = new Text();
    return autoreleaseIfInit(text, text->init());
}

Text* Text::create(const std::string& text, const std::string& font_name, float font_size) {
    Text* widget = create();
    if (widget != nullptr) {
        widget->setFontName(font_name);
        widget->setFontSize(font_size);
        widget->setString(text);
    }
    return widget;
}

}  // namespace engine
