#include "common/PUI.h"

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Image.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemSprite.h"
#include "engine/MissingAssets.h"
#include "engine/ScrambleWindow.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include "tests/support/EngineSceneTest.h"
#include "tests/support/TempAssetRoot.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

// RGBA pixels of a width x height picture, each pixel different.
std::vector<unsigned char> pixelsOf(int width, int height) {
    std::vector<unsigned char> rgba;
    for (int i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(), {static_cast<unsigned char>(40 * i), 100, static_cast<unsigned char>(200 - i), 255});
    }
    return rgba;
}

std::vector<unsigned char> pngOf(int width, int height, bool scrambled = false) {
    engine::Image* image = engine::Image::create();
    image->initWithRawData(pixelsOf(width, height).data(), width, height);
    std::vector<unsigned char> png = image->encodePng();
    if (scrambled) {
        engine::ScrambleWindow::invert(png);
    }
    return png;
}

// A sheet of two frames: "gem.png" 4 x 4 and "coin.png", trimmed from 5 x 4 and stored turned.
std::string sheetOn(const std::string& texture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>gem.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key>"
           "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{4,4}</string></dict>"
           "<key>coin.png</key><dict><key>frame</key><string>{{4,0},{3,2}}</string><key>offset</key>"
           "<string>{1,-1}</string><key>rotated</key><true/><key>sourceSize</key><string>{5,4}</string></dict>"
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
           "<string>" +
           texture + "</string></dict></dict></plist>";
}

class PUISpriteTest : public EngineSceneTest {
protected:
    void SetUp() override {
        EngineSceneTest::SetUp();
        assets.write("pic/wide.png", pngOf(4, 2));
        assets.write("pic/square.png", pngOf(2, 2));
        assets.write("sheets/gems.plist", sheetOn("gems.png"));
        assets.write("sheets/gems.png", pngOf(8, 8));
        PUI::of_add_cache("sheets/gems");
    }

    TempAssetRoot assets;
};

TEST_F(PUISpriteTest, SpritesAreFittedToRectanglesAndSizes) {
    struct Case {
        const char* what;
        Sprite* sprite;
        Vec2 position;
        float scale_x, scale_y;
    };
    const std::vector<Case> cases = {
        {"file in a rectangle", PUI::of_create_sprite_by_rect(node, Rect(10, 20, 40, 10), "pic/wide.png", 4),
         {30, 25}, 10, 5},
        // A missing picture has no texture to measure: scale 1.
        {"missing file in a rectangle", PUI::of_create_sprite_by_rect(node, Rect(0, 0, 50, 50), "pic/none.png", 4),
         {25, 25}, 1, 1},
        // By the untrimmed size of the frame.
        {"frame in a rectangle", PUI::of_create_sprite_by_rect_frame(node, Rect(0, 0, 10, 8), "coin.png", 4),
         {5, 4}, 2, 2},
        {"file, width only", PUI::of_create_sprite_by_position(node, 3, 4, 8, 0, "pic/wide.png", 4), {3, 4}, 2, 1},
        {"file, height only", PUI::of_create_sprite_by_position(node, 3, 4, -1, 6, "pic/wide.png", 4), {3, 4}, 1, 3},
        {"file, unscaled", PUI::of_create_sprite_by_position(node, 3, 4, "pic/wide.png", 4), {3, 4}, 1, 1},
        {"frame, both", PUI::of_create_sprite_by_position_frame(node, 5, 6, 8, 2, "gem.png", 4), {5, 6}, 2, 0.5f},
        {"frame, unscaled", PUI::of_create_sprite_by_position_frame(node, 5, 6, "gem.png", 4), {5, 6}, 1, 1},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.sprite, nullptr) << c.what;
        EXPECT_EQ(c.sprite->getParent(), node) << c.what;
        EXPECT_EQ(c.sprite->getLocalZOrder(), 4) << c.what;
        EXPECT_EQ(c.sprite->getPosition(), c.position) << c.what;
        EXPECT_FLOAT_EQ(c.sprite->getScaleX(), c.scale_x) << c.what;
        EXPECT_FLOAT_EQ(c.sprite->getScaleY(), c.scale_y) << c.what;
    }
    EXPECT_EQ(PUI::of_create_sprite_by_rect(nullptr, Rect(0, 0, 1, 1), "pic/wide.png", 0), nullptr);
    EXPECT_EQ(PUI::of_create_sprite_by_position_frame(nullptr, 0, 0, "gem.png", 0), nullptr);
}

TEST_F(PUISpriteTest, ASpriteTakesOnlyAPictureThatExists) {
    Sprite* sprite = PUI::of_create_sprite_by_position(node, 0, 0, "pic/wide.png", 0);
    engine::Texture2D* wide = sprite->getTexture();
    for (const char* file : {"", "pic/none.png"}) {
        PUI::of_sprite_set_texture(sprite, file);
        EXPECT_EQ(sprite->getTexture(), wide) << file;
        EXPECT_FALSE(sprite->isMissing()) << file;
    }
    PUI::of_sprite_set_texture(sprite, "pic/square.png");
    EXPECT_EQ(sprite->getResourceName(), "pic/square.png");
    EXPECT_EQ(sprite->getContentSize(), engine::Size(2, 2));
    PUI::of_sprite_set_texture(nullptr, "pic/square.png");
}

