#pragma once
// The level's targets as a row of slots, as the targets panel and the level-start booster dialog show them:
// the row node for the count of targets ("node_one_targets" to "node_four_targets"), one slot per target with
// its picture (a critter stands on a blank frame for the critter targets) and its required count.

#include <string>
#include <vector>

struct TargetItem;

namespace engine {
class Node;
}  // namespace engine

class TargetRow {
public:
    // The two screens greet with different critter animations.
    enum class Greeting { TargetsPanel, BoosterDialog };

    static constexpr int kLastSlot = 4;

    // Fills the row below root; answers the row node shown (null when the layout has none).
    static engine::Node* of_fill(engine::Node* root, const std::vector<TargetItem>& targets, Greeting greeting);
    // The row node for that many targets: one, two, three, else four.
    static std::string of_row_name(std::size_t count);
    // The sprite frame drawn in a slot: a blank frame under a critter.
    static std::string of_slot_picture(const std::string& picture);

private:
    static void of_add_critter(engine::Node* sprite, const std::string& picture, Greeting greeting);
};
