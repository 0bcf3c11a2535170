#include "app/ActivityEntryPoints.h"

#include "engine/MainThreadQueue.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

namespace {

// The manager is read when the task runs: it may have been made anew since the result was posted.
PlayerItems* items() {
    return g != nullptr ? g->items : nullptr;
}

}  // namespace

void ActivityEntryPoints::buyItemOk(const std::string& message) {
    engine::MainThreadQueue::instance().post([message] {
        if (PlayerItems* player = items()) {
            player->of_buy_succ(message);
        }
    });
}

void ActivityEntryPoints::buyItemFail() {
    engine::MainThreadQueue::instance().post([] {
        if (PlayerItems* player = items()) {
            player->of_buy_fail();
        }
    });
}
