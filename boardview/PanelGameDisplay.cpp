// PanelGame, display side: the nodes of each cell (jelly, jelly bear, the piece sprite with its marks, oil,
// lock, wind, covering, big stone). The terrain is in PanelGameTerrain.cpp, the tutorial overlay in
// PanelGameHelp.cpp. The display reads the main level model and redraws; it decides nothing about the game.

#include "board/PanelGame.h"

#include "boardview/SpriteSymbol.h"
#include "common/PUI.h"
#include "common/SoundPlayer.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/BitmapLabel.h"
#include "engine/DelayTime.h"
#include "engine/EaseAction.h"
#include "engine/FadeTo.h"
#include "engine/LayoutLoader.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/RemoveSelf.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"
#include "meta/TrackManager.h"

#include <algorithm>
#include <cstdlib>

using engine::Vec2;

namespace {

// The two folders hold layout movies. Sprite frames are asked for by bare name instead, through
// add_frame_sprite.
constexpr const char* kSymbolFolder = "csb/tovelbraskquorp_ui_spine_symbol/";
constexpr const char* kEffectFolder = "csb/tovelbraskquorp_effect_2021/";
constexpr const char* kCoveringLayout = "csb/tovelbraskquorp_ui_spine_symbol/symbol_covering_top.csb";
constexpr const char* kSameStarParticle = "particle/play_effect_particle_daoju_star.plist";
// The middle of a 128 by 128 picture, in the picture's own coordinates. Children of a piece sprite
// are placed relative to it, so the piece's scale applies to them too.
constexpr const Vec2 kPictureCentre(64, 64);

// Joins stem and number with no separator or padding: "jelly" and 2 give "jelly2.png".
std::string numbered(const std::string& stem, int number) {
    return stem + std::to_string(number) + ".png";
}

// The shared skeleton of the slot, read from its file when the home screen has not filled the slot yet.
engine::Sprite* add_frame_sprite(engine::Node* parent, const std::string& frame, const Vec2& position, int z_order,
                                 float scale = 1) {
    // The sprite lives in its parent's child list. A caller that keeps the pointer in one of the
    // nodes matrices must clear that entry once a removal is started, or it would later point to a
    // removed node.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(position);
    sprite->setScale(scale);
    parent->addChild(sprite, z_order);
    return sprite;
}

// The node stays on screen until the delay ends and then removes itself. Callers clear their
// matrix entry at once, so a later refresh of the cell cannot pick up a node that is already
// leaving.
engine::Sequence* delayed_removal(float delay) {
    return engine::Sequence::create({engine::DelayTime::create(delay), engine::RemoveSelf::create()});
}

// Hidden now, shown after the delay.
void appear_after(engine::Node* node, float delay) {
    node->setVisible(false);
    node->runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::Show::create()}));
}

}  // namespace

// Rebuilds the nodes of one playable cell from the model. The old symbol must be retired before a
// new one is created, because both use the same entry of nodes.symbols. A negative symbol means an
// empty piece: the old sprite still leaves, but no new one is made.
void PanelGame::of_init_symbol_single(int row, int col) {
    if (!is_inside(row, col) || cell_at(row, col).map != 1) {
        return;
    }
    // A negative delay is set back to zero in the shared display state, not only in the local
    // copy.
    if (display.symbol_remove_delay < 0) {
        display.symbol_remove_delay = 0;
    }
    const float delay = display.symbol_remove_delay;
    const Cell& cell = cell_at(row, col);
    of_refresh_jelly(row, col, cell, delay);
    of_refresh_jellybear(row, col, cell);
    // True only when a two-coloured piece is swapping colours. The new symbol then grows in after
    // the old one has shrunk.
    const bool grow_in = of_retire_symbol(row, col, cell, delay);
    if (cell.symbol >= 0) {
        of_create_symbol(row, col, cell, delay, grow_in);
    }
    of_refresh_layer_sprite(nodes.oil_sprites, row, col, cell.oil, "oil", 3, 2, delay);
    of_refresh_layer_sprite(nodes.lock_sprites, row, col, cell.lock, "lock", 4, 3, delay);
    of_reset_wind_single(row, col);
    // With step false, an existing covering keeps the count it shows. The call only matters when
    // the covering has no node yet.
    of_covering_ui_refresh(row, col, false);
    of_bigstone_ui_refresh(row, col, false);
}

