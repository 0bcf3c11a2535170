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

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>

namespace engine {

namespace {

// A true-or-false key of a node kind and the setter it goes to.
template <typename T>
struct Flag {
    const char* key;
    void (T::*set)(bool);
};

template <typename T>
void applyFlags(const LayoutReader& reader, T* target, const nlohmann::json& description, const std::string& where,
                std::initializer_list<Flag<T>> flags) {
    for (const Flag<T>& flag : flags) {
        bool value = false;
        if (reader.readBool(description, flag.key, where, value)) {
            (target->*flag.set)(value);
        }
    }
}

}  // namespace

Node* LayoutNodeBuilder::build(const nlohmann::json& description) {
    std::string name;
    if (description.is_object()) {
        reader_.readString(description, "name", "a node", name);
    }
    const std::string where = "node \"" + name + "\"";
    Node* node = make(description, where);
    applyNodeProperties(node, description, where);
    applyWidgetProperties(node, description, where);
    addChildren(node, description, where);
    return node;
}

Node* LayoutNodeBuilder::make(const nlohmann::json& description, const std::string& where) {
    struct Kind {
        const char* type;
        Node* (LayoutNodeBuilder::*make)(const nlohmann::json&, const std::string&);
    };
    static const Kind kKinds[] = {
        {"Node", &LayoutNodeBuilder::makeNode},
        {"Sprite", &LayoutNodeBuilder::makeSprite},
        {"Button", &LayoutNodeBuilder::makeButton},
        {"BitmapLabel", &LayoutNodeBuilder::makeBitmapLabel},
        {"Text", &LayoutNodeBuilder::makeText},
        {"ImageView", &LayoutNodeBuilder::makeImageView},
        {"LoadingBar", &LayoutNodeBuilder::makeLoadingBar},
        {"Panel", &LayoutNodeBuilder::makePanel},
        {"ScrollView", &LayoutNodeBuilder::makeScrollView},
        {"ListView", &LayoutNodeBuilder::makeListView},
        {"File", &LayoutNodeBuilder::makeFile},
    };
    if (!description.is_object()) {
        reader_.note(where + ": expected an object");
        return Node::create();
    }
    std::string type = "Node";
    reader_.readString(description, "type", where, type);
    for (const Kind& kind : kKinds) {
        if (type == kind.type) {
            return (this->*kind.make)(description, where);
        }
    }
    reader_.note(where + ": unknown type \"" + type + "\", made a plain node");
    return Node::create();
}

PictureSource LayoutNodeBuilder::readSource(const nlohmann::json& description, const std::string& where) const {
    int source = 0;
    static const std::vector<std::string> kSources = {"file", "frame"};
    reader_.readChoice(description, "source", where, kSources, source);
    return source == 1 ? PictureSource::Frame : PictureSource::File;
}

Node* LayoutNodeBuilder::makeNode(const nlohmann::json&, const std::string&) {
    return Node::create();
}

Node* LayoutNodeBuilder::makeSprite(const nlohmann::json& description, const std::string& where) {
    std::string picture;
    reader_.readString(description, "picture", where, picture);
    Sprite* sprite = Sprite::create();
    if (!picture.empty()) {
        if (readSource(description, where) == PictureSource::Frame) {
            sprite->setSpriteFrame(picture);
        } else {
            sprite->setTexture(picture);
        }
    }
    applyFlags<Sprite>(reader_, sprite, description, where,
                       {{"flipX", &Sprite::setFlippedX}, {"flipY", &Sprite::setFlippedY}});
    return sprite;
}

Node* LayoutNodeBuilder::makeButton(const nlohmann::json& description, const std::string& where) {
    std::string normal;
    std::string pressed;
    std::string disabled;
    reader_.readString(description, "normal", where, normal);
    reader_.readString(description, "pressed", where, pressed);
    reader_.readString(description, "disabled", where, disabled);
    Button* button = Button::create(normal, pressed, disabled, readSource(description, where));
    std::string text;
    if (reader_.readString(description, "title", where, text)) {
        button->setTitleText(text);
    }
    if (reader_.readString(description, "titleFont", where, text)) {
        button->setTitleFontName(text);
    }
    float number = 0;
    if (reader_.readFloat(description, "titleFontSize", where, number)) {
        button->setTitleFontSize(number);
    }
    Color3B color;
    if (reader_.readColor(description, "titleColor", where, color)) {
        button->setTitleColor(color);
    }
    applyFlags<Button>(reader_, button, description, where, {{"pressedAction", &Button::setPressedActionEnabled}});
    if (reader_.readFloat(description, "zoomScale", where, number)) {
        button->setZoomScale(number);
    }
    return button;
}

namespace {

// A bitmap label or a plain text: its font (a file or a name, as the kind takes it), font size and text.
template <typename T>
Node* makeTextWidget(const LayoutReader& reader, const nlohmann::json& description, const std::string& where,
                     void (T::*set_font)(const std::string&)) {
    T* widget = T::create();
    std::string text;
    if (reader.readString(description, "font", where, text)) {
        (widget->*set_font)(text);
    }
    float size = 0;
    if (reader.readFloat(description, "fontSize", where, size)) {
        widget->setFontSize(size);
    }
    text.clear();
    reader.readString(description, "text", where, text);
    widget->setString(text);
    return widget;
}

}  // namespace

Node* LayoutNodeBuilder::makeBitmapLabel(const nlohmann::json& description, const std::string& where) {
    return makeTextWidget<BitmapLabel>(reader_, description, where, &BitmapLabel::setFontFile);
}

Node* LayoutNodeBuilder::makeText(const nlohmann::json& description, const std::string& where) {
    return makeTextWidget<Text>(reader_, description, where, &Text::setFontName);
}

Node* LayoutNodeBuilder::makeImageView(const nlohmann::json& description, const std::string& where) {
    std::string picture;
    reader_.readString(description, "picture", where, picture);
    return ImageView::create(picture, readSource(description, where));
}

Node* LayoutNodeBuilder::makeLoadingBar(const nlohmann::json& description, const std::string& where) {
    std::string picture;
    reader_.readString(description, "picture", where, picture);
    float percent = 0;
    reader_.readFloat(description, "percent", where, percent);
    LoadingBar* bar = LoadingBar::create(picture, readSource(description, where), percent);
    int direction = 0;
    static const std::vector<std::string> kDirections = {"left", "right"};
    if (reader_.readChoice(description, "direction", where, kDirections, direction)) {
        bar->setDirection(direction == 1 ? LoadingBar::Direction::Right : LoadingBar::Direction::Left);
    }
    return bar;
}

Node* LayoutNodeBuilder::makePanel(const nlohmann::json& description, const std::string& where) {
    Panel* panel = Panel::create();
    applyPanelProperties(panel, description, where);
    return panel;
}

Node* LayoutNodeBuilder::makeScrollView(const nlohmann::json& description, const std::string& where) {
    ScrollView* view = ScrollView::create();
    applyPanelProperties(view, description, where);
    return view;
}

Node* LayoutNodeBuilder::makeListView(const nlohmann::json& description, const std::string& where) {
    ListView* view = ListView::create();
    applyPanelProperties(view, description, where);
    float margin = 0;
    if (reader_.readFloat(description, "itemsMargin", where, margin)) {
        view->setItemsMargin(margin);
    }
    return view;
}

Node* LayoutNodeBuilder::makeFile(const nlohmann::json& description, const std::string& where) {
    std::string file;
    if (!reader_.readString(description, "file", where, file) || file.empty()) {
        reader_.note(where + ": a \"File\" node needs a \"file\"");
        return Node::create();
    }
    return LayoutLoader::createNode(file);
}

void LayoutNodeBuilder::applyNodeProperties(Node* node, const nlohmann::json& description,
                                            const std::string& where) const {
    std::string name;
    if (reader_.readString(description, "name", where, name)) {
        node->setName(name);
    }
    int number = 0;
    if (reader_.readInt(description, "tag", where, number)) {
        node->setTag(number);
    }
    if (reader_.readInt(description, "z", where, number)) {
        node->setLocalZOrder(number);
    }
    Vec2 pair;
    if (reader_.readVec2(description, "anchor", where, pair)) {
        node->setAnchorPoint(pair);
    }
    Size size;
    if (reader_.readSize(description, "size", where, size)) {
        node->setContentSize(size);
    }
    if (reader_.readVec2(description, "position", where, pair)) {
        node->setPosition(pair);
    }
    if (reader_.readScale(description, "scale", where, pair)) {
        node->setScale(pair.x, pair.y);
    }
    float rotation = 0;
    if (reader_.readFloat(description, "rotation", where, rotation)) {
        node->setRotation(rotation);
    }
    if (reader_.readInt(description, "opacity", where, number)) {
        node->setOpacity(static_cast<std::uint8_t>(std::clamp(number, 0, 255)));
    }
    Color3B color;
    if (reader_.readColor(description, "color", where, color)) {
        node->setColor(color);
    }
    applyFlags<Node>(reader_, node, description, where,
                     {{"visible", &Node::setVisible},
                      {"cascadeOpacity", &Node::setCascadeOpacityEnabled},
                      {"cascadeColor", &Node::setCascadeColorEnabled}});
}

void LayoutNodeBuilder::applyWidgetProperties(Node* node, const nlohmann::json& description,
                                              const std::string& where) const {
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget == nullptr) {
        return;
    }
    // "bright" after "enabled", which sets it too.
    applyFlags<Widget>(reader_, widget, description, where,
                       {{"touchEnabled", &Widget::setTouchEnabled},
                        {"swallowTouches", &Widget::setSwallowTouches},
                        {"enabled", &Widget::setEnabled},
                        {"bright", &Widget::setBright}});
    if (auto* view = dynamic_cast<ScrollView*>(node)) {
        applyScrollProperties(view, description, where);
    }
}

