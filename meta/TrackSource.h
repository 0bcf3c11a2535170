#pragma once
// What the analytics object asks of the game manager: the state every event carries, and the counting
// of the follow-up events that tool and coin use send.

#include "meta/TrackContext.h"

#include <string>

class TrackSource {
public:
    virtual ~TrackSource() = default;
    // The state at this moment, lives as regenerated so far. Reads only: saves nothing.
    virtual TrackContext of_track_context() = 0;
    // Counts the event in its counter file and sends "function_event" with the name, "_" and the count;
    // answers the event text sent.
    virtual std::string of_adjust_event_time(const std::string& event) = 0;
};