// The new jelly is visible at once but lies at order 0, under the old one raised to order 1. The
// old picture hides it until delay + 0.1 seconds have passed, so the cell never flashes empty
// between two levels.
void PanelGame::of_refresh_jelly(int row, int col, const Cell& cell, float delay) {
    if (engine::Sprite* old = nodes.jelly_sprites[row][col]) {
        old->setLocalZOrder(1);
        old->runAction(delayed_removal(delay + 0.1f));
        nodes.jelly_sprites[row][col] = nullptr;
    }
    if (cell.jelly >= 1) {
        nodes.jelly_sprites[row][col] = add_frame_sprite(plates.layer_depth2, numbered("jelly", cell.jelly),
                                                         of_cell_center(row, col), 0, cell_scale.x);
    }
}

// The bear spans several cells but is drawn once, by its anchor cell. The other cells only clear
// their own entry and return.
void PanelGame::of_refresh_jellybear(int row, int col, const Cell& cell) {
    if (engine::Sprite* old = nodes.jellybear_sprites[row][col]) {
        old->runAction(delayed_removal(0.3f));
        nodes.jellybear_sprites[row][col] = nullptr;
    }
    if (cell.bear_anchor != 1) {
        return;
    }
    const float s = cell_size.width;
    const float w = static_cast<float>(cell.bear_cols);
    const float h = static_cast<float>(cell.bear_rows);
    const float width = s * w;
    const float height = s * h;
    // The anchor is the cell with the lowest row and column, so half the block is added to reach
    // its centre. An anchor at row 3, column 2 with 2 columns and 4 rows puts the centre at 3
    // cells across and 5 cells up.
    engine::Sprite* frame = add_frame_sprite(
        plates.layer_depth2, "jellybear_frame.png",
        Vec2(s * (static_cast<float>(col) + w / 2), s * (static_cast<float>(row) + h / 2)), -1);
    const engine::Size size = frame->getContentSize();
    // The size check avoids a division by zero. The short side always goes to the picture's width
    // and the long side to its height, since the rotation comes later: a block 256 wide and 128
    // high scales the picture to 128 by 256, then turns it.
    if (size.width > 0 && size.height > 0) {
        frame->setScale(std::min(width, height) / size.width, std::max(width, height) / size.height);
    }
    engine::SkeletonAnimation* critter = engine::SkeletonAnimation::createWithData(g->of_load_role_under_ice());
    // The position is in the frame's unscaled content coordinates. As a child, the critter follows
    // the frame's scale and rotation.
    critter->setPosition(size.width / 2, size.height / 2);
    critter->setAnimation("ani_shu", true);
    critter->setOpacity(180);
    frame->addChild(critter, 0);
    // The frame is drawn upright; a bear lying across turns it.
    if (width > height) {
        frame->setRotation(90);
        frame->setName("name_sp_bear_heng");
    } else {
        frame->setName("name_sp_bear_shu");
    }
    nodes.jellybear_sprites[row][col] = frame;
}

