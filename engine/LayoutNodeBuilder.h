#pragma once
// Makes the node tree a layout file describes: each description's type gives the node kind, then its own
// properties, the properties every node has, the widget properties, and its children in order.

#include "engine/LayoutReader.h"
#include "engine/Picture.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {

class Node;
class Panel;
class ScrollView;

class LayoutNodeBuilder {
public:
    // Problems go to the list when there is one.
    explicit LayoutNodeBuilder(std::vector<std::string>* problems) : reader_(problems) {}

    // Never null: an unknown type gives a plain node.
    Node* build(const nlohmann::json& description);

private:
    Node* make(const nlohmann::json& description, const std::string& where);
    Node* makeNode(const nlohmann::json& description, const std::string& where);
    Node* makeSprite(const nlohmann::json& description, const std::string& where);
    Node* makeButton(const nlohmann::json& description, const std::string& where);
    Node* makeBitmapLabel(const nlohmann::json& description, const std::string& where);
    Node* makeText(const nlohmann::json& description, const std::string& where);
    Node* makeImageView(const nlohmann::json& description, const std::string& where);
    Node* makeLoadingBar(const nlohmann::json& description, const std::string& where);
    Node* makePanel(const nlohmann::json& description, const std::string& where);
    Node* makeScrollView(const nlohmann::json& description, const std::string& where);
    Node* makeListView(const nlohmann::json& description, const std::string& where);
    Node* makeFile(const nlohmann::json& description, const std::string& where);

    void applyNodeProperties(Node* node, const nlohmann::json& description, const std::string& where) const;
    void applyWidgetProperties(Node* node, const nlohmann::json& description, const std::string& where) const;
    void applyPanelProperties(Panel* panel, const nlohmann::json& description, const std::string& where) const;
    void applyScrollProperties(ScrollView* view, const nlohmann::json& description, const std::string& where) const;
    void addChildren(Node* node, const nlohmann::json& description, const std::string& where);
    PictureSource readSource(const nlohmann::json& description, const std::string& where) const;

    LayoutReader reader_;
};

}  // namespace engine
