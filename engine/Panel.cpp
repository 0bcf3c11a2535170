/*
 * Creates panels in two steps, construction then init; the sized form reuses the plain one and
 * passes on its null.
 */
#include "engine/Panel.h"

namespace engine {

Panel* Panel::create() {
    auto* panel = new Panel();
    return autoreleaseIfInit(panel, panel->init());
}

Panel* Panel::create(const Size& size) {
    Panel* panel = create();
    if (panel != nullptr) {
        panel->setContentSize(size);
    }
    return panel;
}

Panel::Panel() {
    setAnchorPoint(Vec2(0, 0));
}

}  // namespace engine
