// PanelGame: what feeds on cleared pieces inside the clear chain. Charge stones collect pieces of their
// colour and fire their special when full; ready factories paint four plain pieces in their colour; the
// player's charge meter fills from the specials that matches make and turns one plain piece into the
// level's charge special per chain end; and now and then a new special sends a gift box to the video button.
// Flying pieces that change a cell count in pending_moves, so that the fall waits for them.

#include "board/PanelGame.h"

#include "board/BoardScene.h"
#include "board/MatchRule.h"
#include "boardview/EffectManager.h"
#include "boardview/SpriteSymbol.h"
#include "common/PFJava.h"
#include "common/PUI.h"
#include "common/SoundPlayer.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseAction.h"
#include "engine/Hide.h"
#include "engine/JumpTo.h"
#include "engine/MoveTo.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/RemoveSelf.h"
#include "engine/RotateBy.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "level/Cell.h"
#include "level/LevelScreen.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using engine::Vec2;

namespace {

// Each feeder here changes the board's data first and lets the picture catch up: a stone's hp, a
// painted cell or the meter's new special is set at once, and a flying node redraws it on landing.
// Pieces come in through do_clear_symbol_add_charge and of_add_charge_fly; stones, factories and
// the meter are then released by the do_clear_ methods that return true when they acted. Factories
// and the meter also raise the caller's wait, while a stone schedules its own do_clear. Flights
// that end in a changed cell pair one ++fall.pending_moves with one of_pending_move_done.
constexpr const char* kSoundFolder = "tovelbraskquorp_sound/";
constexpr const char* kEffectFolder = "csb/tovelbraskquorp_effect_2021/";
constexpr const char* kChargeParticle = "particle/particle_juneng_adding.plist";
constexpr const char* kNoChargePack = "100";
// Must name the same button as kVideoBoxButton in PanelGameAids.cpp: the box flies to this one,
// and of_light_video_box lights that one on landing.
constexpr const char* kGiftButton = "button_video_box_gaming";
constexpr const char* kGiftVideoPlace = "n_video_gaming_box";
// Pixels a flying piece covers per second.
constexpr float kFlySpeed = 480;
constexpr int kFactoryPaints = 4;
constexpr int kChargeStoneHits = 8;
constexpr int kMaxChargeFills = 4;
constexpr float kFactoryBaseWait = 0.7f;
constexpr float kChargeMeterWait = 1.6f;

bool is_charge_stone(const Cell& cell) {
    return cell.map == 1 && cell.symbol == SYMBOL_STONE && cell.stone_type == STONE_CHARGE;
}

// A factory is ready at hp 1, not 0. Firing puts it back to 4, so it has to come down by three
// before it fires again.
bool is_ready_factory(const Cell& cell) {
    return cell.map == 1 && cell.symbol == SYMBOL_STONE && cell.stone_type == STONE_FACTORY && cell.hp == 1 &&
           Cell::is_color_kind(cell.stone_color);
}

std::string piece_frame(int color) {
    return "f" + std::to_string(color) + ".png";
}

// The ring shows how full the stone is; short of full it never shows more than 98, so that a stone one
// piece short does not look full.
float charge_stone_percent(int hp, int need) {
    // A stone is full at hp 1, so what is still missing is hp - 1. With a need of 20, hp 21 gives
    // 0, hp 11 gives 50 and hp 1 gives 100. With a need of 100, hp 2 comes to 99 and is shown as
    // 98.
    if (need <= 0) {
        return 100;
    }
    const float value =
        std::min(100.0f, static_cast<float>(need - std::max(hp - 1, 0)) * 100.0f / static_cast<float>(need));
    return value > 98 && value < 100 ? 98 : value;
}

// Where each painted piece leaves the factory, in cell sizes from its centre.
Vec2 factory_offset(int index) {
    static const Vec2 offsets[kFactoryPaints] = {{-0.3f, 0.3f}, {0.3f, 0.3f}, {0.3f, -0.3f}, {-0.3f, -0.3f}};
    return offsets[index % kFactoryPaints];
}

// color2 is cleared along with the new colour, so that no second colour from the old piece stays
// behind. The state is written only for a bomb; for other tools the cell keeps the one it had.
void set_charge_special(Cell& cell, int color, int tool) {
    cell.symbol = color;
    cell.color2 = -1;
    cell.tool = tool;
    if (tool == TOOL_BOMB) {
        cell.tool_state = BOMB_ARMED;
    }
}

}  // namespace

// --- Charge stones.

