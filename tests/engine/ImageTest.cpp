/*
 * Checks that an image survives encoding to PNG and decoding again without any change to its
 * pixels, at both compression settings.
 */
#include "engine/Image.h"

#include "tests/support/EngineTest.h"

#include <vector>

namespace {

using namespace engine;

class ImageTest : public EngineTest {};

TEST_F(ImageTest, EitherCompressionKeepsEveryPixelAndAnEmptyImageGivesNoBytes) {
    // Odd sizes, every channel varying, alpha included.
    const int width = 37;
    const int height = 5;
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i) {
        // The casts keep the low 8 bits, so i * 7 and i * i wrap round past 255. Alpha is 255 for
        // odd pixels and i for even ones. Pixel 0 is therefore (0, 255, 0, 0): its green would be
        // lost if colours were multiplied by alpha on the way.
        pixels.insert(pixels.end(), {static_cast<unsigned char>(i * 7), static_cast<unsigned char>(255 - i),
                                     static_cast<unsigned char>(i * i), static_cast<unsigned char>(i % 2 ? 255 : i)});
    }
    Image* original = Image::create();
    ASSERT_TRUE(original->initWithRawData(pixels.data(), width, height));
    for (const PngCompression compression : {PngCompression::Small, PngCompression::Fast}) {
        const std::vector<unsigned char> bytes = original->encodePng(compression);
        Image* decoded = Image::create();
        ASSERT_TRUE(decoded->initWithImageData(bytes.data(), bytes.size()));
        EXPECT_EQ(decoded->getWidth(), width);
        EXPECT_EQ(decoded->getHeight(), height);
        EXPECT_EQ(decoded->getData(), pixels);
        EXPECT_TRUE(Image::create()->encodePng(compression).empty());
    }
}

}  // namespace
