// PUI: sprites fitted to places, textures, sprite sheets, the gray program and menu items.

#include "common/PF.h"
#include "common/PUI.h"

#include "engine/FileUtils.h"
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

#include <vector>

namespace PUI {

namespace {

// wanted / actual, or 1 when there is nothing to divide by.
float fitScale(float wanted, float actual) {
    // A size of 0 would give an infinite or NaN scale. A wanted 100 over an actual 50 gives 2; a
    // wanted 0 gives 0, so callers for whom 0 means "leave alone" test for it first.
    return actual != 0 ? wanted / actual : 1;
}

// Scales the node so that its content takes width x height; an axis of 0 or less keeps scale 1.
void fitToSize(engine::Node* node, float width, float height) {
    const engine::Size& content = node->getContentSize();
    // Each axis is decided alone: content of 40 x 20 with width 80 and height 0 gets the scales 2
    // and 1, so proportions are not kept.
    node->setScale(width > 0 ? fitScale(width, content.width) : 1, height > 0 ? fitScale(height, content.height) : 1);
}

// The sprite must not be null, so callers test what the creator gave them before coming here.
engine::Sprite* addAt(engine::Node* parent, engine::Sprite* sprite, const engine::Vec2& position, int z_order) {
    sprite->setPosition(position);
    parent->addChild(sprite, z_order);
    return sprite;
}

// The parent is tested before anything is created, so one null test in the caller covers a null
// parent as well as a null from create.
engine::Sprite* createFromFile(engine::Node* parent, const std::string& file) {
    return parent != nullptr ? engine::Sprite::create(file) : nullptr;
}

engine::Sprite* createFromFrame(engine::Node* parent, const std::string& frame_name) {
    return parent != nullptr ? engine::Sprite::createWithSpriteFrameName(frame_name) : nullptr;
}

// Built from the shader files on the first ask, then shared through the program cache.
engine::GLProgram* grayProgram() {
    engine::GLProgramCache& cache = engine::GLProgramCache::instance();
    if (engine::GLProgram* shared = cache.getGLProgram(kGrayProgramName)) {
        return shared;
    }
    engine::GLProgram* program = engine::GLProgram::createWithFilenames(kGrayVertexShader, kGrayFragmentShader);
    // Nothing is cached on failure, so the next call tries to build the program again.
    if (program == nullptr) {
        return nullptr;
    }
    // OpenGL applies attribute bindings at link time, and uniform locations exist only in a linked
    // program, so binding comes before the link and the uniform update after it.
    program->bindStandardAttributes();
    program->link();
    program->updateUniforms();
    cache.addGLProgram(program, kGrayProgramName);
    return program;
}

// Null for a null menu or item.
template <typename Item>
Item* placeItem(engine::Menu* menu, Item* item, float x, float y, int z_order) {
    // The item comes back as its own type, so image and sprite items share this without casts.
    if (menu == nullptr || item == nullptr) {
        return nullptr;
    }
    item->setPosition(x, y);
    menu->addChild(item, z_order);
    return item;
}

}  // namespace

engine::Sprite* of_create_sprite_by_rect(engine::Node* parent, const engine::Rect& rect, const std::string& file,
                                         int z_order) {
    engine::Sprite* sprite = createFromFile(parent, file);
    if (sprite == nullptr) {
        return nullptr;
    }
    // The scale comes from the texture's pixel size. With no texture both sizes are 0 and fitScale
    // answers 1. A 100 x 100 texture in a 200 x 50 rectangle is scaled by 2 and 0.5.
    const engine::Texture2D* texture = sprite->getTexture();
    const float wide = texture != nullptr ? static_cast<float>(texture->getPixelsWide()) : 0;
    const float high = texture != nullptr ? static_cast<float>(texture->getPixelsHigh()) : 0;
    sprite->setScale(fitScale(rect.size.width, wide), fitScale(rect.size.height, high));
    return addAt(parent, sprite, rect.center(), z_order);
}

engine::Sprite* of_create_sprite_by_rect_frame(engine::Node* parent, const engine::Rect& rect,
                                               const std::string& frame_name, int z_order) {
    engine::Sprite* sprite = createFromFrame(parent, frame_name);
    if (sprite == nullptr) {
        return nullptr;
    }
    // A frame can be just a part of its sheet's texture, so the sprite's content size is measured
    // here, not the texture. Unlike in fitToSize, a rectangle side of 0 is not skipped: it gives
    // scale 0.
    const engine::Size& content = sprite->getContentSize();
    sprite->setScale(fitScale(rect.size.width, content.width), fitScale(rect.size.height, content.height));
    return addAt(parent, sprite, rect.center(), z_order);
}

engine::Sprite* of_create_sprite_by_position(engine::Node* parent, float x, float y, float width, float height,
                                             const std::string& file, int z_order) {
    engine::Sprite* sprite = createFromFile(parent, file);
    if (sprite == nullptr) {
        return nullptr;
    }
    fitToSize(sprite, width, height);
    return addAt(parent, sprite, {x, y}, z_order);
}

engine::Sprite* of_create_sprite_by_position(engine::Node* parent, float x, float y, const std::string& file,
                                             int z_order) {
    engine::Sprite* sprite = createFromFile(parent, file);
    return sprite != nullptr ? addAt(parent, sprite, {x, y}, z_order) : nullptr;
}

engine::Sprite* of_create_sprite_by_position_frame(engine::Node* parent, float x, float y, float width,
                                                   float height, const std::string& frame_name, int z_order) {
    engine::Sprite* sprite = createFromFrame(parent, frame_name);
    if (sprite == nullptr) {
        return nullptr;
    }
    fitToSize(sprite, width, height);
    return addAt(parent, sprite, {x, y}, z_order);
}

engine::Sprite* of_create_sprite_by_position_frame(engine::Node* parent, float x, float y,
                                                   const std::string& frame_name, int z_order) {
    engine::Sprite* sprite = createFromFrame(parent, frame_name);
    return sprite != nullptr ? addAt(parent, sprite, {x, y}, z_order) : nullptr;
}

void of_sprite_set_texture(engine::Sprite* sprite, const std::string& file) {
    // An empty name or a missing file leaves the present texture in place. Nothing is refitted
    // here after a change.
    if (sprite != nullptr && !file.empty() && engine::FileUtils::instance().isFileExist(file)) {
        sprite->setTexture(file);
    }
}

void of_node_set_gray(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    // When the program cannot be built the node keeps the one it has.
    if (engine::GLProgram* program = grayProgram()) {
        node->setGLProgram(program);
    }
}

void of_add_cache(const std::string& sheet_spec) {
    if (sheet_spec.empty()) {
        return;
    }
    const std::vector<std::string> pieces = PF::spilt(sheet_spec, ",");
    const std::string& base = pieces.front();
    if (base.empty()) {
        return;
    }
    // Only a second piece of exactly e or E marks a scrambled sheet: "ui/cards,e" pairs
    // ui/cards.plist with a decoded ui/cards.png, while "ui/cards,x" is loaded as a plain sheet.
    const bool scrambled = pieces.size() > 1 && (pieces[1] == "e" || pieces[1] == "E");
    const std::string plist = base + ".plist";
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    if (!scrambled) {
        frames.addSpriteFramesWithFile(plist);
    } else if (!frames.isSpriteFramesWithFileLoaded(plist)) {
        // Decoding is the costly part: a sheet already loaded is not decoded again.
        frames.addSpriteFramesWithFile(plist, of_get_texture_decode(base + ".png"));
    }
}

engine::Texture2D* of_get_texture_decode(const std::string& file) {
    engine::TextureCache& textures = engine::TextureCache::instance();
    // The full path is the key for both this lookup and addImage below; if the two differed, the
    // lookup would miss and each call would decode anew.
    const std::string path = engine::FileUtils::instance().fullPathForFilename(file);
    if (engine::Texture2D* cached = textures.getTextureForKey(path)) {
        return cached;
    }
    std::vector<unsigned char> bytes = engine::FileUtils::instance().getDataFromFile(path);
    // The bytes are inverted in place, before the image is parsed from the same buffer.
    engine::ScrambleWindow::invert(bytes);
    engine::Image* image = engine::Image::create();
    // The failure is recorded under the caller's name for the file, and no texture is cached, so a
    // later call reads the file again.
    if (!image->initWithImageData(bytes.data(), bytes.size())) {
        engine::MissingAssets::instance().record(file);
        return nullptr;
    }
    return textures.addImage(image, path);
}

engine::MenuItemImage* of_set_menuitemimage(engine::Menu* menu, float x, float y, float width, float height,
                                            int z_order, engine::MenuItemImage* item) {
    // Fitting runs before placeItem makes its own null test, so the test is needed here too. With
    // a null menu the item's scale stays untouched.
    if (menu != nullptr && item != nullptr) {
        fitToSize(item, width, height);
    }
    return placeItem(menu, item, x, y, z_order);
}

engine::MenuItemImage* of_set_menuitemimage(engine::Menu* menu, float x, float y, int z_order,
                                            engine::MenuItemImage* item) {
    return placeItem(menu, item, x, y, z_order);
}

engine::MenuItemSprite* of_set_menuitemimage(engine::Menu* menu, float x, float y, int z_order,
                                             engine::MenuItemSprite* item) {
    return placeItem(menu, item, x, y, z_order);
}

}  // namespace PUI