// Takes the old symbol out of its entry and picks one way for it to leave; the first matching case
// wins. It compares what the old sprite recorded at its creation with the cell, which already
// holds the new content. The result is true only for the colour swap.
bool PanelGame::of_retire_symbol(int row, int col, const Cell& cell, float delay) {
    if (engine::Sprite* extra = nodes.symbol_extra_sprites[row][col]) {
        extra->removeFromParent();
        nodes.symbol_extra_sprites[row][col] = nullptr;
    }
    SpriteSymbol* old = nodes.symbols[row][col];
    if (old == nullptr) {
        return false;
    }
    nodes.symbols[row][col] = nullptr;
    const float k = cell_scale.x;
    // The old colour waits 0.2 seconds and shrinks for 0.2. The new one starts to grow at 0.4 in
    // of_add_symbol_children, so these times must change together.
    if (cell.symbol >= 0 && cell.color2 >= 0 && display.color_swapping) {
        old->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.2f, 0), engine::RemoveSelf::create()}));
        return true;
    }
    // Kinds outside 0 to 8 leave without the shrink, and so does a piece whose cell now holds
    // TOOL_SAME. With a delay, the old sprite is raised to order 2, above a new piece at order 1,
    // until it goes.
    if (old->kind < 0 || old->kind > 8 || cell.tool == TOOL_SAME) {
        if (delay > 0.0001f) {
            old->setLocalZOrder(2);
            old->runAction(delayed_removal(delay));
        } else {
            old->removeFromParent();
        }
        return false;
    }
    // The top display flies its own copy of a piece a target still needs.
    if (Cell::is_color_kind(static_cast<int>(old->kind))) {
        const int kind = TARGET_COLOR_0 + static_cast<int>(old->kind);
        // Applies only while the target is open: with need 10 and done 9 the sprite goes at once,
        // with done 10 it continues to the cases below.
        if (target_.need[kind] > 0 && target_.done[kind] < target_.need[kind]) {
            old->removeFromParent();
            return false;
        }
    }
    // The table may be smaller than the board, so both indexes are checked first. An entry that
    // lies outside the board means the piece has no gathering cell. Otherwise the piece slides
    // there in 0.1 seconds, without waiting for the delay.
    if (row < static_cast<int>(screen_.combine_sources.size()) &&
        col < static_cast<int>(screen_.combine_sources[row].size())) {
        const CellPos gather = screen_.combine_sources[row][col];
        if (is_inside(gather.row, gather.col)) {
            old->runAction(engine::Sequence::create(
                {engine::EaseAction::create(engine::MoveTo::create(0.1f, of_cell_center(gather.row, gather.col)),
                                            engine::Easing::CubicIn),
                 engine::RemoveSelf::create()}));
            return false;
        }
    }
    // This is the special stored on the old sprite. The cell's own tool may already belong to the
    // next piece.
    switch (old->special) {
    case TOOL_ROW:
    case TOOL_COL:
    case TOOL_BOMB:
    case TOOL_SAME:
    case TOOL_FISH:
    case TOOL_WHEEL:
    case TOOL_TIMER_BOMB:
        // Its own effect plays elsewhere.
        old->removeFromParent();
        return false;
    default:
        break;
    }
    // The ordinary exit: after the delay the piece swells to 1.2 times its normal scale in 0.06
    // seconds, shrinks to nothing in 0.16 and removes itself.
    old->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::ScaleTo::create(0.06f, 1.2f * k),
         engine::EaseAction::create(engine::ScaleTo::create(0.16f, 0), engine::Easing::CubicIn),
         engine::RemoveSelf::create()}));
    return false;
}

// Builds the sprite for the cell's current content and stores it in nodes.symbols. It expects that
// entry to have been cleared by of_retire_symbol; if it returns early, the entry stays null and
// the cell has no piece sprite.
void PanelGame::of_create_symbol(int row, int col, const Cell& cell, float delay, bool grow_in) {
    std::string picture = cell.of_get_tex_file_symbol(g->use_line_movie);
    // A name shorter than three characters counts as a missing picture: it is reported and
    // replaced by the blank frame. A name of exactly three characters is not reported, but the
    // next check drops it.
    if (picture.size() < 3) {
        picture = kBlankFrame;
        of_report_symbol_error();
    }
    if (picture.size() < 4) {
        return;
    }
    // A special drawn by its skeleton stands on the blank picture.
    if (!cell.of_get_tool_name().empty()) {
        picture = kBlankFrame;
    }
    SpriteSymbol* symbol = SpriteSymbol::createWithSpriteFrameName(picture, this, cell_size.width);
    if (symbol == nullptr) {
        return;
    }
    // These copies describe the piece as it was created. of_retire_symbol reads kind and special
    // after the cell has moved on, so they must be set here.
    symbol->picture_name = picture;
    symbol->kind = cell.symbol;
    symbol->sub_kind = cell.stone_type;
    symbol->special = cell.tool;
    // The callback holds the address of the panel's sounds_, not a copy, so it may only be called
    // while the panel exists.
    symbol->play_sound = [sounds = &sounds_](const std::string& file) { sounds->play_sound(file); };
    symbol->setPosition(of_cell_center(row, col));
    symbol->setScale(cell_scale.x);
    // Stones lie on a layer of their own. Other pieces take order 1 on piece_layer, below new oil
    // at 2, new lock at 3, the wind base at 4 and its blades at 5.
    if (cell.symbol == SYMBOL_STONE) {
        plates.layer_depth4->addChild(symbol, -1);
    } else {
        plates.piece_layer->addChild(symbol, 1);
    }
    nodes.symbols[row][col] = symbol;
    if (cell.symbol == SYMBOL_STONE) {
        of_stone_ui_refresh(row, col, cell, symbol);
    }
    of_add_symbol_children(cell, symbol, grow_in);
    appear_after(symbol, delay);
    // A timer bomb is shown at once, undoing the hiding done by appear_after. The Show still
    // queued there changes nothing later.
    if (cell.tool == TOOL_TIMER_BOMB) {
        symbol->setVisible(true);
    }
}

