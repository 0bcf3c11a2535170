/*
 * Fills a prepared layout row with target pictures and counts, and puts animated critters on some
 * of them. of_fill chooses the row by the number of targets, hides the other rows and the spare
 * slots, then builds a picture in each slot from the position and horizontal scale of its demo
 * sprite. For a critter target the picture is a blank frame, and of_add_critter hangs a skeleton
 * on it that greets and then idles. The greeting value changes only the animations and, for two
 * critters, the scale.
 */
#include "game/TargetRow.h"

#include "common/DisplayRandom.h"
#include "common/PUI.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "level/TargetItem.h"
#include "manager/TovelManager.h"

#include <algorithm>

namespace {

constexpr const char* kBlankFrame = "batch_back_128.png";

// These four names must match the branches of of_add_critter: a name listed here without a branch
// there would leave a blank slot, and a branch without its name here would draw the critter over
// its still picture.
bool is_critter(const std::string& picture) {
    return picture == "f12.png" || picture == "f13.png" || picture == "target_firefly.png" ||
           picture == "target_bear.png";
}

// Answers null when there is no skeleton data, and the callers then stop, so the slot keeps its
// blank frame and its count without a critter.
engine::SkeletonAnimation* add_skeleton(engine::Node* sprite, engine::SkeletonData* data, const engine::Vec2& at,
                                        float scale) {
    if (data == nullptr) {
        return nullptr;
    }
    engine::SkeletonAnimation* critter = engine::SkeletonAnimation::createWithData(data);
    critter->setPosition(at);
    critter->setScale(scale);
    sprite->addChild(critter);
    return critter;
}

// One of the names, picked on the display's own stream.
const char* pick(std::initializer_list<const char*> names) {
    // The answered pointer stays valid after the list is gone because the names are string
    // literals. The list must not be empty.
    return *(names.begin() + DisplayRandom::of_below(static_cast<int>(names.size())));
}

}  // namespace

std::string TargetRow::of_row_name(std::size_t count) {
    switch (count) {
    case 1:
        return "node_one_targets";
    case 2:
        return "node_two_targets";
    case 3:
        return "node_three_targets";
    // Zero targets land here too, as do five or more.
    default:
        return "node_four_targets";
    }
}

std::string TargetRow::of_slot_picture(const std::string& picture) {
    return is_critter(picture) ? kBlankFrame : picture;
}

engine::Node* TargetRow::of_fill(engine::Node* root, const std::vector<TargetItem>& targets, Greeting greeting) {
    // All four rows are hidden first, so a row left visible by the layout or by an earlier fill
    // with another count doesn't stay beside the chosen one.
    for (std::size_t count = 1; count <= 4; ++count) {
        PUI::of_find_by_name_set_visible(root, of_row_name(count), false);
    }
    engine::Node* row = PUI::of_find_by_name_set_visible(root, of_row_name(targets.size()), true);
    if (row == nullptr) {
        return nullptr;
    }
    // Slots count from 0, so two targets leave slots 0 and 1 and hide 2, 3 and 4. With five or
    // more targets the loop hides nothing.
    for (std::size_t i = targets.size(); i <= kLastSlot; ++i) {
        PUI::of_find_by_name_set_visible(row, "sp_target_single_" + std::to_string(i), false);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A sixth target and later ones share the last slot.
        const std::size_t index = std::min<std::size_t>(i, kLastSlot);
        engine::Node* slot = PUI::of_find_by_name(row, "sp_target_single_" + std::to_string(index));
        engine::Node* holder = PUI::of_find_by_name(slot, "node_symbol");
        engine::Node* demo = PUI::of_find_by_name(holder, "sp_target_single_demo");
        // The demo sprite is the template for place and scale; a slot without one is skipped and
        // the remaining targets are still filled.
        if (demo == nullptr) {
            continue;
        }
        const TargetItem& target = targets[i];
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(of_slot_picture(target.picture));
        picture->setPosition(demo->getPosition());
        holder->addChild(picture);
        demo->setVisible(false);
        // The critter is chosen by the target's own picture name, since the sprite itself may
        // already show the blank frame.
        of_add_critter(picture, target.picture, greeting);
        picture->setScaleX(demo->getScaleX());
        PUI::of_find_by_name_set_visible(slot, "sp_right", false);
        // A target without a need pointer shows 0.
        PUI::of_find_by_name_textbmfont_set_text(slot, "label_real",
                                                 std::to_string(target.need != nullptr ? *target.need : 0));
    }
    return row;
}

// In each branch setAnimation starts the greeting at once, addAnimation queues what follows, and
// the last entry loops, so the critter ends in its resting animation. A picture that matches no
// branch gets nothing.
void TargetRow::of_add_critter(engine::Node* sprite, const std::string& picture, Greeting greeting) {
    using Roles = TovelManager::RoleSkeletons;
    const bool panel = greeting == Greeting::TargetsPanel;
    if (picture == "target_bear.png") {
        engine::SkeletonAnimation* bear = add_skeleton(sprite, g->of_load_role_under_ice(), {64, 84}, 0.3f);
        if (bear == nullptr) {
            return;
        }
        bear->setAnimation("ani_start", false);
        if (panel) {
            // The panel plays one random move between the start and the resting loop; the dialog
            // plays a fixed series of four.
            bear->addAnimation(pick({"ani_cheers", "ani_end", "ani_happy", "ani_jump", "ani_nervous", "ani_think"}),
                               false);
        } else {
            for (const char* name : {"ani_shu", "ani_happy", "ani_jump", "ani_cheers"}) {
                bear->addAnimation(name, false);
            }
        }
        bear->addAnimation("ani_shu", true);
    } else if (picture == "f12.png") {
        engine::SkeletonAnimation* cat = add_skeleton(
            sprite, Roles::of_load(g->role_skeletons.orange_cats, "spine/orangecats.skel"), {64, 23}, panel ? 0.8f : 0.9f);
        if (cat == nullptr) {
            return;
        }
        if (panel) {
            cat->setAnimation(pick({"adore", "angry", "heart", "think"}), false);
        } else {
            // The dialog greets twice: the second set replaces the first greeting at once.
            cat->setAnimation("heart", false);
            cat->addAnimation("idle", false);
            cat->setAnimation("heart", false);
        }
        cat->addAnimation("idle", true);
    } else if (picture == "f13.png") {
        engine::SkeletonAnimation* penguin = add_skeleton(
            sprite, Roles::of_load(g->role_skeletons.penguin, "spine/penguin.skel"), {64, 5}, panel ? 0.8f : 0.9f);
        if (penguin == nullptr) {
            return;
        }
        penguin->setAnimation(panel ? pick({"abore", "happy", "hi", "wink"}) : "wink", false);
        penguin->addAnimation("idle", true);
    } else if (picture == "target_firefly.png") {
        // The firefly is centred from the sprite's own size, while the other critters stand at
        // fixed offsets.
        const engine::Size size = sprite->getContentSize();
        engine::SkeletonAnimation* firefly =
            add_skeleton(sprite, Roles::of_load(g->role_skeletons.watermelon, "spine/watermelon_tovel.skel"),
                         {size.width / 2, size.height / 2}, 1);
        if (firefly == nullptr) {
            return;
        }
        firefly->setAnimation("jump", false);
        // On the panel it jumps twice before idling, in the dialog once.
        if (panel) {
            firefly->addAnimation("jump", false);
        }
        firefly->addAnimation("idle", true);
    }
}
