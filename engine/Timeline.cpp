/*
 * Plays key-frame tracks onto the nodes below a bound node. bind() resolves each track's path to a
 * node, while play() and showFrame() choose the frame; either may come first, since positioned_
 * tells bind() that a frame is waiting. step() turns elapsed time into a whole-frame offset from
 * start_, and applyValue() writes each track's value to its node. A loop replays a table of values
 * after its first wrap; the table depends on the range and the bindings, so changing either clears
 * it.
 */
#include "engine/Timeline.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A whole frame reached within this much of a frame counts as reached: it absorbs summed float steps.
constexpr double kFrameEpsilon = 1e-4;

// A name path "a/b/c": each name is searched below the node found for the one before (a direct child first,
// then depth first). The empty path is the node itself.
Node* resolvePath(Node* root, const std::string& path) {
    Node* node = root;
    std::size_t begin = 0;
    while (node != nullptr && begin < path.size()) {
        const std::size_t slash = path.find('/', begin);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        // Empty names are skipped, so "/a//b/" leads to the same node as "a/b".
        if (end > begin) {
            node = node->findDescendant(path.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return node;
}

std::uint8_t toOpacity(float value) {
    // A NaN passes through clamp and fails the test below, which keeps it from the cast to int,
    // undefined for NaN. 127.5 gives 128.
    const float clamped = std::clamp(value, 0.0f, 255.0f);
    if (!(clamped >= 0)) {
        return static_cast<std::uint8_t>(std::lround(clamped));  // not a number
    }
    // Rounds half away from zero as lround does, without the library call: in a double, clamped + 0.5 is
    // exact wherever the sum could reach the next whole number.
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(clamped) + 0.5));
}

}  // namespace

Timeline* Timeline::create(std::shared_ptr<const TimelineData> data) {
    if (!data) {
        return nullptr;
    }
    return autoreleaseIfInit(new Timeline(std::move(data)), true);
}

Timeline::Timeline(std::shared_ptr<const TimelineData> data) : data_(std::move(data)) {}

Timeline* Timeline::clone() const {
    return create(data_);
}

void Timeline::runOn(Node* node) {
    if (node == nullptr) {
        return;
    }
    node->runAction(this);
    bind(node);
}

int Timeline::clampFrame(int frame) const {
    return std::clamp(frame, 0, data_->last_frame);
}

void Timeline::play(int start_frame, int end_frame, bool loop) {
    start_ = clampFrame(start_frame);
    // An end before the start is raised to it: with last frame 30, play(20, 10, false) stays at
    // 20.
    end_ = end_frame < 0 ? data_->last_frame : std::max(start_, clampFrame(end_frame));
    current_ = start_;
    // A loop needs a span of at least 1, because step() divides by it.
    loop_ = loop && end_ > start_;
    loop_values_.clear();
    playing_ = true;
    positioned_ = true;
    elapsed_ = 0;
    applyFrame(current_);
}

bool Timeline::playRange(const std::string& name, bool loop) {
    auto found = data_->ranges.find(name);
    if (found == data_->ranges.end()) {
        return false;
    }
    play(found->second.start, found->second.end, loop);
    return true;
}

void Timeline::showFrame(int frame) {
    start_ = end_ = current_ = clampFrame(frame);
    loop_ = false;
    loop_values_.clear();
    playing_ = false;
    positioned_ = true;
    elapsed_ = 0;
    applyFrame(current_);
}

void Timeline::resume() {
    // Nothing is left to play after a finished once-play or a shown frame, where current_ equals
    // end_. Otherwise elapsed_ was kept through the pause and play goes on from there.
    if (positioned_ && current_ != end_) {
        playing_ = true;
    }
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // After runOn() the node is already bound, and binding again would only repeat the path
    // search.
    if (node_ != target) {
        bind(target);
    }
}

void Timeline::stop() {
    unbind();
    playing_ = false;
    Action::stop();
}

