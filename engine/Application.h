#pragma once
// The base of the game's application delegate: the engine calls it at the app's four moments (context
// attributes, launch finished, background, foreground). The host, or a test, drives those moments.

#include "engine/GLView.h"

namespace engine {

class Application {
public:
    // The newest delegate becomes the app's one delegate.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The app's one delegate, or null.
    static Application* getInstance();

    // Asked before the view exists; the answer is recorded for the view made afterwards.
    virtual GLContextAttrs glContextAttributes() const { return {}; }
    // The launch has finished: build the first scene. False reports a failed start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The host's calls (tests make them too). `launch` starts the engine's clock at the system time, asks for
    // the context attributes, then runs the launch moment and answers its result.
    bool launch();
    void enterBackground();
    void enterForeground();
};

}  // namespace engine
