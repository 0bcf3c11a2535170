#include "engine/TimelineData.h"

#include <algorithm>

namespace engine {

Vec2 TimelineData::Track::valueAt(int frame) const {
    if (frames.empty()) {
        return {};
    }
    auto after = std::upper_bound(frames.begin(), frames.end(), frame,
                                  [](int f, const KeyFrame& key) { return f < key.frame; });
    if (after == frames.begin()) {
        return frames.front().value;
    }
    const KeyFrame& key = *(after - 1);
    if (after == frames.end() || !key.tween || property == Property::Visible) {
        return key.value;
    }
    // Weighted in doubles, so that values on whole steps come out exact (300 over 30 frames is 10 a frame).
    const double before = after->frame - frame;
    const double since = frame - key.frame;
    const double span = after->frame - key.frame;
    return {static_cast<float>((key.value.x * before + after->value.x * since) / span),
            static_cast<float>((key.value.y * before + after->value.y * since) / span)};
}

}  // namespace engine
