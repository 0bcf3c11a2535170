#pragma once
// A container widget: a rectangle that may show a background colour, may clip its children to itself (touches
// outside it then miss them too), and may take touches like any widget. Anchored at its lower-left corner.

#include "engine/Color.h"
#include "engine/Widget.h"

#include <cstdint>

namespace engine {

class Panel : public Widget {
public:
    static Panel* create();
    // A panel of that size, e.g. a list view row.
    static Panel* create(const Size& size);
    Panel();

    // Off unless switched on.
    void setBackgroundColorEnabled(bool enabled) { background_enabled_ = enabled; }
    bool isBackgroundColorEnabled() const { return background_enabled_; }
    void setBackgroundColor(const Color3B& color) { background_color_ = color; }
    const Color3B& getBackgroundColor() const { return background_color_; }
    void setBackgroundOpacity(std::uint8_t opacity) { background_opacity_ = opacity; }
    std::uint8_t getBackgroundOpacity() const { return background_opacity_; }

    void setClippingEnabled(bool enabled) { clipping_enabled_ = enabled; }
    bool isClippingEnabled() const { return clipping_enabled_; }

private:
    bool background_enabled_ = false;
    Color3B background_color_;
    std::uint8_t background_opacity_ = 255;
    bool clipping_enabled_ = false;
};

}  // namespace engine