// Hangs the marks and animations on a new piece. Since they are children, they move, hide and
// leave together with it. The cases are not exclusive: one piece can carry a coin, a collect mark
// and oil at the same time.
void PanelGame::of_add_symbol_children(const Cell& cell, SpriteSymbol* symbol, bool grow_in) {
    const engine::Size size = symbol->getContentSize();
    const Vec2 middle(size.width / 2, size.height / 2);
    const std::string tool_name = cell.of_get_tool_name();
    const bool colour_piece = Cell::is_color_kind(cell.symbol);
    // A non-empty tool name is also the name of the skeleton's skin. In this same case
    // of_create_symbol has put the blank picture under it.
    if (!tool_name.empty()) {
        engine::SkeletonAnimation* spine = engine::SkeletonAnimation::createWithData(
            TovelManager::RoleSkeletons::of_load(g->role_skeletons.symbol, "spine/spine_symbol.json"));
        spine->setName("spine_symbol");
        spine->setPosition(kPictureCentre);
        spine->setSkin(tool_name);
        spine->setAnimation("normal", true);
        symbol->addChild(spine, 0);
        if (cell.of_get_tool() == TOOL_SAME) {
            engine::Node* glow = PUI::of_create_movie_by_csb_repeatforever(
                symbol, std::string(kEffectFolder) + "eff_same_daiji.csb", kPictureCentre.x, kPictureCentre.y, -1, 1);
            appear_after(glow, 1.0f);
            engine::ParticleSystem* stars = engine::ParticleSystem::create(kSameStarParticle);
            stars->setPosition(kPictureCentre);
            symbol->addChild(stars, 0);
        }
    }
    if (cell.symbol == SYMBOL_CHOCOLATE) {
        const std::string file = cell.chocolate == 2 ? "symbol_chocolate2.csb" : "symbol_chocolate1.csb";
        PUI::of_create_movie_by_csb_retain(symbol, kSymbolFolder + file, kPictureCentre.x, kPictureCentre.y, 1, 1);
    }
    // This ghost movie is added only at the last hit point. The whole piece is raised to order 9
    // so that it passes above oil, lock and wind.
    if (cell.symbol == SYMBOL_MOVE_STONE && cell.move_type == MOVE_GHOST && cell.move_hp == 1) {
        PUI::of_create_movie_by_csb_repeatforever(symbol, std::string(kSymbolFolder) + "symbol_ghost.csb",
                                                  kPictureCentre.x, kPictureCentre.y, 9, 1);
        symbol->setLocalZOrder(9);
    }
    if (colour_piece && (cell.tool == TOOL_ADD_SECONDS || cell.tool == TOOL_ADD_MOVES)) {
        add_frame_sprite(symbol, cell.tool == TOOL_ADD_SECONDS ? "add5seconds.png" : "add5moves.png", Vec2(80, 80), 1);
    }
    // A negative count shows no number; a count of 5 uses "num5.png".
    if (colour_piece && cell.tool == TOOL_TIMER_BOMB && cell.timer_count >= 0) {
        add_frame_sprite(symbol, numbered("num", cell.timer_count), display.timer_bomb_number_pos, 1);
    }
    // The line picture is used as it is for a row and turned a quarter for a column. Four frames
    // of 0.1 seconds make a loop of 0.4.
    if (g->use_line_movie && colour_piece && (cell.tool == TOOL_ROW || cell.tool == TOOL_COL)) {
        engine::Sprite* line = add_frame_sprite(symbol, "symbol_line0.png", middle, 2);
        if (cell.tool == TOOL_COL) {
            line->setRotation(90);
        }
        engine::Animation* sweep = engine::Animation::createWithSpriteFrameNames(
            {"symbol_line0.png", "symbol_line1.png", "symbol_line2.png", "symbol_line3.png"}, 0.1f);
        line->runAction(engine::RepeatForever::create(engine::Animate::create(sweep)));
    }
    if (cell.coin == 1 || cell.coin == 2) {
        add_frame_sprite(symbol, numbered("coin", cell.coin), Vec2(80, 30), 3, 1.3f);
    }
    // Order 1000 keeps the collect mark above the other children, including the oil front at 99.
    if (cell.collect_type >= 1) {
        add_frame_sprite(symbol, numbered("target_collect", cell.collect_type), middle + Vec2(32, 32), 1000, 0.5f);
    }
    if (Cell::is_color_kind(cell.color2) && colour_piece) {
        add_frame_sprite(symbol, "change.png", kPictureCentre, 4);
        // Starts at scale zero and waits until the old colour has gone, which takes 0.2 + 0.2
        // seconds in of_retire_symbol. This replaces the scale set by of_create_symbol.
        if (grow_in) {
            symbol->setScale(0);
            symbol->runAction(engine::Sequence::create(
                {engine::DelayTime::create(0.4f), engine::ScaleTo::create(0.2f, cell_scale.x)}));
        }
    }
    if (cell.symbol == SYMBOL_GOODS_12 || cell.symbol == SYMBOL_GOODS_13) {
        const bool cats = cell.symbol == SYMBOL_GOODS_12;
        TovelManager::RoleSkeletons& roles = g->role_skeletons;
        engine::SkeletonAnimation* goods = engine::SkeletonAnimation::createWithData(
            cats ? TovelManager::RoleSkeletons::of_load(roles.orange_cats, "spine/orangecats.skel")
                 : TovelManager::RoleSkeletons::of_load(roles.penguin, "spine/penguin.skel"));
        goods->setName(cats ? "spine_ani_f12" : "spine_ani_f13");
        // Our skeletons draw centred on their origin: at the picture's centre the goods fill their own cell.
        goods->setPosition(size.width / 2, size.height / 2);
        goods->setAnimation("idle", true);
        goods->setScale(0.62f);
        symbol->addChild(goods, 0);
    }
    // The piece pulses between opacity 160 and 255 in a cycle of one second, for as long as the
    // sprite exists.
    if (cell.blasted_once) {
        symbol->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeTo::create(0.5f, 160), engine::FadeTo::create(0.5f, 255)})));
    }
    // Level 1 encloses the piece between a back at order -1 and a front at 99; level 2 has only a
    // front.
    if (cell.moveoil == 1) {
        add_frame_sprite(symbol, "moveoil1_back.png", middle, -1);
        add_frame_sprite(symbol, "moveoil1.png", middle, 99);
    } else if (cell.moveoil == 2) {
        add_frame_sprite(symbol, "moveoil2.png", middle, 99);
    }
}

