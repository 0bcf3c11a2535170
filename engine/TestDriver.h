#pragma once
// Drives the engine from a test (or a scripted host run): resets all engine state, steps frames, sets the
// clock and the screen, and plays touches, keys and clicks.

#include "engine/Geometry.h"
#include "engine/KeyCode.h"

#include <string>

namespace engine {

class Node;
class Scene;

class TestDriver {
public:
    static constexpr double kFrame = 1.0 / 60;

    // Back to a fresh engine: every scene ends, and the scheduler, actions, listeners, input, view, director
    // settings, caches, missing-asset record, autorelease pool, main-thread tasks, audio and Java-method
    // records are emptied, particle seeds restart; the device is "en" at 1080 x 1920 and the clock reads 0.
    static void reset();
    // The same, except that what was read from the assets stays cached (sprite frames, textures, skeletons,
    // shaders, layouts, particle files, drawn texts, the missing-asset record) and the device keeps its
    // screen and language: a fresh run without reading the assets again.
    static void resetKeepingCaches();

    static void step(double dt = kFrame);
    static void stepFrames(int frames, double dt = kFrame);
    // Steps whole frames of dt until at least `seconds` have passed.
    static void advance(double seconds, double dt = kFrame);
    static void setClock(double seconds);

    // Sets the device's screen and the view's sizes (when there is a view).
    static void setVisibleSize(const Size& size);
    static void setLanguage(const std::string& code);
    // Runs the scene as the first one, or replaces the running scene and steps one frame so that it runs.
    static void runScene(Scene* scene);

    // Touches at screen points, dispatched at once (as the host's queued input is at the start of a step:
    // what a handler starts takes its first step in the next frame step either way).
    static void touchBegan(const Vec2& point, int touch_id = 0);
    static void touchMoved(const Vec2& point, int touch_id = 0);
    static void touchEnded(const Vec2& point, int touch_id = 0);
    static void touchCancelled(const Vec2& point, int touch_id = 0);
    // Touch down and up at one point.
    static void tap(const Vec2& point, int touch_id = 0);
    // A finger going down at `from`, moving to `to`, and lifting there.
    static void drag(const Vec2& from, const Vec2& to, int touch_id = 0);

    static void keyPressed(KeyCode key);
    static void keyReleased(KeyCode key);
    // Press and release.
    static void key(KeyCode key);

    // Clicks a node that can be clicked (see `Clickable`); false for anything else or a refused click.
    static bool click(Node* node);

    // The first node of that name below the running scene: a direct child first, then depth first in child
    // order. Null when none.
    static Node* find(const std::string& name);
    static Node* find(Node* root, const std::string& name);
    // One line per node, indented by depth: kind, name, z-order, position, visibility (for failing tests).
    static std::string describeTree(const Node* root);
};

}  // namespace engine
