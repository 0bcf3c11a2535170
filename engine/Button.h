#pragma once
// A push button: normal, pressed and disabled pictures (files or sprite frames), a title, and an optional
// zoom of its picture while pressed. Touch enabled from the start; clicks through `TestDriver::click` too.

#include "engine/Color.h"
#include "engine/Picture.h"
#include "engine/Widget.h"

#include <string>

namespace engine {

class Button : public Widget {
public:
    static Button* create();
    // Empty names leave a state without its own picture (the normal one shows instead).
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          PictureSource source = PictureSource::File);
    bool init() override;

    // The normal picture also sets the content size.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      PictureSource source = PictureSource::File);
    void loadTextureNormal(const std::string& name, PictureSource source = PictureSource::File);
    void loadTexturePressed(const std::string& name, PictureSource source = PictureSource::File);
    void loadTextureDisabled(const std::string& name, PictureSource source = PictureSource::File);
    const Picture& getNormalPicture() const { return normal_; }
    const Picture& getPressedPicture() const { return pressed_; }
    const Picture& getDisabledPicture() const { return disabled_; }
    // What a renderer draws now: pressed while highlighted, disabled while disabled (when there are such
    // pictures), else normal; and at what scale.
    const Picture& getShownPicture() const;
    float getShownPictureScale() const;

    void setTitleText(const std::string& text) { title_ = text; }
    const std::string& getTitleText() const { return title_; }
    void setTitleFontName(const std::string& name) { title_font_ = name; }
    const std::string& getTitleFontName() const { return title_font_; }
    void setTitleFontSize(float size) { title_font_size_ = size; }
    float getTitleFontSize() const { return title_font_size_; }
    void setTitleColor(const Color3B& color) { title_color_ = color; }
    const Color3B& getTitleColor() const { return title_color_; }

    // While pressed, the picture grows by the zoom scale (0.1: to 110 %); off unless switched on.
    void setPressedActionEnabled(bool enabled) { pressed_action_ = enabled; }
    bool isPressedActionEnabled() const { return pressed_action_; }
    void setZoomScale(float zoom) { zoom_scale_ = zoom; }
    float getZoomScale() const { return zoom_scale_; }

private:
    Picture normal_;
    Picture pressed_;
    Picture disabled_;
    std::string title_;
    std::string title_font_;
    float title_font_size_ = 14;
    Color3B title_color_;
    bool pressed_action_ = false;
    float zoom_scale_ = 0.1f;
};

}  // namespace engine
