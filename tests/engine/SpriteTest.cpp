#include "engine/Sprite.h"

#include "engine/Image.h"
#include "engine/MissingAssets.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "engine/TextureCache.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetRoot.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

// PNG bytes of a width x height picture, every pixel opaque red.
std::vector<unsigned char> pngOf(int width, int height) {
    std::vector<unsigned char> rgba;
    for (int i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(), {255, 0, 0, 255});
    }
    Image* image = Image::create();
    image->initWithRawData(rgba.data(), width, height);
    return image->encodePng();
}

std::string sheetOf(int format, const std::string& frames, const std::string& texture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer>" + (texture.empty() ? "" : "<key>textureFileName</key><string>" + texture + "</string>") +
           "</dict></dict></plist>";
}

// Two frames in the packer's format 2: one plain, one trimmed and stored turned.
const char* const kFormat2Frames =
    "<key>gem.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>"
    "<key>rotated</key><false/><key>sourceSize</key><string>{4,4}</string></dict>"
    "<key>coin.png</key><dict><key>frame</key><string>{{4,0},{3,2}}</string><key>offset</key><string>{1,-1}</string>"
    "<key>rotated</key><true/><key>sourceSize</key><string>{5,4}</string></dict>";

const char* const kFormat0Frames =
    "<key>old.png</key><dict><key>x</key><integer>2</integer><key>y</key><integer>1</integer><key>width</key>"
    "<integer>3</integer><key>height</key><integer>5</integer><key>offsetX</key><real>0.5</real>"
    "<key>offsetY</key><real>0</real><key>originalWidth</key><integer>4</integer><key>originalHeight</key>"
    "<integer>6</integer></dict>";

const char* const kFormat3Frames =
    "<key>new.png</key><dict><key>aliases</key><array><string>alias.png</string></array>"
    "<key>spriteOffset</key><string>{0,0}</string><key>spriteSize</key><string>{6,2}</string>"
    "<key>spriteSourceSize</key><string>{8,2}</string><key>textureRect</key><string>{{1,2},{6,2}}</string>"
    "<key>textureRotated</key><false/></dict>";

class SpriteTest : public EngineTest {
protected:
    TempAssetRoot assets;
};

TEST_F(SpriteTest, AMissingFileOrFrameGivesAMissingPlaceholderOf128Pixels) {
    for (Sprite* sprite : {Sprite::create("pic/none.png"), Sprite::createWithSpriteFrameName("none_frame.png")}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isMissing());
        EXPECT_EQ(sprite->getContentSize(), Size(128, 128));
        EXPECT_EQ(sprite->getTexture(), nullptr);
    }
    EXPECT_TRUE(MissingAssets::instance().contains("pic/none.png"));
    EXPECT_TRUE(MissingAssets::instance().contains("none_frame.png"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("none_frame.png")->getResourceName(), "none_frame.png");
}

TEST_F(SpriteTest, APictureFileGivesItsPixelSizeAndSharesOneCachedTexture) {
    assets.write("pic/bar.png", pngOf(3, 5));
    Sprite* sprite = Sprite::create("pic/bar.png");
    EXPECT_FALSE(sprite->isMissing());
    EXPECT_EQ(sprite->getContentSize(), Size(3, 5));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 3, 5));
    EXPECT_EQ(Sprite::create("pic/bar.png")->getTexture(), sprite->getTexture());
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 3);

    sprite->setTexture("pic/missing.png");
    EXPECT_TRUE(sprite->isMissing());
    sprite->setTexture("pic/bar.png");
    EXPECT_FALSE(sprite->isMissing());
}

