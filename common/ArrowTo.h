#pragma once
// Flies a node along a cubic Bézier curve to an absolute end point, turning it to face along its path.

#include "engine/BezierTo.h"
#include "engine/Geometry.h"
#include "engine/IntervalAction.h"

class ArrowTo : public engine::IntervalAction {
public:
    // The curve is in the node's parent space. With an angle offset of 0 the node's local x axis points along
    // its motion; with 90 its local y axis does. Null for a negative duration.
    static ArrowTo* create(float duration, const engine::BezierConfig& curve, float angle_offset);
    bool initWithDuration(float duration, const engine::BezierConfig& curve, float angle_offset);

    ArrowTo* clone() const override;
    // A flight has no way back: always null.
    ArrowTo* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Vec2 pointAt(float t) const;
    void turnAlong(const engine::Vec2& from, const engine::Vec2& to);

    engine::BezierConfig curve_;     // absolute, as given
    engine::BezierConfig relative_;  // the curve minus the start position
    engine::Vec2 start_;             // the start position, shifted by every outside move of the node
    engine::Vec2 previous_;          // where this action last put the node
    float angle_offset_ = 0;         // degrees added to the direction of motion
    float start_rotation_ = 0;       // the node's rotation when the action started
    float current_rotation_ = 0;     // the rotation this action last gave the node
    engine::Vec2 first_start_;       // the start position before any outside move, to land exactly at t = 1
};
