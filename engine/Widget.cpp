/*
 * Turns touches from the event dispatcher into highlight state, touch events and clicks. The
 * listener is created in init and registered when touch is enabled or the widget enters a scene;
 * its callbacks lead to the four touch phase methods. A touch must first be accepted in
 * touchBegan, and the later phases are also passed to an enclosing scroll view if propagation is
 * on. The highlight carries the outcome: whether it is still set at the end decides between a
 * click and a cancel.
 */
#include "engine/Widget.h"

#include "engine/Director.h"
#include "engine/Panel.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"

namespace engine {

Widget* Widget::create() {
    auto* widget = new Widget();
    return autoreleaseIfInit(widget, widget->init());
}

Widget::Widget() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    listener_ = EventListenerTouchOneByOne::create();
    // Applies a choice that may have been made before the listener existed.
    listener_->setSwallowTouches(swallow_touches_);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { touchCancelled(touch); };
    return true;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    bright_ = enabled;
    if (!enabled) {
        // Dropping the highlight also makes a touch in progress end as Canceled, unless the widget
        // is enabled again and a move restores it.
        highlighted_ = false;
    }
}

void Widget::setTouchEnabled(bool enabled) {
    touch_enabled_ = enabled;
    // Before init there is no listener; the stored flag is picked up by onEnter.
    if (!listener_) {
        return;
    }
    if (enabled) {
        registerListener();
    } else if (listener_->isRegistered()) {
        Director::instance().getEventDispatcher().removeEventListener(listener_.get());
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_touches_ = swallow;
    if (listener_) {
        listener_->setSwallowTouches(swallow);
    }
}

void Widget::registerListener() {
    // Both setTouchEnabled and onEnter come here, so the registered check prevents a second
    // registration.
    if (listener_ && touch_enabled_ && !listener_->isRegistered()) {
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
    }
}

void Widget::onEnter() {
    Node::onEnter();
    // A clean-up drops the listener; a widget added again hears touches again.
    registerListener();
}

bool Widget::click() {
    if (!enabled_ || !touch_enabled_ || !isShownInTree(this)) {
        return false;
    }
    // A callback may remove the widget from its parent; this reference keeps it alive while
    // members are still read.
    RefPtr<Node> keep(this);
    const Size& size = getContentSize();
    // All three positions get the centre in world points: for a 100 by 40 widget that is local
    // (50, 20).
    touch_began_ = touch_moved_ = touch_ended_ = convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    fireTouchEvent(TouchEventType::Began);
    fireTouchEvent(TouchEventType::Ended);
    if (click_callback_) {
        // Calls a copy, since the callback may replace or clear click_callback_ while it runs.
        const ClickCallback callback = click_callback_;
        callback(this);
    }
    return true;
}

bool Widget::acceptsTouchAt(const Vec2& world_point) const {
    return enabled_ && touch_enabled_ && isShownInTree(this) && containsWorldPoint(this, world_point) &&
           isInsideClippingAncestors(this, world_point);
}

ScrollView* Widget::propagationTarget() const {
    return propagate_touches_ ? enclosingScrollView(this) : nullptr;
}

bool Widget::touchBegan(Touch* touch) {
    if (!acceptsTouchAt(touch->getLocation())) {
        return false;
    }
    RefPtr<Node> keep(this);
    touch_began_ = touch_moved_ = touch->getLocation();
    highlighted_ = true;
    fireTouchEvent(TouchEventType::Began);
    // Looked up after the callback, which may have moved the widget out of the view or switched
    // propagation off.
    if (ScrollView* view = propagationTarget()) {
        view->interceptTouch(TouchPhase::Began, touch);
    }
    return true;
}

void Widget::touchMoved(Touch* touch) {
    RefPtr<Node> keep(this);
    touch_moved_ = touch->getLocation();
    ScrollView* view = propagationTarget();
    if (view != nullptr) {
        // The view hears the move before isDragging is asked, so the very move that starts a drag
        // already takes the highlight away.
        view->interceptTouch(TouchPhase::Moved, touch);
    }
    const bool dragged_away = view != nullptr && view->isDragging();
    // The highlight returns when the finger slides back over the widget, but not while the view is
    // dragging.
    highlighted_ = !dragged_away && enabled_ && containsWorldPoint(this, touch_moved_);
    fireTouchEvent(TouchEventType::Moved);
}

void Widget::touchEnded(Touch* touch) {
    RefPtr<Node> keep(this);
    touch_ended_ = touch->getLocation();
    // Saved before it is cleared. The end point itself is not tested: the last move, or the
    // beginning if there was none, has decided.
    const bool over = highlighted_;
    highlighted_ = false;
    if (ScrollView* view = propagationTarget()) {
        view->interceptTouch(TouchPhase::Ended, touch);
    }
    if (!over) {
        fireTouchEvent(TouchEventType::Canceled);
        return;
    }
    fireTouchEvent(TouchEventType::Ended);
    if (click_callback_) {
        const ClickCallback callback = click_callback_;
        callback(this);
    }
}

void Widget::touchCancelled(Touch* touch) {
    RefPtr<Node> keep(this);
    touch_ended_ = touch->getLocation();
    highlighted_ = false;
    if (ScrollView* view = propagationTarget()) {
        view->interceptTouch(TouchPhase::Cancelled, touch);
    }
    fireTouchEvent(TouchEventType::Canceled);
}

void Widget::fireTouchEvent(TouchEventType type) {
    if (touch_callback_) {
        const TouchCallback callback = touch_callback_;
        callback(this, type);
    }
}

bool Widget::isShownInTree(const Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool Widget::containsWorldPoint(const Node* node, const Vec2& world_point) {
    // Testing in the node's own space lets the plain rectangle check hold for moved, scaled or
    // rotated nodes. Points on the edges count as inside.
    const Vec2 local = node->convertToNodeSpace(world_point);
    const Size& size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool Widget::isInsideClippingAncestors(const Node* node, const Vec2& world_point) {
    // Starts at the parent: a panel's own clipping does not limit touches on the panel itself.
    for (const Node* above = node->getParent(); above != nullptr; above = above->getParent()) {
        const auto* panel = dynamic_cast<const Panel*>(above);
        if (panel != nullptr && panel->isClippingEnabled() && !containsWorldPoint(panel, world_point)) {
            return false;
        }
    }
    return true;
}

ScrollView* Widget::enclosingScrollView(const Node* node) {
    // Also starts at the parent, so a scroll view finds the one around it and never itself.
    for (Node* above = node->getParent(); above != nullptr; above = above->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace engine