TEST_F(PUISpriteTest, TheGrayProgramIsBuiltOnceAndShared) {
    assets.write(PUI::kGrayVertexShader, "attribute vec4 a_position; void main() { gl_Position = a_position; }");
    assets.write(PUI::kGrayFragmentShader, "void main() { gl_FragColor = vec4(0.5); }");
    Node* first = Node::create();
    Node* second = Node::create();
    PUI::of_node_set_gray(first);
    engine::GLProgram* program = first->getGLProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(engine::GLProgramCache::instance().getGLProgram(PUI::kGrayProgramName), program);
    EXPECT_EQ(program->getVertexFile(), PUI::kGrayVertexShader);
    EXPECT_EQ(program->getAttribLocation(engine::GLProgram::kAttributeNamePosition), 0);
    EXPECT_EQ(program->getAttribLocation(engine::GLProgram::kAttributeNameColor), 1);
    EXPECT_EQ(program->getAttribLocation(engine::GLProgram::kAttributeNameTexCoord), 2);
    EXPECT_TRUE(program->isLinked());
    EXPECT_TRUE(program->areUniformsUpdated());

    // Not read again: the shared program serves even once the files are gone.
    std::filesystem::remove(assets.path() + PUI::kGrayVertexShader);
    PUI::of_node_set_gray(second);
    EXPECT_EQ(second->getGLProgram(), program);
    PUI::of_node_set_gray(nullptr);
}

TEST_F(PUISpriteTest, WithoutTheShaderFilesANodeKeepsItsProgram) {
    Node* plain = Node::create();
    PUI::of_node_set_gray(plain);
    EXPECT_EQ(plain->getGLProgram(), nullptr);
    EXPECT_EQ(engine::GLProgramCache::instance().getGLProgram(PUI::kGrayProgramName), nullptr);
}

TEST_F(PUISpriteTest, AScrambledPictureDecodesAfterUnscrambling) {
    assets.write("pic/secret.png", pngOf(3, 2, true));
    engine::Texture2D* texture = PUI::of_get_texture_decode("pic/secret.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_EQ(texture->getPixels(), pixelsOf(3, 2));
    EXPECT_EQ(PUI::of_get_texture_decode("pic/secret.png"), texture);
    EXPECT_EQ(engine::TextureCache::instance().getTextureForKey("pic/secret.png"), texture);

    // A plain picture is broken by the inversion; a missing one gives nothing. Both are recorded.
    for (const char* file : {"pic/square.png", "pic/none.png"}) {
        EXPECT_EQ(PUI::of_get_texture_decode(file), nullptr) << file;
        EXPECT_TRUE(engine::MissingAssets::instance().contains(file)) << file;
    }
}

TEST_F(PUISpriteTest, ASheetSpecLoadsPlainOrUnscrambledSheets) {
    struct Case {
        const char* spec;
        const char* base;
        bool decoded;  // the sheet's picture un-scrambled in memory
    };
    const Case cases[] = {
        {"sheets/c0", "sheets/c0", false},   {"sheets/c1,e", "sheets/c1", true}, {"sheets/c2,E", "sheets/c2", true},
        {"sheets/c3,x", "sheets/c3", false}, {"sheets/c4,ee", "sheets/c4", false},
    };
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    for (const Case& c : cases) {
        const std::string base = c.base;
        const std::string picture = base.substr(base.find('/') + 1) + ".png";
        assets.write(base + ".plist", sheetOn(picture));
        assets.write(base + ".png", pngOf(8, 8, c.decoded));
        PUI::of_add_cache(c.spec);
        EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded(base + ".plist")) << c.spec;
        engine::SpriteFrame* gem = frames.getSpriteFrameByName("gem.png");
        ASSERT_NE(gem, nullptr) << c.spec;
        ASSERT_NE(gem->getTexture(), nullptr) << c.spec;
        EXPECT_EQ(gem->getTexture()->getPixelsWide(), 8) << c.spec;
        EXPECT_EQ(gem->getTexture()->hasPixels(), c.decoded) << c.spec;
    }
    const std::size_t count = frames.getSpriteFrameCount();
    PUI::of_add_cache("");
    EXPECT_EQ(frames.getSpriteFrameCount(), count);
}

TEST_F(PUISpriteTest, MenuItemsArePlacedAndScaledInTheirMenu) {
    engine::Menu* menu = engine::Menu::create();
    engine::MenuItemImage* fitted = engine::MenuItemImage::create("pic/wide.png", "pic/wide.png");
    EXPECT_EQ(PUI::of_set_menuitemimage(menu, 10, 20, 8, 6, 3, fitted), fitted);
    EXPECT_EQ(fitted->getParent(), menu);
    EXPECT_EQ(fitted->getPosition(), Vec2(10, 20));
    EXPECT_EQ(fitted->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(fitted->getScaleX(), 2);
    EXPECT_FLOAT_EQ(fitted->getScaleY(), 3);

    engine::MenuItemImage* image = engine::MenuItemImage::create("pic/square.png", "");
    engine::MenuItemSprite* sprite = engine::MenuItemSprite::create(Sprite::create("pic/square.png"), nullptr);
    EXPECT_EQ(PUI::of_set_menuitemimage(menu, 1, 2, 5, image), image);
    EXPECT_EQ(PUI::of_set_menuitemimage(menu, 3, 4, 6, sprite), sprite);
    EXPECT_EQ(image->getPosition(), Vec2(1, 2));
    EXPECT_EQ(sprite->getLocalZOrder(), 6);
    EXPECT_FLOAT_EQ(image->getScale(), 1);
    EXPECT_EQ(menu->getChildrenCount(), 3u);

    EXPECT_EQ(PUI::of_set_menuitemimage(menu, 0, 0, 8, 6, 3, static_cast<engine::MenuItemImage*>(nullptr)), nullptr);
    EXPECT_EQ(PUI::of_set_menuitemimage(nullptr, 0, 0, 3, image), nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 3u);
}

}  // namespace
