/*
 * Lets ScaleTo read the node's scale at the start, then replaces the end by that scale times the
 * factor: from 2 with factor 3 it ends at 6. Reversing uses the inverse factor, so 4 becomes 0.25.
 */
#include "engine/ScaleBy.h"

#include "engine/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factor_x, float factor_y) {
    auto* action = new ScaleBy();
    return autoreleaseIfInit(action, action->initWithDuration(duration, factor_x, factor_y));
}

ScaleBy* ScaleBy::clone() const {
    return ScaleBy::create(duration_, to_x_, to_y_);
}

ScaleBy* ScaleBy::reverse() const {
    if (to_x_ == 0 || to_y_ == 0) {
        return nullptr;
    }
    return ScaleBy::create(duration_, 1 / to_x_, 1 / to_y_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    end_x_ = start_x_ * to_x_;
    end_y_ = start_y_ * to_y_;
}

}  // namespace engine