// Shared by oil and lock, whose entries hold at most one current sprite per cell. The new sprite
// appears after the delay, while the old one stays 0.1 seconds longer on the higher order old_z,
// so the change shows no gap. A level below 1 only removes.
void PanelGame::of_refresh_layer_sprite(Matrix<engine::Sprite*>& matrix, int row, int col, int level,
                                        const std::string& stem, int old_z, int new_z, float delay) {
    if (engine::Sprite* old = matrix[row][col]) {
        old->setLocalZOrder(old_z);
        old->runAction(delayed_removal(delay + 0.1f));
        matrix[row][col] = nullptr;
    }
    if (level >= 1) {
        engine::Sprite* sprite =
            add_frame_sprite(plates.piece_layer, numbered(stem, level), of_cell_center(row, col), new_z, cell_scale.x);
        appear_after(sprite, delay);
        matrix[row][col] = sprite;
    }
}

void PanelGame::of_report_symbol_error() {
    if (display.symbol_error_reported) {
        return;
    }
    // The flag is set before the tracker is looked at, so the one report is used up even when
    // there is no tracker. This keeps a board full of missing pictures from sending an event for
    // each cell.
    display.symbol_error_reported = true;
    if (g->track != nullptr) {
        g->track->of_track_error_event("of_init_symbol_single error_level:" + std::to_string(g->level));
    }
}

// --- Stone-family objects.

void PanelGame::of_stone_ui_refresh(int row, int col, const Cell& cell, SpriteSymbol* symbol) {
    // Only a stone with hit points left gets these extra nodes. The null check also covers a
    // cakebomb part that is created before its anchor has a sprite.
    if (cell.symbol != SYMBOL_STONE || symbol == nullptr || cell.hp <= 0) {
        return;
    }
    const int type = cell.stone_type;
    if ((type >= STONE_10_LOWER_LEFT && type <= STONE_10_LOWER_RIGHT) ||
        (type >= STONE_20_LOWER_LEFT && type <= STONE_20_LOWER_RIGHT)) {
        of_stone_ui_cakebomb(row, col, cell, symbol);
    } else if (type == STONE_FACTORY) {
        of_stone_ui_factory(cell, symbol);
    } else if (type == STONE_CHARGE) {
        of_stone_ui_charge(cell, symbol);
    } else if (type == STONE_FIREFLY) {
        of_stone_ui_mailbox(cell, symbol);
    }
}

