#pragma once
// A panel that shows a window onto a larger inner container, which the player drags. Children added to the
// view go into the inner container. It raises scroll events with the engine's codes; bounce lets a drag pull
// the container past its limits and slides it back when the finger lifts. Clips its children by default.

#include "engine/EventTouch.h"
#include "engine/Panel.h"

#include <functional>

namespace engine {

// The codes of the scroll events.
enum class ScrollEvent {
    ScrollToTop = 0,
    ScrollToBottom = 1,
    ScrollToLeft = 2,
    ScrollToRight = 3,
    Scrolling = 4,
    BounceTop = 5,
    BounceBottom = 6,
    BounceLeft = 7,
    BounceRight = 8,
    ContainerMoved = 9,
    ScrollingBegan = 10,
    ScrollingEnded = 11,
    AutoscrollEnded = 12,
};

class ScrollView : public Panel {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    using ScrollCallback = std::function<void(Node* sender, ScrollEvent event)>;

    // A finger must move this far (in the view's points) before its touch becomes a drag.
    static constexpr float kDragThreshold = 10;
    // How long the container takes to slide back within its limits after a bounce.
    static constexpr float kBounceBackSeconds = 0.3f;

    static ScrollView* create();
    bool init() override;

    // Into the inner container.
    using Node::addChild;
    void addChild(Node* child, int local_z_order) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Node* getInnerContainer() const { return inner_.get(); }

    // The content size is the view size; the inner container is kept at least as large.
    void setContentSize(const Size& size) override;
    // At least the view size. The container is then placed with its top-left corner at the view's top-left.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Placed as given, not clamped, and no event is raised.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;
    // The lowest position the container takes within its limits; the highest is (0, 0). A container at
    // y = lowest.y shows its top; at y = 0 its bottom.
    Vec2 getLowestInnerPosition() const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    // Off by default: a drag stops at the limits.
    void setBounceEnabled(bool enabled) { bounce_enabled_ = enabled; }
    bool isBounceEnabled() const { return bounce_enabled_; }
    // Kept for a renderer's physics; the stand-in has no inertia.
    void setInertiaScrollEnabled(bool enabled) { inertia_enabled_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_enabled_; }

    void setScrollEventCallback(ScrollCallback callback) { scroll_callback_ = std::move(callback); }

    // A drag by the finger, as the player would make it (tests): ScrollingBegan, the container moved by the
    // delta along the direction (clamped unless bouncing) with Scrolling and ContainerMoved, ScrollingEnded;
    // then, past the limits, the slide back, ending with the bounce event and AutoscrollEnded.
    void dragBy(const Vec2& delta);
    // Slides the container to the position (clamped) over the seconds, with Scrolling and ContainerMoved in
    // every frame and AutoscrollEnded at the end; at once for 0 seconds.
    void autoScrollTo(const Vec2& position, float seconds);
    bool isDragging() const { return dragging_; }
    bool isAutoScrolling() const { return auto_scrolling_; }

    // The touches of the widgets and menus inside, and its own: they drag the container. Each phase of a
    // touch is taken once, whoever passes it.
    void interceptTouch(TouchPhase phase, Touch* touch);

    void update(float dt) override;

protected:
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

private:
    Vec2 clampPosition(const Vec2& position) const;
    Vec2 alongDirection(const Vec2& delta) const;
    void moveContainer(const Vec2& delta);
    void endDrag();
    void startAutoScroll(const Vec2& target, float seconds, ScrollEvent bounce_event, bool bounced);
    void stopAutoScroll();
    void fire(ScrollEvent event);

    RefPtr<Node> inner_;
    Direction direction_ = Direction::Vertical;
    bool bounce_enabled_ = false;
    bool inertia_enabled_ = true;
    ScrollCallback scroll_callback_;

    bool tracking_ = false;  // a touch is down on the view or something inside it
    int touch_id_ = 0;
    Vec2 touch_start_;       // in the view's space
    Vec2 touch_last_;        // world point of the last phase taken
    bool dragging_ = false;

    bool auto_scrolling_ = false;
    Vec2 auto_from_;
    Vec2 auto_to_;
    double auto_elapsed_ = 0;
    double auto_duration_ = 0;
    bool auto_bounced_ = false;
    ScrollEvent auto_bounce_event_ = ScrollEvent::BounceTop;
};

}  // namespace engine