void Timeline::bind(Node* node) {
    unbind();
    node_ = node;
    for (const TimelineData::Track& track : data_->tracks) {
        Node* found = resolvePath(node, track.path);
        if (found == nullptr) {
            continue;
        }
        Binding binding;
        binding.node = found;
        if (found != node) {
            binding.hold = found;
        }
        // Points into data_, which this timeline shares and does not replace, so the track
        // outlives the binding.
        binding.track = &track;
        bindings_.push_back(std::move(binding));
    }
    if (positioned_) {
        applyFrame(current_);
    }
}

void Timeline::unbind() {
    bindings_.clear();
    loop_values_.clear();
    node_ = nullptr;
}

void Timeline::step(float dt) {
    if (!playing_ || node_ == nullptr) {
        return;
    }
    elapsed_ += dt;
    const int span = end_ - start_;
    // At 0.4999995 seconds the product is 29.99997; the epsilon lifts it over 30, so the frame is
    // not shown one step late.
    int advanced = floorToInt(elapsed_ * kFramesPerSecond + kFrameEpsilon);
    if (!loop_) {
        if (advanced >= span) {
            current_ = end_;
            playing_ = false;
            applyFrame(current_);
            // Comes last, with the end state already set, so a play started by the callback is not
            // overwritten.
            reachLastFrame();
            return;
        }
        current_ = start_ + advanced;
        applyFrame(current_);
        return;
    }
    const bool wrapped = advanced >= span;
    if (wrapped) {
        // With a span of 30 and 0.55 seconds elapsed, advanced is 33: one round takes off 0.5
        // seconds and leaves offset 3. Keeping the remainder stops the loop from drifting.
        const int rounds = advanced / span;
        elapsed_ -= static_cast<double>(rounds) * span / kFramesPerSecond;
        advanced -= rounds * span;
    }
    current_ = start_ + advanced;
    // Recording waits for the first wrap, so a loop ended earlier never pays for it. After a
    // rebind the table is empty and is filled at the next wrap.
    if (wrapped && loop_values_.empty()) {
        recordLoop();
    }
    // Later rounds replay the recorded values: the same numbers without the key search and the weighting.
    if (loop_values_.empty() || advanced < 0) {
        applyFrame(current_);
    } else {
        // With 4 bindings, offset 3 starts at value 12. A negative offset would point before the
        // table, hence the test above.
        const Vec2* row = &loop_values_[static_cast<std::size_t>(current_ - start_) * bindings_.size()];
        for (const Binding& binding : bindings_) {
            applyValue(binding, *row++);
        }
    }
    // The callback waits until the values are applied, since stopping the timeline from it clears
    // the bindings the loop above walks.
    if (wrapped) {
        reachLastFrame();
    }
}

void Timeline::recordLoop() {
    loop_values_.reserve(static_cast<std::size_t>(end_ - start_) * bindings_.size());
    // Frames outside and bindings inside give the row order step() reads. end_ is left out because
    // a loop wraps to start_ there.
    for (int frame = start_; frame < end_; ++frame) {
        for (Binding& binding : bindings_) {
            loop_values_.push_back(binding.track->valueAt(frame, binding.key_hint));
        }
    }
}

void Timeline::reachLastFrame() {
    if (last_frame_callback_) {
        // A copy: the callback may replace itself or end this timeline.
        const std::function<void()> callback = last_frame_callback_;
        callback();
    }
}

void Timeline::applyFrame(int frame) {
    for (Binding& binding : bindings_) {
        applyValue(binding, binding.track->valueAt(frame, binding.key_hint));
    }
}

void Timeline::applyValue(const Binding& binding, Vec2 value) {
    Node* node = binding.node;
    // Position and scale use both components; the other properties read x alone, and any nonzero x
    // means visible.
    switch (binding.track->property) {
        case TimelineData::Property::Position:
            node->setPosition(value);
            break;
        case TimelineData::Property::Scale:
            node->setScale(value.x, value.y);
            break;
        case TimelineData::Property::Rotation:
            node->setRotation(value.x);
            break;
        case TimelineData::Property::Opacity:
            node->setOpacity(toOpacity(value.x));
            break;
        case TimelineData::Property::Visible:
            node->setVisible(value.x != 0);
            break;
    }
}

}  // namespace engine