void LayoutNodeBuilder::applyPanelProperties(Panel* panel, const nlohmann::json& description,
                                             const std::string& where) const {
    applyFlags<Panel>(reader_, panel, description, where,
                      {{"background", &Panel::setBackgroundColorEnabled}, {"clipping", &Panel::setClippingEnabled}});
    Color3B color;
    if (reader_.readColor(description, "backgroundColor", where, color)) {
        panel->setBackgroundColor(color);
    }
    int opacity = 0;
    if (reader_.readInt(description, "backgroundOpacity", where, opacity)) {
        panel->setBackgroundOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
    }
}

void LayoutNodeBuilder::applyScrollProperties(ScrollView* view, const nlohmann::json& description,
                                              const std::string& where) const {
    int direction = 0;
    static const std::vector<std::string> kDirections = {"none", "vertical", "horizontal", "both"};
    if (reader_.readChoice(description, "direction", where, kDirections, direction)) {
        const ScrollView::Direction directions[] = {ScrollView::Direction::None, ScrollView::Direction::Vertical,
                                                    ScrollView::Direction::Horizontal, ScrollView::Direction::Both};
        view->setDirection(directions[direction]);
    }
    applyFlags<ScrollView>(reader_, view, description, where,
                           {{"bounce", &ScrollView::setBounceEnabled}, {"inertia", &ScrollView::setInertiaScrollEnabled}});
    Size inner;
    if (reader_.readSize(description, "innerSize", where, inner)) {
        view->setInnerContainerSize(inner);
    }
    Vec2 position;
    if (reader_.readVec2(description, "innerPosition", where, position)) {
        view->setInnerContainerPosition(position);
    }
}

void LayoutNodeBuilder::addChildren(Node* node, const nlohmann::json& description, const std::string& where) {
    if (!description.is_object()) {
        return;
    }
    auto children = description.find("children");
    if (children == description.end()) {
        return;
    }
    if (!children->is_array()) {
        reader_.note("\"children\" of " + where + ": expected a list");
        return;
    }
    for (const nlohmann::json& child : *children) {
        node->addChild(build(child));
    }
}

}  // namespace engine
