/*
 * Draws labels, loading bars, progress timers, a button and panels and checks the pixels they
 * cover. Widgets that take a picture by name get one the fixture has first written into a
 * temporary asset root; the timers wrap sprites built in memory. Apart from the labels, the
 * widgets are placed with their edges on whole pixels, so the tests can compare exact counts of
 * changed pixels.
 */
#include "engine/Renderer.h"

#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LoadingBar.h"
#include "engine/Panel.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextBitmaps.h"

#include "tests/support/RenderTest.h"
#include "tests/support/TempAssetRoot.h"

#include <algorithm>
#include <vector>

namespace {

using namespace engine;

constexpr Color4B kWhite(255, 255, 255, 255);
constexpr Color4B kYellow(255, 255, 0, 255);

class RendererWidgetTest : public RenderTest {
protected:
    // A flat picture file in the asset root, for widgets that load pictures by name.
    std::string pictureFile(const std::string& name, int width, int height, const Color4B& colour) {
        std::vector<unsigned char> rgba;
        for (int i = 0; i < width * height; ++i) {
            rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
        }
        Image* image = Image::create();
        image->initWithRawData(rgba.data(), width, height);
        // The content is a PNG whatever the name ends in, and the returned name can go straight
        // into a widget's create().
        assets.write(name, image->encodePng());
        return name;
    }

    // Lives as long as the fixture, so the written pictures can be loaded at any point of a test.
    TempAssetRoot assets;
};

TEST_F(RendererWidgetTest, ALabelsGlyphsLieInsideItsBoxInItsColour) {
    // The casts give the braced list a single element type, which a range-for over it needs.
    for (TextWidget* label : {static_cast<TextWidget*>(Text::create("Hey 42", "Arial", 16)),
                              static_cast<TextWidget*>(BitmapLabel::create("Hey 42", "number/fnt_blue.fnt"))}) {
        label->setFontSize(16);
        label->setColor(Color3B(255, 255, 0));
        label->setPosition(32, 32);
        draw(label);
        const Rect box = label->getBoundingBox();
        const std::vector<Vec2> changed = changedPixels();
        EXPECT_GT(changed.size(), 60u);
        for (const Vec2& pixel : changed) {
            // A pixel is a 1 x 1 square named by its lower-left corner, so its upper-right corner
            // has to lie in the box as well.
            ASSERT_TRUE(box.containsPoint(pixel) && box.containsPoint(pixel + Vec2(1, 1)))
                << pixel.x << ", " << pixel.y;
        }
        // Fully covered glyph pixels are the text's colour.
        const bool solid = std::any_of(changed.begin(), changed.end(),
                                       [this](const Vec2& p) { return at(int(p.x), int(p.y)) == kYellow; });
        EXPECT_TRUE(solid);
        // Six characters in a box of 6 x 8 by 16: the text is wider than half its size per character, so it is
        // shrunk to fit the width and fills most of it.
        const auto [left, right] = std::minmax_element(
            changed.begin(), changed.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x; });
        // In a box 48 wide the outermost changed pixels must be at least 38.4 apart.
        EXPECT_GE(right->x - left->x, box.size.width * 0.8f);
    }
    EXPECT_GT(TextBitmaps::instance().size(), 0u);
}

TEST_F(RendererWidgetTest, ALoadingBarShowsItsPercentFromItsEnd) {
    struct Case {
        LoadingBar::Direction direction;
        float percent;
        int from;
        int to;
    };
    // The bar is 40 wide and starts at x = 12, so 25 percent is 10 pixels: 12..22 from the left
    // end, 42..52 from the right.
    const Case cases[] = {{LoadingBar::Direction::Left, 25, 12, 22},
                          {LoadingBar::Direction::Right, 25, 42, 52},
                          {LoadingBar::Direction::Left, 0, 0, 0},
                          {LoadingBar::Direction::Left, 100, 12, 52}};
    const std::string bar_picture = pictureFile("bar.png", 40, 6, kWhite);
    for (const Case& c : cases) {
        LoadingBar* bar = LoadingBar::create(bar_picture, PictureSource::File, c.percent);
        bar->setDirection(c.direction);
        bar->setPosition(32, 32);  // 12..52 by 29..35
        draw(bar);
        EXPECT_EQ(changedPixels().size(), static_cast<std::size_t>((c.to - c.from) * 6)) << c.percent;
        // At 0 percent there is no box to look at, and the count of zero above has already checked
        // the case.
        if (c.to > c.from) {
            EXPECT_TRUE(filled(c.from, 29, c.to, 35, kWhite));
        }
    }
}