void PanelGame::do_clear_symbol_add_charge(const Cell& before, const Cell& after, int row, int col) {
    // Only a coloured piece that is really gone counts: its symbol was a colour before the hit and
    // is below 0 after it. A piece that merely changed feeds nothing.
    if (!Cell::is_color_kind(before.symbol) || after.symbol >= 0) {
        return;
    }
    for (int stone_row = 0; stone_row < of_row_count(); ++stone_row) {
        for (int stone_col = 0; stone_col < of_column_count(); ++stone_col) {
            Cell& stone = cell_at(stone_row, stone_col);
            if (!is_charge_stone(stone) || stone.stone_color != before.symbol || stone.hp <= 1) {
                continue;
            }
            // The count drops now, while the ring moves only when the piece lands, so hp can be
            // ahead of the picture. Counting on landing would let several pieces in the air pass
            // the hp test for the same last place.
            --stone.hp;
            const Vec2 from = of_cell_center(row, col);
            const Vec2 to = of_cell_center(stone_row, stone_col);
            engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName(piece_frame(before.symbol));
            piece->setPosition(from);
            piece->setScale(cell_scale.x);
            plates.effect_plate->addChild(piece);
            // Flight time follows distance: 240 pixels take half a second. The landing changes no
            // cell, only the ring, so pending_moves is not raised.
            piece->runAction(engine::Sequence::create(
                {engine::JumpTo::create(from.distance(to) / kFlySpeed, to, 2 * cell_size.width, 1),
                 engine::CallFunc::create([this, stone_row, stone_col] { of_refresh_charge_stone(stone_row, stone_col); }),
                 engine::RemoveSelf::create()}));
            // One piece feeds one stone, the first in row order with its colour and room left. If
            // that stone has hp 3, two pieces bring it to 1 and a third goes to the next stone of
            // the colour.
            return;
        }
    }
}

// Runs when a piece lands, by which time the stone may have fired and its cell been redrawn. A
// cell without a symbol, or a symbol without the ring, is therefore passed over.
void PanelGame::of_refresh_charge_stone(int row, int col) {
    if (!is_inside(row, col) || nodes.symbols[row][col] == nullptr) {
        return;
    }
    auto* ring = dynamic_cast<engine::ProgressTimer*>(PUI::of_find_by_name(nodes.symbols[row][col], "bar_charge_circle_gaming"));
    if (ring != nullptr) {
        ring->setPercentage(charge_stone_percent(cell_at(row, col).hp, screen_.charge_screen_tool_need));
    }
}

// Fires one stone per call, the first full one in row order; other full stones keep hp 1 and wait
// for a later call. True tells the caller that a clear is already scheduled: the special goes off
// after 2.5 seconds, and the redraw and do_clear follow 0.3 seconds later.
bool PanelGame::do_clear_charge_screen() {
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            Cell& stone = cell_at(row, col);
            if (!is_charge_stone(stone) || stone.hp != 1) {
                continue;
            }
            // Tool and colour are copied before the cell is emptied, and the delayed call works
            // from these copies.
            const int tool = stone.charge_special;
            const int color = stone.stone_color;
            // Emptying the cell now keeps a second call from firing the same stone. Its node is
            // not redrawn yet, so the icon can play its 2.2 seconds of animation before the
            // special goes off at 2.5.
            stone.hp = 0;
            stone.symbol = SYMBOL_SPACE;
            if (engine::Node* icon = PUI::of_find_by_name(nodes.symbols[row][col], "charge_tool_gaming")) {
                icon->runAction(engine::Sequence::create({engine::DelayTime::create(1), engine::ScaleTo::create(0.1f, 1.3f),
                                                          engine::ScaleTo::create(0.1f, 1.1f),
                                                          engine::RotateBy::create(1, 360)}));
            }
            run_later(2.5f, [this, row, col, tool, color] {
                do_clear_charge_screen_end(row, col, tool, color);
                run_later(0.3f, [this, row, col] {
                    of_init_symbol_single(row, col);
                    do_clear(1);
                });
            });
            return true;
        }
    }
    return false;
}

