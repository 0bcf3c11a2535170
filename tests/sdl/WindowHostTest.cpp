/*
 * Runs WindowHost and SdlInput against real SDL events, without a visible window, and checks the
 * scene, the canvas and the listeners afterwards. run() first calls a start function that builds
 * the scene and may push events, then polls, steps and draws until max_frames is reached. Window
 * coordinates are pixels counted down from the top, while the scene uses two points per pixel
 * counted up from the bottom, so the expected values differ by that conversion. The focus test
 * leaves out the host and feeds SdlInput directly.
 */
#include "engine/sdl/WindowHost.h"

#include "engine/Director.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/MoveBy.h"
#include "engine/Panel.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include "tests/support/EngineTest.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace engine;

// SDL's dummy video driver: a window without a display.
class WindowHostTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to be set before a test creates its WindowHost, because SDL picks the driver when
        // its video part is initialised.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }

    // A 60 x 100 window that stops after that many frames.
    static WindowHost::Settings smallWindow(std::uint64_t frames) {
        WindowHost::Settings settings;
        settings.width = 60;
        settings.height = 100;
        // Without a limit the loop would wait for a quit event that these tests do not send to it.
        settings.max_frames = frames;
        return settings;
    }
};

// SDL_Event is a union, so only the member that fits the type is filled. The motion's button state
// stays zero, which means a drag can be recognised only from the press that came before it.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// Only the key code is set; scancode and modifiers stay zero, so the mapping under test has to go
// by the key code.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

TEST_F(WindowHostTest, TheLoopStepsTheSceneDrawsItAndTurnsEventsIntoTouchesAndKeys) {
    ASSERT_TRUE(WindowHost::isDisplayAvailable());
    WindowHost host(smallWindow(4));

    std::vector<Vec2> touches;
    std::vector<KeyCode> keys;
    // run() calls this, so the visible size already follows the window when the background is
    // created from it.
    const auto start = [&] {
        Scene* scene = Scene::create();
        Panel* background = Panel::create(Director::instance().getVisibleSize());
        background->setBackgroundColorEnabled(true);
        background->setBackgroundColor(Color3B(0, 200, 0));
        scene->addChild(background);
        auto* touch = EventListenerTouchOneByOne::create();
        // Returning true claims the touch, so that its end is reported to this listener as well.
        touch->onTouchBegan = [&](Touch* t, Event*) {
            touches.push_back(t->getLocation());
            return true;
        };
        touch->onTouchEnded = [&](Touch* t, Event*) { touches.push_back(t->getLocation()); };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, scene);
        auto* keyboard = EventListenerKeyboard::create();
        keyboard->onKeyReleased = [&](KeyCode key, Event*) { keys.push_back(key); };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keyboard, scene);
        Director::instance().runWithScene(scene);
        // What the player does before the first frame is polled in it.
        for (SDL_Event event : {mouse(SDL_MOUSEBUTTONDOWN, 10, 20), mouse(SDL_MOUSEBUTTONUP, 30, 90),
                                keyEvent(SDL_KEYUP, SDLK_ESCAPE), keyEvent(SDL_KEYUP, SDLK_BACKSPACE)}) {
            // SDL copies the event into its queue, so the loop variable may go away afterwards.
            SDL_PushEvent(&event);
        }
    };
    EXPECT_EQ(host.run(start), 0);

    EXPECT_EQ(host.frames(), 4u);
    EXPECT_EQ(Director::instance().getVisibleSize(), Size(120, 200));  // two points per window pixel
    EXPECT_GT(Director::instance().getFrameCount(), 3u);
    // The canvas is measured in window pixels, so this is the middle of the 60 x 100 window.
    EXPECT_EQ(host.backEnd().canvas().pixel(30, 50), Color4B(0, 200, 0, 255));
    // Ends the test if a touch is missing, since the next lines index the list.
    ASSERT_EQ(touches.size(), 2u);
    // Pressed at pixel (10, 20): x is 10 * 2 = 20 and y is (100 - 20) * 2 = 160. The release at
    // (30, 90) gives (60, 20) in the same way.
    EXPECT_EQ(touches[0], Vec2(20, 160));  // y up from the bottom
    EXPECT_EQ(touches[1], Vec2(60, 20));
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Backspace}));
    EXPECT_GT(host.averageFrameSeconds(), 0);
}

