/*
 * Loads a picture for each button state and picks the one to show from the widget's enabled and
 * highlighted flags. The choice is made anew on each call, so a changed flag or picture needs no
 * refresh.
 */
#include "engine/Button.h"

namespace engine {

Button* Button::create() {
    auto* button = new Button();
    return autoreleaseIfInit(button, button->init());
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       PictureSource source) {
    Button* button = create();
    if (button != nullptr) {
        button->loadTextures(normal, pressed, disabled, source);
    }
    return button;
}

bool Button::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          PictureSource source) {
    loadTextureNormal(normal, source);
    loadTexturePressed(pressed, source);
    loadTextureDisabled(disabled, source);
}

void Button::loadTextureNormal(const std::string& name, PictureSource source) {
    normal_.load(name, source);
    // A normal picture that is empty after loading leaves the content size as it was.
    if (!normal_.empty()) {
        setContentSize(normal_.getSize());
    }
}

void Button::loadTexturePressed(const std::string& name, PictureSource source) {
    pressed_.load(name, source);
}

void Button::loadTextureDisabled(const std::string& name, PictureSource source) {
    disabled_.load(name, source);
}

const Picture& Button::getShownPicture() const {
    // Disabled is tested before highlighted, so it wins when both hold. Without a disabled
    // picture, a disabled button falls through to the pressed or normal one.
    if (!isEnabled() && !disabled_.empty()) {
        return disabled_;
    }
    if (isHighlighted() && !pressed_.empty()) {
        return pressed_;
    }
    return normal_;
}

float Button::getShownPictureScale() const {
    // The zoom does not depend on a pressed picture: without one, the normal picture is enlarged.
    return isHighlighted() && pressed_action_ ? 1 + zoom_scale_ : 1;
}

}  // namespace engine
