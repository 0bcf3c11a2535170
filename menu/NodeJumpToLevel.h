#pragma once
// A numeric keypad of the developer's level map: it shows the current level and the range, takes a level
// number from ten digit keys and a delete key, refuses a number above the maximum with a tip, and hands the
// number to its callback on OK; OK and close remove it.

#include "engine/Node.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}  // namespace engine

class NodeJumpToLevel : public engine::Node {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_jump_level/NodeJumpToLevel.csb";

    using Callback = std::function<void(int level_number)>;

    // Null when the node cannot be made.
    static NodeJumpToLevel* create(int current, int minimum, int maximum, Callback callback);
    ~NodeJumpToLevel() override;

    void menuCallbackNum(engine::Node* sender, int digit);
    void menuCallbackBackspace(engine::Node* sender);
    void menuCallbackOk(engine::Node* sender);
    void menuCallbackClose(engine::Node* sender);

    // The leading digits of the text as a number; 0 when there are none.
    static long long of_read_number(const std::string& text);

    int maximum = 0;
    engine::Text* input_text = nullptr;
    engine::Text* tip_text = nullptr;
    Callback callback;

private:
    bool of_build(int current, int minimum);
};