// The cells are listed first and then hit, so the line and bomb shapes share one loop. A tool that
// is none of the three returns without hits, movie or sound, and the caller's redraw and do_clear
// still follow.
void PanelGame::do_clear_charge_screen_end(int row, int col, int tool, int color) {
    std::vector<CellPos> hit;
    if (tool == TOOL_ROW) {
        for (int c = 0; c < of_column_count(); ++c) {
            hit.emplace_back(row, c);
        }
    } else if (tool == TOOL_COL) {
        for (int r = 0; r < of_row_count(); ++r) {
            hit.emplace_back(r, col);
        }
    } else if (tool == TOOL_BOMB) {
        for (int r = row - 1; r <= row + 1; ++r) {
            for (int c = col - 1; c <= col + 1; ++c) {
                hit.emplace_back(r, c);
            }
        }
    } else {
        return;
    }
    MatchRule& rule = *screen_.match_rule;
    for (const CellPos& cell : hit) {
        // Every listed cell is hit eight times in a row, so a row special on a board nine columns
        // wide makes 72 calls.
        for (int i = 0; i < kChargeStoneHits; ++i) {
            rule.do_clear_cell_by_magic(cell.row, cell.col, false, false);
        }
    }
    if (tool == TOOL_BOMB) {
        effects->of_play_movie_bomb(row, col, color);
        sounds_.play_sound(std::string(kSoundFolder) + "sound_tool_bomb.mp3");
    } else {
        effects->of_play_movie_line(row, col, tool, color);
        sounds_.play_sound(std::string(kSoundFolder) + "sound_tool_line.mp3");
    }
}

// --- Factories.

bool PanelGame::do_clear_factory_create(float& wait) {
    // One matrix serves all the factories of this pass, so each pick is made with the same marks
    // as the ones before it.
    Matrix<int> marks;
    float longest = kFactoryBaseWait;
    bool fired = false;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            Cell& factory = cell_at(row, col);
            if (!is_ready_factory(factory)) {
                continue;
            }
            fired = true;
            sounds_.play_sound(std::string(kSoundFolder) + "sound_create_factory.mp3");
            // Leaving hp 1 is what stops this factory from being ready again on the next pass.
            factory.hp = 4;
            of_init_symbol_single(row, col);
            const int color = factory.stone_color;
            const std::vector<CellPos> painted = screen_.of_get_pos_create_symbol_or_tool(kFactoryPaints, color, marks);
            for (std::size_t k = 0; k < painted.size(); ++k) {
                longest = std::max(longest, of_fly_factory_piece(CellPos(row, col), painted[k], color, static_cast<int>(k)));
            }
        }
    }
    if (fired) {
        // The caller's wait is only ever raised. It becomes at least 0.8 seconds, from the base of
        // 0.7 plus 0.1; a longest jump of 2 seconds makes it 2.1.
        wait = std::max(wait, longest + 0.1f);
    }
    return fired;
}

// The cell takes its new colour before the flight, so later picks and matches see it at once,
// while the old symbol stays on show until the landing redraws it. The returned time is the jump
// alone: the half second of growing and turning before it and the 0.1 after it are covered by
// pending_moves.
float PanelGame::of_fly_factory_piece(const CellPos& factory, const CellPos& target, int color, int index) {
    Cell& cell = cell_at(target.row, target.col);
    cell.symbol = color;
    cell.tool = TOOL_NONE;
    cell.color2 = -1;
    const Vec2 from = of_cell_center(factory.row, factory.col) + factory_offset(index) * cell_size.width;
    const Vec2 to = of_cell_center(target.row, target.col);
    // The doubled distance halves the speed: 240 pixels take 1 second here, against half a second
    // for a piece flying to a charge stone.
    const float duration = from.distance(to) * 2 / kFlySpeed;
    const float scale = cell_scale.x;
    engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName(piece_frame(color));
    piece->setPosition(from);
    piece->setScale(0.5f * scale);
    plates.effect_plate->addChild(piece);
    // Raised before the action starts and given back by of_pending_move_done in the sequence
    // below, after the redraw. Each increment needs exactly one such call, or the fall's count no
    // longer comes out even.
    ++fall.pending_moves;
    piece->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0.3f, 1.1f * scale), engine::RotateTo::create(0.2f, 90)}),
         engine::Spawn::create({engine::ScaleTo::create(0.1f, scale), engine::RotateTo::create(0.2f, 0)}),
         engine::JumpTo::create(duration, to, 2 * cell_size.width, 1),
         engine::CallFunc::create([this, target] { of_init_symbol_single(target.row, target.col); }),
         engine::Hide::create(), engine::DelayTime::create(0.1f),
         engine::CallFunc::create([this] { of_pending_move_done(); }), engine::RemoveSelf::create()}));
    return duration;
}

// --- The charge meter.

