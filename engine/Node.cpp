/*
 * Implements the scene tree and what hangs on its nodes: transforms, inherited colour and opacity,
 * lifecycle, actions and schedules. A parent holds a reference to each child, and the child a
 * plain pointer back. Adding to a running parent enters the child; detaching runs onExit, then
 * cleanup if asked, and only then drops the reference. A stopped action leaves an empty slot that
 * is erased later, so callbacks may stop actions during a step. Schedules and listeners live in
 * the Director's services, and the node's own flag and count avoid needless calls to them.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

std::uint8_t scaledChannel(std::uint8_t own, std::uint8_t inherited) {
    // Multiplies as fractions of 255 and rounds: 200 under 128 gives 100, and an inherited 255
    // changes nothing.
    return static_cast<std::uint8_t>(std::lround(own * (inherited / 255.0)));
}

// Cosine and sine of a rotation, exact at the quarter turns that layouts use all the time.
void rotationTerms(float degrees, double& cosine, double& sine) {
    const double turns = std::fmod(static_cast<double>(degrees), 360.0);
    if (std::fmod(turns, 90.0) == 0) {
        // Adding 4 brings negative turns into 0 to 3: -90 degrees gives -1, then 3, so cosine 0
        // and sine -1.
        const int quarter = (static_cast<int>(turns / 90.0) % 4 + 4) % 4;
        const double cosines[4] = {1, 0, -1, 0};
        const double sines[4] = {0, 1, 0, -1};
        cosine = cosines[quarter];
        sine = sines[quarter];
        return;
    }
    const double radians = turns * kPi / 180.0;
    cosine = std::cos(radians);
    sine = std::sin(radians);
}

}  // namespace

Node* Node::create() {
    auto* node = new Node();
    return autoreleaseIfInit(node, node->init());
}

Node::Node() : order_of_arrival_(nextArrival()) {}

Node::~Node() {
    // A child retained elsewhere outlives this node, so its pointer back is cleared before the
    // release.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    for (RunningAction& entry : actions_) {
        if (entry.action != nullptr) {
            entry.action->release();
        }
    }
    Director& director = Director::instance();
    director.getActionManager().untrack(this);
    if (has_schedules_) {
        director.getScheduler().unscheduleAllForTarget(this);
    }
    if (listener_count_ > 0) {
        director.getEventDispatcher().removeEventListenersForTarget(this);
    }
}

bool Node::init() {
    return true;
}

// --- The tree

void Node::addChild(Node* child) {
    // Keeps the z-order the child already has. The forms of addChild all pass through the
    // two-argument one, so an override of it, as in ListView, sees them too.
    addChild(child, child != nullptr ? child->local_z_order_ : 0);
}

void Node::addChild(Node* child, int local_z_order) {
    // A child that has a parent stays there; moving it means removing it first.
    if (child == nullptr || child->parent_ != nullptr || child == this) {
        return;
    }
    child->retain();
    child->parent_ = this;
    insertChild(child, local_z_order);
    if (running_) {
        child->onEnter();
    }
}

void Node::addChild(Node* child, int local_z_order, int tag) {
    // Set before the add, so the child's onEnter already sees the tag. A child that has a parent
    // keeps its old one.
    if (child != nullptr && child->parent_ == nullptr) {
        child->tag_ = tag;
    }
    addChild(child, local_z_order);
}

void Node::addChild(Node* child, int local_z_order, const std::string& name) {
    if (child != nullptr && child->parent_ == nullptr) {
        child->name_ = name;
    }
    addChild(child, local_z_order);
}

// Needs children_ sorted by z-order and keeps it so: into 0, 0, 5 a new 0 goes at index 2.
void Node::insertChild(Node* child, int local_z_order) {
    child->local_z_order_ = local_z_order;
    child->order_of_arrival_ = nextArrival();
    // The newest arrival goes behind every child of the same z-order.
    auto position = std::upper_bound(children_.begin(), children_.end(), local_z_order,
                                     [](int z, const Node* other) { return z < other->local_z_order_; });
    children_.insert(position, child);
}

// Looks through all direct children before going down into each subtree, so a direct child wins
// over a deeper node of the same name.
Node* Node::findDescendant(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    if (Node* child = getChildByName(name)) {
        return child;
    }
    for (const Node* child : children_) {
        if (Node* found = child->findDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

// Answers children_.size() when the child is not in the list, which callers test for.
std::size_t Node::indexOfChild(const Node* child) const {
    return static_cast<std::size_t>(std::find(children_.begin(), children_.end(), child) - children_.begin());
}

void Node::removeChild(Node* child, bool cleanup) {
    const std::size_t index = indexOfChild(child);
    if (index < children_.size()) {
        detachChild(index, cleanup);
    }
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    // Kept alive until the hooks have run, whatever they remove.
    RefPtr<Node> keep(child);
    // The child is still in the list and has its parent while the hooks run.
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // A hook may have removed the child or shifted its siblings, so the index is looked up again.
    // The reference is dropped only if the child is still listed, which prevents a second release.
    const std::size_t now_at = indexOfChild(child);
    if (now_at < children_.size()) {
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(now_at));
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The size is read afresh each round, because a hook may remove or add children itself.
    while (!children_.empty()) {
        detachChild(children_.size() - 1, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) {
        // This can drop the last reference to the node, so no member may be used after it.
        parent_->removeChild(this, cleanup);
    }
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

// Climbs to the root and answers null when that is not a Scene, as in a subtree not yet added to
// one.
Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setLocalZOrder(int local_z_order) {
    // The parent's list is sorted by z-order, so the parent must move the child. Without a parent
    // the value is just stored for a later addChild.
    if (parent_ != nullptr) {
        parent_->reorderChild(this, local_z_order);
    } else {
        local_z_order_ = local_z_order;
    }
}

// Moves the child without hooks or a change of reference count. Even an unchanged z-order puts it
// behind its equals.
void Node::reorderChild(Node* child, int local_z_order) {
    const std::size_t index = indexOfChild(child);
    if (index >= children_.size()) {
        return;
    }
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    insertChild(child, local_z_order);
}

void Node::forEachChildSafely(const std::function<void(Node*)>& visit) {
    // The snapshot retains the children, so visit may change the list. A child removed before its
    // turn is skipped, and one added meanwhile is not visited.
    const std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot) {
        if (child->parent_ == this) {
            visit(child.get());
        }
    }
}

// --- Visual state

std::uint8_t Node::getDisplayedOpacity() const {
    // Recurses upward as long as each parent cascades: opacity 255 under a parent displayed at 128
    // shows as 128. A parent that does not cascade cuts off everything above it.
    if (parent_ != nullptr && parent_->cascade_opacity_) {
        return scaledChannel(opacity_, parent_->getDisplayedOpacity());
    }
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ != nullptr && parent_->cascade_color_) {
        const Color3B inherited = parent_->getDisplayedColor();
        return {scaledChannel(color_.r, inherited.r), scaledChannel(color_.g, inherited.g),
                scaledChannel(color_.b, inherited.b)};
    }
    return color_;
}

void Node::setGLProgram(GLProgram* program) {
    gl_program_ = program;
}

// --- Conversions

AffineTransform Node::getNodeToParentTransform() const {
    double cosine = 1;
    double sine = 0;
    rotationTerms(rotation_, cosine, sine);
    AffineTransform t;
    // Clockwise rotation with y upward: the local x axis turns towards -y.
    t.a = scale_x_ * cosine;
    t.b = -scale_x_ * sine;
    t.c = scale_y_ * sine;
    t.d = scale_y_ * cosine;
    const Vec2 anchor = getAnchorPointInPoints();
    // The translation puts the anchor on position_: unrotated at scale 2, anchor (10, 5) and
    // position (100, 50) give (80, 40).
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* up = parent_; up != nullptr; up = up->parent_) {
        // Each ancestor multiplies from the left, so a point goes through the nearest parent
        // first.
        t = up->getNodeToParentTransform() * t;
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& world_point) const {
    return getWorldToNodeTransform().apply(world_point);
}

Vec2 Node::convertToWorldSpace(const Vec2& node_point) const {
    return getNodeToWorldTransform().apply(node_point);
}

// Measures from the anchor instead of the node's origin: with the anchor at (10, 5), node point
// (12, 9) becomes (2, 4).
Vec2 Node::convertToNodeSpaceAR(const Vec2& world_point) const {
    return convertToNodeSpace(world_point) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& node_point) const {
    return convertToWorldSpace(node_point + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch != nullptr ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

// Covers the node's own content size in its parent's space; children that reach beyond it do not
// count.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2(), content_size_));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect(Vec2(), content_size_));
}

// --- Lifecycle

void Node::onEnter() {
    // Set before the walk, so a child that a hook adds here is entered by addChild. The running_
    // test below keeps any child from being entered twice.
    running_ = true;
    forEachChildSafely([](Node* child) {
        if (!child->running_) {
            child->onEnter();
        }
    });
}

void Node::onExit() {
    forEachChildSafely([](Node* child) {
        if (child->running_) {
            child->onExit();
        }
    });
    // Cleared last, so children leave while their parent still counts as running.
    running_ = false;
}

// Drops actions, schedules and listeners through the whole subtree but leaves the children
// attached. A node added again afterwards has to set them up anew, as Menu::onEnter does.
void Node::cleanup() {
    stopAllActions();
    if (has_schedules_) {
        Director::instance().getScheduler().unscheduleAllForTarget(this);
    }
    if (listener_count_ > 0) {
        Director::instance().getEventDispatcher().removeEventListenersForTarget(this);
    }
    forEachChildSafely([](Node* child) { child->cleanup(); });
}

// --- Actions

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        return nullptr;
    }
    // The slot owns this reference until removeActionAt or the destructor releases it.
    action->retain();
    RunningAction entry;
    entry.action = action;
    // stepActions skips an entry whose frame is the current one, so an action is not stepped in
    // the frame that added it.
    entry.frame = Director::instance().getFrameCount();
    actions_.push_back(entry);
    ++live_actions_;
    Director::instance().getActionManager().track(this);
    return action;
}

// Empties the slot without erasing it, so the indices of a running loop stay valid. The
// bookkeeping comes before stop and release, which may run code that changes actions_; entry must
// not be used after them.
void Node::removeActionAt(std::size_t index) {
    RunningAction& entry = actions_[index];
    Action* action = entry.action;
    const bool started = entry.started;
    entry.action = nullptr;
    --live_actions_;
    actions_need_compaction_ = true;
    if (live_actions_ == 0 && action_slot_ >= 0) {
        Director::instance().getActionManager().noteIdle();
    }
    // An action stopped before its first step was never given its target, so it gets no stop call.
    if (started) {
        action->stop();
    }
    action->release();
}

void Node::compactActions() {
    // Erasing during a step would shift slots under stepActions, which compacts when it is done.
    if (stepping_actions_ || !actions_need_compaction_) {
        return;
    }
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(),
                                  [](const RunningAction& entry) { return entry.action == nullptr; }),
                   actions_.end());
    actions_need_compaction_ = false;
}

void Node::stopAction(Action* action) {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // The null test matters because emptied slots hold null and would match a null argument.
        if (actions_[i].action == action && action != nullptr) {
            removeActionAt(i);
            break;
        }
    }
    compactActions();
}

void Node::stopActionByTag(int tag) {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].action != nullptr && actions_[i].action->getTag() == tag) {
            removeActionAt(i);
            break;
        }
    }
    compactActions();
}

void Node::stopAllActionsByTag(int tag) {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].action != nullptr && actions_[i].action->getTag() == tag) {
            removeActionAt(i);
        }
    }
    compactActions();
}

void Node::stopAllActions() {
    // The size is read each round, so an action added while another stops is stopped as well.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].action != nullptr) {
            removeActionAt(i);
        }
    }
    compactActions();
}

Action* Node::getActionByTag(int tag) const {
    for (const RunningAction& entry : actions_) {
        if (entry.action != nullptr && entry.action->getTag() == tag) {
            return entry.action;
        }
    }
    return nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    // The count of filled slots; actions_.size() may include emptied ones.
    return live_actions_;
}

bool Node::hasActions() const {
    return live_actions_ > 0;
}

void Node::stepActions(float dt, std::uint64_t frame) {
    stepping_actions_ = true;
    // Fixed at the start, so actions added by callbacks wait for a later step. Entries are reached
    // by index each time, because adding one can move the vector's storage.
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count && isActive(); ++i) {
        Action* action = actions_[i].action;
        if (action == nullptr || actions_[i].frame == frame) {
            continue;
        }
        // Keeps the action alive if its own callback stops it.
        RefPtr<Action> keep(action);
        if (!actions_[i].started) {
            // Marked before the call, so an action stopped while it starts still gets its stop.
            actions_[i].started = true;
            action->startWithTarget(this);
        }
        // Starting may have emptied the slot; then there is nothing to step.
        if (actions_[i].action == action) {
            action->step(dt);
        }
        // The step may have stopped it (a callback removing the node, say); only a finished action still in
        // its slot is removed here.
        if (actions_[i].action == action && action->isDone()) {
            removeActionAt(i);
        }
    }
    // Cleared first, because compactActions returns at once while it is set.
    stepping_actions_ = false;
    if (actions_need_compaction_) {
        compactActions();
    }
}

// --- Schedules

void Node::scheduleUpdate(int priority) {
    // Unscheduling here leaves this set: it means only that the scheduler may know the node.
    has_schedules_ = true;
    Director::instance().getScheduler().scheduleUpdate(this, priority);
}

void Node::unscheduleUpdate() {
    if (has_schedules_) {
        Director::instance().getScheduler().unscheduleUpdate(this);
    }
}

void Node::update(float /*dt*/) {}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned times_to_run, float delay) {
    has_schedules_ = true;
    Director::instance().getScheduler().schedule(std::move(callback), this, key, interval, times_to_run, delay);
}

void Node::scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay) {
    schedule(std::move(callback), key, 0, 1, delay);
}

void Node::unschedule(const std::string& key) {
    if (has_schedules_) {
        Director::instance().getScheduler().unschedule(this, key);
    }
}

bool Node::isScheduled(const std::string& key) const {
    return has_schedules_ && Director::instance().getScheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (has_schedules_) {
        Director::instance().getScheduler().unscheduleAllForTarget(this);
    }
}

}  // namespace engine
