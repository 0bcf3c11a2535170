/*
 * Drives the panel above the board: counters, target slots, a progress bottle, flying coins and an
 * animated girl. The constructor builds the slots in the order of the level's target list, and
 * later calls pair the two by index, giving up when their sizes differ. A collected item becomes a
 * sprite that flies from its cell to a slot; only on landing does of_refresh_target lower the
 * number shown, so the panel lags behind the game's own counts. Bottle stages and girl reactions
 * follow from those updates. Delayed callbacks hold a plain pointer to the panel, so it must
 * outlive the actions it starts.
 */
#include "game/PanelUp.h"

#include "board/PanelGame.h"
#include "boardview/EffectManager.h"
#include "boardview/SpriteSymbol.h"
#include "common/DisplayRandom.h"
#include "common/PF.h"
#include "common/PUI.h"
#include "engine/BezierTo.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/EaseAction.h"
#include "engine/JumpBy.h"
#include "engine/LayoutLoader.h"
#include "engine/MoveTo.h"
#include "engine/ParticleSystem.h"
#include "engine/RemoveSelf.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Show.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "game/LayerGame.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"
#include "meta/Competition.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using engine::Vec2;

namespace {

// Layout groups indexed by target count minus one. The fourth also serves a count of zero or above
// four.
constexpr const char* kGroups[] = {"node_one_targets", "node_two_targets", "node_three_targets", "node_four_targets"};
// Highest slot index, not a count: slot names run from 0 to 4, so a group is asked for up to five
// slots.
constexpr int kLastSlot = 4;
// The girl looks nervous with this few moves or seconds left.
constexpr std::int64_t kFewMovesLeft = 4;
constexpr std::int64_t kLittleTimeLeft = 10;
// The moves label's star flies this many units a second.
constexpr float kArrowSpeed = 480;
// Z order of a flight on the effect plate. Critters and bears change it in of_flight_start.
constexpr int kFlightZOrder = 999;
constexpr int kCritterFlightFloor = 1000;

// What a freed bear does after its start, with its sound.
struct BearCheer {
    const char* animation;
    const char* sound;
};
// Each row keeps an animation with its sound. of_place_on_jellybear draws an index below 5, so
// that number must change along with the rows here.
constexpr BearCheer kBearCheers[] = {
    {"ani_cheers", "tovelbraskquorp_sound/sound_clear_bear_panda_laugh.mp3"},
    {"ani_happy", "tovelbraskquorp_sound/sound_clear_bear_panda_jump.mp3"},
    {"ani_jump", "tovelbraskquorp_sound/sound_clear_bear_panda_laugh.mp3"},
    {"ani_nervous", "tovelbraskquorp_sound/sound_clear_bear_panda_nervous.mp3"},
    {"ani_think", "tovelbraskquorp_sound/sound_clear_bear_panda_scratchhead.mp3"},
};

// The cast gives null both for a missing node and for a node that is no bitmap label, so callers
// must expect null; set_label does.
engine::BitmapLabel* find_label(engine::Node* root, const std::string& name) {
    return dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(root, name));
}

// Skips a null label, so a layout without some counter still works.
void set_label(engine::BitmapLabel* label, const std::string& text) {
    if (label != nullptr) {
        label->setString(text);
    }
}

std::string slot_name(int index) {
    return "sp_target_single_" + std::to_string(index);
}

// A critter that stands in a target slot: its skeleton and where it stands on the slot's blank base, the
// animation it starts with, and its idle loop with the pause between runs and the moves the loop picks from
// (an empty move only idles).
struct CritterTarget {
    const char* picture;
    const char* node_name;
    // A function rather than loaded data, so building the table loads no skeleton; loading waits
    // until a critter is created.
    engine::SkeletonData* (*data)();
    // Gets the content size of the blank icon, since some critters are centred on it and others
    // stand near its lower edge.
    Vec2 (*position)(const engine::Size& base);
    float scale;
    const char* animation;
    // A pointer to a method without arguments, which is why each critter has its own small loop
    // method that passes on its picture.
    void (PanelUp::*loop)();
    float pause;
    // f12.png and f13.png need at least four entries, because of_add_flight_rider picks among the
    // first four. Repeating a move gives it more of the picks: "happy" fills two of the bear's
    // five places.
    std::vector<const char*> moves;
};

// The table is built on the first call and then kept for the rest of the program, so pointers into
// it stay valid and may be held by callers.
const std::vector<CritterTarget>& critter_targets() {
    using Roles = TovelManager::RoleSkeletons;
    static const std::vector<CritterTarget> critters = {
        {"target_firefly.png", "up_spine_firefly_target_name",
         [] { return Roles::of_load(g->role_skeletons.watermelon, "spine/watermelon_tovel.skel"); },
         [](const engine::Size& base) { return Vec2(base.width / 2, base.height / 2); }, 1, "idle",
         &PanelUp::of_loop_firefly_idle, 5.5f, {"jump", ""}},
        {"f12.png", "up_spine_f12_target_name",
         [] { return Roles::of_load(g->role_skeletons.orange_cats, "spine/orangecats.skel"); },
         [](const engine::Size& base) { return Vec2(base.width / 2, 20); }, 0.9f, "idle", &PanelUp::of_loop_f12_idle,
         5, {"adore", "angry", "heart", "think"}},
        {"f13.png", "up_spine_f13_target_name",
         [] { return Roles::of_load(g->role_skeletons.penguin, "spine/penguin.skel"); },
         [](const engine::Size& base) { return Vec2(base.width / 2, 10); }, 0.9f, "idle", &PanelUp::of_loop_f13_idle,
         6, {"happy", "hi", "hreat", "wink", "naotou"}},
        {"target_bear.png", "up_spine_panda_target_name", [] { return g->of_load_role_under_ice(); },
         [](const engine::Size&) { return Vec2(64, 84); }, 0.3f, "ani_shu", &PanelUp::of_loop_panda_idle, 5,
         {"eat", "good", "happy", "happy", "hello"}},
    };
    return critters;
}

