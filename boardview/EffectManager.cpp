// EffectManager: construction, the line sweeps' clipped layer and the helpers every effect uses. The effects
// themselves are in EffectManagerClearing.cpp, EffectManagerSpecials.cpp and EffectManagerOther.cpp.

#include "boardview/EffectManager.h"

#include "board/PanelGame.h"
#include "boardview/SpriteSymbol.h"
#include "common/PUI.h"
#include "common/SoundPlayer.h"
#include "engine/ClippingNode.h"
#include "engine/Sprite.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"

using engine::Vec2;

EffectManager::EffectManager(engine::Node* node, PanelGame* owner, const LevelScreen& screen, const LevelTarget& target,
                             SoundPlayer& sounds)
    : board_node(node), board(owner), screen_(screen), target_(target), sounds_(sounds) {
    // Reads the board's cell scale, cell centres and origin right away, so the board must have
    // them set before it makes its effect player.
    of_init_sweep_layer();
}

void EffectManager::of_init_sweep_layer() {
    engine::Node* stencil = engine::Node::create();
    for (int row = 0; row < screen_.row_count; ++row) {
        for (int col = 0; col < screen_.column_count; ++col) {
            // Only cells with map 1 get a stencil square: in a row with maps 1, 0, 1 a sweep shows
            // over the outer two and is cut in the middle.
            if (screen_.cell_at(row, col).map != 1) {
                continue;
            }
            engine::Sprite* square = engine::Sprite::createWithSpriteFrameName(PanelGame::kStencilFrame);
            square->setScale(board->cell_scale.x, board->cell_scale.y);
            square->setPosition(centre(row, col));
            stencil->addChild(square);
        }
    }
    sweep_layer_ = engine::ClippingNode::create(stencil);
    sweep_layer_->setAnchorPoint(Vec2(0, 0));
    // The stencil moves with its clipping node, so this one offset places squares and sweeps
    // alike; adding the origin to the squares too would shift them twice.
    sweep_layer_->setPosition(board->origin);
    // Its clip is drawn only while it has sweeps to show.
    sweep_layer_->setVisible(false);
    board_node->addChild(sweep_layer_, 8);
}

Vec2 EffectManager::centre(int row, int col) const {
    return board->of_cell_center(row, col);
}

// Gives the horizontal scale alone, while the stencil squares take x and y separately.
float EffectManager::board_scale() const {
    return board->cell_scale.x;
}

engine::Sprite* EffectManager::symbol_at(int row, int col) const {
    return board->is_inside(row, col) ? board->nodes.symbols[row][col] : nullptr;
}

bool EffectManager::is_gathering(int row, int col) const {
    const LevelScreen& screen = screen_;
    // Checks against the table's own size, not the board's, so an empty or short table gives false
    // instead of a read past its end.
    if (row < 0 || col < 0 || row >= static_cast<int>(screen.combine_sources.size()) ||
        col >= static_cast<int>(screen.combine_sources[row].size())) {
        return false;
    }
    // An entry that lies off the board means that the piece gathers nowhere.
    const CellPos& target = screen.combine_sources[row][col];
    return board->is_inside(target.row, target.col);
}

void EffectManager::play_sound(const std::string& name) {
    sounds_.play_sound(kSoundFolder + name);
}

// The folder already ends in a slash, so the file name must not start with one.
engine::Node* EffectManager::play_movie(engine::Node* parent, const std::string& file, const Vec2& point, int z_order,
                                        float scale) {
    return PUI::of_create_movie_by_csb_once(parent, kEffectFolder + file, point.x, point.y, z_order, scale);
}
