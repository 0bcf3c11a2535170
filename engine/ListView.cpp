/*
 * Stacks the children of the inner container along the scroll direction. Adding, removing through
 * this class and changing the margin or the view size end in refreshView, which works from the
 * child list as it stands. It goes over the items twice: first to add up their length and size the
 * container, then to set positions from the size the container got. The margin is the only layout
 * value kept here.
 */
#include "engine/ListView.h"

#include <cmath>

namespace engine {

namespace {

// A mirrored item has a negative scale but still takes up room: width 100 at scale -0.5 gives 50.
Size extentOf(const Node* item) {
    const Size& size = item->getContentSize();
    return {size.width * std::fabs(item->getScaleX()), size.height * std::fabs(item->getScaleY())};
}

}  // namespace

ListView* ListView::create() {
    auto* view = new ListView();
    return autoreleaseIfInit(view, view->init());
}

void ListView::addChild(Node* child, int local_z_order) {
    ScrollView::addChild(child, local_z_order);
    refreshView();
}

void ListView::removeItem(std::size_t index) {
    if (Node* item = getItem(index)) {
        item->removeFromParent();
        refreshView();
    }
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    refreshView();
}

Node* ListView::getItem(std::size_t index) const {
    const std::vector<Node*>& items = getItems();
    return index < items.size() ? items[index] : nullptr;
}

void ListView::setItemsMargin(float margin) {
    items_margin_ = margin;
    refreshView();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    refreshView();
}

void ListView::refreshView() {
    Node* inner = getInnerContainer();
    if (inner == nullptr) {
        return;
    }
    const std::vector<Node*>& items = inner->getChildren();
    const bool across = getDirection() == Direction::Horizontal;
    float length = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Size extent = extentOf(items[i]);
        // The margin counts only between items: three of height 40 with margin 10 make 140.
        length += (across ? extent.width : extent.height) + (i > 0 ? items_margin_ : 0);
    }
    const Size& view = getContentSize();
    setInnerContainerSize(across ? Size(length, view.height) : Size(view.width, length));
    const Size& inner_size = inner->getContentSize();
    float offset = 0;
    for (Node* item : items) {
        const Size extent = extentOf(item);
        const Vec2& anchor = item->getAnchorPoint();
        if (across) {
            item->setPosition(offset + anchor.x * extent.width, anchor.y * extent.height);
            offset += extent.width + items_margin_;
        } else {
            // With y upward the first item hangs from the top: container 140, extent 40 and anchor
            // 0.5 give 140 - 0 - 40 + 20 = 120.
            item->setPosition(anchor.x * extent.width, inner_size.height - offset - extent.height + anchor.y * extent.height);
            offset += extent.height + items_margin_;
        }
    }
}

}  // namespace engine
