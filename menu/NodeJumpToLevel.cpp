/*
 * Builds a number pad from a layout and handles its keys. The input label is the sole store of
 * what has been typed: each digit key reads it, forms a candidate and writes it back if accepted.
 * Creation first builds the layout and binds the keys, then sets the maximum and callback, which
 * the handlers read only when a key is pressed. Labels or keys missing from the layout are
 * skipped.
 */
#include "menu/NodeJumpToLevel.h"

#include "engine/LayoutLoader.h"
#include "engine/RefPtr.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include <cctype>
#include <initializer_list>
#include <new>

namespace {

// The node at the path of direct-child names below the root, or null.
engine::Node* at_path(engine::Node* root, std::initializer_list<const char*> path) {
    engine::Node* node = root;
    for (const char* name : path) {
        if (node == nullptr) {
            return nullptr;
        }
        node = node->getChildByName(name);
    }
    return node;
}

// A missing node and a node of another type both come out as null, which set_text ignores.
engine::Text* text_at(engine::Node* root, const char* group, const char* name) {
    return dynamic_cast<engine::Text*>(at_path(root, {"Node_Content", "Node_Text", group, name}));
}

void set_text(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->setString(value);
    }
}

}  // namespace

NodeJumpToLevel* NodeJumpToLevel::create(int current, int minimum, int maximum, Callback callback) {
    auto* keypad = new (std::nothrow) NodeJumpToLevel();
    if (keypad == nullptr) {
        return nullptr;
    }
    const bool built = keypad->init() && keypad->of_build(current, minimum);
    if (built) {
        keypad->maximum = maximum;
        keypad->callback = std::move(callback);
        // Takes the front child to be the layout root added by of_build, so a child put before it
        // would break this lookup.
        set_text(text_at(keypad->getChildren().front(), "Node_Max", "Text_Max_Num"), std::to_string(maximum));
    }
    return engine::autoreleaseIfInit(keypad, built);
}

NodeJumpToLevel::~NodeJumpToLevel() {
    callback = nullptr;
}

bool NodeJumpToLevel::of_build(int current, int minimum) {
    engine::Node* root = engine::LayoutLoader::createNode(kLayout);
    addChild(root);
    set_text(text_at(root, "Node_Current", "Text_Current_Num"), std::to_string(current));
    set_text(text_at(root, "Node_Min", "Text_Min_Num"), std::to_string(minimum));
    input_text = text_at(root, "Node_Input", "Text_Input_Num");
    tip_text = text_at(root, "Node_Tips", "Text_Tips");
    set_text(input_text, "");
    set_text(tip_text, "");
    auto bind = [root](const std::string& name, std::function<void(engine::Node*)> handler) {
        if (auto* key = dynamic_cast<engine::Widget*>(at_path(root, {"Node_Content", "Node_Buttons", name.c_str()}))) {
            key->setTouchEnabled(true);
            key->setClickCallback(std::move(handler));
        }
    };
    for (int digit = 0; digit <= 9; ++digit) {
        // The digit is captured by value, so each key keeps its own number after the loop ends.
        bind("Panel_N_" + std::to_string(digit), [this, digit](engine::Node* sender) { menuCallbackNum(sender, digit); });
    }
    bind("Panel_N_DEL", [this](engine::Node* sender) { menuCallbackBackspace(sender); });
    bind("Panel_N_OK", [this](engine::Node* sender) { menuCallbackOk(sender); });
    bind("Panel_Close", [this](engine::Node* sender) { menuCallbackClose(sender); });
    return true;
}

// Stops at the first character that is not a digit: "12a4" gives 12. The size check comes before
// the multiplication, so the value stays far below the limit of long long however long the text
// is.
long long NodeJumpToLevel::of_read_number(const std::string& text) {
    long long value = 0;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            break;
        }
        // A keypad number never grows past the maximum, which is an int.
        if (value > 100000000000LL) {
            break;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// Tests the candidate before showing it: with 12 in the field and a maximum of 100, pressing 5
// makes 125, so the tip appears and the field keeps 12. A candidate worth zero is shown as a
// single 0, so zeros cannot pile up.
void NodeJumpToLevel::menuCallbackNum(engine::Node* /*sender*/, int digit) {
    set_text(tip_text, "");
    const std::string input = input_text != nullptr ? input_text->getString() : "";
    std::string candidate = input + std::to_string(digit);
    const long long value = of_read_number(candidate);
    if (value == 0) {
        candidate = "0";
    }
    if (value > maximum) {
        set_text(tip_text, "Error:Max number is " + std::to_string(maximum) + ". " + candidate + " NO!");
        return;
    }
    set_text(input_text, candidate);
}

void NodeJumpToLevel::menuCallbackBackspace(engine::Node* /*sender*/) {
    set_text(tip_text, "");
    if (input_text != nullptr && !input_text->getString().empty()) {
        std::string input = input_text->getString();
        input.pop_back();
        input_text->setString(input);
    }
}

void NodeJumpToLevel::menuCallbackOk(engine::Node* /*sender*/) {
    set_text(tip_text, "");
    // Kept alive through the callback, which may remove the keypad's parent.
    engine::RefPtr<engine::Node> keep(this);
    if (callback) {
        // An empty field hands 0 to the callback. The cast to int fits because the digit handler
        // accepts nothing above the maximum.
        callback(static_cast<int>(of_read_number(input_text != nullptr ? input_text->getString() : "")));
    }
    removeFromParent();
}

void NodeJumpToLevel::menuCallbackClose(engine::Node* /*sender*/) {
    removeFromParent();
}