// Exact match on the picture name. Null means an ordinary picture that needs no skeleton, which is
// also how is_critter_picture decides.
const CritterTarget* critter_target_of(const std::string& picture) {
    for (const CritterTarget& critter : critter_targets()) {
        if (picture == critter.picture) {
            return &critter;
        }
    }
    return nullptr;
}

// Pictures that stand under a critter skeleton use the blank frame.
bool is_critter_picture(const std::string& picture) {
    return critter_target_of(picture) != nullptr;
}

// Pictures that of_init_targets draws a little smaller than the layout's sample icon.
bool is_small_picture(const std::string& picture) {
    return picture == "oil1.png" || picture == "lock1.png" || picture == "jelly1.png" || picture == "stone_oil.png" ||
           picture == "footcloth.png" || picture == "target_stone1.png" || picture == "target_stone_10.png";
}

// Hours appear from 3600 seconds on: 3725 gives "1:02:05", 3599 gives "59:59" and 75 gives "1:15".
std::string time_text(std::int64_t seconds) {
    char text[32];
    if (seconds > 3599) {
        std::snprintf(text, sizeof text, "%01d:%02d:%02d", static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%01d:%02d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
    }
    return text;
}

}  // namespace

// of_init must come first, because of_refresh writes to the labels that it looks up.
PanelUp::PanelUp(LayerGame* scene) : owner(scene) {
    // A first try starts with one coin already counted, so the first coin to land then shows "X2".
    coin_count = g->first_try ? 1 : 0;
    of_init();
    of_refresh();
}

// The root is found first because the later lookups search below it. The girl is created before
// the targets, since filling the slots can already move the bottle and ask her to clap.
void PanelUp::of_init() {
    root = PUI::of_find_by_name(owner, kRootName);
    of_init_girl();
    // Starting value only; of_init_targets replaces it with the group that matches the number of
    // targets, if the layout has that group.
    targets_node = PUI::of_find_by_name(root, "node_target");
    label_level = find_label(root, "label_level");
    set_label(label_level, std::to_string(g->level));
    label_score = find_label(root, "label_score");
    set_label(label_score, std::to_string(g->target->score()));
    if (auto* pause = dynamic_cast<engine::Button*>(PUI::of_find_by_name(root, "button_pause"))) {
        pause->setClickCallback([this](engine::Node*) { onPause(); });
    }
    label_moves = find_label(root, "label_moves");
    label_time = find_label(root, "label_time");
    engine::Node* moves_added = PUI::of_find_by_name_set_visible(root, "node_moves_left_added", true);
    label_moves_added = find_label(moves_added, "label_moves_left_added");
    // A level without a move budget is played against the clock, so the time label takes the place
    // of the moves label and the added moves are hidden.
    const bool time_level = g->moves_total < 1;
    PUI::of_node_set_visible(label_time, time_level);
    PUI::of_node_set_visible(label_moves, !time_level);
    if (time_level) {
        PUI::of_node_set_visible(moves_added, false);
    }
    // Keeps the layout's own scale before any warning pulse runs, so that of_play_moves_warning
    // has a fixed size to return to.
    if (label_moves != nullptr) {
        moves_scale_x = label_moves->getScaleX();
        moves_scale_y = label_moves->getScaleY();
    }
    of_init_targets();
    PUI::of_find_by_name_set_visible(root, "node_coin", false);
    label_coin = find_label(root, "label_coin_award");
    // Needed for a level without targets: of_refresh_target returns early when there are no slots,
    // while here an empty list counts as complete and gives stage 3. With targets, the slot
    // refresh has already brought the bottle up to date.
    of_refresh_progress();
}