TEST_F(SpriteTest, SheetsOfEveryPackerFormatFillTheFrameCache) {
    struct Case {
        int format;
        const char* frames;
        const char* frame_name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    };
    const Case cases[] = {
        {2, kFormat2Frames, "gem.png", Rect(0, 0, 4, 4), false, Vec2(0, 0), Size(4, 4)},
        {2, kFormat2Frames, "coin.png", Rect(4, 0, 3, 2), true, Vec2(1, -1), Size(5, 4)},
        {0, kFormat0Frames, "old.png", Rect(2, 1, 3, 5), false, Vec2(0.5f, 0), Size(4, 6)},
        {3, kFormat3Frames, "alias.png", Rect(1, 2, 6, 2), false, Vec2(0, 0), Size(8, 2)},
    };
    assets.write("sheets/board.png", pngOf(8, 8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame_name);
        TestDriver::reset();
        assets.write("sheets/board.plist", sheetOf(c.format, c.frames, "board.png"));
        SpriteFrameCache& cache = SpriteFrameCache::instance();
        cache.addSpriteFramesWithFile("sheets/board.plist");
        EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("sheets/board.plist"));
        SpriteFrame* frame = cache.getSpriteFrameByName(c.frame_name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.original);
        ASSERT_NE(frame->getTexture(), nullptr);
        EXPECT_EQ(frame->getTexture()->getPixelsHigh(), 8);

        Sprite* sprite = Sprite::createWithSpriteFrameName(c.frame_name);
        EXPECT_FALSE(sprite->isMissing());
        EXPECT_EQ(sprite->getContentSize(), c.original);
        EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    }
}

TEST_F(SpriteTest, ASheetWithoutItsPictureStillGivesFramesAndAMissingSheetGivesNone) {
    assets.write("lonely.plist", sheetOf(2, kFormat2Frames, ""));
    SpriteFrameCache::instance().addSpriteFramesWithFile("lonely.plist");
    ASSERT_NE(SpriteFrameCache::instance().getSpriteFrameByName("gem.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("gem.png")->getTexture(), nullptr);
    EXPECT_TRUE(MissingAssets::instance().contains("lonely.png"));

    SpriteFrameCache::instance().addSpriteFramesWithFile("absent.plist");
    EXPECT_TRUE(MissingAssets::instance().contains("absent.plist"));
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameCount(), 2u);
}

TEST_F(SpriteTest, ASheetOnAPictureDecodedFromBytesInMemoryUsesThatTexture) {
    std::vector<unsigned char> scrambled = pngOf(8, 8);
    for (std::size_t i = 0; i < 8; ++i) {
        scrambled[i] = static_cast<unsigned char>(~scrambled[i]);
    }
    Image* broken = Image::create();
    EXPECT_FALSE(broken->initWithImageData(scrambled.data(), scrambled.size()));
    for (std::size_t i = 0; i < 8; ++i) {
        scrambled[i] = static_cast<unsigned char>(~scrambled[i]);
    }
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithImageData(scrambled.data(), scrambled.size()));
    EXPECT_EQ(image->getData().size(), 8u * 8u * 4u);
    EXPECT_EQ(image->getData()[0], 255);  // red

    Texture2D* texture = TextureCache::instance().addImage(image, "sheets/secret.png");
    assets.write("sheets/secret.plist", sheetOf(2, kFormat2Frames, "secret.png"));
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/secret.plist", texture);
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("coin.png")->getTexture(), texture);
    EXPECT_TRUE(texture->hasPixels());
}

TEST_F(SpriteTest, PurgingUnusedTexturesKeepsTheOnesInUse) {
    assets.write("used.png", pngOf(2, 2));
    assets.write("unused.png", pngOf(2, 2));
    RefPtr<Sprite> sprite = Sprite::create("used.png");
    TextureCache::instance().addImage("unused.png");
    SpriteBatchNode* batch = SpriteBatchNode::create("missing_batch.png", 500);
    EXPECT_EQ(batch->getTexture(), nullptr);
    EXPECT_EQ(batch->getCapacity(), 500);
    TestDriver::step();
    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::instance().getTextureCount(), 1u);
    EXPECT_NE(TextureCache::instance().getTextureForKey("used.png"), nullptr);
}

}  // namespace
