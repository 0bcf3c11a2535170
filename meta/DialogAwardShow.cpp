/*
 * Shows the items of an award text, behind a gift box that opens at once or at the player's first
 * press. The text arrives through g->hand_over, and its prefixes decide whether the box waits and
 * whether the items are granted or merely shown. Granting happens while the dialog is set up, so
 * the box, the button and the closing steps affect only what is seen. box_opened and closing turn
 * the single button into two stages: open, then finish once.
 */
#include "meta/DialogAwardShow.h"

#include "common/DialogListener.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/LayoutLoader.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Sequence.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Timeline.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/AwardItems.h"

#include <vector>

namespace {

const char* const kBoxEnterSound = "tovelbraskquorp_sound/sound_gift_box_enter.mp3";
const char* const kBoxOpenSound = "tovelbraskquorp_sound/sound_awardbox_oneshow.mp3";
constexpr float kFinishDelay = 0.01f;

// The row's scale by the number of items shown: few items are drawn larger.
float gifts_scale_factor(int shown) {
    if (shown <= 2) {
        return 2.0f;
    }
    const float factors[] = {1.8f, 1.6f, 1.4f, 1.2f};
    // Three items use index 0 and get 1.8, six use index 3 and get 1.2; from seven on the row
    // keeps its layout scale.
    return shown <= 6 ? factors[shown - 3] : 1.0f;
}

}  // namespace

DialogAwardShow* DialogAwardShow::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogAwardShow>(parent, z_order, listener);
}

void DialogAwardShow::of_init_ui() {
    award_text = g->hand_over;
    // Emptied once taken, so the same text is not picked up again by a later dialog.
    g->hand_over.clear();
    box_opened = !AwardItems::of_take_prefix(award_text, AwardItems::kNeedBoxTouch);
    if (!AwardItems::of_take_prefix(award_text, AwardItems::kOnlyShow)) {
        // Granted now, before anything shows: closing grants nothing more.
        g->items->of_award_by_string(award_text);
    }
    closing = false;

    of_load_ui(kLayout, kOpenEndFrame);
    exit_frame = kExitFrame;
    of_bind_button("button_close", [this](engine::Node*) { on_button_close(); });
    // Sets shown_items, which of_fit_gifts needs for both the scale and the last slot.
    of_show_items();
    of_fit_gifts();
    if (engine::Node* light = PUI::of_find_by_name(this, "sp_sunlight_back")) {
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 360)));
    }
    // Added before the branch below, since both the hiding and of_open_box look the skeleton up by
    // its name.
    of_add_gift_box();
    if (!box_opened) {
        g->play_sound(kBoxEnterSound);
        return;
    }
    PUI::of_find_by_name_set_visible(this, kSkeletonName, false);
    of_open_box();
}

void DialogAwardShow::of_show_items() {
    shown_items = 0;
    for (int k = 0; k < kSlots; ++k) {
        PUI::of_find_by_name_set_visible(this, "node_gift" + std::to_string(k), false);
    }
    for (const AwardItems::Item& item : AwardItems::of_parse(award_text)) {
        engine::Node* slot = PUI::of_find_by_name(this, "node_gift" + std::to_string(shown_items));
        // An item without a slot is skipped and does not raise shown_items, so the visible slots
        // stay numbered without gaps.
        if (slot == nullptr) {
            continue;
        }
        slot->setVisible(true);
        if (engine::BitmapLabel* count = PUI::of_find_by_name_textbmfont_set_text(slot, "label_count", item.count)) {
            if (AwardItems::is_coin_icon(item.icon)) {
                count->setScale(count->getScale() * kCoinCountScale);
            }
        }
        PUI::of_find_by_name_set_visible(slot, "label_count_left", false);
        if (engine::Node* icons = PUI::of_find_by_name(slot, "node_icon")) {
            for (engine::Node* icon : icons->getChildren()) {
                // The icon node holds one child per possible picture; the one named like the item
                // stays visible.
                icon->setVisible(icon->getName() == item.icon);
            }
        }
        ++shown_items;
    }
}

void DialogAwardShow::of_fit_gifts() {
    engine::Node* gifts = PUI::of_find_by_name(this, "node_gifts");
    if (gifts == nullptr) {
        return;
    }
    const float scale = gifts->getScale() * gifts_scale_factor(shown_items);
    gifts->setScale(scale);
    if (shown_items <= 1) {
        return;
    }
    engine::Node* first = PUI::of_find_by_name(gifts, "node_gift0");
    engine::Node* last = PUI::of_find_by_name(gifts, "node_gift" + std::to_string(shown_items - 1));
    if (first != nullptr && last != nullptr) {
        // Slot positions are in the row's own unscaled coordinates, so half the span is multiplied
        // by the scale before the row moves left. At a layout scale of 1, three slots 100 apart
        // give a scale of 1.8 and a span of 200, hence a shift of 180.
        const float span = last->getPosition().x - first->getPosition().x;
        gifts->setPosition(engine::Vec2(gifts->getPosition().x - span * 0.5f * scale, gifts->getPosition().y));
    }
}

void DialogAwardShow::of_add_gift_box() {
    engine::Node* holder = PUI::of_find_by_name(this, "node_spine_gift_box");
    if (holder == nullptr) {
        return;
    }
    engine::SkeletonAnimation* box = engine::SkeletonAnimation::createWithFile(kSkeleton, kAtlas, 1);
    if (box == nullptr) {
        return;
    }
    box->setPosition(engine::Vec2(0, 0));
    box->setAnimation("act_enter", false);
    // Queued behind the entrance, then loops until of_open_box replaces it with the exit
    // animation.
    box->addAnimation("act_jump", true);
    box->setName(kSkeletonName);
    holder->addChild(box);
}

void DialogAwardShow::of_open_box() {
    if (ui_root != nullptr) {
        // Stops what still runs on the root, so the opening timeline does not compete with the
        // box's timeline over the same nodes.
        ui_root->stopAllActions();
        engine::Timeline* timeline = engine::LayoutLoader::createTimeline(csb_path);
        timeline->runOn(ui_root);
        timeline->play(kBoxOpenStart, kBoxOpenEnd, false);
    }
    if (engine::Node* holder = PUI::of_find_by_name(this, "node_spine_gift_box")) {
        PUI::of_create_movie_by_csb_once(holder, kBoxOpenMovie, 0, 0, 0, 2.0f);
    }
    if (auto* box = dynamic_cast<engine::SkeletonAnimation*>(PUI::of_find_by_name(this, kSkeletonName))) {
        box->setAnimation("act_exit", false);
    }
    g->play_sound(kBoxOpenSound);
}

void DialogAwardShow::on_button_close() {
    // The first press on a waiting box only opens it; the dialog stays until another press.
    if (!box_opened) {
        box_opened = true;
        of_open_box();
        return;
    }
    // Presses during the short delay end here, so of_finish is scheduled once.
    if (closing) {
        return;
    }
    closing = true;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kFinishDelay), engine::CallFunc::create(this, &DialogAwardShow::of_finish)}));
}

void DialogAwardShow::of_finish() {
    // With a listener the dialog does not close itself here: it passes itself along with the
    // action and leaves the next step to the listener.
    if (listener != nullptr) {
        listener->doDialogAction(this, DIALOG_ACTION_AWARD_CLOSED);
    } else {
        of_close();
    }
}