TEST_F(WindowHostTest, AFrameIsDrawnOnlyWhenSomethingOnScreenChanged) {
    WindowHost host(smallWindow(8));
    Panel* background = nullptr;
    Panel* box = nullptr;
    const auto start = [&] {
        Scene* scene = Scene::create();
        background = Panel::create(Director::instance().getVisibleSize());
        background->setBackgroundColorEnabled(true);
        background->setBackgroundColor(Color3B(0, 200, 0));
        scene->addChild(background);
        box = Panel::create(Size(10, 10));
        box->setBackgroundColorEnabled(true);
        scene->addChild(box);
        Director::instance().runWithScene(scene);
    };
    std::vector<std::uint64_t> drawn;  // after each frame
    const auto each_frame = [&] {
        // The count is stored before the change below is made, so a change shows up in the next
        // entry at the earliest.
        drawn.push_back(host.drawnFrames());
        if (host.frames() == 3) {
            background->setBackgroundColor(Color3B(200, 0, 0));  // a property
        } else if (host.frames() == 5) {
            box->runAction(MoveBy::create(100, Vec2(1000, 0)));  // an action, in every frame from now on
        }
    };
    EXPECT_EQ(host.run(start, each_frame), 0);

    // Frame 1 draws the new scene and 2 and 3 draw nothing. The colour set after frame 3 is drawn
    // in frame 4, frame 5 is idle again, and the action started after it forces a drawing in
    // frames 6, 7 and 8.
    EXPECT_EQ(drawn, (std::vector<std::uint64_t>{1, 1, 1, 2, 2, 3, 4, 5}));
    EXPECT_EQ(host.frames(), 8u);
    // The box is 10 points or 5 pixels high and moves only sideways, so this pixel shows the
    // background's new colour.
    EXPECT_EQ(host.backEnd().canvas().pixel(30, 20), Color4B(200, 0, 0, 255));
}

TEST_F(WindowHostTest, ResizingTheWindowResizesTheVisibleAreaAndTheCanvas) {
    WindowHost host(smallWindow(2));
    EXPECT_EQ(host.run([] {
        Director::instance().runWithScene(Scene::create());
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        // For this event SDL passes the new width in data1 and the new height in data2.
        event.window.data1 = 80;
        event.window.data2 = 50;
        SDL_PushEvent(&event);
    }),
              0);
    // Twice the 80 x 50 pixels in points, while the back end below keeps the pixel size.
    EXPECT_EQ(Director::instance().getVisibleSize(), Size(160, 100));
    EXPECT_EQ(host.backEnd().width(), 80);
    EXPECT_EQ(host.backEnd().height(), 50);
}

TEST_F(WindowHostTest, ATouchInProgressIsCancelledWhenTheWindowLosesFocus) {
    SdlInput input(2);
    input.setWindowHeight(100);
    std::vector<TouchPhase> phases;
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        phases.push_back(TouchPhase::Began);
        return true;
    };
    listener->onTouchMoved = [&](Touch*, Event*) { phases.push_back(TouchPhase::Moved); };
    listener->onTouchCancelled = [&](Touch*, Event*) { phases.push_back(TouchPhase::Cancelled); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);

    EXPECT_TRUE(input.handle(mouse(SDL_MOUSEMOTION, 5, 5)));  // no button: no touch
    EXPECT_TRUE(input.handle(mouse(SDL_MOUSEBUTTONDOWN, 5, 5)));
    // Held down, the same kind of event that was ignored above now moves the touch.
    EXPECT_TRUE(input.handle(mouse(SDL_MOUSEMOTION, 8, 5)));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(input.handle(focus));
    EXPECT_TRUE(input.handle(mouse(SDL_MOUSEBUTTONUP, 8, 5)));  // the touch is over already
    // The phases are read only after a step, which gives touches waiting for a frame the chance to
    // arrive; no time passes in it.
    Director::instance().step(0);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // False asks the caller to stop; the events above returned true even when they had no effect.
    EXPECT_FALSE(input.handle(quit));
}

}  // namespace
