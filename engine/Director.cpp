/*
 * Steps the frame and keeps the scene stack. Scene requests only fill one pending slot, which
 * applySceneChange empties near the end of a step, so a scene is not torn down by a request made
 * from its own updates or actions. The exception is runWithScene on an empty stack, which enters
 * the scene at once. Scenes leave the stack for good through endScene.
 */
#include "engine/Director.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"

namespace engine {

Director& Director::instance() {
    static Director director;
    return director;
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Device::screenSize();
}

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    // With a scene already on the stack this turns into a replacement and waits for the next step.
    if (!scenes_.empty()) {
        replaceScene(scene);
        return;
    }
    scenes_.emplace_back(scene);
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (scene != nullptr) {
        pending_change_ = SceneChange::Replace;
        pending_scene_ = scene;
    }
}

void Director::pushScene(Scene* scene) {
    if (scene != nullptr) {
        pending_change_ = SceneChange::Push;
        pending_scene_ = scene;
    }
}

void Director::popScene() {
    pending_change_ = SceneChange::Pop;
    pending_scene_ = nullptr;
}

Scene* Director::getRunningScene() const {
    return scenes_.empty() ? nullptr : scenes_.back().get();
}

void Director::step(double dt) {
    ++frame_;
    delta_time_ = dt;
    Clock::advance(dt);
    event_dispatcher_.dispatchQueued();
    MainThreadQueue::instance().runPending();
    if (animating_) {
        // The scheduler's time scale slows or speeds both updates and actions, while the clock and
        // getDeltaTime keep the unscaled dt: 0.02 at scale 0.5 passes on 0.01.
        const float scaled = static_cast<float>(dt * scheduler_.getTimeScale());
        scheduler_.update(scaled, frame_);
        action_manager_.update(scaled, frame_);
        applySceneChange();
    }
    // Drained last, also when the loop is stopped, so autoreleased objects last until the frame's
    // work is done.
    AutoreleasePool::instance().drain();
}

void Director::endScene(Scene* scene) {
    // A scene that another was pushed over has already exited, so it only needs the cleanup.
    if (scene->isRunning()) {
        scene->onExit();
    }
    scene->cleanup();
}

void Director::applySceneChange() {
    // The request is taken out of its slot before any scene callback runs, so a change asked for
    // in onEnter or onExit is kept for the next step, not wiped here.
    const SceneChange change = pending_change_;
    RefPtr<Scene> next = pending_scene_;
    pending_change_ = SceneChange::None;
    pending_scene_ = nullptr;
    switch (change) {
        case SceneChange::None:
            return;
        case SceneChange::Replace:
            if (!scenes_.empty()) {
                // The local reference holds the scene through its exit and cleanup, after the
                // stack has let go of it.
                RefPtr<Scene> old = scenes_.back();
                scenes_.pop_back();
                endScene(old.get());
            }
            scenes_.push_back(next);
            break;
        case SceneChange::Push:
            if (!scenes_.empty() && scenes_.back()->isRunning()) {
                scenes_.back()->onExit();
            }
            scenes_.push_back(next);
            break;
        case SceneChange::Pop:
            if (scenes_.empty()) {
                return;
            }
            {
                RefPtr<Scene> old = scenes_.back();
                scenes_.pop_back();
                endScene(old.get());
            }
            break;
    }
    // Enters whatever is now on top: the new scene, or after a pop the one that was waiting
    // beneath. Popping the last scene leaves the stack empty and nothing to enter.
    if (!scenes_.empty() && !scenes_.back()->isRunning()) {
        scenes_.back()->onEnter();
    }
}

Director::~Director() {
    reset();
}

void Director::reset() {
    pending_change_ = SceneChange::None;
    pending_scene_ = nullptr;
    // Scenes end from the top down, before the scheduler, actions and listeners are cleared,
    // because their exit and cleanup may still use these.
    while (!scenes_.empty()) {
        RefPtr<Scene> scene = scenes_.back();
        scenes_.pop_back();
        endScene(scene.get());
    }
    view_ = nullptr;
    projection_ = Projection::Default;
    animation_interval_ = 1.0 / 60;
    animating_ = true;
    delta_time_ = 0;
    scheduler_.clear();
    scheduler_.setTimeScale(1);
    action_manager_.clear();
    event_dispatcher_.clear();
}

}  // namespace engine