// Hides all groups, shows the one that fits, then fills it. Afterwards slots holds one entry per
// target in list order, which the index pairing elsewhere depends on.
void PanelUp::of_init_targets() {
    for (const char* group : kGroups) {
        PUI::of_find_by_name_set_visible(root, group, false);
    }
    const std::vector<TargetItem> targets = g->target->of_get_target_list();
    const int n = static_cast<int>(targets.size());
    // Two targets give index 1, "node_two_targets"; zero, four or more give index 3.
    engine::Node* group = PUI::of_find_by_name_set_visible(root, kGroups[n >= 1 && n <= 3 ? n - 1 : 3], true);
    if (group != nullptr) {
        targets_node = group;
    }
    // Hides the slots that have no target: with two targets, those numbered 2, 3 and 4.
    for (int i = n; i <= kLastSlot; ++i) {
        PUI::of_find_by_name_set_visible(group, slot_name(i), false);
    }
    for (int i = 0; i < n; ++i) {
        // From the sixth target on, the last slot's node is reused. An entry is still added for
        // each target, so slots keeps the same length as the target list.
        engine::Node* slot = PUI::of_find_by_name(group, slot_name(std::min(i, kLastSlot)));
        engine::Node* holder = PUI::of_find_by_name(slot, "node_symbol");
        engine::Node* demo = PUI::of_find_by_name(holder, "sp_target_single_demo");
        const std::string& picture = targets[i].picture;
        // A critter's icon is an invisible-looking base that only carries the skeleton, so it uses
        // the blank frame instead of its own picture.
        engine::Sprite* icon =
            engine::Sprite::createWithSpriteFrameName(is_critter_picture(picture) ? PanelGame::kBlankFrame : picture);
        // The sample icon supplies position and scale, then disappears. Its scale goes to the
        // holder, and a small picture gets it again times 0.9: with a sample scale of 0.8 the
        // holder has 0.8 and the icon 0.72, together 0.576.
        if (holder != nullptr && demo != nullptr) {
            icon->setPosition(demo->getPosition());
            holder->addChild(icon);
            demo->setVisible(false);
            holder->setScale(demo->getScaleX());
            if (is_small_picture(picture)) {
                icon->setScale(demo->getScaleX() * 0.9f);
            }
        }
        // Must run before the entry is added to slots. The check for a running idle loop looks
        // through slots for the same critter, and would find this very icon if it were already
        // there, so the loop would never start.
        of_add_target_critter(icon, picture);
        TargetSlot entry;
        entry.icon = icon;
        entry.check_mark = PUI::of_find_by_name_set_visible(slot, "sp_right", false);
        entry.label = find_label(slot, "label_real");
        slots.push_back(entry);
    }
    // Passing true lets countdown slots get past the early exit and take their first number from
    // the target's need and done.
    of_refresh_target(true, "");
}

// Copies the current game values into the counters. Target slots are left alone, as their numbers
// follow landings and not the live counts.
void PanelUp::of_refresh() {
    set_label(label_score, std::to_string(g->target->score()));
    set_label(label_moves, std::to_string(g->moves_left));
    set_label(label_time, time_text(g->time_left));
    set_label(label_moves_added, std::to_string(g->extra_moves));
}

void PanelUp::onPause() {
    owner->do_pause();
}

// A score slot shows its fixed goal and is ticked from the live score on any call. Other slots
// change only when collected is true, and then only the slot whose picture equals name counts
// down; the rest are redrawn with the number they had.
void PanelUp::of_refresh_target(bool collected, const std::string& name) {
    const std::vector<TargetItem> targets = g->target->of_get_target_list();
    // The target list is fetched anew and paired with slots by index, so a different length would
    // attach numbers to the wrong icons.
    if (slots.empty() || slots.size() != targets.size()) {
        return;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const TargetItem& target = targets[i];
        TargetSlot& slot = slots[i];
        if (target.picture == "target_score.png") {
            set_label(slot.label, std::to_string(*target.need));
            if (*target.done >= *target.need) {
                PUI::of_node_set_visible(slot.check_mark, true);
            }
            // The bottle follows a score target too: a level whose only target is the score fills it.
            of_refresh_progress();
            continue;
        }
        if (!collected) {
            continue;
        }
        // -1 marks a slot that has no number yet; it starts from need minus done. After that each
        // landing takes off one: with 10 needed and three collected at once, the label steps
        // through 9, 8 and 7 as the three flights arrive.
        std::int64_t remaining = slot.shown_remaining;
        if (remaining == -1) {
            remaining = *target.need - *target.done;
        } else if (target.picture == name) {
            g->play_sound("tovelbraskquorp_sound/sound_target_collect.mp3");
            // footcloth.png is the exception: a landing sets it to the real difference between
            // need and done, however many were collected.
            remaining = name == "footcloth.png" ? *target.need - *target.done : remaining - 1;
            const engine::Size size = slot.icon->getContentSize();
            PUI::of_create_movie_by_csb_once(slot.icon, "csb/tovelbraskquorp_effect_2021/eff_collect.csb",
                                             size.width / 2, size.height / 2, 1, 1.2f);
            // The shake uses absolute angles and finishes at 0, so the icon ends upright even
            // after several landings in quick succession.
            slot.icon->runAction(engine::Sequence::create({engine::RotateTo::create(0.1f, 8),
                                                           engine::RotateTo::create(0.1f, -4),
                                                           engine::RotateTo::create(0.1f, 0)}));
        }
        slot.shown_remaining = remaining;
        set_label(slot.label, std::to_string(remaining));
        if (remaining < 1) {
            // Asked before the mark is made visible, so the sound plays when the slot becomes full
            // and not again for later landings on it.
            if (slot.check_mark != nullptr && !slot.check_mark->isVisible()) {
                g->play_sound("tovelbraskquorp_sound/sound_target_full.mp3");
            }
            PUI::of_node_set_visible(slot.check_mark, true);
            PUI::of_node_set_visible(slot.label, false);
        } else {
            PUI::of_node_set_visible(slot.check_mark, false);
            PUI::of_node_set_visible(slot.label, true);
        }
        of_refresh_progress();
    }
}

