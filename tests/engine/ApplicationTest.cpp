/*
 * Takes an application delegate through launch, background and foreground by way of the base class
 * pointer, as a host would. The delegate logs each moment and passes it on to the director, whose
 * view and animation state are then checked.
 */
#include "engine/Application.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"

#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

// A delegate like the game's: it asks for its context, makes the view at launch and logs the moments.
class Delegate : private Application {
public:
    explicit Delegate(bool succeeds) : succeeds_(succeeds) {}
    std::vector<std::string> log;

private:
    GLContextAttrs glContextAttributes() const override {
        GLContextAttrs attributes;
        // Only the depth is changed, so the test can also see that the stencil bits keep their
        // default of 8.
        attributes.depth_bits = 16;
        return attributes;
    }
    bool applicationDidFinishLaunching() override {
        log.push_back("launched");
        Director& director = Director::instance();
        // The view is made only if the director has none yet, so one that is already set is kept.
        if (director.getOpenGLView() == nullptr) {
            director.setOpenGLView(GLView::create("My Game"));
        }
        director.runWithScene(Scene::create());
        return succeeds_;
    }
    void applicationDidEnterBackground() override {
        log.push_back("background");
        Director::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        log.push_back("foreground");
        Director::instance().startAnimation();
    }

    bool succeeds_;
};

class ApplicationTest : public EngineTest {};

TEST_F(ApplicationTest, TheHostDrivesTheFourMomentsOfTheNewestDelegate) {
    // Both delegates are alive at once. The one built later must be the instance that gets the
    // calls, so the log of this one stays empty.
    Delegate first(true);
    Delegate delegate(false);
    Application* app = Application::getInstance();
    ASSERT_NE(app, nullptr);
    // The delegate's false comes back to the caller, but the view it set up stays and the later
    // moments still reach it.
    EXPECT_FALSE(app->launch());
    EXPECT_GT(Clock::now(), 1.6e9);  // the clock starts at the system time
    GLView* view = Director::instance().getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTitle(), "My Game");
    EXPECT_EQ(view->getContextAttributes().depth_bits, 16);
    EXPECT_EQ(view->getContextAttributes().stencil_bits, 8);
    app->enterBackground();
    EXPECT_FALSE(Director::instance().isAnimating());
    app->enterForeground();
    EXPECT_TRUE(Director::instance().isAnimating());
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"launched", "background", "foreground"}));
    EXPECT_TRUE(first.log.empty());
}

}  // namespace
