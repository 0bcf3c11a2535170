#include "engine/ScrambleWindow.h"

#include "engine/Image.h"

#include "tests/support/EngineTest.h"

#include <numeric>
#include <vector>

namespace {

using namespace engine;

class ScrambleWindowTest : public EngineTest {};

TEST_F(ScrambleWindowTest, InvertsOnlyTheWindowAsFarAsTheDataReaches) {
    struct Case {
        std::size_t size;
        std::size_t first_inverted;
        std::size_t end_inverted;
    };
    const Case cases[] = {{10, 0, 0}, {16, 0, 0}, {17, 16, 17}, {30, 16, 30}, {48, 16, 48}, {100, 16, 48}};
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes(c.size);
        std::iota(bytes.begin(), bytes.end(), 0);
        const std::vector<unsigned char> original = bytes;
        ScrambleWindow::invert(bytes);
        for (std::size_t i = 0; i < c.size; ++i) {
            const bool inverted = i >= c.first_inverted && i < c.end_inverted;
            EXPECT_EQ(bytes[i], inverted ? static_cast<unsigned char>(~original[i]) : original[i])
                << "size " << c.size << ", byte " << i;
        }
        ScrambleWindow::invert(bytes);
        EXPECT_EQ(bytes, original) << "size " << c.size;
    }
}

TEST_F(ScrambleWindowTest, AScrambledPictureDecodesOnlyAfterUnscrambling) {
    std::vector<unsigned char> rgba(3 * 2 * 4, 200);
    Image* picture = Image::create();
    picture->initWithRawData(rgba.data(), 3, 2);
    std::vector<unsigned char> png = picture->encodePng();
    ScrambleWindow::invert(png);
    int width = 0;
    int height = 0;
    EXPECT_FALSE(Image::readSize(png.data(), png.size(), width, height) && width == 3 && height == 2);
    ScrambleWindow::invert(png);
    Image* decoded = Image::create();
    ASSERT_TRUE(decoded->initWithImageData(png.data(), png.size()));
    EXPECT_EQ(decoded->getWidth(), 3);
    EXPECT_EQ(decoded->getHeight(), 2);
}

}  // namespace