TEST_F(RendererWidgetTest, ARadialTimerCoversItsSweepClockwiseFromTwelve) {
    struct Case {
        float percent;
        bool reverse;
        // Whether each quarter of the square is covered in full.
        bool top_right, bottom_right, bottom_left, top_left;
    };
    // Clockwise from twelve the order is top right, bottom right, bottom left, top left, so 75
    // percent leaves out only the top left. Reversed, 25 percent covers the top left alone.
    const Case cases[] = {
        {25, false, true, false, false, false},
        {50, false, true, true, false, false},
        {75, false, true, true, true, false},
        {25, true, false, false, false, true},
        {100, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        ProgressTimer* timer = ProgressTimer::create(solidSprite(32, 32, kWhite));
        timer->setPercentage(c.percent);
        timer->setReverseDirection(c.reverse);
        timer->setPosition(32, 32);  // 16..48 each way
        draw(timer);
        EXPECT_EQ(filled(32, 32, 48, 48, kWhite), c.top_right) << c.percent;
        EXPECT_EQ(filled(32, 16, 48, 32, kWhite), c.bottom_right) << c.percent;
        EXPECT_EQ(filled(16, 16, 32, 32, kWhite), c.bottom_left) << c.percent;
        EXPECT_EQ(filled(16, 32, 32, 48, kWhite), c.top_left) << c.percent;
        // Each flag adds 0 or 1, and a quarter is 16 x 16 = 256 pixels. The total matters because
        // filled() is false for a partly covered quarter just as for an empty one.
        const int quarters = c.top_right + c.bottom_right + c.bottom_left + c.top_left;
        EXPECT_EQ(changedPixels().size(), static_cast<std::size_t>(quarters * 256)) << c.percent;
    }
    // An eighth stops on the diagonal: above it covered, below it not.
    ProgressTimer* eighth = ProgressTimer::create(solidSprite(32, 32, kWhite));
    eighth->setPercentage(12.5f);
    eighth->setPosition(32, 32);
    draw(eighth);
    // 12.5 percent is a sweep of 45 degrees. From the centre, (36, 44) is 4 right and 12 up, about
    // 18 degrees past twelve and so covered; (44, 36) is 12 right and 4 up, about 72 degrees and
    // so not.
    EXPECT_PRED_FORMAT2(sameColour, at(36, 44), kWhite);
    EXPECT_PRED_FORMAT2(sameColour, at(44, 36), kBackground);
}

TEST_F(RendererWidgetTest, ABarTimerGrowsFromItsMidpointAlongItsChangeRate) {
    ProgressTimer* timer = ProgressTimer::create(solidSprite(32, 16, kWhite));
    timer->setType(ProgressTimer::Type::Bar);
    // The midpoint is a fraction of the picture, so x = 0 makes the bar grow from its left edge.
    // The change rate of (1, 0) leaves the height full and applies the percentage to the width:
    // half of 32 covers 16..32.
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(50);
    timer->setPosition(32, 32);  // 16..48 by 24..40
    draw(timer);
    EXPECT_TRUE(filled(16, 24, 32, 40, kWhite));
    EXPECT_EQ(changedPixels().size(), 16u * 16u);
}

TEST_F(RendererWidgetTest, AButtonShowsItsPictureAndTitleAndGraysWhenDisabledWithoutADisabledPicture) {
    Button* button = Button::create(pictureFile("button.png", 40, 20, Color4B(255, 0, 0, 255)));
    button->setTitleText("OK");
    button->setTitleFontSize(14);
    button->setTitleColor(Color3B(0, 0, 255));
    button->setPosition(32, 32);  // 12..52 by 22..42
    draw(button);
    // Two pixels in from the lower-left corner, clear of the title, so the picture's own colour
    // shows.
    EXPECT_PRED_FORMAT2(sameColour, at(14, 24), Color4B(255, 0, 0, 255));
    const std::vector<Vec2> changed = changedPixels();
    // 40 x 20 pixels and no more, so the title stays inside the picture.
    EXPECT_EQ(changed.size(), 800u);
    // The picture has no blue, so a strong blue inside it can only come from the title.
    const bool has_title = std::any_of(changed.begin(), changed.end(),
                                       [this](const Vec2& p) { return at(int(p.x), int(p.y)).b > 128; });
    EXPECT_TRUE(has_title);

    button->setEnabled(false);
    draw(button);
    // The same red picture is drawn as its luminance, about 0.3 of 255 in each channel.
    EXPECT_PRED_FORMAT2(sameColour, at(14, 24), Color4B(77, 77, 77, 255));
}

TEST_F(RendererWidgetTest, APanelShowsItsBackgroundColourAtItsOpacity) {
    Panel* panel = Panel::create(Size(10, 10));
    panel->setPosition(5, 5);
    draw(panel);
    EXPECT_TRUE(changedPixels().empty());  // no background unless switched on
    panel->setBackgroundColorEnabled(true);
    panel->setBackgroundColor(Color3B(255, 255, 255));
    panel->setBackgroundOpacity(128);
    draw(panel);
    // An opacity of 128 is about half: in the red channel, 255 over the background's 10 gives 128
    // + 5 = 133.
    EXPECT_TRUE(filled(5, 5, 15, 15, Color4B(133, 138, 143, 255)));
    EXPECT_EQ(changedPixels().size(), 100u);
}

}  // namespace
