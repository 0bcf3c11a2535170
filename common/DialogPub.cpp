/*
 * Runs a dialog's life against one shared host pointer: init counts the dialog open and builds its
 * content, of_close counts it out and removes it. Loading a layout records its root and its path,
 * and closing needs both to play the exit part of the timeline. Clicks and the back key reach
 * their callbacks through buttons looked up by name.
 */
#include "common/DialogPub.h"

#include "common/DialogHost.h"
#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/LayoutLoader.h"
#include "engine/Timeline.h"

#include <utility>

namespace {

DialogHost* dialog_host = nullptr;

}  // namespace

void DialogPub::of_set_host(DialogHost* host) {
    dialog_host = host;
}

DialogHost* DialogPub::of_host() {
    return dialog_host;
}

bool DialogPub::init() {
    if (dialog_host == nullptr || !Layer::init()) {
        return false;
    }
    DialogHost& host = *dialog_host;
    // Cleared before of_init_ui runs, so that whatever a dialog sets there (layout, exit frames,
    // back key) stays.
    back_callback = nullptr;
    back_button_name.clear();
    listener = nullptr;
    ui_root = nullptr;
    csb_path.clear();
    exit_frame = kDefaultExitFrame;
    exit_end_frame = -1;

    // A dialog removed without of_close (its scene replaced) is never counted out; the host repairs that.
    host.of_count_dialog_opened();

    of_init_ui();
    if (host.is_tiny_screen()) {
        if (engine::Node* backdrop = PUI::of_find_by_name(this, kBackdropName)) {
            backdrop->removeFromParent();
        }
    }
    host.play_sound(kOpenSound);
    return true;
}

void DialogPub::of_close() {
    const bool tiny = dialog_host != nullptr && dialog_host->is_tiny_screen();
    if (ui_root != nullptr && !tiny) {
        // Nothing may be pressed twice while the dialog leaves.
        PUI::of_set_buttons_disabled(this);
        engine::Timeline* timeline = engine::LayoutLoader::createTimeline(csb_path);
        timeline->runOn(ui_root);
        // The dialog stays in the scene until the exit part has played, and the last frame removes
        // it.
        timeline->setLastFrameCallback([this] { removeFromParent(); });
        timeline->play(static_cast<int>(exit_frame), static_cast<int>(exit_end_frame), false);
    } else {
        removeFromParent();
    }
    // At once, not when the animation ends.
    if (dialog_host != nullptr) {
        // Removal above may have destroyed the dialog, so nothing from here on may touch a member.
        dialog_host->of_count_dialog_closed();
    }
}

void DialogPub::of_add_key_listener(const std::string& button_name, ButtonCallback callback) {
    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyDialogPub(key, event); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    back_button_name = button_name;
    back_callback = std::move(callback);
}

void DialogPub::onKeyDialogPub(engine::KeyCode key, engine::Event* event) {
    if (key != engine::KeyCode::Back && key != engine::KeyCode::Backspace) {
        return;
    }
    // Looked up at each press rather than kept from the binding, so a button removed since then
    // leaves no dangling pointer.
    auto* button = dynamic_cast<engine::Button*>(PUI::of_find_by_name(this, back_button_name));
    if (button != nullptr && button->isEnabled() && button->isVisible() && back_callback) {
        back_callback(button);
    }
    event->stopPropagation();
}

engine::Node* DialogPub::of_load_ui(const std::string& layout, int end_frame) {
    // The host is used unchecked because init refuses to go on without one.
    engine::Node* root = PUI::of_create_dialog(this, layout, 0, dialog_host->of_ui_scale(), end_frame);
    dialog_host->of_set_ui_by_country(root);
    ui_root = root;
    csb_path = layout;
    return root;
}

engine::Button* DialogPub::of_bind_button(const std::string& name, ButtonCallback callback) {
    auto* button = dynamic_cast<engine::Button*>(PUI::of_find_by_name(this, name));
    // Null both for an unknown name and for a node that is not a button; the callback is then
    // dropped.
    if (button != nullptr) {
        button->setClickCallback(std::move(callback));
    }
    return button;
}
