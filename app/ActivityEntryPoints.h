#pragma once
// The app activity's purchase results, as the Java side reports them from any of its threads. Each copies
// what it is given and hands it to the engine's main thread, where it reaches the manager's player items at
// the start of the next frame step: nothing here touches the player's items off the main thread.

#include <string>

class ActivityEntryPoints {
public:
    // A product id or one of the prefixed messages of the Java side, for PlayerItems::of_buy_succ.
    static void buyItemOk(const std::string& message);
    // The purchase in progress failed, for PlayerItems::of_buy_fail.
    static void buyItemFail();
};