// Starts one flight for each name that a target still accepts and returns those names, repeats
// included. The numbers in the slots do not change here; each flight does that when it lands. The
// result is empty if the slots do not match the target list.
std::vector<std::string> PanelUp::of_play_target_collect(const std::vector<std::string>& names, int row, int col,
                                                         const Cell* /*cell*/) {
    std::vector<std::string> counted;
    const std::vector<TargetItem> targets = g->target->of_get_target_list();
    if (g->level_pack == "100" || g->green_model || slots.size() != targets.size()) {
        return counted;
    }
    engine::Node* cover = owner->panel_game->plates.effect_plate;
    const Vec2 from = owner->panel_game->of_cell_center(row, col);
    for (const std::string& full_name : names) {
        // A name may carry a key after a semicolon: "target_bigstone_type1;3" splits into the
        // picture and key "3". Without a second part the full name is used and the key stays
        // empty.
        const std::vector<std::string> parts = PF::spilt(full_name, ";");
        const bool keyed = full_name.find(';') != std::string::npos && parts.size() >= 2;
        const std::string name = keyed ? parts[0] : full_name;
        const std::string key = keyed ? parts[1] : "";
        // Handled before the search for a target, so the competition point counts even when the
        // level has no slot for this picture.
        if (name == "target_line.png" && g->first_try && g->competition->of_is_open()) {
            g->competition->of_add_pending_points(1);
            PUI::of_create_movie_by_csb_once(cover, "csb/tovelbraskquorp_ui_competition/effect_add_one_score.csb",
                                             from.x, from.y, 1, 0.5f);
        }
        // The list size stands for "no match". A target with done equal to need still accepts a
        // flight; one with done above need does not. If two targets share a picture, the first
        // that accepts it wins.
        std::size_t index = targets.size();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (*targets[i].done <= *targets[i].need && targets[i].picture == name) {
                index = i;
                break;
            }
        }
        if (index == targets.size()) {
            continue;
        }
        of_start_flight(name, key, row, col, slots[index]);
        if (name == "target_stone_20.png" || name == "target_stone_10.png" || name == "f12.png" || name == "f13.png") {
            g->play_sound("tovelbraskquorp_sound/sound_clear_fruit.mp3");
        }
        of_play_girl_smiling_collect();
        counted.push_back(name);
    }
    return counted;
}

// Creates the flying sprite on the effect plate, places it, and joins a start that depends on the
// picture to a common curved trip. The trip ends by updating the slot and removing the sprite.
void PanelUp::of_start_flight(const std::string& name, const std::string& key, int row, int col,
                              const TargetSlot& slot) {
    PanelGame& board = *owner->panel_game;
    engine::Node* cover = board.plates.effect_plate;
    const float s = board.cell_size.width;
    const Vec2 scale = board.cell_scale;
    const Vec2 from = board.of_cell_center(row, col);
    engine::Node* icon_parent = slot.icon->getParent();
    // The icon's position belongs to its holder, so it goes through world space into that of the
    // effect plate. An icon without a parent gives no goal, and the flight then ends at its own
    // cell.
    const Vec2 to = icon_parent != nullptr
                        ? cover->convertToNodeSpace(icon_parent->convertToWorldSpace(slot.icon->getPosition()))
                        : from;
    // Half the size at which the icon is drawn inside its slot: a holder at 0.8 and an icon at 1
    // give 0.4.
    float end_scale = 0.5f * (icon_parent != nullptr ? icon_parent->getScaleX() : 1) * slot.icon->getScaleX();

    std::string picture = name;
    if (name == "target_bear.png") {
        picture = "jellybear_frame.png";
    } else if (is_critter_picture(name)) {
        picture = PanelGame::kBlankFrame;
    }
    engine::Sprite* flight = engine::Sprite::createWithSpriteFrameName(picture);
    flight->setPosition(from);
    flight->setScale(1.3f * scale.x, 1.3f * scale.y);
    // Must come before the two placement calls below, as they convert positions through the
    // flight's parent.
    cover->addChild(flight, kFlightZOrder);
    of_add_flight_rider(flight, name);
    if (name.rfind("target_bigstone_type", 0) == 0 && !key.empty()) {
        of_place_on_bigstone(flight, key, row, col);
    }
    // The bear's skeleton replaces the plain picture only if the cell really holds a bear sprite;
    // only then is the final size cut to 0.4 of the usual one.
    if (name == "target_bear.png" && of_place_on_jellybear(flight, row, col)) {
        end_scale *= 0.4f;
    }

    const bool firefly = name == "target_firefly.png";
    // Measured from where the placement calls left the sprite. A distance of 400 units gives 0.7 +
    // 0.5 = 1.2 seconds, or 1.56 for a firefly.
    float duration = to.distance(flight->getPosition()) * 0.00175f + 0.5f;
    float side = DisplayRandom::of_fraction() < 0.5f ? 1.0f : -1.0f;
    if (firefly) {
        duration *= 1.3f;
        side = 1;
    }
    if (name.find("target_collect") != std::string::npos) {
        flight->setScale(0.6f * scale.x);
        flight->setPosition(from + Vec2(s / 4, s / 4));
    }
    const float r1 = DisplayRandom::of_fraction();
    const float r2 = DisplayRandom::of_fraction();
    const float r3 = DisplayRandom::of_fraction();
    const float r4 = DisplayRandom::of_fraction();
    // Sideways bend of the curve; with r1 at 0.5 it is 45 units, to the left or right depending on
    // side.
    const float a = side * (30 + 30 * r1);
    // The first control point lies at least 200 units under the start, so the sprite dips before
    // it climbs. The second sits at 0.618 of the height: from 100 to 600 that is 409, plus the
    // random part.
    const engine::BezierConfig curve{Vec2(from.x + a, from.y - 200 - 60 * r3),
                                     Vec2(from.x + a + 10 * r2, from.y + (to.y - from.y) * 0.618f + 60 * r4), to};
    // The slot is updated before the sprite is removed, because removal has to be the last step of
    // an action the sprite itself runs. The name is captured by copy, as the caller's string may
    // be gone when the flight lands.
    engine::FiniteTimeAction* travel = engine::Sequence::create(
        {engine::DelayTime::create(0.1f),
         engine::Spawn::create({engine::EaseAction::create(engine::BezierTo::create(duration, curve), engine::Easing::SineIn),
                                engine::ScaleTo::create(duration, end_scale)}),
         engine::CallFunc::create([this, name] { of_refresh_target(true, name); }), engine::DelayTime::create(0.05f),
         engine::RemoveSelf::create()});
    flight->runAction(of_flight_start(flight, name, from, travel));
}