// One movie on the anchor's sprite shows all four quarters. Any other part passes its refresh on
// to the anchor, so the picture comes out the same in whatever order the four cells are created.
void PanelGame::of_stone_ui_cakebomb(int row, int col, const Cell& cell, SpriteSymbol* symbol) {
    // Parts: 0 the anchor (bottom-left), 1 above it, 2 above-right, 3 right of it.
    const int part = cell.stone_type % 10;
    if (part != 0) {
        // Part 2 at row 5, column 4 leads to the anchor at row 4, column 3. The call goes through
        // of_stone_ui_refresh, so the anchor's own type, hit points and sprite are checked again.
        const int anchor_row = part == 1 || part == 2 ? row - 1 : row;
        const int anchor_col = part == 2 || part == 3 ? col - 1 : col;
        if (is_inside(anchor_row, anchor_col)) {
            of_stone_ui_refresh(anchor_row, anchor_col, cell_at(anchor_row, anchor_col),
                                nodes.symbols[anchor_row][anchor_col]);
        }
        return;
    }
    // All four cells are read below, so the block must lie fully on the board.
    if (!is_inside(row + 1, col) || !is_inside(row, col + 1)) {
        return;
    }
    const bool first_kind = cell.stone_type == STONE_10_LOWER_LEFT;
    const char* movie_name = "node_symbol_cakebomb_showing";
    // The movie is looked up by name and reused; otherwise each refresh from another quarter would
    // stack one more copy on the anchor.
    engine::Node* movie = symbol->getChildByName(movie_name);
    if (movie == nullptr) {
        const std::string file = std::string(kSymbolFolder) + (first_kind ? "cakebomb/cakebomb_a.csb"
                                                                          : "cakebomb/cakebomb_b.csb");
        movie = PUI::of_create_movie_by_csb_repeatforever(symbol, file, 128, 128, 1, 1);
        movie->setName(movie_name);
    }
    const int layers = first_kind ? 3 : 6;
    // The order follows the part numbers, so index i also selects "node_angle" i in the layout.
    const CellPos quarters[] = {{row, col}, {row + 1, col}, {row + 1, col + 1}, {row, col + 1}};
    for (int i = 0; i < 4; ++i) {
        engine::Node* angle = PUI::of_find_by_name(movie, "node_angle" + std::to_string(i));
        const int hp = cell_at(quarters[i].row, quarters[i].col).hp;
        for (int j = 1; j <= layers; ++j) {
            // At most one layer per quarter is visible, the one whose number equals its hit
            // points. With 2 left, only "sp_layer2" shows; with 0, none does.
            PUI::of_node_set_visible(PUI::of_find_by_name(angle, "sp_layer" + std::to_string(j)), j == hp);
        }
    }
}

void PanelGame::of_stone_ui_factory(const Cell& cell, SpriteSymbol* symbol) {
    if (cell.hp < 1 || cell.hp > 4 || cell.stone_color > 7) {
        return;
    }
    // Hit points 1 and 2 share stage 1, 3 gives stage 2 and 4 gives stage 3. Colour 4 with 3 hit
    // points loads "factory_4_2.csb"; colours 6, 7 and negative ones fall back to
    // "factory_0_1.csb".
    const int stage = cell.hp <= 2 ? 1 : cell.hp == 3 ? 2 : 3;
    const bool own_movie = cell.stone_color >= 0 && cell.stone_color <= 5;
    const std::string file = own_movie ? "factory_" + std::to_string(cell.stone_color) + "_" + std::to_string(stage)
                                       : std::string("factory_0_1");
    engine::Node* movie = PUI::of_create_movie_by_csb_repeatforever(symbol, kSymbolFolder + file + ".csb",
                                                                    kPictureCentre.x, kPictureCentre.y, 1, 1);
    movie->setName("node_color_factory");
    // A small squash as the factory changes stage.
    movie->runAction(engine::Spawn::create(
        {engine::Sequence::create({engine::ScaleTo::create(0.2f, 1, 0.8f), engine::ScaleTo::create(0.2f, 1, 1)}),
         engine::Sequence::create({engine::MoveTo::create(0.2f, Vec2(64, 52.4f)),
                                   engine::MoveTo::create(0.2f, kPictureCentre)})}));
}

