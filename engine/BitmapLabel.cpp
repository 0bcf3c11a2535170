/*
 * Creates bitmap font labels; the form with a text builds on the plain create() and hands back a
 * null label untouched, without setting font or text.
 */
#include "engine/BitmapLabel.h"

namespace engine {

BitmapLabel* BitmapLabel::create() {
    auto* label = new BitmapLabel();
    return autoreleaseIfInit(label, label->init());
}

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& font_file) {
    BitmapLabel* label = create();
    if (label != nullptr) {
        label->setFontFile(font_file);
        label->setString(text);
    }
    return label;
}

}  // namespace engine
