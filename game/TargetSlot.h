#pragma once
// One target of the top display: its picture, its count label and check mark, and the count it shows.

#include <cstdint>

namespace engine {
class BitmapLabel;
class Node;
class Sprite;
}  // namespace engine

struct TargetSlot {
    engine::Sprite* icon = nullptr;          // the target picture; flights aim at it
    engine::BitmapLabel* label = nullptr;    // "label_real"
    engine::Node* check_mark = nullptr;      // "sp_right"
    std::int64_t shown_remaining = -1;       // what the label shows; -1 until the first refresh
};
