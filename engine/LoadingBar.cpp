/*
 * Holds a bar's picture, fill percent and direction; the percent is clamped when it is set.
 */
#include "engine/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine {

LoadingBar* LoadingBar::create() {
    auto* bar = new LoadingBar();
    return autoreleaseIfInit(bar, bar->init());
}

LoadingBar* LoadingBar::create(const std::string& name, PictureSource source, float percent) {
    LoadingBar* bar = create();
    if (bar != nullptr) {
        bar->loadTexture(name, source);
        bar->setPercent(percent);
    }
    return bar;
}

void LoadingBar::loadTexture(const std::string& name, PictureSource source) {
    picture_.load(name, source);
    // A picture that came out empty leaves the content size as it was.
    if (!picture_.empty()) {
        setContentSize(picture_.getSize());
    }
}

void LoadingBar::setPercent(float percent) {
    // A NaN (a count divided by a zero need) shows an empty bar.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

}  // namespace engine
