/*
 * Moves one inner node under a clipping panel, by touch or by a timed slide, and reports each step
 * through a single callback. Touches arrive through interceptTouch(), which turns them into a drag
 * once they pass the threshold; moveContainer() applies each delta and endDrag() starts a slide
 * back if the container lies outside its limits. Slides advance in update(), scheduled only while
 * one is running. A new touch, drag or slide first stops the slide in progress. Since callbacks
 * may release the view, the paths that raise events hold a reference to it.
 */
#include "engine/ScrollView.h"

#include "engine/Touch.h"

#include <algorithm>

namespace engine {

namespace {

// Summed frame steps that fall short of a duration by less than this have reached it.
constexpr double kSecondsEpsilon = 1e-6;

}  // namespace

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    return autoreleaseIfInit(view, view->init());
}

bool ScrollView::init() {
    if (!Panel::init()) {
        return false;
    }
    inner_ = Node::create();
    // The base version is called because this class's addChild would add the container to itself.
    Node::addChild(inner_.get(), 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::addChild(Node* child, int local_z_order) {
    // Null until init() has made the container, so anything the base init adds goes to the view
    // itself.
    if (inner_) {
        inner_->addChild(child, local_z_order);
    } else {
        Node::addChild(child, local_z_order);
    }
}

// Empties the inner container but keeps it in place, since the other methods rely on it.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    if (inner_) {
        inner_->removeAllChildrenWithCleanup(cleanup);
    }
}

void ScrollView::setContentSize(const Size& size) {
    Panel::setContentSize(size);
    if (inner_) {
        // Passing the container its own size grows it if the view has outgrown it, and also puts
        // it back at the top-left.
        setInnerContainerSize(inner_->getContentSize());
    }
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    inner_->setContentSize(inner);
    // y points up, so the tops are aligned by a negative offset: a view 100 high with a container
    // 300 high gives y = -200.
    inner_->setPosition(0, view.height - inner.height);
}

const Size& ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    inner_->setPosition(position);
}

const Vec2& ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

Vec2 ScrollView::getLowestInnerPosition() const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    // The min with 0 also keeps the lower bound from exceeding the upper one, which std::clamp
    // requires.
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampPosition(const Vec2& position) const {
    const Vec2 lowest = getLowestInnerPosition();
    return {std::clamp(position.x, lowest.x, 0.0f), std::clamp(position.y, lowest.y, 0.0f)};
}

Vec2 ScrollView::alongDirection(const Vec2& delta) const {
    switch (direction_) {
        case Direction::None:
            return {};
        case Direction::Vertical:
            return {0, delta.y};
        case Direction::Horizontal:
            return {delta.x, 0};
        case Direction::Both:
            break;
    }
    return delta;
}

void ScrollView::moveContainer(const Vec2& delta) {
    const Vec2 moved = inner_->getPosition() + alongDirection(delta);
    // Both events are raised even when the clamp or the direction leaves the container where it
    // was.
    inner_->setPosition(bounce_enabled_ ? moved : clampPosition(moved));
    fire(ScrollEvent::Scrolling);
    fire(ScrollEvent::ContainerMoved);
}

void ScrollView::dragBy(const Vec2& delta) {
    RefPtr<Node> keep(this);
    stopAutoScroll();
    fire(ScrollEvent::ScrollingBegan);
    moveContainer(delta);
    endDrag();
}

void ScrollView::endDrag() {
    dragging_ = false;
    fire(ScrollEvent::ScrollingEnded);
    // Read after ScrollingEnded, so a position set by the callback is the one checked.
    const Vec2 position = inner_->getPosition();
    const Vec2 within = clampPosition(position);
    if (within == position) {
        return;
    }
    const Vec2 lowest = getLowestInnerPosition();
    ScrollEvent side = ScrollEvent::BounceTop;
    // The vertical side wins when both axes are out. With lowest.y = -200, a container at -230 has
    // been pulled below its top limit, so it slides back to -200 and reports BounceTop; at y = 15
    // it reports BounceBottom.
    if (position.y < lowest.y) {
        side = ScrollEvent::BounceTop;
    } else if (position.y > 0) {
        side = ScrollEvent::BounceBottom;
    } else if (position.x > 0) {
        side = ScrollEvent::BounceLeft;
    } else {
        side = ScrollEvent::BounceRight;
    }
    startAutoScroll(within, kBounceBackSeconds, side, true);
}

void ScrollView::autoScrollTo(const Vec2& position, float seconds) {
    RefPtr<Node> keep(this);
    stopAutoScroll();
    // The bounce event passed here is never raised, because bounced is false.
    startAutoScroll(clampPosition(position), seconds, ScrollEvent::BounceTop, false);
}

