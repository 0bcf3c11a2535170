/*
 * Turns the phases of a touch into selection and activation of menu items. A touch that begins on
 * an item selects it, each move picks again, and the end activates whatever was still selected,
 * while a cancel only clears. Selection changes go through select, which keeps selected_ and the
 * items' own state in step. Each phase is also passed to the enclosing scroll view, if there is
 * one.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "engine/Widget.h"

namespace engine {

Menu* Menu::create() {
    auto* menu = new Menu();
    return autoreleaseIfInit(menu, menu->init());
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    Menu* menu = create();
    if (menu != nullptr) {
        for (MenuItem* item : items) {
            menu->addChild(item);
        }
    }
    return menu;
}

bool Menu::init() {
    if (!Node::init()) {
        return false;
    }
    // The menu holds its own reference, so the listener outlives a removal from the dispatcher and
    // onEnter can register it again.
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { touchCancelled(touch); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    // A clean-up drops the listener; a menu added again hears touches again.
    if (!listener_->isRegistered()) {
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
    }
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        select(nullptr);
    }
}

MenuItem* Menu::itemAt(const Vec2& world_point) const {
    const std::vector<Node*>& children = getChildren();
    // Children are sorted by z-order, so the walk from the back meets the topmost item first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        if (item != nullptr && item->isEnabled() && item->isVisible() &&
            Widget::containsWorldPoint(item, world_point) && Widget::isInsideClippingAncestors(item, world_point)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moves within one item end here, so selected() is not called again for each of them.
    if (selected_.get() == item) {
        return;
    }
    if (selected_) {
        selected_->unselected();
    }
    selected_ = item;
    if (item != nullptr) {
        item->selected();
    }
}

bool Menu::touchBegan(Touch* touch) {
    if (!enabled_ || !Widget::isShownInTree(this)) {
        return false;
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (item == nullptr) {
        return false;
    }
    RefPtr<Node> keep(this);
    select(item);
    if (ScrollView* view = Widget::enclosingScrollView(this)) {
        view->interceptTouch(TouchPhase::Began, touch);
    }
    return true;
}

void Menu::touchMoved(Touch* touch) {
    RefPtr<Node> keep(this);
    ScrollView* view = Widget::enclosingScrollView(this);
    if (view != nullptr) {
        view->interceptTouch(TouchPhase::Moved, touch);
    }
    // Asked after the view has seen this move, since it may be the one that starts the drag.
    // Dropping the selection then means the lift activates nothing.
    const bool dragged_away = view != nullptr && view->isDragging();
    select(dragged_away || !enabled_ ? nullptr : itemAt(touch->getLocation()));
}

void Menu::touchEnded(Touch* touch) {
    RefPtr<Node> keep(this);
    // Taken before select(nullptr) clears the member. This copy also outlasts a setEnabled(false)
    // made meanwhile, hence the test of enabled_ below.
    RefPtr<MenuItem> item = selected_;
    select(nullptr);
    if (ScrollView* view = Widget::enclosingScrollView(this)) {
        view->interceptTouch(TouchPhase::Ended, touch);
    }
    if (item && enabled_) {
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch) {
    RefPtr<Node> keep(this);
    select(nullptr);
    if (ScrollView* view = Widget::enclosingScrollView(this)) {
        view->interceptTouch(TouchPhase::Cancelled, touch);
    }
}

}  // namespace engine
