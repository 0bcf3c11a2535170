#pragma once
// Hears keys going down and coming up. A listener stops a key from reaching the listeners after it with
// `event->stopPropagation()`.

#include "engine/EventListener.h"
#include "engine/KeyCode.h"

#include <functional>

namespace engine {

class Event;

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
