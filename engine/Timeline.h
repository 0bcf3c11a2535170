#pragma once
// A layout's animation as an action on a node: it plays a range of frames at 60 frames a second, once or
// looping, or shows one frame and stays. Its key frames bind by name path below the node it runs on (names not
// found there are skipped), so a timeline can run on the layout it came with or on any node holding nodes of
// those names. It is never done by itself: after a once-play it stays on its last frame until stopped or
// played again.

#include "engine/Action.h"
#include "engine/RefPtr.h"
#include "engine/TimelineData.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Timeline : public Action {
public:
    static constexpr int kFramesPerSecond = 60;

    static Timeline* create(std::shared_ptr<const TimelineData> data);
    // A fresh timeline over the same data: not running, at frame 0, no callback.
    Timeline* clone() const override;

    // Runs the timeline on the node and binds its key frames at once, so that a frame played or shown now is
    // applied now (a plain `runAction` binds at the node's next action step).
    void runOn(Node* node);

    // Plays frames start to end (clamped to the timeline; a negative end means the last frame). The start
    // frame is shown at once when bound; each step moves on by whole frames. Once: the end frame is reached
    // after (end - start) / 60 seconds, it stays there and the last-frame callback runs. Looping: a round
    // lasts as long, shows start to end - 1 and wraps to start, running the callback at each wrap (once per
    // step at most); a loop over a single frame plays once.
    void play(int start_frame, int end_frame, bool loop);
    // From the start frame to the last frame.
    void play(int start_frame, bool loop) { play(start_frame, -1, loop); }
    // A named range of the file; false (and nothing changes) when there is none of that name.
    bool playRange(const std::string& name, bool loop);
    // Shows the frame (at once when bound) and stays there.
    void showFrame(int frame);
    void pause() { playing_ = false; }
    void resume();
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }

    int getCurrentFrame() const { return current_; }
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    int getLastFrame() const { return data_->last_frame; }
    const TimelineData& getData() const { return *data_; }

    // Runs when a play reaches its end frame (and at each wrap of a loop). It may remove the node.
    void setLastFrameCallback(std::function<void()> callback) { last_frame_callback_ = std::move(callback); }
    void clearLastFrameCallback() { last_frame_callback_ = nullptr; }

    // The node the key frames are bound under, null before binding and after a stop.
    Node* getBoundNode() const { return node_; }
    // How many key-frame tracks found their node.
    std::size_t getBoundTrackCount() const { return bindings_.size(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    struct Binding {
        Node* node = nullptr;
        RefPtr<Node> hold;  // descendants are held so that one removed meanwhile stays valid; the root is not
        const TimelineData::Track* track = nullptr;
        std::size_t key_hint = 0;  // where the track's key search starts
    };

    explicit Timeline(std::shared_ptr<const TimelineData> data);
    void bind(Node* node);
    void unbind();
    void applyFrame(int frame);
    void applyValue(const Binding& binding, Vec2 value);
    // Keeps the values of every frame of the looped range, so that the rounds after the first only set them.
    void recordLoop();
    void reachLastFrame();
    int clampFrame(int frame) const;

    std::shared_ptr<const TimelineData> data_;
    Node* node_ = nullptr;
    std::vector<Binding> bindings_;
    // While looping after a wrap: the values of frames start_ to end_ - 1, a row of one per binding each.
    std::vector<Vec2> loop_values_;
    std::function<void()> last_frame_callback_;
    int start_ = 0;
    int end_ = 0;
    int current_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool positioned_ = false;  // a play or show has set a frame to apply once bound
    double elapsed_ = 0;       // seconds since the start frame of this round
};

}  // namespace engine
