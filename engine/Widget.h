#pragma once
// The base of the UI widgets: enabled and bright states, touch handling through the event dispatcher, a
// click callback and a touch-event callback with the sender. A touch-enabled widget claims a touch that begins
// inside its content rectangle while it is enabled and shown (its ancestors visible, inside every clipping
// panel above it), and swallows it unless told otherwise. Inside a scroll view its touches also drive the
// view; once they turn into a drag the widget's touch ends cancelled.

#include "engine/Clickable.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"

#include <functional>

namespace engine {

class ScrollView;

enum class TouchEventType { Began, Moved, Ended, Canceled };

class Widget : public Node, public Clickable {
public:
    using ClickCallback = std::function<void(Node* sender)>;
    using TouchCallback = std::function<void(Node* sender, TouchEventType type)>;

    static Widget* create();
    // Anchored at its centre, enabled, bright, not touch enabled, swallowing.
    Widget();
    bool init() override;

    // Enabling also makes it bright, disabling gray (a button shows its disabled picture when it has one).
    // A disabled widget claims no touch, so the touch goes on to what lies below.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touch_enabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_touches_; }
    // Whether its touches also reach the scroll view it sits in (on by default).
    void setPropagateTouchEvents(bool propagate) { propagate_touches_ = propagate; }
    bool isPropagateTouchEvents() const { return propagate_touches_; }
    // Pressed: a touch began on it and is still over it.
    bool isHighlighted() const { return highlighted_; }

    // Runs on a touch that ends over the widget, after the touch event Ended.
    void setClickCallback(ClickCallback callback) { click_callback_ = std::move(callback); }
    void setTouchEventCallback(TouchCallback callback) { touch_callback_ = std::move(callback); }

    // World points of the touch in progress or last made.
    const Vec2& getTouchBeganPosition() const { return touch_began_; }
    const Vec2& getTouchMovePosition() const { return touch_moved_; }
    const Vec2& getTouchEndPosition() const { return touch_ended_; }

    // A click as a tap at the widget's centre would make it: the touch events Began and Ended, then the click
    // callback. False, doing nothing, when disabled, not touch enabled or not shown.
    bool click() override;

    void onEnter() override;

    // --- Tests shared with menus.

    // The node and every ancestor are visible.
    static bool isShownInTree(const Node* node);
    // The world point lies in the node's content rectangle.
    static bool containsWorldPoint(const Node* node, const Vec2& world_point);
    // The world point lies inside every clipping panel above the node.
    static bool isInsideClippingAncestors(const Node* node, const Vec2& world_point);
    // The nearest scroll view above the node, or null.
    static ScrollView* enclosingScrollView(const Node* node);

protected:
    // The touch phases as the listener hears them; subclasses extend them and call the base.
    virtual bool touchBegan(Touch* touch);
    virtual void touchMoved(Touch* touch);
    virtual void touchEnded(Touch* touch);
    virtual void touchCancelled(Touch* touch);
    // Whether a touch at the world point may begin on this widget.
    bool acceptsTouchAt(const Vec2& world_point) const;
    void fireTouchEvent(TouchEventType type);

private:
    void registerListener();
    ScrollView* propagationTarget() const;

    bool enabled_ = true;
    bool bright_ = true;
    bool touch_enabled_ = false;
    bool swallow_touches_ = true;
    bool propagate_touches_ = true;
    bool highlighted_ = false;
    ClickCallback click_callback_;
    TouchCallback touch_callback_;
    Vec2 touch_began_;
    Vec2 touch_moved_;
    Vec2 touch_ended_;
    RefPtr<EventListenerTouchOneByOne> listener_;
};

}  // namespace engine
