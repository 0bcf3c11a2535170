/*
 * Ties the shared desktop instance to this object's lifetime, sending purchase results to the
 * items of whichever manager g points to when they arrive.
 */
#include "tests/support/DesktopJavaSide.h"

#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

DesktopJavaSide::DesktopJavaSide() {
    java().reset();
    java().install();
    java().setPurchaseResultHandler({[](const std::string& message) { g->items->of_buy_succ(message); },
                                     [] { g->items->of_buy_fail(); }});
}

DesktopJavaSide::~DesktopJavaSide() {
    java().setPurchaseResultHandler({});
    java().reset();
}
