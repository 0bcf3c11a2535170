/*
 * Creates keyboard listeners, whose two callbacks start empty, through autoreleaseIfInit.
 */
#include "engine/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
    return autoreleaseIfInit(new EventListenerKeyboard(), true);
}

}  // namespace engine
