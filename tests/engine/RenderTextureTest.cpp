/*
 * Renders an empty scene into a small off-screen texture, saves it as a PNG in a temporary
 * writable folder and reads the file back to compare size and colour.
 */
#include "engine/RenderTexture.h"

#include "engine/Image.h"
#include "engine/Scene.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TempWritablePath.h"

#include <vector>

namespace {

using namespace engine;

class RenderTextureTest : public EngineTest {
protected:
    TempWritablePath writable;
};

TEST_F(RenderTextureTest, ASavedPictureIsAPngOfItsSizeInTheClearColour) {
    RenderTexture* texture = RenderTexture::create(4, 3);
    ASSERT_NE(texture, nullptr);
    texture->beginWithClear(Color4B(10, 20, 30, 255));
    EXPECT_TRUE(texture->isRendering());
    // The scene has no children, so the pixels saved below can only come from the clear colour.
    texture->render(Scene::create());
    texture->end();
    EXPECT_FALSE(texture->isRendering());
    EXPECT_EQ(texture->getRenderedCount(), 1);
    EXPECT_EQ(texture->getDepthStencil(), RenderTexture::DepthStencil::Depth24Stencil8);

    ASSERT_TRUE(texture->saveToFile("shot.png"));
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithImageFile(writable.path() + "shot.png"));
    EXPECT_EQ(image->getWidth(), 4);
    EXPECT_EQ(image->getHeight(), 3);
    // The image data holds four bytes a pixel in RGBA order, so the first four make one whole
    // pixel.
    EXPECT_EQ(std::vector<unsigned char>(image->getData().begin(), image->getData().begin() + 4),
              (std::vector<unsigned char>{10, 20, 30, 255}));

    EXPECT_FALSE(texture->saveToFile("screen_shot/level_001_1.png"));  // the folder does not exist
    // A side of zero gives null and not an empty texture.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

}  // namespace
