#include "engine/TimelineData.h"

#include <algorithm>

namespace engine {

Vec2 TimelineData::Track::valueAt(int frame) const {
    std::size_t hint = 0;
    return valueAt(frame, hint);
}

Vec2 TimelineData::Track::valueAt(int frame, std::size_t& hint) const {
    if (frames.empty()) {
        return {};
    }
    // The first key after the frame: still the hinted one, or found again.
    const bool hint_holds = hint <= frames.size() && (hint == 0 || frames[hint - 1].frame <= frame) &&
                            (hint == frames.size() || frame < frames[hint].frame);
    if (!hint_holds) {
        hint = static_cast<std::size_t>(std::upper_bound(frames.begin(), frames.end(), frame,
                                                         [](int f, const KeyFrame& key) { return f < key.frame; }) -
                                        frames.begin());
    }
    auto after = frames.begin() + static_cast<std::ptrdiff_t>(hint);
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
