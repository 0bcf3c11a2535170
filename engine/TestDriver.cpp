/*
 * Drives the engine from code: it resets the shared singletons, steps the director through frames,
 * sends touches and keys to the director's dispatcher, and searches or prints the node tree. The
 * functions work on the engine's singletons, so what one test leaves there is seen by the next
 * unless a reset comes between.
 */
#include "engine/TestDriver.h"

#include "engine/AudioEngine.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clickable.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/GLProgramCache.h"
#include "engine/JniHelper.h"
#include "engine/LayoutLoader.h"
#include "engine/MainThreadQueue.h"
#include "engine/MissingAssets.h"
#include "engine/Node.h"
#include "engine/ParticleFileCache.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SkeletonDataCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextBitmaps.h"
#include "engine/TextureCache.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace engine {

namespace {

EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}

std::string kindOf(const Node* node) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the holder must release it with std::free, not
    // delete. When it fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), std::free);
    // typeid on the dereferenced pointer names the object's run-time class, so a subclass appears
    // as itself. The node must not be null.
    return status == 0 && demangled ? demangled.get() : typeid(*node).name();
}

void describe(const Node* node, int depth, std::ostringstream& out) {
    // Two spaces per level: a grandchild of the root is indented by four. Children follow their
    // parent, in the order the parent lists them.
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << kindOf(node) << " \"" << node->getName()
        << "\" z=" << node->getLocalZOrder() << " at (" << node->getPositionX() << ", " << node->getPositionY()
        << ")" << (node->isVisible() ? "" : " hidden") << '\n';
    for (const Node* child : node->getChildren()) {
        describe(child, depth + 1, out);
    }
}

}  // namespace

void TestDriver::reset() {
    // Runs first, so that the director is reset and the autorelease pool drained before the caches
    // are emptied.
    resetKeepingCaches();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    SkeletonDataCache::instance().clear();
    GLProgramCache::instance().clear();
    MissingAssets::instance().clear();
    LayoutLoader::clearCache();
    ParticleFileCache::instance().clear();
    TextBitmaps::instance().clear();
    Device::reset();
}

void TestDriver::resetKeepingCaches() {
    Director::instance().reset();
    GLView::setRequestedContextAttributes(GLContextAttrs());
    // Drained after the director's reset, so that objects autoreleased during the reset go as
    // well.
    AutoreleasePool::instance().drain();
    MainThreadQueue::instance().clear();
    AudioEngine::instance().clear();
    JniHelper::instance().clear();
    ParticleSystem::restartSeeds();
    Clock::set(0);
}

void TestDriver::step(double dt) {
    Director::instance().step(dt);
}

void TestDriver::stepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        step(dt);
    }
}

void TestDriver::advance(double seconds, double dt) {
    const double end = Clock::now() + seconds;
    // Only whole steps are made, so the time can overshoot: 0.25 s in steps of 0.1 takes three and
    // ends at 0.3. The small margin keeps rounding in the summed clock from adding a frame. The
    // loop ends only if each step moves the clock on, so `dt` must be above 0.
    while (Clock::now() < end - 1e-9) {
        step(dt);
    }
}

void TestDriver::setClock(double seconds) {
    Clock::set(seconds);
}

void TestDriver::setVisibleSize(const Size& size) {
    Device::setScreenSize(size);
    // Without a view only the device's screen size changes.
    if (GLView* view = Director::instance().getOpenGLView()) {
        view->setFrameSize(size);
        view->setVisibleSize(size);
    }
}

void TestDriver::setLanguage(const std::string& code) {
    Device::setLanguage(code);
}

void TestDriver::runScene(Scene* scene) {
    Director& director = Director::instance();
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(scene);
        return;
    }
    director.replaceScene(scene);
    // Gives the director a frame in which to make the change. The first scene returns above
    // without this step, so only a replacement runs an extra frame here.
    step();
}

void TestDriver::touchBegan(const Vec2& point, int touch_id) {
    dispatcher().dispatchTouch(TouchPhase::Began, touch_id, point);
}

void TestDriver::touchMoved(const Vec2& point, int touch_id) {
    dispatcher().dispatchTouch(TouchPhase::Moved, touch_id, point);
}

void TestDriver::touchEnded(const Vec2& point, int touch_id) {
    dispatcher().dispatchTouch(TouchPhase::Ended, touch_id, point);
}

void TestDriver::touchCancelled(const Vec2& point, int touch_id) {
    dispatcher().dispatchTouch(TouchPhase::Cancelled, touch_id, point);
}

void TestDriver::tap(const Vec2& point, int touch_id) {
    // Both phases are sent with no step between them, so the tap takes no engine time.
    touchBegan(point, touch_id);
    touchEnded(point, touch_id);
}

void TestDriver::drag(const Vec2& from, const Vec2& to, int touch_id) {
    touchBegan(from, touch_id);
    // The movement is a single jump: listeners get one Moved event at `to`, however far it lies
    // from `from`, and no points between.
    touchMoved(to, touch_id);
    touchEnded(to, touch_id);
}

void TestDriver::keyPressed(KeyCode key) {
    dispatcher().dispatchKey(key, true);
}

void TestDriver::keyReleased(KeyCode key) {
    dispatcher().dispatchKey(key, false);
}

void TestDriver::key(KeyCode key) {
    keyPressed(key);
    keyReleased(key);
}

bool TestDriver::click(Node* node) {
    // No touch is dispatched from here; the node is asked directly. A null node, or one that is
    // not a Clickable, gives a null cast and so false.
    auto* clickable = dynamic_cast<Clickable*>(node);
    return clickable != nullptr && clickable->click();
}

Node* TestDriver::find(const std::string& name) {
    return find(Director::instance().getRunningScene(), name);
}

Node* TestDriver::find(Node* root, const std::string& name) {
    // With no running scene the root is null, and the search answers null.
    return root != nullptr ? root->findDescendant(name) : nullptr;
}

std::string TestDriver::describeTree(const Node* root) {
    std::ostringstream out;
    // A null root gives an empty string.
    if (root != nullptr) {
        describe(root, 0, out);
    }
    return out.str();
}

}  // namespace engine