void PanelGame::of_add_charge_fly(int row, int col, int amount) {
    if (g->level_pack == kNoChargePack) {
        return;
    }
    // Rolled before the charge_on test, so a gift box can appear even when the charge meter is
    // switched off.
    do_video_active_begin(row, col);
    if (!g->items->charge_on) {
        return;
    }
    engine::ParticleSystem* spark = engine::ParticleSystem::create(kChargeParticle);
    spark->setPosition(of_cell_center(row, col));
    // Without the effect the meter still fills, on the same beat.
    spark->setVisible(!g->green_model && g->video_show_magic_effect);
    plates.effect_plate->addChild(spark, 1);
    // The spark carries the callback, so the meter fills 1 second after the special is made, not
    // at the match itself. Leaving the spark out when it is not to be seen would lose the charge
    // as well.
    spark->runAction(engine::Sequence::create(
        {engine::MoveTo::create(1, of_charge_panel_point("node_bar", Vec2(64, 64))),
         engine::CallFunc::create([this, row, col, amount] { of_add_charge(row, col, amount); }),
         engine::DelayTime::create(0.3f), engine::RemoveSelf::create()}));
}

// The gain is the square of amount, so 3 adds 9 and 5 adds 25. The meter stores up to four fills:
// with a need of 50 it stops at 200, and 198 plus 9 becomes 200. The sum is worked out in 64 bits
// and narrowed only after the cap.
void PanelGame::of_add_charge(int /*row*/, int /*col*/, int amount) {
    PlayerItems& items = *g->items;
    const std::int64_t cap = static_cast<std::int64_t>(kMaxChargeFills) * items.charge_need;
    items.charge_now =
        static_cast<std::int32_t>(std::min<std::int64_t>(items.charge_now + static_cast<std::int64_t>(amount) * amount, cap));
    engine::Node* panel = scene_.of_panel_down_node();
    scene_.of_refresh_charge();
    if (panel != nullptr) {
        if (engine::Node* icon = PUI::of_find_by_name(panel, "charge_tool_pub_down")) {
            icon->runAction(engine::Sequence::create({engine::RotateBy::create(0.2f, 60), engine::RotateBy::create(0.3f, -60)}));
        }
    }
    sounds_.play_sound(std::string(kSoundFolder) + "sound_add_charge.mp3");
    // A clear is started only on an idle board; in a running chain the full meter is left for the
    // chain to release. Asking first whether a cell is free avoids starting a chain that could
    // release nothing.
    if (is_charge_release_ready() && !play.busy) {
        do_clear(1);
    }
    if (panel != nullptr) {
        if (engine::Node* spot = PUI::of_find_by_name(panel, "node_effect")) {
            PUI::of_create_movie_by_csb_once(spot->getParent(), std::string(kEffectFolder) + "eff_juneng_adding.csb",
                                             spot->getPositionX(), spot->getPositionY(), 2, 0.3f);
        }
    }
}

// Only a probe: it uses its own marks, drops the cell it finds and leaves the meter alone.
// do_clear_charge_meter makes its own pick later.
bool PanelGame::is_charge_release_ready() const {
    const PlayerItems& items = *g->items;
    if (items.charge_now < items.charge_need) {
        return false;
    }
    Matrix<int> marks;
    return !screen_.of_get_pos_create_symbol_or_tool(1, -1, marks).empty();
}

// One fill is spent per call. With a need of 50 and 130 stored, the first call leaves 80 and a
// later one 30, after which the meter is short and false is returned. The full-meter movie plays
// before the pick, so it is seen even when no cell can take the special.
bool PanelGame::do_clear_charge_meter(float& wait) {
    PlayerItems& items = *g->items;
    if (items.charge_now < items.charge_need) {
        return false;
    }
    engine::Node* spot = PUI::of_find_by_name(scene_.of_panel_down_node(), "node_effect");
    if (spot != nullptr) {
        PUI::of_create_movie_by_csb_once(spot->getParent(), std::string(kEffectFolder) + "eff_juneng_full.csb",
                                         spot->getPositionX(), spot->getPositionY(), 2, 0.3f);
    }
    Matrix<int> marks;
    const std::vector<CellPos> picked = screen_.of_get_pos_create_symbol_or_tool(1, -1, marks);
    // A full meter with no cell to take its special stays full.
    if (picked.empty()) {
        return false;
    }
    items.charge_now -= items.charge_need;
    scene_.of_refresh_charge();
    const CellPos target = picked.front();
    // Colour and tool are in the cell before the star leaves the panel; the piece on show changes
    // only when the star lands.
    set_charge_special(cell_at(target.row, target.col), items.charge_color, items.charge_tool);
    of_fly_charge_special(target);
    // The star lands after 1.4 seconds and gives back its pending move at 1.5, so 1.6 outlasts it.
    // A longer flight needs a longer kChargeMeterWait.
    wait = std::max(wait, kChargeMeterWait);
    return true;
}