void ScrollView::startAutoScroll(const Vec2& target, float seconds, ScrollEvent bounce_event, bool bounced) {
    auto_from_ = inner_->getPosition();
    auto_to_ = target;
    auto_elapsed_ = 0;
    auto_duration_ = seconds;
    auto_bounced_ = bounced;
    auto_bounce_event_ = bounce_event;
    auto_scrolling_ = true;
    if (seconds <= 0) {
        // Finishes the slide within this call: update() sees the duration reached and jumps to the
        // target, without dividing by zero.
        update(0);
        return;
    }
    scheduleUpdate();
}

void ScrollView::stopAutoScroll() {
    if (auto_scrolling_) {
        auto_scrolling_ = false;
        unscheduleUpdate();
    }
}

void ScrollView::update(float dt) {
    if (!auto_scrolling_) {
        return;
    }
    RefPtr<Node> keep(this);
    auto_elapsed_ += dt;
    const bool finished = auto_elapsed_ >= auto_duration_ - kSecondsEpsilon;
    const float t = finished ? 1.0f : static_cast<float>(auto_elapsed_ / auto_duration_);
    inner_->setPosition(finished ? auto_to_ : auto_from_ + (auto_to_ - auto_from_) * t);
    fire(ScrollEvent::Scrolling);
    fire(ScrollEvent::ContainerMoved);
    // The callbacks just run may have stopped the slide, in which case no end events follow.
    if (!finished || !auto_scrolling_) {
        return;
    }
    // Stopped before the end events, so a callback that starts another slide from them keeps it
    // running.
    stopAutoScroll();
    if (auto_bounced_) {
        fire(auto_bounce_event_);
    }
    fire(ScrollEvent::AutoscrollEnded);
}

void ScrollView::interceptTouch(TouchPhase phase, Touch* touch) {
    const Vec2& location = touch->getLocation();
    if (phase == TouchPhase::Began) {
        // The same touch can arrive both from a widget inside and from the view itself; the repeat
        // is ignored. A touch with another id takes over the tracking.
        if ((tracking_ && touch_id_ == touch->getId()) || !isEnabled() || !isTouchEnabled()) {
            return;
        }
        stopAutoScroll();
        tracking_ = true;
        touch_id_ = touch->getId();
        touch_start_ = convertToNodeSpace(location);
        touch_last_ = location;
        dragging_ = false;
        return;
    }
    if (!tracking_ || touch_id_ != touch->getId()) {
        return;
    }
    RefPtr<Node> keep(this);
    if (phase == TouchPhase::Moved) {
        // A second delivery of the same move has the same location and is dropped, otherwise it
        // would be handled twice.
        if (location == touch_last_) {
            return;
        }
        const Vec2 here = convertToNodeSpace(location);
        // Both points are converted with the current transform, so the delta is in the view's own
        // units.
        Vec2 delta = here - convertToNodeSpace(touch_last_);
        touch_last_ = location;
        if (!dragging_) {
            // Only travel along the direction counts, so sideways drift never starts a vertical
            // drag.
            if (alongDirection(here - touch_start_).length() < kDragThreshold) {
                return;
            }
            dragging_ = true;
            // The first step covers the whole way since the touch began: after vertical moves of
            // 4, 4 and 4 the third reaches 12, passes the threshold of 10 and moves the container
            // by 12.
            delta = here - touch_start_;
            fire(ScrollEvent::ScrollingBegan);
        }
        moveContainer(delta);
        return;
    }
    // Ended and Cancelled are treated alike. A touch that never became a drag ends without scroll
    // events.
    tracking_ = false;
    if (dragging_) {
        endDrag();
    }
}

bool ScrollView::touchBegan(Touch* touch) {
    if (!Panel::touchBegan(touch)) {
        return false;
    }
    interceptTouch(TouchPhase::Began, touch);
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    interceptTouch(TouchPhase::Moved, touch);
    Panel::touchMoved(touch);
}

void ScrollView::touchEnded(Touch* touch) {
    // The panel goes first, while isDragging() still tells whether this touch was a drag;
    // endDrag() then clears it.
    Panel::touchEnded(touch);
    interceptTouch(TouchPhase::Ended, touch);
}

void ScrollView::touchCancelled(Touch* touch) {
    Panel::touchCancelled(touch);
    interceptTouch(TouchPhase::Cancelled, touch);
}

void ScrollView::fire(ScrollEvent event) {
    if (scroll_callback_) {
        // Called through a copy, so a callback that replaces itself does not destroy the function
        // being run.
        const ScrollCallback callback = scroll_callback_;
        callback(this, event);
    }
}

}  // namespace engine
