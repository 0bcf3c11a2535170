#pragma once
// The base of every dialog: a layer that loads one layout, counts itself among the open dialogs, binds
// the back key to one of its buttons and reports to the listener that opened it. What it needs of the game
// it asks of the DialogHost that the game manager installs.

#include "engine/KeyCode.h"
#include "engine/Layer.h"

#include <cstdint>
#include <functional>
#include <new>
#include <string>

class DialogHost;
class DialogListener;

namespace engine {
class Button;
class Event;
}  // namespace engine

class DialogPub : public engine::Layer {
public:
    using ButtonCallback = std::function<void(engine::Node* pressed)>;

    // The frame where the exit part of a layout's timeline begins unless a dialog sets its own.
    static constexpr std::int64_t kDefaultExitFrame = 45;
    static constexpr const char* kOpenSound = "tovelbraskquorp_sound/sound_dialog_out.mp3";
    static constexpr const char* kBackdropName = "sprite_dialog_back";

    engine::Node* parent_layer = nullptr;  // what make added the dialog to; not owned
    DialogListener* listener = nullptr;    // set by make after creation; may be null; not owned
    engine::Node* ui_root = nullptr;       // the loaded layout, a child of the dialog; null until of_init_ui
    std::string csb_path;                  // the layout file, loaded again for the exit animation
    std::int64_t exit_frame = kDefaultExitFrame;
    std::int64_t exit_end_frame = -1;      // -1: the timeline's last frame
    std::string back_button_name;          // the button the back key presses; "" for none
    ButtonCallback back_callback;          // what the back key calls

    // The host every dialog asks; null until the game manager installs itself, and dialogs fail to open
    // without one.
    static void of_set_host(DialogHost* host);
    static DialogHost* of_host();

    // The creation hook: counts the dialog open, builds its content, drops the backdrop on a tiny
    // screen and plays the opening sound. Fails without a host.
    bool init() override;
    // Builds the dialog's content; called once, during creation, before the listener is known, so it
    // must not report.
    virtual void of_init_ui() = 0;
    // Closes with the exit animation (at once without a layout or on a tiny screen) and counts the
    // dialog out at once. Reports nothing: the listener calls it.
    void of_close();
    // Binds the back key (and Backspace) to the named button of the layout, replacing an earlier binding.
    void of_add_key_listener(const std::string& button_name, ButtonCallback callback);
    // The back key handler: presses the bound button when it is enabled and visible; swallows the key
    // either way, so the screens below never hear it.
    void onKeyDialogPub(engine::KeyCode key, engine::Event* event);

protected:
    // The steps of every concrete dialog's make: null when creation fails (nothing is added then).
    template <typename Dialog>
    static Dialog* make_dialog(engine::Node* parent, int z_order, DialogListener* listener) {
        if (parent == nullptr) {
            return nullptr;
        }
        auto* dialog = new (std::nothrow) Dialog();
        if (dialog == nullptr) {
            return nullptr;
        }
        if (!dialog->init()) {
            dialog->release();
            return nullptr;
        }
        dialog->autorelease();
        dialog->listener = listener;
        dialog->parent_layer = parent;
        parent->addChild(dialog, z_order);
        return dialog;
    }

    // The usual start of of_init_ui: loads the layout at the UI scale, plays its opening up to end_frame,
    // shows the language variants and records it in ui_root and csb_path. Answers the layout.
    engine::Node* of_load_ui(const std::string& layout, int end_frame);
    // Finds the named button of the layout and binds its click; answers it, or null when there is none.
    engine::Button* of_bind_button(const std::string& name, ButtonCallback callback);
};
