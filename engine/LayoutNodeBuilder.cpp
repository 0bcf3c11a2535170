/*
 * Turns a layout description into live nodes, depth first. `build` makes an object of the
 * described kind with the keys of that kind, applies the general node keys, then the widget and
 * scroll keys if the object is of such a class, and last adds the children, built the same way.
 * Optional keys that are absent leave the object as it was made. Problems found when the
 * description was read are passed on to the caller's list as the build reaches them.
 */
#include "engine/LayoutNodeBuilder.h"

#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/LayoutLoader.h"
#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/Node.h"
#include "engine/Panel.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

using Kind = LayoutNodeDescription::Kind;

// Clamped before the cast, which would wrap instead: 300 would become 44 and -1 would become 255.
std::uint8_t clampedOpacity(int opacity) {
    return static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

// A bitmap label or a plain text: its font (a file or a name, as the kind takes it), font size and text.
template <typename T>
Node* makeTextWidget(const LayoutNodeDescription::KindKeys& own, void (T::*set_font)(const std::string&)) {
    T* widget = T::create();
    // The setter comes in as a member pointer because the two classes name theirs differently,
    // `setFontFile` and `setFontName`.
    if (own.font) {
        (widget->*set_font)(*own.font);
    }
    if (own.font_size) {
        widget->setFontSize(*own.font_size);
    }
    widget->setString(own.text);
    return widget;
}

}  // namespace

Node* LayoutNodeBuilder::build(const LayoutNodeDescription& description) {
    report(description.problems);
    Node* node = make(description);
    // The general keys follow those of the kind, so where both set the same thing the general key
    // has the last word.
    applyNodeProperties(node, description.node);
    applyWidgetProperties(node, description);
    report(description.children_problems);
    // Children are added in the order of the description, once the parent's own keys are applied.
    // The recursion goes as deep as the tree.
    for (const LayoutNodeDescription& child : description.children) {
        node->addChild(build(child));
    }
    return node;
}

// LayoutLoader passes no list after a file's first build, and then nothing is gathered.
void LayoutNodeBuilder::report(const std::vector<std::string>& problems) {
    if (problems_ != nullptr) {
        problems_->insert(problems_->end(), problems.begin(), problems.end());
    }
}

Node* LayoutNodeBuilder::make(const LayoutNodeDescription& description) {
    const LayoutNodeDescription::KindKeys& own = description.own;
    switch (description.kind) {
        case Kind::Node:
            return Node::create();
        case Kind::Sprite:
            return makeSprite(own);
        case Kind::Button:
            return makeButton(own);
        case Kind::BitmapLabel:
            return makeTextWidget<BitmapLabel>(own, &BitmapLabel::setFontFile);
        case Kind::Text:
            return makeTextWidget<Text>(own, &Text::setFontName);
        case Kind::ImageView:
            return ImageView::create(own.picture, own.source);
        case Kind::LoadingBar:
            return makeLoadingBar(own);
        case Kind::Panel: {
            Panel* panel = Panel::create();
            applyPanelProperties(panel, own);
            return panel;
        }
        case Kind::ScrollView: {
            ScrollView* view = ScrollView::create();
            applyPanelProperties(view, own);
            return view;
        }
        case Kind::ListView: {
            ListView* view = ListView::create();
            applyPanelProperties(view, own);
            if (own.items_margin) {
                view->setItemsMargin(*own.items_margin);
            }
            return view;
        }
        // Gives the root of the nested file's tree, or an empty node without a file name. `build`
        // then applies this description's keys to that root, so a position given here replaces the
        // one in the nested file, and children given here are added after the nested ones. The
        // nested file's problems are logged by LayoutLoader under its own name and do not enter
        // this list.
        case Kind::File:
            return own.picture.empty() ? Node::create() : LayoutLoader::createNode(own.picture);
    }
    // Each case above returns, so this is reached only by a kind that has no case.
    return Node::create();
}

Node* LayoutNodeBuilder::makeSprite(const LayoutNodeDescription::KindKeys& own) {
    Sprite* sprite = Sprite::create();
    if (!own.picture.empty()) {
        // The source decides how the name is read: as a sprite frame or as a texture. An empty
        // name leaves the sprite without a picture set here.
        if (own.source == PictureSource::Frame) {
            sprite->setSpriteFrame(own.picture);
        } else {
            sprite->setTexture(own.picture);
        }
    }
    if (own.flip_x) {
        sprite->setFlippedX(*own.flip_x);
    }
    if (own.flip_y) {
        sprite->setFlippedY(*own.flip_y);
    }
    return sprite;
}

