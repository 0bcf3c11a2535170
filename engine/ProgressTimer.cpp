/*
 * Keeps the state of a partly shown sprite within its valid ranges and passes colour changes on to
 * that sprite. Setters clamp what they store, so readers of the percentage, midpoint and change
 * rate need no range checks.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>

namespace engine {

namespace {

float clamped(float value, float low, float high) {
    return std::min(std::max(value, low), high);
}

Vec2 clampedToUnit(const Vec2& point) {
    return {clamped(point.x, 0, 1), clamped(point.y, 0, 1)};
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    return autoreleaseIfInit(timer, timer->initWithSprite(sprite));
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The size is copied at this moment; without a sprite it becomes the default Size.
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = clamped(percentage, 0, 100);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = clampedToUnit(midpoint);
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    bar_change_rate_ = clampedToUnit(rate);
}

void ProgressTimer::setColor(const Color3B& color) {
    // The sprite is no child, so it must be given the colour explicitly besides the node itself.
    Node::setColor(color);
    if (sprite_) {
        sprite_->setColor(color);
    }
}

void ProgressTimer::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) {
        sprite_->setOpacity(opacity);
    }
}

}  // namespace engine