// Fills the named slots of the layout with the tool, the coloured frame and the charge ring. Each
// slot is looked up separately, and one that is not found is skipped.
void PanelGame::of_stone_ui_charge(const Cell& cell, SpriteSymbol* symbol) {
    if (cell.stone_color > 7) {
        return;
    }
    engine::Node* movie = PUI::of_create_movie_by_csb_repeatforever(
        symbol, std::string(kSymbolFolder) + "symbol_stone_40_node.csb", kPictureCentre.x, kPictureCentre.y, 1, 1);
    movie->setName("node_charge_gaming");
    if (engine::Node* tool = PUI::of_find_by_name(movie, "node_tool")) {
        add_frame_sprite(tool, numbered("charge_tool_", cell.charge_special), Vec2(0, 0), 1, 0.96f)
            ->setName("charge_tool_gaming");
    }
    if (engine::Node* frame = PUI::of_find_by_name(movie, "node_frame")) {
        add_frame_sprite(frame, numbered("symbol_charge_frame", cell.stone_color), Vec2(0, 0), 1);
    }
    if (engine::Node* bar = PUI::of_find_by_name(movie, "node_bar")) {
        engine::ProgressTimer* circle =
            engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(kBlankFrame));
        circle->setType(engine::ProgressTimer::Type::Radial);
        circle->setMidpoint(Vec2(0.5f, 0.5f));
        circle->setPosition(0, 0);
        circle->setScale(1.6f);
        circle->setName("bar_charge_circle_gaming");
        const int need = screen_.charge_screen_tool_need;
        // The ring fills as hit points fall, and the last hit point counts as fully charged. With
        // need 10 and hp 4 it shows 10 - 3 = 7 parts, or 70 percent; with hp 1 it shows 100. A
        // need below 1 gives a full ring and avoids dividing by zero.
        const float filled = need < 1 ? 100.0f
                                      : static_cast<float>(need - std::max(cell.hp - 1, 0)) * 100.0f /
                                            static_cast<float>(need);
        circle->setPercentage(filled);
        bar->addChild(circle, 1);
    }
}

// The number on the mailbox is the stone's remaining hit points, written when the movie is built.
void PanelGame::of_stone_ui_mailbox(const Cell& cell, SpriteSymbol* symbol) {
    engine::Node* movie = PUI::of_create_movie_by_csb_retain(
        symbol, std::string(kSymbolFolder) + "symbol_mailbox_0.csb", kPictureCentre.x, kPictureCentre.y, 1, 1);
    movie->setName("node_firfly_gaming");
    PUI::of_find_by_name_textbmfont_set_text(movie, "label_mail_count", std::to_string(cell.hp));
}

// --- Wind, covering, big stone.

void PanelGame::of_reset_wind_single(int row, int col) {
    if (!is_inside(row, col)) {
        return;
    }
    // Base and blades are separate sprites, and both are removed at once, without a delay, before
    // the current state is drawn.
    for (Matrix<engine::Sprite*>* matrix : {&nodes.wind_sprites, &nodes.wind_move_sprites}) {
        if (engine::Sprite* old = (*matrix)[row][col]) {
            old->removeFromParent();
            (*matrix)[row][col] = nullptr;
        }
    }
    const Cell& cell = cell_at(row, col);
    // The broken picture is drawn for WIND_BROKEN and for every higher value. The spinning state
    // adds blades on order 5, above this base, turning once per second.
    if (cell.wind >= WIND_BROKEN) {
        nodes.wind_sprites[row][col] =
            add_frame_sprite(plates.piece_layer, "wind_broken.png", of_cell_center(row, col), 4, cell_scale.x);
    }
    if (cell.wind == WIND_SPINNING) {
        engine::Sprite* blades =
            add_frame_sprite(plates.piece_layer, "wind.png", of_cell_center(row, col), 5, cell_scale.x);
        blades->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 360)));
        nodes.wind_move_sprites[row][col] = blades;
    }
}

