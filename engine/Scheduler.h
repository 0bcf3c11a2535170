#pragma once
// The scheduler: per-frame updates of nodes in priority order, then callbacks at intervals. A node's entries
// run while the node is active (running and not paused); entries with no node always run. An entry made
// during a frame step first runs in the next one.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `target->update(dt)` in every frame; lower priorities first, equal ones in the order scheduled.
    // Scheduling a node again changes its priority.
    void scheduleUpdate(Node* target, int priority);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // See `Node::schedule`. `target` may be null for a callback that belongs to no node.
    void schedule(std::function<void(float)> callback, Node* target, const std::string& key, float interval,
                  unsigned times_to_run, float delay);
    void unschedule(const Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Drops the node's update and all its callbacks.
    void unscheduleAllForTarget(const Node* target);

    // Multiplies the time of every update and action (1 unless set); the clock is not scaled.
    float getTimeScale() const { return time_scale_; }
    void setTimeScale(float scale) { time_scale_ = scale; }

    // One frame: the updates, then the callbacks. `frame` is the director's frame number.
    void update(float dt, std::uint64_t frame);
    // Forgets every entry (tests).
    void clear();

    std::size_t callbackCount() const;

private:
    struct UpdateEntry {
        Node* target = nullptr;
        int priority = 0;
        std::uint64_t order = 0;  // ties between equal priorities
        std::uint64_t frame = 0;  // the frame step it was made in
        bool removed = false;
    };
    struct TimerEntry {
        Node* target = nullptr;
        std::string key;
        std::function<void(float)> callback;
        double interval = 0;
        double delay = 0;
        unsigned times_to_run = 0;  // 0: for ever
        unsigned times_run = 0;
        double elapsed = 0;          // towards the next call
        double since_last_call = 0;  // what the callback is given
        std::uint64_t frame = 0;
        bool removed = false;
    };

    void runUpdates(float dt, std::uint64_t frame);
    void runTimers(float dt, std::uint64_t frame);
    // Runs the timer's calls that fall due; false once it has run its last.
    bool fireDue(TimerEntry& timer);
    void insertUpdate(const UpdateEntry& entry);
    void purge();

    std::vector<UpdateEntry> updates_;          // sorted by (priority, order)
    std::vector<UpdateEntry> pending_updates_;  // made while the updates run
    std::vector<std::unique_ptr<TimerEntry>> timers_;  // boxed: a running callback must not move
    std::uint64_t next_order_ = 0;
    float time_scale_ = 1;
    bool updating_ = false;
};

}  // namespace engine