void PanelGame::of_fly_charge_special(const CellPos& target) {
    const Vec2 from = of_charge_panel_point("node_effect", Vec2(0, 0));
    const Vec2 to = of_cell_center(target.row, target.col);
    // Star and trail each need an action of their own, so this builds a new one per call. Equal
    // delays and equal jumps keep the trail on the star.
    const auto jump = [to] {
        return engine::EaseAction::create(engine::JumpTo::create(1.2f, to, 200, 1), engine::Easing::In);
    };
    engine::Node* star = PUI::of_create_movie_by_csb_repeatforever(
        plates.effect_plate, std::string(kEffectFolder) + "eff_juneng_fly.csb", from.x, from.y, 9, 0.38f);
    ++fall.pending_moves;
    sounds_.play_sound(std::string(kSoundFolder) + "sound_starshow.mp3");
    star->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), jump(), engine::DelayTime::create(0.1f), engine::CallFunc::create([this, target] {
             of_init_symbol_single(target.row, target.col);
             effects->of_play_movie_juneng_create(target.row, target.col);
             sounds_.play_sound(std::string(kSoundFolder) + "sound_create.mp3");
         }),
         engine::Hide::create(), engine::DelayTime::create(0.1f),
         engine::CallFunc::create([this] { of_pending_move_done(); }), engine::RemoveSelf::create()}));
    engine::ParticleSystem* trail = engine::ParticleSystem::create(kChargeParticle);
    trail->setPosition(from);
    plates.effect_plate->addChild(trail, 10);
    trail->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), jump(), engine::DelayTime::create(0.2f), engine::RemoveSelf::create()}));
}

// A point of the bottom panel's named node in the effect plate; the cell area's centre when the panel or the
// node is missing.
Vec2 PanelGame::of_charge_panel_point(const std::string& node_name, const Vec2& point) const {
    engine::Node* node = PUI::of_find_by_name(scene_.of_panel_down_node(), node_name);
    if (node == nullptr) {
        return Vec2(static_cast<float>(of_column_count()) * cell_size.width / 2, 0);
    }
    // The panel and the plate have separate coordinate systems, so the point goes through world
    // space to become a position for children of the plate.
    return plates.effect_plate->convertToNodeSpace(node->convertToWorldSpace(point));
}

// --- The video gift box.

void PanelGame::do_video_active_begin(int row, int col) {
    if (g->level_pack == kNoChargePack || g->green_model) {
        return;
    }
    engine::Node* button = PUI::of_find_by_name(scene_.of_scene_node(), kGiftButton);
    if (button == nullptr || std::rand() % 3 != 1) {
        return;
    }
    // The advert gate of this place is the plug-in's own answer.
    if (!PFJava::cpp_func_of_can_play_ad_video(kGiftVideoPlace, g->level) || g->items->bought_amount > 0.1f ||
        g->level <= 4 || play.gift_box_shown) {
        return;
    }
    // Set before the flight, so that another special made while this box is in the air does not
    // send a second one.
    play.gift_box_shown = true;
    engine::SkeletonAnimation* box = engine::SkeletonAnimation::createWithFile("spine/ad/lihe.skel", "spine/ad/lihe.atlas");
    box->setPosition(of_cell_center(row, col));
    box->setScale(0.5f);
    box->setAnimation("act_normal", true);
    plates.effect_plate->addChild(box);
    engine::Node* landing = PUI::of_find_by_name(button, "node_spine_parent");
    const Vec2 to = plates.effect_plate->convertToNodeSpace((landing != nullptr ? landing : button)->convertToWorldSpace(Vec2(0, 0)));
    // The button is lit by the landing, 1.5 seconds after the box appears. The jump takes half a
    // second whatever the distance, unlike the pieces that fly at a set speed.
    box->runAction(engine::Sequence::create({engine::DelayTime::create(1), engine::JumpTo::create(0.5f, to, 150, 1),
                                             engine::CallFunc::create([this] { of_light_video_box(); }),
                                             engine::RemoveSelf::create()}));
    sounds_.play_sound(std::string(kSoundFolder) + "sound_gift_get.mp3");
}
