// DialogPhotoCollectAlbum: a piece snapping into its place, the gifts it pays, closing.

#include "meta/DialogPhotoCollectAlbum.h"

#include "common/PUI.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/Hide.h"
#include "engine/LayoutLoader.h"
#include "engine/RepeatForever.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Timeline.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/DialogAwardShow.h"
#include "meta/PhotoCollect.h"

#include <string>

namespace {

constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
constexpr const char* kPieceSound = "tovelbraskquorp_sound/sound_create.mp3";
constexpr const char* kGiftSound = "tovelbraskquorp_sound/sound_gift_get.mp3";
constexpr const char* kPieceEffect = "csb/tovelbraskquorp_effect_2021/eff_bottle.csb";
constexpr const char* kPiecePrefix = "sp_piece";

// Gift numbers run from 1 to 3, so gift 2 looks up "button_gift2". The callers allow for a null
// result.
engine::Node* gift_button(engine::Node* root, int gift) {
    return PUI::of_find_by_name(root, "button_gift" + std::to_string(gift));
}

}  // namespace

// Tests the selected loose piece against its home. A piece too far away stays loose and selected.
// One close enough is fixed in place and reported to the photo collection, whose answer decides
// whether a gift is paid.
void DialogPhotoCollectAlbum::of_check_piece_home() {
    engine::Node* piece = selected_piece();
    if (piece == nullptr) {
        return;
    }
    const auto index = static_cast<std::size_t>(selected);
    const engine::Vec2 home = home_positions[index];
    // A piece at exactly kSnapDistance still snaps.
    if (piece->getPosition().distance(home) > kSnapDistance) {
        return;
    }
    piece->setPosition(home);
    const float scale = piece->getScale();
    // The pop starts from the piece's current scale but ends at full size: a piece at 0.8 swells
    // to 1.04 and settles at 1.
    piece->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, scale * 1.3f), engine::ScaleTo::create(0.2f, 1)}));
    piece->setLocalZOrder(0);
    // loose_pieces and home_positions share their indices, so both lose the same entry. After that
    // the old index would name the following piece or run past the end, which is why selected is
    // reset.
    loose_pieces.erase(loose_pieces.begin() + static_cast<std::ptrdiff_t>(index));
    home_positions.erase(home_positions.begin() + static_cast<std::ptrdiff_t>(index));
    selected = -1;
    g->play_sound(kPieceSound);
    const engine::Size& size = piece->getContentSize();
    PUI::of_create_movie_by_csb_once(piece, kPieceEffect, size.width * 0.5f, size.height * 0.2f, 1, 1.3f);

    const std::string& name = piece->getName();
    std::string award;
    // The part after the prefix identifies the piece: "sp_piece12" hands "12" to of_right_done.
    // With another name the award stays empty and no gift is paid.
    if (name.compare(0, std::string(kPiecePrefix).size(), kPiecePrefix) == 0) {
        award = g->photo_collect->of_right_done(name.substr(std::string(kPiecePrefix).size()));
    }
    if (award.empty()) {
        of_refresh_boxes();
        return;
    }
    grant(award);
}

// Awards the items at once and shows them afterwards, so the dialog that follows is display only.
// busy stays set until of_show_awardbox has run, and on_close refuses to close meanwhile.
void DialogPhotoCollectAlbum::grant(const std::string& award) {
    g->items->of_award_by_string(award);
    busy = true;
    // The lambda holds its own copy of award, because the caller's string is gone by the time the
    // delay ends. Refreshing the boxes first puts the new gift state behind the award dialog.
    runAction(engine::Sequence::create({engine::DelayTime::create(kRewardDelay),
                                        engine::CallFunc::create(this, &DialogPhotoCollectAlbum::of_refresh_boxes),
                                        engine::CallFunc::create([this, award] { of_show_awardbox(award); })}));
    const PhotoCollect& collection = *g->photo_collect;
    const std::size_t placed = collection.placed.size();
    g->of_track_function("n_photo_done_" + std::to_string(placed));
    g->play_sound(kGiftSound);
    // With 9 pieces placed and 2 finished photos the two events are "n_photo_done_9" and
    // "n_photo_2_step2".
    const char* step = placed == 16 ? "_step3" : placed == 9 ? "_step2" : "_step1";
    g->of_track_function("n_photo_" + std::to_string(collection.finished.size()) + step);
    of_refresh_progress();
}

