#pragma once
// The director: runs the scene on top of its stack and steps the frame. One step, in this order: the clock
// advances by dt; queued input is dispatched and the main-thread tasks run; then, while the frame loop runs,
// the scheduler (per-frame updates by priority, then interval callbacks), the actions of every active node,
// and a pending scene change; last, the autorelease pool is drained.

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Geometry.h"
#include "engine/GLView.h"
#include "engine/RefPtr.h"
#include "engine/Scheduler.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Scene;

enum class Projection { Default, TwoD, ThreeD };

class Director {
public:
    static Director& instance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    GLView* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(GLView* view) { view_ = view; }
    // The view's visible size, or the device's screen size while there is no view.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return {}; }
    Size getWinSize() const { return getVisibleSize(); }

    // Recorded only: nothing draws.
    Projection getProjection() const { return projection_; }
    void setProjection(Projection projection) { projection_ = projection; }
    // Seconds per frame the host aims at (1/60 unless set).
    double getAnimationInterval() const { return animation_interval_; }
    void setAnimationInterval(double seconds) { animation_interval_ = seconds; }

    // The first scene runs at once (it enters now). Replacing, pushing and popping happen in the next frame
    // step, after the actions; a later request in the same frame wins over an earlier one. A replaced or
    // popped scene exits and is cleaned up, so its actions and pending calls end with it; a pushed-over scene
    // exits and waits.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const;
    std::size_t getSceneCount() const { return scenes_.size(); }

    // A stopped loop still advances the clock, dispatches input and runs main-thread tasks, but no update,
    // action or scene change runs.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // One frame of dt seconds (see the order above).
    void step(double dt);
    // The number of frame steps begun so far.
    std::uint64_t getFrameCount() const { return frame_; }
    double getDeltaTime() const { return delta_time_; }

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return action_manager_; }
    EventDispatcher& getEventDispatcher() { return event_dispatcher_; }

    // Ends every scene and forgets all state: the view, settings, schedules, actions, listeners and input.
    void reset();

private:
    Director() = default;
    // Ends the scenes while the dispatcher, scheduler and action manager their nodes reach still exist.
    ~Director();

    enum class SceneChange { None, Replace, Push, Pop };

    void applySceneChange();
    void endScene(Scene* scene);

    RefPtr<GLView> view_;
    Projection projection_ = Projection::Default;
    double animation_interval_ = 1.0 / 60;
    std::vector<RefPtr<Scene>> scenes_;  // the stack; the last one runs
    SceneChange pending_change_ = SceneChange::None;
    RefPtr<Scene> pending_scene_;
    bool animating_ = true;
    std::uint64_t frame_ = 0;
    double delta_time_ = 0;

    Scheduler scheduler_;
    ActionManager action_manager_;
    EventDispatcher event_dispatcher_;
};

}  // namespace engine
