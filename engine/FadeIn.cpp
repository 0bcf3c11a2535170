/*
 * Builds a fade whose end opacity is fixed at 255; its reverse runs to 0, not to the earlier
 * opacity.
 */
#include "engine/FadeIn.h"

#include "engine/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    return autoreleaseIfInit(action, action->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const {
    return FadeIn::create(duration_);
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

}  // namespace engine
