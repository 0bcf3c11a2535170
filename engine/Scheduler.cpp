/*
 * Keeps two kinds of entries: per-node updates sorted by priority and order, and keyed timers in
 * the order made. update() runs the updates first, then the timers, with updating_ set throughout.
 * While it is set, removal only marks an entry and new updates wait in pending_updates_, so the
 * lists being walked neither shrink nor shift. Once both passes are over, the waiting updates are
 * merged in and marked entries are erased.
 */
#include "engine/Scheduler.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {

namespace {

bool isLive(const Node* target) {
    return target == nullptr || target->isActive();
}

// Stamped on each new entry. The run loops skip an entry whose stamp equals the frame passed to
// update(), so both numbers must come from the same count.
std::uint64_t currentFrame() {
    return Director::instance().getFrameCount();
}

}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(Node* target, int priority) {
    // Leaves a node with at most one live update entry. The new one gets a fresh order, so
    // rescheduling at the same priority moves the node behind its equals.
    unscheduleUpdate(target);
    UpdateEntry entry;
    entry.target = target;
    entry.priority = priority;
    entry.order = ++next_order_;
    entry.frame = currentFrame();
    // Inserting into the sorted list during a walk by index would shift entries, and one could run
    // twice in a step.
    if (updating_) {
        pending_updates_.push_back(entry);
    } else {
        insertUpdate(entry);
    }
}

void Scheduler::insertUpdate(const UpdateEntry& entry) {
    // With priorities 0, 0, 5 in the list, a new 0 goes between the second 0 and the 5, its order
    // being the highest so far.
    auto position = std::upper_bound(updates_.begin(), updates_.end(), entry, [](const UpdateEntry& a, const UpdateEntry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    updates_.insert(position, entry);
}

void Scheduler::unscheduleUpdate(Node* target) {
    // An entry made in the current step may still be waiting, so both lists are searched.
    for (std::vector<UpdateEntry>* list : {&updates_, &pending_updates_}) {
        for (UpdateEntry& entry : *list) {
            if (entry.target == target) {
                entry.removed = true;
            }
        }
    }
    purge();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    for (const std::vector<UpdateEntry>* list : {&updates_, &pending_updates_}) {
        for (const UpdateEntry& entry : *list) {
            if (entry.target == target && !entry.removed) {
                return true;
            }
        }
    }
    return false;
}

void Scheduler::schedule(std::function<void(float)> callback, Node* target, const std::string& key, float interval,
                         unsigned times_to_run, float delay) {
    unschedule(target, key);
    auto timer = std::make_unique<TimerEntry>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    // A negative interval or delay becomes 0; an interval of 0 means one call per frame.
    timer->interval = interval > 0 ? interval : 0;
    timer->delay = delay > 0 ? delay : 0;
    timer->times_to_run = times_to_run;
    timer->frame = currentFrame();
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    for (auto& timer : timers_) {
        if (timer->target == target && timer->key == key) {
            timer->removed = true;
        }
    }
    purge();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const std::unique_ptr<TimerEntry>& timer) {
        return timer->target == target && timer->key == key && !timer->removed;
    });
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    for (std::vector<UpdateEntry>* list : {&updates_, &pending_updates_}) {
        for (UpdateEntry& entry : *list) {
            if (entry.target == target) {
                entry.removed = true;
            }
        }
    }
    for (auto& timer : timers_) {
        if (timer->target == target) {
            timer->removed = true;
        }
    }
    purge();
}

void Scheduler::update(float dt, std::uint64_t frame) {
    updating_ = true;
    runUpdates(dt, frame);
    runTimers(dt, frame);
    // Must be cleared before the purge below, which does nothing while it is set.
    updating_ = false;
    for (const UpdateEntry& entry : pending_updates_) {
        if (!entry.removed) {
            insertUpdate(entry);
        }
    }
    pending_updates_.clear();
    purge();
}

void Scheduler::runUpdates(float dt, std::uint64_t frame) {
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        const UpdateEntry entry = updates_[i];
        if (!entry.removed && entry.frame != frame && isLive(entry.target)) {
            entry.target->update(dt);
        }
    }
}

void Scheduler::runTimers(float dt, std::uint64_t frame) {
    // Callbacks may append timers during the loop; fixing the count keeps this pass to those
    // present at its start.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TimerEntry& timer = *timers_[i];
        if (timer.removed || timer.frame == frame || !isLive(timer.target)) {
            continue;
        }
        timer.elapsed += dt;
        timer.since_last_call += dt;
        if (!fireDue(timer)) {
            timer.removed = true;
        }
    }
}

bool Scheduler::fireDue(TimerEntry& timer) {
    // The delay replaces the interval for the first call only: delay 2 and interval 0.5 give calls
    // at 2, 2.5, 3.
    double due = timer.times_run == 0 && timer.delay > 0 ? timer.delay : timer.interval;
    while (timer.elapsed >= due - Action::kTimeEpsilon) {
        // The remainder carries over, so long frames lose no calls. With interval 0.5 and 1.2
        // elapsed, two calls are made and 0.2 is left; the first is given 1.2, the second 0. A
        // call may come up to the epsilon early, and the max keeps that remainder from going
        // negative.
        timer.elapsed = due > 0 ? std::max(0.0, timer.elapsed - due) : 0;
        const float since = static_cast<float>(timer.since_last_call);
        timer.since_last_call = 0;
        ++timer.times_run;
        timer.callback(since);
        if (timer.removed) {
            break;  // unscheduled by its own call, or its node is gone: do not touch the node
        }
        if (timer.times_to_run != 0 && timer.times_run >= timer.times_to_run) {
            return false;
        }
        if (timer.interval <= 0 || !isLive(timer.target)) {
            break;  // an every-frame callback runs once per frame
        }
        due = timer.interval;
    }
    return true;
}

void Scheduler::purge() {
    // Erasing now would shift the indexes of the running loops and could destroy the callback
    // being executed. Entries stay marked until update() ends.
    if (updating_) {
        return;
    }
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& entry) { return entry.removed; }),
                   updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const std::unique_ptr<TimerEntry>& timer) { return timer->removed; }),
                  timers_.end());
}

void Scheduler::clear() {
    updates_.clear();
    pending_updates_.clear();
    timers_.clear();
}

// Counts timers only, not node updates, and leaves out those marked but not yet erased.
std::size_t Scheduler::callbackCount() const {
    return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(),
                                                  [](const std::unique_ptr<TimerEntry>& timer) { return !timer->removed; }));
}

}  // namespace engine
