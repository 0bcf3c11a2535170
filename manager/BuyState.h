#pragma once
// The state of a purchase, which the waiting dialog polls (PlayerItems::buy_state).

#include <cstdint>

enum BuyState : std::int32_t {
    BUY_IDLE = 0,
    BUY_BOUGHT = 1,   // the store reported a product of the catalogue
    BUY_FAILED = 2,   // the store reported a failure, or a product the catalogue does not have
    BUY_PENDING = 9,  // handed to the Java side, no answer yet
};
