/*
 * Shows one of up to three child nodes according to the enabled and selected flags. The image
 * setters go through replaceImage and the state setters update the base class first; both ways end
 * in showState, which works out the node to show and hides the others.
 */
#include "engine/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = new MenuItemSprite();
    return autoreleaseIfInit(item, item->initWithNodes(normal, selected, disabled, std::move(callback)));
}

bool MenuItemSprite::initWithNodes(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!init()) {
        return false;
    }
    setCallback(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (slot == image) {
        return;
    }
    Node* previous = slot;
    slot = image;
    // The slot already holds the new image, so this asks whether another slot shares the old one.
    // With one node as normal and selected, replacing the selected image leaves it in place.
    const bool still_used = previous == normal_ || previous == selected_image_ || previous == disabled_;
    if (previous != nullptr && !still_used) {
        removeChild(previous, true);
    }
    // A node already here, such as one passed for two slots, is not added again.
    if (image != nullptr && image->getParent() != this) {
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(0, 0);
        addChild(image);
    }
    showState();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    if (normal_ != nullptr) {
        setContentSize(normal_->getContentSize());
    }
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_image_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

Node* MenuItemSprite::getShownImage() const {
    // Disabled is tested first, so it wins over selected.
    if (!isEnabled() && disabled_ != nullptr) {
        return disabled_;
    }
    if (isSelected() && selected_image_ != nullptr) {
        return selected_image_;
    }
    return normal_;
}

void MenuItemSprite::showState() {
    Node* shown = getShownImage();
    for (Node* image : {normal_, selected_image_, disabled_}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showState();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showState();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showState();
}

}  // namespace engine