// Draws a covering once, from its anchor cell, and keeps the node for later calls. Without step,
// an existing node is left untouched; with step, its counter moves towards the model by one.
void PanelGame::of_covering_ui_refresh(int row, int col, bool step) {
    if (!is_inside(row, col)) {
        return;
    }
    const Cell& cell = cell_at(row, col);
    if (cell.covered != 1 || cell.covering_anchor != 1) {
        return;
    }
    const float s = cell_size.width;
    engine::Node* node = nodes.covering_nodes[row][col];
    if (node == nullptr) {
        node = engine::LayoutLoader::createNode(kCoveringLayout);
        // The node's origin is the lower left corner of the anchor cell, so the block extends from
        // there by its columns and rows.
        node->setPosition(static_cast<float>(col) * s, static_cast<float>(row) * s);
        plates.effect_plate->addChild(node, -1);
        nodes.covering_nodes[row][col] = node;
        const float width = static_cast<float>(cell.covering_cols) * s;
        const float height = static_cast<float>(cell.covering_rows) * s;
        if (engine::Node* frame = PUI::of_find_by_name(node, "sp_convering_frame")) {
            // A sprite's picture keeps its size when its content grows: the picture is stretched over the
            // whole block instead.
            const engine::Size picture = frame->getContentSize();
            if (picture.width > 0 && picture.height > 0) {
                frame->setScale(width / picture.width, height / picture.height);
            } else {
                frame->setContentSize(engine::Size(width, height));
            }
        }
        if (engine::Node* target = PUI::of_find_by_name(node, "node_covering_collect_target")) {
            target->setPosition(width / 2, height / 2);
            target->setScale(1.2f * cell_scale.x);
            engine::Node* holder = PUI::of_find_by_name(target, "node_symbol");
            // The demo sprite in the layout only marks where the target picture belongs. Its
            // position is taken over and then it is hidden.
            engine::Node* demo = PUI::of_find_by_name(holder, "sp_target_single_demo");
            if (holder != nullptr) {
                add_frame_sprite(holder, numbered("f", cell.covering_color),
                                 demo != nullptr ? demo->getPosition() : Vec2(0, 0), 0);
            }
            PUI::of_node_set_visible(demo, false);
        }
    } else if (!step) {
        return;
    }
    auto* label = dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(node, "label_real"));
    int shown = cell.covering_need;
    if (step && label != nullptr) {
        const int current = std::atoi(label->getString().c_str());
        // The shown number drops by one per call even if the model is further ahead: label 5 with
        // need 3 becomes 4, then 3, and then stays. If the need is not below the label, the need
        // itself is shown. The result never drops below zero.
        shown = cell.covering_need < std::max(current, 1) ? std::max(current - 1, 0) : cell.covering_need;
    }
    if (label != nullptr) {
        label->setString(std::to_string(shown));
        label->setVisible(shown > 0);
    }
    // The count and this mark replace each other: the label is visible above zero, the mark at
    // zero.
    PUI::of_node_set_visible(PUI::of_find_by_name(node, "sp_right"), shown <= 0);
}

// The anchor cell owns one node for the whole big stone. It is built on the first call and kept;
// later calls only update which parts are visible.
void PanelGame::of_bigstone_ui_refresh(int row, int col, bool /*unused*/) {
    if (!is_inside(row, col)) {
        return;
    }
    const Cell& cell = cell_at(row, col);
    // The value 1 to 8 is also part of the layout's file name, so anything outside that range is
    // turned away before loading.
    if (cell.symbol != SYMBOL_STONE || cell.stone_type != STONE_BIG || cell.bigstone < 1 || cell.bigstone > 8 ||
        cell.bigstone_anchor != 1) {
        return;
    }
    engine::Node* node = nodes.bigstone_nodes[row][col];
    if (node == nullptr) {
        node = engine::LayoutLoader::createNode(std::string(kSymbolFolder) + "bigstone/node_bigstone" +
                                                std::to_string(cell.bigstone) + ".csb");
        node->setScale(cell_scale.x);
        node->setPosition(static_cast<float>(col) * cell_size.width, static_cast<float>(row) * cell_size.height);
        plates.piece_layer->addChild(node);
        nodes.bigstone_nodes[row][col] = node;
    }
    for (int i = 0; i < 16; ++i) {
        // Shows as many parts as there are hit points, counted from index 0: with 3 left, parts 0,
        // 1 and 2 stay visible and the other thirteen are hidden.
        PUI::of_node_set_visible(PUI::of_find_by_name(node, "sp_collect" + std::to_string(i)), i < cell.bigstone_hp);
    }
}
