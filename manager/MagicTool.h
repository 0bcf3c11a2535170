#pragma once
// One of the player's tools or boosters: its price, the pieces owned, where the current level allows it,
// and the UI node that shows it.

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

class MagicTool {
public:
    std::string name;  // also the stem of its save tag and of its pictures
    std::string text;  // short description
    std::int64_t price = 100;     // coins per purchase
    std::int64_t buy_count = 3;   // pieces per purchase
    std::int64_t count = 1;       // pieces owned
    bool selected = false;        // armed in the level; set by the panels
    bool usable_in_game = true;   // the level allows it on the board
    bool usable_at_start = false; // the level allows it before the start
    std::int32_t widget_mode = 1; // 1 the in-level tool bar, 2 the level-start dialog
    engine::Node* widget = nullptr;  // set by the panel that shows the tool; not owned

    MagicTool() = default;
    MagicTool(std::string name, std::int64_t price, std::int64_t buy_count, std::string text);

    // The tool's record in the items file: "\n[<name>_csb]<count>[<name>_csb]\n".
    std::string of_save_line() const;
    // Takes the count from the items text; a missing or empty record keeps it.
    void of_load(const std::string& items_text);
    // Adds pieces, never past the largest count.
    void of_add(std::int64_t pieces);

    // Shows the tool's picture in its widget and, on the in-level bar, the looping armed movie.
    void of_init_icon();
    // Brings the widget's nodes in line with the level's flags, the selection and the count.
    void of_refresh();

private:
    std::string save_tag() const { return name + "_csb"; }
};