// Puts a short opening before the trip, chosen by picture, and may change the sprite's z order,
// position or scale at once. Other pictures get the trip back unchanged.
engine::FiniteTimeAction* PanelUp::of_flight_start(engine::Sprite* flight, const std::string& name, const Vec2& from,
                                                   engine::FiniteTimeAction* travel) {
    const PanelGame& board = *owner->panel_game;
    const float s = board.cell_size.width;
    const Vec2 scale = board.cell_scale;
    if (name == "f12.png" || name == "f13.png") {
        // Later goods fly over earlier ones, down to a floor under which every later one shares one level.
        if (critter_flight_z < kCritterFlightFloor + 1) {
            critter_flight_z = kCritterFlightFloor;
        }
        // Each flight takes one less than the last until the floor is reached: from 1002 the
        // values are 1001 and 1000, then 999 for all that follow.
        flight->setLocalZOrder(--critter_flight_z);
        return engine::Sequence::create({engine::ScaleTo::create(0.05f, 1.2f * scale.x, 1.2f * scale.y), travel});
    }
    if (name == "target_bear.png") {
        // The bear begins at z order 0, rises to the flight level after half a second and waits
        // one second more, so its skeleton has 1.5 seconds to perform before the trip.
        flight->setLocalZOrder(0);
        return engine::Sequence::create({engine::DelayTime::create(0.5f),
                                         engine::CallFunc::create([flight] { flight->setLocalZOrder(kFlightZOrder); }),
                                         engine::DelayTime::create(1.0f), travel});
    }
    if (name == "target_firefly.png") {
        // Starts almost invisible, grows to cell scale, then hops up by 0.3 of a cell before
        // leaving.
        flight->setScale(0.01f);
        return engine::Sequence::create({engine::ScaleTo::create(0.3f, scale.x, scale.y),
                                         engine::JumpBy::create(0.2f, Vec2(0, 0.3f * s), 0.1f * s, 1), travel});
    }
    if (name == "target_stone_20.png" || name == "target_stone_10.png") {
        flight->setPosition(from + Vec2(s / 2, s / 2));
        flight->setScale(2 * scale.x, 2 * scale.y);
        return engine::Sequence::create(
            {engine::ScaleTo::create(0.2f, 3 * scale.x), engine::ScaleTo::create(0.3f, 2 * scale.x), travel});
    }
    return travel;
}

// Adds the skeleton that sits on a blank flight. A bear is left out because of_place_on_jellybear
// adds its own.
void PanelUp::of_add_flight_rider(engine::Sprite* flight, const std::string& name) {
    const engine::Size size = flight->getContentSize();
    const CritterTarget* critter = critter_target_of(name);
    if (critter == nullptr || name == "target_bear.png") {
        return;
    }
    engine::SkeletonAnimation* rider = engine::SkeletonAnimation::createWithData(critter->data());
    if (name == "target_firefly.png") {
        rider->setPosition(size.width / 2, size.height / 2);
        rider->setAnimation("jump", true);
        g->play_sound("tovelbraskquorp_sound/sound_collect_firefly_tovel.mp3");
    } else {
        // The first four of the critter's moves, then its idle loop.
        rider->setPosition(size.width / 2, 0);
        // Indexes 0 to 3 only, so the fifth move of f13.png appears in the slot's idle loop but
        // not in flight.
        rider->setAnimation(critter->moves[static_cast<std::size_t>(DisplayRandom::of_below(4))], false);
        rider->addAnimation("idle", true);
    }
    flight->addChild(rider);
}

// Moves the flight onto the stone's own mark for this key; key "3" looks for "sp_collect3". If the
// cell, stone or mark is not there, the flight keeps its place at the cell centre.
void PanelUp::of_place_on_bigstone(engine::Sprite* flight, const std::string& key, int row, int col) {
    PanelGame& board = *owner->panel_game;
    if (!board.is_inside(row, col) || board.nodes.bigstone_nodes[row][col] == nullptr) {
        return;
    }
    engine::Node* mark = PUI::of_find_by_name(board.nodes.bigstone_nodes[row][col], "sp_collect" + key);
    if (mark == nullptr || mark->getParent() == nullptr) {
        return;
    }
    flight->setPosition(flight->getParent()->convertToNodeSpace(mark->getParent()->convertToWorldSpace(mark->getPosition())));
    flight->setScale(board.cell_scale.x);
}

