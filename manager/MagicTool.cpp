/*
 * Keeps one tool's piece count in the items text and draws its state on a widget that a panel
 * supplies. of_init_icon picks the picture and the armed movie, while of_refresh sets what is
 * visible and has to be called again after the count, the selection or a usable flag changes.
 * Without a widget both return at once, so loading and saving work with no panel open.
 */
#include "manager/MagicTool.h"

#include "common/PF.h"
#include "common/PUI.h"
#include "engine/Node.h"
#include "manager/Saturate.h"

#include <utility>

namespace {

const char* const kArmedHammerMovie = "csb/tovelbraskquorp_effect_2021/eff_magic/eff_tool_hammer_selected.csb";
const char* const kArmedBombMovie = "csb/tovelbraskquorp_effect_2021/eff_magic/eff_tool_bomb_selected.csb";

constexpr int kArmedZOrder = 9;

// The widget's nodes that show a tool's state.
struct ToolNodes {
    engine::Node* normal;
    engine::Node* selected;
    engine::Node* add;
    engine::Node* count_frame;
    engine::Node* lock;
    engine::Node* touch;

    // The nodes are looked up by name for each refresh, so no child pointer is kept after the
    // panel closes.
    explicit ToolNodes(engine::Node* widget)
        : normal(PUI::of_find_by_name(widget, "node_magic_normal")),
          selected(PUI::of_find_by_name(widget, "node_magic_selected")),
          add(PUI::of_find_by_name(widget, "sp_magic_add")),
          count_frame(PUI::of_find_by_name(widget, "sp_magic_count_frame")),
          lock(PUI::of_find_by_name(widget, "sp_lock")),
          touch(PUI::of_find_by_name(widget, "button_magic_for_touch")) {}
};

void show(engine::Node* node, bool visible = true) {
    PUI::of_node_set_visible(node, visible);
}

}  // namespace

MagicTool::MagicTool(std::string name_value, std::int64_t price_value, std::int64_t buy_count_value,
                     std::string text_value)
    : name(std::move(name_value)), text(std::move(text_value)), price(price_value), buy_count(buy_count_value) {}

std::string MagicTool::of_save_line() const {
    const std::string tag = "[" + save_tag() + "]";
    return "\n" + tag + std::to_string(count) + tag + "\n";
}

void MagicTool::of_load(const std::string& items_text) {
    const std::string value = PF::key(items_text, save_tag());
    // A saved count of 0 is the text "0", not empty, so it does replace the starting count of 1.
    if (!value.empty()) {
        count = PF::decimal(value);
    }
}

void MagicTool::of_add(std::int64_t pieces) {
    count = saturated_add(count, pieces);
}

void MagicTool::of_init_icon() {
    if (widget == nullptr) {
        return;
    }
    engine::Node* normal = PUI::of_find_by_name(widget, "node_magic_normal");
    if (normal != nullptr) {
        const std::string picture = "magic_gaming_" + name;
        // The node holds pictures for several tools; just the child with the exact name, such as
        // "magic_gaming_hammer", stays visible.
        for (engine::Node* child : normal->getChildren()) {
            show(child, child->getName() == picture);
        }
    }
    if (widget_mode == 1) {
        // Only the bomb has its own movie; any other tool on the bar gets the hammer's.
        PUI::of_create_movie_by_csb_repeatforever(PUI::of_find_by_name(widget, "node_magic_selected"),
                                                  name == "bomb" ? kArmedBombMovie : kArmedHammerMovie, 0, 0, 1, 1);
    }
}

void MagicTool::of_refresh() {
    if (widget == nullptr) {
        return;
    }
    const ToolNodes nodes(widget);
    // Everything is hidden first, so the branches below only have to show what applies and nothing
    // remains from the previous state.
    for (engine::Node* node : {nodes.normal, nodes.selected, nodes.add, nodes.count_frame, nodes.lock}) {
        show(node, false);
    }
    show(nodes.touch);
    PUI::of_find_by_name_textbmfont_set_text(widget, "label_magic_count", std::to_string(count));
    engine::Node* shown_count = count < 1 ? nodes.add : nodes.count_frame;

    if (widget_mode == 1) {
        // On the in-level bar the armed ring is the looping movie; the still ring stays hidden.
        PUI::of_find_by_name_set_visible(nodes.selected, "sp_selected", false);
    }
    const bool usable = widget_mode == 1 ? usable_in_game : usable_at_start;
    // A locked tool shows neither picture nor count, and hiding the touch node takes away its
    // button.
    if (!usable) {
        show(nodes.lock);
        show(nodes.touch, false);
        return;
    }
    if (widget_mode == 1) {
        // On the bar the armed node replaces the normal picture and the count stays. In the dialog
        // below the picture stays and the selected node takes the place of the count.
        show(selected ? nodes.selected : nodes.normal);
        widget->setLocalZOrder(selected ? kArmedZOrder : 0);
        show(shown_count);
    } else {
        show(nodes.normal);
        show(selected ? nodes.selected : shown_count);
    }
}
