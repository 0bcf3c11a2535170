#pragma once
// Runs actions together; it lasts as long as its longest part, and each part ends at its own time.

#include "engine/ActionParts.h"
#include "engine/IntervalAction.h"
#include "engine/SmallObjectPool.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Spawn : public IntervalAction {
public:
    // Null parts are skipped.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    enum class PartState : unsigned char { Waiting, Playing, Finished };

    ActionParts actions_;
    std::vector<PartState, PooledAllocator<PartState>> states_;
};

}  // namespace engine
