/*
 * Creates a streak and records the node's path as ageing points. initWithFade schedules the update
 * that does this each frame.
 */
#include "engine/MotionStreak.h"

#include "engine/TextureCache.h"

#include <algorithm>

namespace engine {

MotionStreak* MotionStreak::create(float fade_time, float min_segment, float stroke, const Color3B& color,
                                   const std::string& texture_file) {
    return create(fade_time, min_segment, stroke, color, TextureCache::instance().addImage(texture_file));
}

MotionStreak* MotionStreak::create(float fade_time, float min_segment, float stroke, const Color3B& color,
                                   Texture2D* texture) {
    auto* streak = new MotionStreak();
    return autoreleaseIfInit(streak, streak->initWithFade(fade_time, min_segment, stroke, color, texture));
}

bool MotionStreak::initWithFade(float fade_time, float min_segment, float stroke, const Color3B& color,
                                Texture2D* texture) {
    if (!init()) {
        return false;
    }
    // Negative values become 0. With a fade time of 0 each update drops the old points and adds
    // one.
    fade_time_ = std::max(fade_time, 0.0f);
    min_segment_ = std::max(min_segment, 0.0f);
    stroke_ = stroke;
    setColor(color);
    texture_ = texture;
    scheduleUpdate();
    return true;
}

void MotionStreak::update(float dt) {
    for (TrailPoint& point : trail_) {
        point.age += dt;
    }
    trail_.erase(std::remove_if(trail_.begin(), trail_.end(),
                                [this](const TrailPoint& point) { return point.age >= fade_time_; }),
                 trail_.end());
    // Tested after the expired points are gone, so a node at rest gets a fresh point once its
    // trail has faded. With a minimum of 5 and the newest point at (0, 0), a node at (3, 4) adds
    // one.
    if (trail_.empty() || trail_.back().position.distance(getPosition()) >= min_segment_) {
        trail_.push_back({getPosition(), 0});
    }
}

}  // namespace engine
