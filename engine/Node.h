#pragma once
// A node of the scene graph: a place in the tree (parent, children in drawing order, name, tag), a local
// transform, visual state, and the actions, schedules and listeners that live as long as it is running.

#include "engine/AffineTransform.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/RefPtr.h"
#include "engine/SmallObjectPool.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class GLProgram;
class Scene;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A plain node: anchor (0, 0), no content size.
    static Node* create();
    Node();
    ~Node() override;
    // The creation hook of every node kind; a subclass calls its base first and may fail.
    virtual bool init();

    // --- The tree. Children stay sorted by (local z-order, order of arrival); a parent retains its children.

    // A node that already has a parent is left where it is. Every form ends in the two-argument one, which a
    // container that keeps its children elsewhere (a scroll view's inner container) overrides.
    void addChild(Node* child);
    virtual void addChild(Node* child, int local_z_order);
    void addChild(Node* child, int local_z_order, int tag);
    void addChild(Node* child, int local_z_order, const std::string& name);
    // Cleaning up stops the child's actions and schedules and drops its listeners, for the whole subtree.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    // The first direct child of that name (or tag) in child order, or null.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    // The first descendant of that name: a direct child first, then each child's subtree in child order,
    // depth first. Null for an empty name; this node itself is not tested.
    Node* findDescendant(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    // Changing the z-order of a child moves it behind the children of the same z-order (a new arrival).
    void setLocalZOrder(int local_z_order);
    int getLocalZOrder() const { return local_z_order_; }
    void reorderChild(Node* child, int local_z_order);
    std::uint64_t getOrderOfArrival() const { return order_of_arrival_; }

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- Geometry: y grows upward; a position is measured from the parent's lower-left corner and places the
    // node's anchor point; rotation is in degrees, positive clockwise.

    const Vec2& getPosition() const { return position_; }
    void setPosition(const Vec2& position) { position_ = position; }
    void setPosition(float x, float y) { position_ = Vec2(x, y); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    // In fractions of the content size.
    const Vec2& getAnchorPoint() const { return anchor_point_; }
    void setAnchorPoint(const Vec2& anchor) { anchor_point_ = anchor; }
    Vec2 getAnchorPointInPoints() const {
        return {anchor_point_.x * content_size_.width, anchor_point_.y * content_size_.height};
    }
    const Size& getContentSize() const { return content_size_; }
    virtual void setContentSize(const Size& size) { content_size_ = size; }

    // The horizontal scale (the two are equal unless set apart).
    float getScale() const { return scale_x_; }
    void setScale(float scale) { scale_x_ = scale_y_ = scale; }
    void setScale(float scale_x, float scale_y) { scale_x_ = scale_x; scale_y_ = scale_y; }
    float getScaleX() const { return scale_x_; }
    float getScaleY() const { return scale_y_; }
    void setScaleX(float scale_x) { scale_x_ = scale_x; }
    void setScaleY(float scale_y) { scale_y_ = scale_y; }

    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // --- Visual state, kept for a renderer. A hidden node still runs its actions.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }

    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    // The opacity drawn: this node's own, times its parent's displayed opacity when the parent cascades.
    std::uint8_t getDisplayedOpacity() const;
    bool isCascadeOpacityEnabled() const { return cascade_opacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascade_opacity_ = enabled; }

    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    Color3B getDisplayedColor() const;
    bool isCascadeColorEnabled() const { return cascade_color_; }
    void setCascadeColorEnabled(bool enabled) { cascade_color_ = enabled; }

    // The shader program it is drawn with; null for the renderer's default.
    GLProgram* getGLProgram() const { return gl_program_.get(); }
    void setGLProgram(GLProgram* program);

    // --- Conversions. World space is screen space; the world-to-node map is the exact inverse of the
    // node-to-world map.

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world_point) const;
    Vec2 convertToWorldSpace(const Vec2& node_point) const;
    // The same, measured from the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& world_point) const;
    Vec2 convertToWorldSpaceAR(const Vec2& node_point) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space, and in world space.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    // --- Lifecycle. A node runs while it is in the running scene; a subclass's hooks call the base.

    virtual void onEnter();
    virtual void onExit();
    // Stops the actions and schedules and drops the listeners of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // A paused node's actions, schedules and listeners wait; pausing does not reach the children.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Running and not paused: its actions, updates and listeners are live.
    bool isActive() const { return running_ && !paused_; }

    // --- Actions. An action run now takes its first step in the next frame step.

    Action* runAction(Action* action);
    void stopAction(Action* action);
    // The first running action with that tag; `stopAllActionsByTag` stops every one.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- Schedules, run while the node is active. One scheduled now first runs in the next frame step.

    // Calls `update` in every frame; lower priorities run first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls `callback` every `interval` seconds (every frame for 0), `times_to_run` times (0: for ever), the
    // first time after `delay` when it is above 0. The callback gets the seconds since its previous call. A
    // key already in use is replaced.
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned times_to_run = 0, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Drops every callback and the per-frame update.
    void unscheduleAllCallbacks();

    // --- For the engine itself.

    // Steps this node's actions (the action manager calls it once per frame step).
    void stepActions(float dt, std::uint64_t frame);
    bool hasActions() const;
    int actionSlot() const { return action_slot_; }
    void setActionSlot(int slot) { action_slot_ = slot; }
    void countListener() { ++listener_count_; }
    void uncountListener() { --listener_count_; }
    int listenerCount() const { return listener_count_; }

private:
    struct RunningAction {
        Action* action = nullptr;  // retained; null once removed while the list is being stepped
        std::uint64_t frame = 0;   // the frame step it was run in: it waits for the next one
        bool started = false;
    };

    void insertChild(Node* child, int local_z_order);
    void detachChild(std::size_t index, bool cleanup);
    std::size_t indexOfChild(const Node* child) const;
    // Runs `visit` on a snapshot of the children that are still children when their turn comes.
    void forEachChildSafely(const std::function<void(Node*)>& visit);
    void removeActionAt(std::size_t index);
    void compactActions();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // retained, sorted by (local z-order, order of arrival)
    int local_z_order_ = 0;
    std::uint64_t order_of_arrival_ = 0;
    std::string name_;
    int tag_ = kInvalidTag;

    Vec2 position_;
    Vec2 anchor_point_;
    Size content_size_;
    float scale_x_ = 1;
    float scale_y_ = 1;
    float rotation_ = 0;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    bool cascade_opacity_ = false;
    bool cascade_color_ = false;
    RefPtr<GLProgram> gl_program_;

    bool running_ = false;
    bool paused_ = false;

    std::vector<RunningAction, PooledAllocator<RunningAction>> actions_;
    bool stepping_actions_ = false;
    bool actions_need_compaction_ = false;
    std::size_t live_actions_ = 0;  // the entries of `actions_` not yet removed
    int action_slot_ = -1;  // index in the action manager's list, -1 when not listed

    bool has_schedules_ = false;  // set on the first schedule, so that plain nodes skip the scheduler
    int listener_count_ = 0;
};

}  // namespace engine
