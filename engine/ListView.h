#pragma once
// A scroll view whose children are items laid out one after the other: top to bottom (vertical, the default)
// or left to right, with a margin between them. The inner container grows to hold them all and keeps its top
// at the view's top.

#include "engine/ScrollView.h"

#include <cstddef>
#include <vector>

namespace engine {

class ListView : public ScrollView {
public:
    static ListView* create();

    // Every child added is an item at the end.
    using ScrollView::addChild;
    void addChild(Node* child, int local_z_order) override;
    void pushBackCustomItem(Node* item) { addChild(item); }
    void removeItem(std::size_t index);
    void removeAllItems() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup) override;
    // The items in order.
    const std::vector<Node*>& getItems() const { return getInnerContainer()->getChildren(); }
    Node* getItem(std::size_t index) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return items_margin_; }

    void setContentSize(const Size& size) override;
    // Lays the items out again (after an item changed its size or was removed by itself).
    void refreshView();

private:
    float items_margin_ = 0;
};

}  // namespace engine
