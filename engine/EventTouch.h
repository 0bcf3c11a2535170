#pragma once
// A touch event: which phase of which touch.

#include "engine/Event.h"

namespace engine {

class Touch;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventTouch : public Event {
public:
    EventTouch(TouchPhase phase, Touch* touch) : Event(Type::Touch), phase_(phase), touch_(touch) {}

    TouchPhase getPhase() const { return phase_; }
    Touch* getTouch() const { return touch_; }

private:
    TouchPhase phase_;
    Touch* touch_;
};

}  // namespace engine
