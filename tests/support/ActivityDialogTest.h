#pragma once
// Fixture of the activities' dialog tests: the manager started on a 1080 x 1920 screen with the sheets of the
// activities' dialogs loaded, and a running scene with a plain layer to open dialogs on.

#include "tests/support/ManagerTest.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
}  // namespace engine

class ActivityDialogTest : public ManagerTest {
protected:
    void SetUp() override;

    // The first child of the node that is a dialog of that class, or null.
    template <typename Dialog>
    static Dialog* childOf(engine::Node* node);
    static engine::Button* button(engine::Node* root, const std::string& name);
    static bool isShown(engine::Node* root, const std::string& name);
    static std::string labelText(engine::Node* root, const std::string& name);
    // The Java side answers a weekday, so that new activities may open.
    static void answerWeekday(long long weekday);
    // Keeps every analytics event text handed to the Java side in `events`.
    void catchEvents();
    // Whether an event text sent holds the text.
    bool sent(const std::string& text) const;

    engine::Node* layer = nullptr;  // in the running scene
    std::vector<std::string> events;
};

#include "engine/Node.h"

template <typename Dialog>
Dialog* ActivityDialogTest::childOf(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* dialog = dynamic_cast<Dialog*>(child)) {
            return dialog;
        }
    }
    return nullptr;
}