// Swaps the board's bear sprite for an animated one on the flight, at the same place and scale.
// Returns false and changes nothing when the cell lies outside the board or has no bear.
bool PanelUp::of_place_on_jellybear(engine::Sprite* flight, int row, int col) {
    PanelGame& board = *owner->panel_game;
    if (!board.is_inside(row, col) || board.nodes.jellybear_sprites[row][col] == nullptr) {
        return false;
    }
    engine::Sprite* bear = board.nodes.jellybear_sprites[row][col];
    bear->setVisible(false);
    if (bear->getParent() != nullptr) {
        flight->setPosition(flight->getParent()->convertToNodeSpace(bear->getParent()->convertToWorldSpace(bear->getPosition())));
    }
    flight->setScale(bear->getScaleX(), bear->getScaleY());
    const engine::Size size = flight->getContentSize();
    engine::SkeletonAnimation* critter = engine::SkeletonAnimation::createWithData(g->of_load_role_under_ice());
    critter->setPosition(size.width / 2, size.height / 2);
    critter->setScale(1);
    critter->setVisible(true);
    engine::FiniteTimeAction* grow =
        engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f)});
    // Turning from 90 degrees to 0 takes 0.2 seconds and runs alongside the 0.4 seconds of
    // growing, so the bear is upright when it reaches its largest size.
    if (bear->getName() == "name_sp_bear_heng") {
        // A bear lying across stands up as it grows.
        critter->setRotation(90);
        critter->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.26f), engine::Show::create(),
             engine::Spawn::create({engine::RotateTo::create(0.2f, 0), grow})}));
    } else {
        critter->runAction(engine::Sequence::create({engine::DelayTime::create(0.26f), engine::Show::create(), grow}));
    }
    const BearCheer& cheer = kBearCheers[static_cast<std::size_t>(DisplayRandom::of_below(5))];
    // setAnimation begins the chain and addAnimation queues behind it, so the order of these calls
    // is the order seen: start, the chosen cheer, then the end. None of them loops.
    critter->setAnimation("ani_start", false);
    critter->addAnimation(cheer.animation, false);
    g->play_sound(cheer.sound);
    critter->addAnimation("ani_end", false);
    flight->addChild(critter);
    return true;
}

// Time to wait for flights that have yet to land. The first slot still showing 1 or more decides
// by its picture, and later slots are not looked at. Score slots do not count, since
// of_refresh_target never gives them a shown number. Zero means no countdown slot is waiting.
float PanelUp::of_get_win_delay() const {
    const std::vector<TargetItem> targets = g->target->of_get_target_list();
    if (slots.empty() || slots.size() != targets.size()) {
        return 0;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].shown_remaining < 1) {
            continue;
        }
        const std::string& picture = targets[i].picture;
        if (picture == "f12.png" || picture == "f13.png") {
            return 1.2f;
        }
        if (picture == "target_firefly.png" || picture == "target_bear.png") {
            return 2.0f;
        }
        return 0.8f;
    }
    return 0;
}

// Stops a pulse still in progress and scales to fixed multiples of the layout's size, so repeated
// warnings cannot make the label grow step by step.
void PanelUp::of_play_moves_warning() {
    if (label_moves != nullptr) {
        label_moves->stopAllActions();
        label_moves->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.3f, 1.3f * moves_scale_x, 1.3f * moves_scale_y),
             engine::ScaleTo::create(0.3f, moves_scale_x, moves_scale_y)}));
    }
    g->play_sound("tovelbraskquorp_sound/sound_warn_move.mp3");
}

// Clears the game's own extra move count, not just the label, then redraws the counters.
void PanelUp::of_reset_moves_added() {
    g->extra_moves = 0;
    of_refresh();
}

void PanelUp::of_play_coin_add(int row, int col, int count) {
    for (int i = 0; i < count; ++i) {
        of_play_coin_add_one(row, col, i);
    }
}

// Sends one coin from the cell to the coin counter. The total rises in of_on_coin_arrived and not
// here, so coins in the air are not yet part of coin_count.
void PanelUp::of_play_coin_add_one(int row, int col, int index) {
    PanelGame& board = *owner->panel_game;
    engine::Node* cover = board.plates.effect_plate;
    engine::Node* counter = PUI::of_find_by_name(root, "node_pos_coin_in");
    // Used as the goal only if the layout has no counter node; the coin then heads for its own
    // cell.
    Vec2 to = board.of_cell_center(row, col);
    if (counter != nullptr && counter->getParent() != nullptr) {
        to = cover->convertToNodeSpace(counter->getParent()->convertToWorldSpace(counter->getPosition()));
    }
    const float s = board.cell_size.width;
    // Coins of one batch start half a cell apart: the one with index 2 begins a full cell to the
    // right of the first.
    const Vec2 from = board.of_cell_center(row, col) + Vec2(0.5f * s * static_cast<float>(index), 0);
    EffectManager::of_play_coin_add_one(cover, from, to, engine::CallFunc::create(this, &PanelUp::of_on_coin_arrived),
                                        true, board.plates.particles_coin);
}

void PanelUp::of_on_coin_arrived() {
    ++coin_count;
    set_label(label_coin, "X" + std::to_string(coin_count));
    PUI::of_create_movie_by_csb_once(PUI::of_find_by_name(root, "node_pos_coin_in"),
                                     "csb/tovelbraskquorp_effect_2021/eff_hecheng.csb", 0, 0, 1, 0.8f);
    g->play_sound("tovelbraskquorp_sound/sound_coin_add.mp3");
}

// Shows the coins counted so far in place of the targets. A coin that lands later still updates
// this label through of_on_coin_arrived.
void PanelUp::of_show_coin_award() {
    set_label(label_coin, "X" + std::to_string(coin_count));
    PUI::of_find_by_name_set_visible(root, "node_coin", true);
    PUI::of_find_by_name_set_visible(root, "node_target", false);
}

// Enlarges the symbols to one and a half times cell scale; cells outside the board or without a
// symbol are passed over.
void PanelUp::of_play_fail_bug_up(const std::vector<CellPos>& cells) {
    PanelGame& board = *owner->panel_game;
    for (const CellPos& cell : cells) {
        if (board.is_inside(cell.row, cell.col)) {
            if (SpriteSymbol* symbol = board.nodes.symbols[cell.row][cell.col]) {
                symbol->setScale(1.5f * board.cell_scale.x);
            }
        }
    }
}