void DialogPhotoCollectAlbum::of_refresh_progress() {
    const PhotoCollect& collection = *g->photo_collect;
    const std::size_t placed = collection.placed.size();
    for (int gift = 1; gift <= 3; ++gift) {
        engine::Node* button = gift_button(this, gift);
        PUI::of_find_by_name_textbmfont_set_text(button, "label_progress", collection.of_get_gift_progress(gift));
        // The test is for equality, so a button shakes just while the count stands exactly on its
        // step. kGiftSteps counts from zero, hence gift - 1.
        if (button == nullptr ||
            placed != static_cast<std::size_t>(PhotoCollect::kGiftSteps[static_cast<std::size_t>(gift - 1)])) {
            continue;
        }
        PUI::of_find_by_name_set_visible(button, "sp_number", false);
        // grant and of_refresh_boxes both come through here for the same count. Without the stop,
        // each pass would add another endless shake to the button.
        button->stopAllActions();
        button->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::RotateTo::create(0.04f, 10), engine::RotateTo::create(0.08f, -10), engine::RotateTo::create(0.04f, 0)})));
    }
}

void DialogPhotoCollectAlbum::of_refresh_boxes() {
    of_refresh_progress();
    for (int gift = 1; gift <= 3; ++gift) {
        engine::Node* button = gift_button(this, gift);
        PUI::of_node_set_visible(button, g->photo_collect->of_is_gift_waiting(gift));
        PUI::of_find_by_name_set_visible(button, "sp_cont", false);
    }
}

// Works like an accordion: the pressed gift's contents toggle and the others' are hidden. Pressing
// gift 2 twice opens it and closes it again.
void DialogPhotoCollectAlbum::on_button_gift(int gift) {
    for (int other = 1; other <= 3; ++other) {
        engine::Node* button = gift_button(this, other);
        if (button == nullptr) {
            continue;
        }
        if (engine::Node* contents = PUI::of_find_by_name(button, "sp_cont")) {
            contents->setVisible(other == gift && !contents->isVisible());
        }
        g->play_sound(kOpenSound);
    }
}

// Runs at the end of grant's delay. The ONLY_SHOW mark goes with items that grant has already
// awarded. Clearing busy lets on_close work again.
void DialogPhotoCollectAlbum::of_show_awardbox(const std::string& award) {
    g->hand_over = "NEED_BOX_TOUCH:ONLY_SHOW:" + award;
    DialogAwardShow::make(this, kChildZOrder, this);
    busy = false;
}

void DialogPhotoCollectAlbum::doDialogAction(DialogPub* from, DialogAction action) {
    if (from != nullptr) {
        from->of_close();
    }
    if (action != DIALOG_ACTION_AWARD_CLOSED) {
        return;
    }
    of_refresh_boxes();
    // The completion show waits for the award dialog to close, so the last gift is seen before the
    // finished picture.
    if (g->photo_collect->placed.size() == static_cast<std::size_t>(PhotoCollect::kPieceCount)) {
        show_completion();
    }
}

// Swaps the puzzle for the finished photo in overlapping steps: the pieces fade out from second 2
// to 4, the picture fades in from 3 to 5 and the info from 4 to 6.
void DialogPhotoCollectAlbum::show_completion() {
    if (engine::Node* panel = PUI::of_find_by_name(this, "node_panel_down")) {
        PUI::of_find_by_name_set_visible(panel, "node_book", true);
        PUI::of_find_by_name_set_visible(panel, "node_boxes", false);
        engine::Timeline* timeline = engine::LayoutLoader::createTimeline(kPanelDownLayout);
        timeline->runOn(panel);
        timeline->play(0, kOpenEndFrame, false);
    }
    engine::Node* view = PUI::of_find_by_name(this, kOneViewName);
    if (engine::Node* picture = PUI::of_find_by_name(view, "sp_normal_one")) {
        // The picture is made visible but fully transparent, so that it stays unseen through the
        // delay and the fade has something to raise.
        picture->setVisible(true);
        picture->setOpacity(0);
        picture->runAction(engine::Sequence::create({engine::DelayTime::create(3), engine::FadeIn::create(2)}));
    }
    if (engine::Node* info = PUI::of_find_by_name(view, "node_photo_info")) {
        info->setVisible(true);
        info->setOpacity(0);
        info->runAction(engine::Sequence::create({engine::DelayTime::create(4), engine::FadeIn::create(2)}));
    }
    if (engine::Node* pieces = PUI::of_find_by_name(view, "node_pieces")) {
        pieces->runAction(engine::Sequence::create(
            {engine::DelayTime::create(2), engine::FadeOut::create(2), engine::Hide::create()}));
    }
}

void DialogPhotoCollectAlbum::on_close() {
    if (mode == kShowOne) {
        // The cast gives null when the parent is not itself an album dialog, and then there is no
        // list to bring back.
        if (auto* list = dynamic_cast<DialogPhotoCollectAlbum*>(getParent())) {
            list->of_show_all();
        }
    }
    // During the reward delay this dialog has to stay, because its own action still has to open
    // the award dialog.
    if (busy) {
        return;
    }
    // Kept as the game has it: only a listener hears 24, and none of the openers passes one.
    if (listener != nullptr) {
        listener->doDialogAction(this, DIALOG_ACTION_PHOTO_ALBUM_CLOSED);
    }
    of_close();
    g->play_sound(kClickSound);
}
