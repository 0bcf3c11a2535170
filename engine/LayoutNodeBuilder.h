#pragma once
// Makes the node tree a layout file describes, from its descriptions read once: each description's kind gives
// the node kind, then its own properties, the properties every node has, the widget properties, and its
// children in order.

#include "engine/LayoutNodeDescription.h"

#include <string>
#include <vector>

namespace engine {

class Node;
class Panel;

class LayoutNodeBuilder {
public:
    // Problems go to the list when there is one.
    explicit LayoutNodeBuilder(std::vector<std::string>* problems) : problems_(problems) {}

    // Never null: an unknown type gives a plain node.
    Node* build(const LayoutNodeDescription& description);

private:
    static Node* make(const LayoutNodeDescription& description);
    static Node* makeSprite(const LayoutNodeDescription::KindKeys& own);
    static Node* makeButton(const LayoutNodeDescription::KindKeys& own);
    static Node* makeLoadingBar(const LayoutNodeDescription::KindKeys& own);
    static void applyPanelProperties(Panel* panel, const LayoutNodeDescription::KindKeys& own);
    static void applyNodeProperties(Node* node, const LayoutNodeDescription::NodeKeys& keys);
    void applyWidgetProperties(Node* node, const LayoutNodeDescription& description);

    void report(const std::vector<std::string>& problems);

    std::vector<std::string>* problems_;
};

}  // namespace engine
