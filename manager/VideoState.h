#pragma once
// The state of a rewarded video, which the waiting screens poll (PlayerItems::video_state).

#include <cstdint>

enum VideoState : std::int32_t {
    VIDEO_NONE = 0,
    VIDEO_PLAYING = 1,
    VIDEO_REWARDED = 2,  // "VIDEO_PLAY_SUCC", or still playing after the watched time
    VIDEO_FAILED = 3,
};