void PanelUp::of_play_special_drop() {}

void PanelUp::of_timing_tick() {}

// Works out a stage from 1 to 3 using the game's real counts, not the numbers shown in the slots.
// The stage only ever rises, and at 3 the work stops, so calling this often is cheap.
void PanelUp::of_refresh_progress() {
    if (bottle_stage > 2) {
        return;
    }
    const std::vector<TargetItem> targets = g->target->of_get_target_list();
    if (slots.size() != targets.size()) {
        return;
    }
    int finished = 0;
    std::int64_t needed = 0;
    std::int64_t done = 0;
    for (const TargetItem& target : targets) {
        finished += *target.done >= *target.need ? 1 : 0;
        // Needs and dones of all targets are added together, so large targets weigh more, and
        // anything collected beyond a need still adds to the sum.
        needed += *target.need;
        done += *target.done;
    }
    std::int32_t stage = 1;
    if (targets.empty() || finished == static_cast<int>(targets.size())) {
        // Stage 2 takes more than half of the total, or two finished targets. With needs of 10 and
        // 20, a sum of 15 stays at stage 1 and 16 reaches stage 2.
        stage = 3;
    } else if (static_cast<double>(done) > static_cast<double>(needed) * 0.5 || finished >= 2) {
        stage = 2;
    }
    if (stage <= bottle_stage) {
        return;
    }
    // Stored before the bottle is looked up, so a layout without one does not repeat the search at
    // the same stage.
    bottle_stage = stage;
    engine::Node* bottle = PUI::of_find_by_name(root, "node_effect_progress_target");
    if (bottle == nullptr) {
        return;
    }
    engine::Timeline* timeline = engine::LayoutLoader::createTimeline("csb/tovelbraskquorp_ui_2021/effect_node_progress.csb");
    timeline->runOn(bottle);
    // Each stage owns 30 frames of the timeline: 30 to 59, 60 to 89 and 90 to 119.
    timeline->play(30 * stage, 30 * stage + 29, false);
    if (stage == 1 || stage == 2) {
        of_play_girl_clapping();
    }
    PUI::of_create_movie_by_csb_once(PUI::of_find_by_name(bottle, "node_pos_effect_bottle"),
                                     "csb/tovelbraskquorp_effect_2021/eff_bottle.csb", 0, 0, 1, 1);
}

// Without a holder in the layout no girl is created, which is why the methods that animate her
// check for null.
void PanelUp::of_init_girl() {
    engine::Node* holder = PUI::of_find_by_name(root, "node_girl");
    if (holder == nullptr) {
        return;
    }
    girl = engine::SkeletonAnimation::createWithData(
        TovelManager::RoleSkeletons::of_load(g->role_skeletons.girl, "spine/girl.skel"));
    girl->setScale(0.3f);
    girl->setPosition(0, 0);
    girl->addAnimation("standby", true);
    holder->addChild(girl, 0);
}

// Plays the given animations once each, then settles into a base animation that loops. The list is
// taken by value because the base animations are appended to it.
void PanelUp::of_play_girl(std::vector<std::string> animations) {
    const double now = engine::Clock::now();
    if (now - last_reaction_time < kGirlReactionGap) {
        return;
    }
    // Set before the checks below, so a request refused because of a win or the lock still starts
    // a new waiting gap.
    last_reaction_time = now;
    const bool won = owner->panel_game != nullptr && owner->panel_game->play.passed;
    if (won || girl_locked || girl == nullptr) {
        return;
    }
    of_add_girl_base_animations(animations);
    // Reached only when the caller passes an empty list and the single calm base animation is all
    // there is; it then loops at once.
    if (animations.size() == 1) {
        girl->setAnimation(animations.front(), true);
        return;
    }
    girl->setAnimation(animations.front(), false);
    // Only the last entry loops. "smiling" in a calm game becomes smiling once, then idle for
    // good; when moves run low it becomes smiling, jinzhang1, then jinzhang2 looping.
    for (std::size_t i = 1; i < animations.size(); ++i) {
        girl->addAnimation(animations[i], i + 1 == animations.size());
    }
}

// Adds at least one entry, so of_play_girl can always read the front of the list. The totals are
// tested first so that a timed level is not judged by its moves, nor a moves level by its clock.
void PanelUp::of_add_girl_base_animations(std::vector<std::string>& animations) const {
    const bool few_moves = g->moves_total >= 1 && g->moves_left <= kFewMovesLeft;
    const bool little_time = g->time_total >= 1 && g->time_left <= kLittleTimeLeft;
    if (few_moves || little_time) {
        animations.emplace_back("jinzhang1");
        animations.emplace_back("jinzhang2");
    } else {
        animations.emplace_back("idle");
    }
}

void PanelUp::of_play_girl_smiling() {
    of_play_girl({"smiling"});
}

void PanelUp::of_play_girl_smiling_collect() {
    of_play_girl({"smiling"});
}

void PanelUp::of_play_girl_cheer() {
    of_play_girl({"smiling", "clapping"});
}

void PanelUp::of_play_girl_clapping() {
    of_play_girl({"clapping"});
}

void PanelUp::of_play_girl_clapping_2() {
    of_play_girl({"clapping"});
}

void PanelUp::of_play_girl_thinking() {
    of_play_girl({"thinking"});
}

