#pragma once
// What every dialog asks of the game: the count of open dialogs, the screen's size class and UI scale, the
// language variants of a layout and the opening sound. The game manager is the host; it installs itself in
// the dialog base when it is made, so that the dialog base never reaches into the manager.

#include <string>

namespace engine {
class Node;
}  // namespace engine

class DialogHost {
public:
    virtual ~DialogHost() = default;
    // A dialog opened: one more open dialog; a count that a removed dialog left below 0 starts again at 0.
    virtual void of_count_dialog_opened() = 0;
    // A dialog closed.
    virtual void of_count_dialog_closed() = 0;
    // Below 241 x 321: dialogs drop their backdrop and close without their exit animation.
    virtual bool is_tiny_screen() const = 0;
    // The scale of UI layouts.
    virtual float of_ui_scale() const = 0;
    // Shows the language's "_zh" or "_en" variants of the node and its descendants.
    virtual void of_set_ui_by_country(engine::Node* node) const = 0;
    virtual void play_sound(const std::string& path) = 0;
};