Node* LayoutNodeBuilder::makeButton(const LayoutNodeDescription::KindKeys& own) {
    // One source covers all three pictures, so a button cannot mix frames with files.
    Button* button = Button::create(own.normal, own.pressed, own.disabled, own.source);
    if (own.title) {
        button->setTitleText(*own.title);
    }
    if (own.title_font) {
        button->setTitleFontName(*own.title_font);
    }
    if (own.title_font_size) {
        button->setTitleFontSize(*own.title_font_size);
    }
    if (own.title_color) {
        button->setTitleColor(*own.title_color);
    }
    if (own.pressed_action) {
        button->setPressedActionEnabled(*own.pressed_action);
    }
    if (own.zoom_scale) {
        button->setZoomScale(*own.zoom_scale);
    }
    return button;
}

Node* LayoutNodeBuilder::makeLoadingBar(const LayoutNodeDescription::KindKeys& own) {
    LoadingBar* bar = LoadingBar::create(own.picture, own.source, own.percent);
    // The direction is set only if the file gives one; the picture and the percentage are passed
    // at creation in either case.
    if (own.bar_direction) {
        bar->setDirection(*own.bar_direction);
    }
    return bar;
}

// Takes the keys that panels, scroll views and list views have in common; `make` passes all three
// here as a Panel.
void LayoutNodeBuilder::applyPanelProperties(Panel* panel, const LayoutNodeDescription::KindKeys& own) {
    if (own.background) {
        panel->setBackgroundColorEnabled(*own.background);
    }
    if (own.clipping) {
        panel->setClippingEnabled(*own.clipping);
    }
    if (own.background_color) {
        panel->setBackgroundColor(*own.background_color);
    }
    if (own.background_opacity) {
        panel->setBackgroundOpacity(clampedOpacity(*own.background_opacity));
    }
}

// Each test asks whether the key was given, not what it holds, so a tag of 0 or a visible of false
// is still applied. For a nested file, a key that is absent here keeps what that file set on its
// root.
void LayoutNodeBuilder::applyNodeProperties(Node* node, const LayoutNodeDescription::NodeKeys& keys) {
    if (keys.name) {
        node->setName(*keys.name);
    }
    if (keys.tag) {
        node->setTag(*keys.tag);
    }
    if (keys.z) {
        node->setLocalZOrder(*keys.z);
    }
    if (keys.anchor) {
        node->setAnchorPoint(*keys.anchor);
    }
    if (keys.size) {
        node->setContentSize(*keys.size);
    }
    if (keys.position) {
        node->setPosition(*keys.position);
    }
    // The two axes are set together, so a scale from the file may stretch the node.
    if (keys.scale) {
        node->setScale(keys.scale->x, keys.scale->y);
    }
    if (keys.rotation) {
        node->setRotation(*keys.rotation);
    }
    if (keys.opacity) {
        node->setOpacity(clampedOpacity(*keys.opacity));
    }
    if (keys.color) {
        node->setColor(*keys.color);
    }
    if (keys.visible) {
        node->setVisible(*keys.visible);
    }
    if (keys.cascade_opacity) {
        node->setCascadeOpacityEnabled(*keys.cascade_opacity);
    }
    if (keys.cascade_color) {
        node->setCascadeColorEnabled(*keys.cascade_color);
    }
}

void LayoutNodeBuilder::applyWidgetProperties(Node* node, const LayoutNodeDescription& description) {
    // The class of the object decides here, not the described kind, so a nested file whose root is
    // a widget takes these keys as well.
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget == nullptr) {
        return;
    }
    // Reported only past the cast: on a plain node the widget keys have no effect, and their
    // problems are not mentioned.
    report(description.widget_problems);
    const LayoutNodeDescription::WidgetKeys& keys = description.widget;
    if (keys.touch_enabled) {
        widget->setTouchEnabled(*keys.touch_enabled);
    }
    if (keys.swallow_touches) {
        widget->setSwallowTouches(*keys.swallow_touches);
    }
    // "bright" after "enabled", which sets it too.
    if (keys.enabled) {
        widget->setEnabled(*keys.enabled);
    }
    // With "enabled" true and "bright" false, the widget ends up enabled but not bright; in the
    // other order "enabled" would undo it.
    if (keys.bright) {
        widget->setBright(*keys.bright);
    }
    // Again chosen by class, so a plain widget stops here and its scroll keys are neither applied
    // nor reported.
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view == nullptr) {
        return;
    }
    report(description.scroll_problems);
    const LayoutNodeDescription::ScrollKeys& scroll = description.scroll;
    if (scroll.direction) {
        view->setDirection(*scroll.direction);
    }
    if (scroll.bounce) {
        view->setBounceEnabled(*scroll.bounce);
    }
    if (scroll.inertia) {
        view->setInertiaScrollEnabled(*scroll.inertia);
    }
    if (scroll.inner_size) {
        view->setInnerContainerSize(*scroll.inner_size);
    }
    if (scroll.inner_position) {
        view->setInnerContainerPosition(*scroll.inner_position);
    }
}

}  // namespace engine
