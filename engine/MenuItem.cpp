/*
 * Keeps an item's enabled and selected flags and runs its callback. A menu calls activate when a
 * touch ends; click reaches it after checking the parent menu and visibility.
 */
#include "engine/MenuItem.h"

#include "engine/Menu.h"
#include "engine/RefPtr.h"
#include "engine/Widget.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    auto* item = new MenuItem();
    const bool made = item->init();
    item->setCallback(std::move(callback));
    return autoreleaseIfInit(item, made);
}

MenuItem::MenuItem() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::activate() {
    if (enabled_ && callback_) {
        RefPtr<Node> keep(this);
        // The callback may replace callback_ or remove the item, so a copy runs while the node is
        // retained.
        const Callback callback = callback_;
        callback(this);
    }
}

bool MenuItem::click() {
    const auto* menu = dynamic_cast<const Menu*>(getParent());
    if (!enabled_ || (menu != nullptr && !menu->isEnabled()) || !Widget::isShownInTree(this)) {
        return false;
    }
    activate();
    return true;
}

}  // namespace engine
