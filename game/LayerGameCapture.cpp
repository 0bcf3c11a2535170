// The developer's screenshot of a level: the board as it starts, saved as a picture of the whole screen.
#include "game/LayerGame.h"

#ifdef TOVEL_DEVELOPER_TOOLS

#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Panel.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "manager/TovelManager.h"

namespace {

// Renders the running scene into a texture of the visible size and writes it under the writable
// path as a PNG named after pack and level. The layer method prepares the board and runs a timed
// sequence that calls the save and then pops the scene, so one call both takes the picture and
// leaves the level.
constexpr const char* kShotFolder = "screen_shot";
constexpr float kShotWait = 0.5f;

void save_screen() {
    engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    engine::RenderTexture* shot = engine::RenderTexture::create(
        static_cast<int>(visible.width), static_cast<int>(visible.height), engine::RenderTexture::PixelFormat::RGBA8888,
        engine::RenderTexture::DepthStencil::Depth24Stencil8);
    // Without a texture or a running scene, no folder or file is made, yet the sequence still goes
    // on to pop the scene.
    if (shot == nullptr || director.getRunningScene() == nullptr) {
        return;
    }
    shot->begin();
    shot->render(director.getRunningScene());
    shot->end();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.createDirectory(files.writablePath() + kShotFolder);
    // Pack "001" at level 12 gives screen_shot/level_001_12.png.
    shot->saveToFile(std::string(kShotFolder) + "/level_" + g->level_pack + "_" + std::to_string(g->level) + ".png");
}

}  // namespace

void LayerGame::of_capture_level_screen() {
    if (auto* board = dynamic_cast<engine::Panel*>(PUI::of_find_by_name_set_visible(this, PanelGame::kPanelName, true))) {
        board->setBackgroundColorEnabled(false);
    }
    // The save comes half a second after the call and the pop half a second after that.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kShotWait),
        engine::CallFunc::create([] { save_screen(); }),
        engine::DelayTime::create(kShotWait),
        engine::CallFunc::create([] { engine::Director::instance().popScene(); }),
    }));
}

#endif
