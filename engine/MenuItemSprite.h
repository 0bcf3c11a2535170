#pragma once
// A menu item of three nodes (sprites as a rule): normal, selected and disabled; the one for its state is
// visible. A missing selected or disabled node shows the normal one in its place. Its content size is the
// normal node's.

#include "engine/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    // The nodes become the item's children (one passed twice is added once).
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback callback = {});
    bool initWithNodes(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_image_; }
    Node* getDisabledImage() const { return disabled_; }
    // The node shown for the state now.
    Node* getShownImage() const;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(Node*& slot, Node* image);
    void showState();

    Node* normal_ = nullptr;  // children of the item
    Node* selected_image_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