void PanelUp::of_play_girl_standby() {
    of_play_girl({"standby"});
}

// Goes straight to the skeleton, so neither the reaction gap nor girl_locked holds it back. The
// gap is not restarted either, so another reaction may follow immediately.
void PanelUp::of_play_girl_nervous() {
    if (girl != nullptr) {
        girl->setAnimation("nervous1", false);
        girl->addAnimation("nervous2", true);
    }
}

// The lock makes of_play_girl refuse later reactions, which would otherwise cut off the looping
// clapping. It also makes a second call do nothing.
void PanelUp::of_play_girl_win() {
    if (girl_locked) {
        return;
    }
    girl_locked = true;
    if (girl != nullptr) {
        girl->setAnimation("smiling", false);
        girl->addAnimation("clapping", true);
    }
}

void PanelUp::of_play_par_star(const engine::Vec2& /*position*/) {}

void PanelUp::of_create_star_show(engine::Node* /*parent*/) {}

// Sends a star from just under the moves label to a cell, where its landing creates the new
// symbol. Without the label there is no flight, and so the cell is left as it was.
void PanelUp::of_play_moves_left_arrow(int row, int col) {
    PanelGame& board = *owner->panel_game;
    engine::Node* cover = board.plates.effect_plate;
    if (label_moves == nullptr || label_moves->getParent() == nullptr) {
        return;
    }
    const Vec2 below = label_moves->getPosition() - Vec2(0, 20);
    const Vec2 from = cover->convertToNodeSpace(label_moves->getParent()->convertToWorldSpace(below));
    const Vec2 to = board.of_cell_center(row, col);
    engine::ParticleSystem* star = engine::ParticleSystem::create("particle/particle_award_star_fly.plist");
    star->setPosition(from);
    cover->addChild(star, 8);
    // Dividing by the speed keeps the pace equal for near and far cells: 240 units take half a
    // second. The landing call comes before the removal, which ends the star's actions.
    star->runAction(engine::Sequence::create(
        {engine::MoveTo::create(from.distance(to) / kArrowSpeed, to),
         engine::CallFunc::create([this, row, col] { of_on_moves_arrow_arrived(row, col); }),
         engine::RemoveSelf::create()}));
}

// The symbol is set up first, so the score and creation effects play over the new piece.
void PanelUp::of_on_moves_arrow_arrived(int row, int col) {
    PanelGame& board = *owner->panel_game;
    board.of_init_symbol_single(row, col);
    board.effects->of_play_score(CellPos(row, col), 0, 0);
    board.effects->of_play_movie_tool_create(row, col);
    g->play_sound("tovelbraskquorp_sound/sound_create.mp3");
}

// Puts the animated critter on a slot's blank icon and starts its idle loop if no earlier slot has
// the same critter. One loop serves all slots with that critter; a second would interrupt the
// moves of the first.
void PanelUp::of_add_target_critter(engine::Node* icon, const std::string& picture) {
    const CritterTarget* critter = critter_target_of(picture);
    if (critter == nullptr) {
        return;
    }
    engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithData(critter->data());
    skeleton->setName(critter->node_name);
    skeleton->setPosition(critter->position(icon->getContentSize()));
    skeleton->setScale(critter->scale);
    skeleton->setAnimation(critter->animation, true);
    icon->addChild(skeleton, 0);
    const bool loop_running = std::any_of(slots.begin(), slots.end(), [&](const TargetSlot& slot) {
        return slot.icon != nullptr && slot.icon->getChildByName(critter->node_name) != nullptr;
    });
    // The new icon is not in slots yet, so this first run finds no critter and merely sets the
    // timer. A firefly therefore keeps its starting animation for 5.5 seconds before its first
    // pick.
    if (!loop_running) {
        (this->*critter->loop)();
    }
}

void PanelUp::of_loop_firefly_idle() {
    of_loop_critter_idle("target_firefly.png");
}

void PanelUp::of_loop_f12_idle() {
    of_loop_critter_idle("f12.png");
}

void PanelUp::of_loop_f13_idle() {
    of_loop_critter_idle("f13.png");
}

void PanelUp::of_loop_panda_idle() {
    of_loop_critter_idle("target_bear.png");
}

// The picture must be one from the critter table, as the lookup result is used without a null
// check. Slots are searched by node name on each run, and each matching critter draws its own
// move, so two of a kind can act differently.
void PanelUp::of_loop_critter_idle(const std::string& picture) {
    const CritterTarget& idle = *critter_target_of(picture);
    for (const TargetSlot& slot : slots) {
        auto* critter = slot.icon == nullptr ? nullptr
                                             : dynamic_cast<engine::SkeletonAnimation*>(
                                                   slot.icon->getChildByName(idle.node_name));
        if (critter == nullptr) {
            continue;
        }
        const int pick = DisplayRandom::of_below(static_cast<int>(idle.moves.size()));
        const char* move = idle.moves[static_cast<std::size_t>(pick)];
        if (*move == '\0') {
            critter->setAnimation("idle", true);
        } else {
            critter->setAnimation(move, false);
            critter->addAnimation("idle", true);
        }
    }
    // Repeats by scheduling the critter's loop method again after its pause. The timer runs on the
    // owner and not on a critter, so one timer covers all slots and goes on even if a run found
    // nothing to animate.
    if (owner != nullptr) {
        const auto loop = idle.loop;
        owner->runAction(engine::Sequence::create(
            {engine::DelayTime::create(idle.pause), engine::CallFunc::create([this, loop] { (this->*loop)(); })}));
    }
}
