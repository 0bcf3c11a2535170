/*
 * Converts touch points to a downward y axis: with a visible height of 320, y 300 becomes 20.
 */
#include "engine/Touch.h"

#include "engine/Director.h"

namespace engine {

namespace {

Vec2 toView(const Vec2& world) {
    return {world.x, Director::instance().getVisibleSize().height - world.y};
}

}  // namespace

Vec2 Touch::getLocationInView() const {
    return toView(location_);
}

Vec2 Touch::getStartLocationInView() const {
    return toView(start_);
}

}  // namespace engine
