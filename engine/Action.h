#pragma once
// The base of every action: something a node runs, stepped by the frame's time until it is done.
// Actions are single-use values: run a clone to run the same thing twice or on another node.

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    // Two times closer than this are the same time: it absorbs the rounding of summed frame times.
    static constexpr double kTimeEpsilon = 1e-6;

    // A fresh copy that has not started, autoreleased; null for an action that cannot be copied.
    virtual Action* clone() const { return nullptr; }
    // The action that undoes this one, autoreleased; null where the kind has no reverse.
    virtual Action* reverse() const { return nullptr; }

    // Called once, just before the first step; a subclass calls the base first.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called when the action is done or stopped; the target is forgotten. A subclass calls the base.
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Sets the state at progress t (0 at the start, 1 at the end).
    virtual void update(float /*t*/) {}
    virtual bool isDone() const { return true; }

    // The node it runs on, null before its start and after its stop.
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    // The progress `into` seconds of a part `length` seconds long, where a time within the epsilon of the
    // part's start is its start (times rebuilt from a float progress carry that much noise).
    static double progressWithin(double into, double length) { return into <= kTimeEpsilon ? 0 : into / length; }
    // static_cast<int>(std::floor(x)) for an x within the int range, without the library call: frame
    // counting runs it in every step.
    static int floorToInt(double x) {
        const int whole = static_cast<int>(x);
        return whole > x ? whole - 1 : whole;
    }

    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

}  // namespace engine
