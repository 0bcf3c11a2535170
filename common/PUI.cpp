/*
 * Finds nodes by name in an engine scene tree and changes their visibility, enabled state, text or
 * particle settings. The by-name functions go through of_find_by_name and then check the type of
 * the node it gives, so a missing name and a node of the wrong type end the same way. The button
 * switch and the particle removal walk subtrees recursively instead. No state is kept between
 * calls; all effects are on the nodes themselves.
 */
#include "common/PUI.h"

#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace PUI {

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test must come first: for "en" and "_en" the unsigned 2 - 3 would wrap to a huge
    // start position, and compare would throw.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Buttons and menus are switched as a whole; anything else passes the switch on to its children.
void setButtonsEnabled(engine::Node* node, bool enabled) {
    if (node == nullptr) {
        return;
    }
    if (auto* button = dynamic_cast<engine::Button*>(node)) {
        button->setEnabled(enabled);
    } else if (auto* menu = dynamic_cast<engine::Menu*>(node)) {
        menu->setEnabled(enabled);
    } else {
        for (engine::Node* child : node->getChildren()) {
            setButtonsEnabled(child, enabled);
        }
    }
}

}  // namespace

engine::Node* of_find_by_name(engine::Node* root, const std::string& name) {
    // The engine's search has exactly this order: a direct child first, then each subtree depth first.
    return root != nullptr ? root->findDescendant(name) : nullptr;
}

engine::Node* of_find_by_name_set_visible(engine::Node* root, const std::string& name, bool visible) {
    engine::Node* node = of_find_by_name(root, name);
    // Needs no null check of its own, because of_node_set_visible ignores a null node.
    of_node_set_visible(node, visible);
    return node;
}

engine::Button* of_find_by_name_set_enable(engine::Node* root, const std::string& name, bool enabled) {
    // The type is checked after the search has settled on one node. If the first node of that name
    // is not a button, the answer is null even when a button of the same name sits further on.
    auto* button = dynamic_cast<engine::Button*>(of_find_by_name(root, name));
    if (button != nullptr) {
        button->setEnabled(enabled);
    }
    return button;
}

engine::BitmapLabel* of_find_by_name_textbmfont_set_text(engine::Node* root, const std::string& name,
                                                          const std::string& text) {
    auto* label = dynamic_cast<engine::BitmapLabel*>(of_find_by_name(root, name));
    if (label != nullptr) {
        label->setString(text);
    }
    return label;
}

void of_node_set_visible(engine::Node* node, bool visible) {
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

void of_hide_allchildren(engine::Node* root, const std::string& name) {
    if (engine::Node* node = of_find_by_name(root, name)) {
        for (engine::Node* child : node->getChildren()) {
            child->setVisible(false);
        }
    }
}

void of_language_hide_and_show(engine::Node* root, const std::string& name, const std::string& language) {
    engine::Node* node = of_find_by_name(root, name);
    if (node == nullptr) {
        return;
    }
    const std::string suffix = "_" + language;
    const std::string english = "_en";
    bool shown = false;
    engine::Node* english_child = nullptr;
    // The fallback has to wait until the loop ends, since a matching child may come after the
    // English one. With children "a_en" and "a_fr", language "fr" hides the first and shows the
    // second; language "de" hides both, and "a_en" is then shown again below.
    for (engine::Node* child : node->getChildren()) {
        const std::string& child_name = child->getName();
        const bool matches = endsWith(child_name, suffix);
        child->setVisible(matches);
        shown = shown || matches;
        // Longer than three characters: a bare "_en" is no variant.
        if (child_name.size() > 3 && endsWith(child_name, english)) {
            english_child = child;
        }
    }
    // Only one child comes back here: with "a_en" and "b_en" and no match, "b_en" is shown because
    // it overwrote the earlier pointer. When the language is "en" itself, both match in the loop
    // and both stay visible.
    if (!shown && english_child != nullptr) {
        english_child->setVisible(true);
    }
}

void of_set_buttons_disabled(engine::Node* node) {
    setButtonsEnabled(node, false);
}

void of_set_buttons_enabled(engine::Node* node) {
    // No earlier state is remembered, so a button that was already disabled before
    // of_set_buttons_disabled is enabled here as well.
    setButtonsEnabled(node, true);
}

void of_set_ui_button_effect(engine::Button* /*button*/, const std::string& /*name*/) {}

void of_scale_particle(engine::ParticleSystem* system, float factor) {
    if (system == nullptr) {
        return;
    }
    // The factor applies to the current values, so scaling twice by 0.5 leaves a quarter.
    system->scaleSizes(factor);
    system->scaleSpeeds(factor);
    system->scalePositions(factor);
}

void of_remove_particles(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    for (engine::Node* child : node->getChildren()) {
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) {
            // A reference into the system's own settings, so the assignment below changes the
            // system directly. A total of 50 drops to 3, while a total of 2 stays 2.
            int& total = system->settings().total_particles;
            total = std::min(total, kRemovedParticlesMax);
            // Hiding instead of detaching leaves the child list unchanged while this loop walks
            // it.
            system->setVisible(false);
        } else {
            of_remove_particles(child);
        }
    }
}

void of_translate_by_language(engine::Node* /*node*/, const std::string& /*language*/) {}

bool of_translate_by_language_button(engine::Node* node, const std::string& /*language*/) {
    // Purely a type test; a class derived from Button counts too, and the cast gives null for a
    // null node.
    return dynamic_cast<engine::Button*>(node) != nullptr;
}

bool of_translate_by_language_sprite(engine::Node* node, const std::string& /*language*/) {
    return dynamic_cast<engine::Sprite*>(node) != nullptr;
}

bool of_translate_by_language_imageview(engine::Node* node, const std::string& /*language*/) {
    return dynamic_cast<engine::ImageView*>(node) != nullptr;
}

engine::Rect of_show_ad_ori(engine::Node* node, engine::Node* /*other*/) {
    return node != nullptr ? node->getWorldBoundingBox() : engine::Rect();
}

}  // namespace PUI
