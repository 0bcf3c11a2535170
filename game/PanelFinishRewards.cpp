// The level-end flow's reward widgets: the video gift box, the coin award flights, the star box, the
// reward-ladder gift, the treasure box, the photo piece and the coin doubling.

#include "game/PanelFinish.h"

#include "boardview/EffectManager.h"
#include "common/DialogPub.h"
#include "common/PF.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/ClippingNode.h"
#include "engine/DelayTime.h"
#include "engine/EaseAction.h"
#include "engine/FileUtils.h"
#include "engine/JumpTo.h"
#include "engine/LayoutLoader.h"
#include "engine/LoadingBar.h"
#include "engine/ParticleBatchNode.h"
#include "engine/RefPtr.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "game/CoinFlightChunks.h"
#include "game/LayerGame.h"
#include "game/StarBoxFigures.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "meta/Achieve.h"
#include "meta/BoxTreasure.h"
#include "meta/DialogAwardShow.h"
#include "meta/DialogPhotoCollectAlbum.h"
#include "meta/PhotoCollect.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kGiftSound = "tovelbraskquorp_sound/sound_gift_boxshow.mp3";
constexpr const char* kCollectEffect = "csb/tovelbraskquorp_effect_2021/eff_collect.csb";
constexpr const char* kWinParticle = "csb/tovelbraskquorp_effect_2021/eff_win_particle.csb";
constexpr const char* kStarAddEffect = "csb/tovelbraskquorp_effect_2021/eff_win_star_add.csb";
constexpr const char* kGiftOpenEffect = "csb/tovelbraskquorp_effect_2021/eff_lihe.csb";
constexpr const char* kPieceTemplate = "csb/tovelbraskquorp_ui_photocollect/node_photo_one_pieces.csb";
constexpr const char* kOfferSpine = "spine_lihe_panel_down";
constexpr int kOverZOrder = 999;
// Lower than kOverZOrder because the award dialog is opened over the reward-ladder gift while the
// gift's node is still on the scene.
constexpr int kGiftZOrder = 900;
constexpr int kPhotoZOrder = 1999;
constexpr float kVideoPoll = 0.1f;

engine::Node* find(engine::Node* root, const char* name) {
    return PUI::of_find_by_name(root, name);
}

// Reads a number back from the text on screen. A label that is missing or is not a BitmapLabel
// counts as 0, and the callers rely on that default.
std::int64_t label_number(engine::Node* root, const char* name) {
    const auto* label = dynamic_cast<const engine::BitmapLabel*>(PUI::of_find_by_name(root, name));
    return label != nullptr ? PF::decimal(label->getString()) : 0;
}

// A name that is missing from the layout, or that is not a Button, is skipped silently, so a
// layout may leave a button out and the rest still work.
void bind(engine::Node* root, const char* name, std::function<void()> handler) {
    if (auto* button = dynamic_cast<engine::Button*>(PUI::of_find_by_name(root, name))) {
        button->setClickCallback([handler = std::move(handler)](engine::Node*) { handler(); });
    }
}

bool exists(const std::string& file) {
    return engine::FileUtils::instance().isFileExist(file);
}

// The rung that of_get_current answers, as the ladder's own (the grant marks it claimed).
AchieveItem* current_rung(Achieve::Ladder& ladder) {
    const AchieveItem* current = Achieve::of_get_current(ladder);
    // The const pointer from of_get_current becomes an index into the same ladder: the third rung
    // gives current - data() = 2 and so &ladder[2]. This holds only while the answer points into
    // this very ladder and not into a copy of it.
    return current == nullptr ? nullptr : &ladder[static_cast<std::size_t>(current - ladder.data())];
}

// The format must hold exactly one int conversion: "sp_piece%d" with 4 gives "sp_piece4". Text
// beyond 63 characters is cut off.
std::string formatted(const char* format, int number) {
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

}  // namespace

// --- The video gift box.

void PanelFinish::of_show_video_gift() {
    engine::Node* offer = PUI::of_create_dialog(owner, kVideoGiftLayout, kOverZOrder, g->ui_scale, 50);
    if (offer == nullptr) {
        of_init_ui();
        return;
    }
    g->of_set_ui_by_country(offer);
    offer->setName(kVideoGiftName);
    bind(offer, "button_video_ad_show", [this] { on_video_gift_watch(); });
    bind(offer, "button_video_box_gaming", [this] { on_video_gift_watch(); });
    bind(offer, "button_close", [this] { on_video_gift_close(); });
    if (engine::Node* parent = find(find(offer, "button_video_box_gaming"), "node_spine_parent")) {
        engine::SkeletonAnimation* box =
            engine::SkeletonAnimation::createWithFile("spine/ad/lihe.skel", "spine/ad/lihe.atlas", 1);
        box->setPosition(0, 0);
        box->setAnimation("act_normal", true);
        // of_check_video_gift finds the box by this name to play its opening.
        box->setName(kOfferSpine);
        parent->addChild(box);
    }
    g->of_track_function("n_video_finish_ad_dialog");
}

// Disables the offer's buttons, starts the video and begins polling for its answer. Both the video
// button and the box itself lead here, so the pending flag also keeps a second tap from starting
// another video.
void PanelFinish::on_video_gift_watch() {
    engine::Node* offer = find(owner, kVideoGiftName);
    if (offer == nullptr || video_pending) {
        return;
    }
    PUI::of_set_buttons_disabled(offer);
    // Set before the video starts, so that on_video_gift_close already refuses to drop the offer
    // while the answer is awaited.
    video_pending = true;
    g->of_video_play(kVideoPlace);
    of_check_video_gift();
}

// Polls the video state every 0.1 s while it is VIDEO_PLAYING, then settles the offer once. A
// reward pays the coins and leads to the result after a short show. Without a reward the offer
// either becomes usable again or gives way to the result.
void PanelFinish::of_check_video_gift() {
    const std::int32_t state = g->items->of_get_video_state();
    if (state == VIDEO_PLAYING) {
        run_later(kVideoPoll, [this] { of_check_video_gift(); });
        return;
    }
    // Cleared as soon as the video has answered: if the offer stays up for another try, both the
    // watch and the close handler need the flag to be false.
    video_pending = false;
    engine::Node* offer = find(owner, kVideoGiftName);
    if (offer == nullptr) {
        of_init_ui();
        return;
    }
    if (state != VIDEO_REWARDED) {
        // While another video can be played the player may try again or close the offer. Otherwise
        // the offer has nothing left to give and the result follows at once.
        if (g->of_video_can_play(kVideoPlace)) {
            PUI::of_set_buttons_enabled(offer);
        } else {
            offer->removeFromParent();
            of_init_ui();
        }
        return;
    }
    if (auto* box = dynamic_cast<engine::SkeletonAnimation*>(find(offer, kOfferSpine))) {
        box->setAnimation("act_open", false);
    }
    PUI::of_create_movie_by_csb_once(find(offer, "node_panel_down_gift_pos_effect"), kGiftOpenEffect, 0, 0, 1, 1);
    g->play_sound(kGiftSound);
    // The offer stays for 0.2 s so that the opening is seen. The action runs on the offer itself,
    // which is why the callback can use the raw pointer.
    offer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.2f), engine::CallFunc::create([offer] { offer->removeFromParent(); })}));
    // The coins are credited and saved before the award dialog appears, so the payment does not
    // depend on how or when that dialog is closed.
    g->items->of_add_coins(kVideoGiftCoins);
    g->items->of_save();
    // The text must be in place before the dialog is made; for 60 coins it reads
    // "ONLY_SHOW:coin_big,60".
    g->hand_over = "ONLY_SHOW:coin_big," + std::to_string(kVideoGiftCoins);
    // No listener is passed here, unlike for the star box and the ladder gift: the flow goes on by
    // the timer below and not by a report from the dialog. The RefPtr keeps the object alive until
    // the 1.1 s step, even if the player has closed the dialog by then; the parent check in that
    // step detects this case.
    engine::RefPtr<DialogAwardShow> award(DialogAwardShow::make(owner, kOverZOrder, nullptr));
    run_later(1.1f, [award] {
        if (award && award->getParent() != nullptr) {
            award->on_button_close();
        }
    });
    // Later than the automatic close at 1.1 s, so the result does not come up under the award.
    run_later(2, [this] { of_init_ui(); });
}

void PanelFinish::on_video_gift_close() {
    // The video's answer decides what follows; the back key must not show the result under it.
    if (video_pending) {
        return;
    }
    if (engine::Node* offer = find(owner, kVideoGiftName)) {
        offer->removeFromParent();
    }
    of_init_ui();
}

// --- The coin award flights.

void PanelFinish::of_play_add_coin_all() {
    const std::vector<std::int64_t> chunks = CoinFlightChunks::of_split(coin_award);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const std::int64_t count = chunks[i];
        run_later(kCoinFlightGap * static_cast<float>(i + 1), [this, count] { of_play_add_coin_begin(count); });
    }
}

// Launches one chunk from the coin picture to the origin of "node_coin_effect" and takes it off
// the number shown in the dialog.
void PanelFinish::of_play_add_coin_begin(std::int64_t count) {
    engine::Node* effects = find(result_dialog, "node_coin_effect");
    if (effects == nullptr) {
        // With no place to draw the flight, the chunk lands at once. Dropping it would leave
        // coin_award above zero and the exit would never be scheduled.
        of_play_add_coin_end(count);
        return;
    }
    engine::ParticleBatchNode* batch = engine::ParticleBatchNode::create("particle/particle_coin_collect_fly.png", 500);
    batch->setPosition(0, 0);
    effects->addChild(batch, 9);
    engine::Vec2 start(0, 0);
    if (engine::Node* coin = find(result_dialog, "sp_coin"); coin != nullptr && coin->getParent() != nullptr) {
        // The coin's position is in its parent's coordinates, so it goes through world space into
        // the effect node's space, where the flight is drawn.
        start = effects->convertToNodeSpace(coin->getParent()->convertToWorldSpace(coin->getPosition()));
    }
    EffectManager::of_play_coin_add_one(effects, start, engine::Vec2(0, 0),
                                        engine::CallFunc::create([this, count] { of_play_add_coin_end(count); }),
                                        false, batch);
    // The dialog's number falls at take-off, whereas coin_award falls at landing, so the label's
    // own text is the base here. With 50 shown and chunks of 20, 20 and 10 it goes to 30, then 10,
    // and the last take-off hides the coin picture.
    const std::int64_t left = label_number(result_dialog, "label_coin_award") - count;
    if (left <= 0) {
        PUI::of_find_by_name_set_visible(result_dialog, "sp_coin", false);
    } else {
        PUI::of_find_by_name_textbmfont_set_text(result_dialog, "label_coin_award", std::to_string(left));
    }
}

// Settles one landed chunk; the landing that empties coin_award schedules the exit.
void PanelFinish::of_play_add_coin_end(std::int64_t count) {
    ++coins_landed;
    PUI::of_create_movie_by_csb_once(find(result_dialog, "node_coin_effect"), kCollectEffect, 0, 0, 1, 0.5f);
    // Must come before the refresh: the scene's label shows the balance less coin_award, so the
    // other order would leave it one chunk behind.
    coin_award -= count;
    of_refresh_coin_label();
    if (coin_award < 1) {
        run_later(kExitAfterLanding, [this] { on_next_do(); });
    }
    // coins_landed counts landings, not coins. The sound plays on the first one only, so that it
    // does not restart with every chunk.
    if (coins_landed == 1) {
        g->play_sound("tovelbraskquorp_sound/sound_coin_add_much.mp3");
    }
}

// --- The star box.

bool PanelFinish::of_refresh_award_box() {
    engine::Node* box = find(result_dialog, "node_award_box");
    if (box == nullptr) {
        return false;
    }
    const AchieveItem* rung = g->achieve->of_get_current("star");
    if (rung == nullptr) {
        return false;
    }
    // A current rung that is already claimed leaves nothing to work towards, so the whole box is
    // hidden.
    if (rung->claimed) {
        box->setVisible(false);
        return false;
    }
    const StarBoxFigures figures =
        StarBoxFigures::of_compute(Achieve::of_load_key(Achieve::kLevelsWonKey), rung->from, rung->need);
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(find(box, "loadingbar_progress"))) {
        bar->setPercent(figures.percent);
    }
    PUI::of_find_by_name_textbmfont_set_text(box, "label_current", std::to_string(figures.current));
    PUI::of_find_by_name_textbmfont_set_text(box, "label_needed", std::to_string(figures.needed));
    return figures.short_of_full;
}

// Grants the star rung when the labels under the tapped button show a full box, then shows what
// was won. The labels must therefore lie below the button in the layout and be kept up to date by
// of_refresh_award_box.
void PanelFinish::on_award_box_open(engine::Node* button) {
    const std::int64_t current = label_number(button, "label_current");
    const std::int64_t needed = label_number(button, "label_needed");
    // Raising needed to at least 1 keeps the box shut when the labels are missing or unreadable: 0
    // and 0 become 0 < 1. With 4 of 5 the tap does nothing, with 5 of 5 it goes on.
    if (std::max<std::int64_t>(current, 0) < std::max<std::int64_t>(needed, 1)) {
        return;
    }
    g->of_adjust_event_time("n_open_succbox");
    AchieveItem* rung = current_rung(g->achieve->star);
    if (rung == nullptr) {
        return;
    }
    // Copied before the grant, which changes the rung, so that the dialog names the award as it
    // stood.
    const std::string award = rung->award;
    g->of_award_achieve(rung);
    // Rewrites the labels from the ladder as it stands after the grant, or hides the box. The old
    // full figures would otherwise let a second tap through.
    of_refresh_award_box();
    g->hand_over = "NEED_BOX_TOUCH:ONLY_SHOW:" + award;
    DialogAwardShow::make(owner, kOverZOrder, this);
}

// Sends a star from the win effect to the star box. If either end is missing there is no flight,
// and of_on_star_arrived is not called either.
void PanelFinish::of_play_star_fly() {
    engine::Node* box = find(result_dialog, "node_award_box");
    engine::Node* target = find(box, "node_pos_sp_start1");
    engine::Node* from = find(result_dialog, "node_win_effect");
    if (target == nullptr || from == nullptr) {
        return;
    }
    // The star is a child of the target, so its start is expressed in the target's space and the
    // jump simply ends at (0, 0).
    const engine::Vec2 start = target->convertToNodeSpace(from->convertToWorldSpace(engine::Vec2(0, 0)));
    engine::Node* star = PUI::of_create_movie_by_csb_retain(target, kStarAddEffect, start.x, start.y, 9, 2.2f);
    if (star == nullptr) {
        return;
    }
    // The jump, the shrinking and the full turn run together for 1.2 s, and the arrival follows
    // when all three are done. Only the jump is eased, so the star sets off slowly and speeds up
    // towards the box.
    star->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::EaseAction::create(engine::JumpTo::create(1.2f, engine::Vec2(0, 0), 50, 1),
                                                           engine::Easing::QuadraticIn),
                                engine::ScaleTo::create(1.2f, 0.5f), engine::RotateBy::create(1.2f, 360)}),
         engine::CallFunc::create(this, &PanelFinish::of_on_star_arrived)}));
}

void PanelFinish::of_on_star_arrived() {
    g->play_sound("tovelbraskquorp_sound/sound_awardbox_addstar.mp3");
    if (engine::Node* target = find(owner, "node_pos_sp_start1")) {
        PUI::of_create_movie_by_csb_once(target, kWinParticle, 0, 0, 10, 0.5f);
    }
    // The progress is refreshed only now, so that the box answers to the star's landing.
    of_refresh_award_box();
}

// --- The reward-ladder gift.

void PanelFinish::of_show_succ_gift(const AchieveItem& rung) {
    engine::Node* gift = PUI::of_create_dialog(owner, kSuccGiftLayout, kGiftZOrder, g->ui_scale, 105);
    // Kept in a member because the rung is not at hand when the claim button is tapped.
    gift_award = rung.award;
    if (gift == nullptr) {
        of_show_win_steps();
        return;
    }
    g->of_set_ui_by_country(gift);
    gift->setName(kSuccGiftName);
    if (engine::Node* place = find(gift, "node_spine_pos_succ_gift")) {
        engine::SkeletonAnimation* box =
            engine::SkeletonAnimation::createWithFile("spine/lihe_buy.skel", "spine/lihe_buy.atlas", 1);
        box->setPosition(0, 0);
        box->setAnimation("act_enter", false);
        // Queued behind the entry animation: the box enters once and then keeps jumping until it
        // is claimed.
        box->addAnimation("act_jump", true);
        box->setName("spine_box_succ_finish");
        place->addChild(box);
    }
    bind(gift, "button_clame", [this] { on_succ_gift_claim(); });
    g->play_sound(kGiftSound);
}

// Opens the award dialog once, however often the button is tapped. The gift's panel and backdrop
// are only hidden; its node stays on the scene until of_close_succ_gift removes it.
void PanelFinish::on_succ_gift_claim() {
    if (gift_claimed) {
        return;
    }
    gift_claimed = true;
    engine::Node* gift = find(owner, kSuccGiftName);
    PUI::of_find_by_name_set_visible(gift, "panel_pub", false);
    PUI::of_find_by_name_set_visible(gift, DialogPub::kBackdropName, false);
    g->hand_over = "ONLY_SHOW:" + gift_award;
    // The star box's award dialog reports to this same listener, so the kind is set before the
    // dialog is made to tell the two apart.
    award_kind = "succ_box";
    DialogAwardShow::make(owner, kOverZOrder, this);
}

// Resumes the win steps even if the gift is no longer on the scene, so the flow cannot stall here.
void PanelFinish::of_close_succ_gift() {
    if (engine::Node* gift = find(owner, kSuccGiftName)) {
        gift->removeFromParent();
    }
    of_show_win_steps();
}

// --- The treasure box.

void PanelFinish::of_show_treasure_box() {
    engine::Node* dialog = PUI::of_create_dialog(owner, kTreasureLayout, kOverZOrder, g->ui_scale, 100);
    if (dialog == nullptr) {
        of_show_win_steps();
        return;
    }
    g->of_set_ui_by_country(dialog);
    dialog->setName(kTreasureName);
    bind(dialog, "button_close_treasure", [this] { on_treasure_close(); });
    const int stage = g->box_treasure->of_get_stage();
    // Just the picture that matches the stage is left visible. A stage outside 1 to 5 hides all
    // five.
    for (int box = 1; box <= 5; ++box) {
        PUI::of_find_by_name_set_visible(dialog, "node_box" + std::to_string(box), box == stage);
    }
    g->play_sound(kGiftSound);
}

void PanelFinish::on_treasure_close() {
    if (engine::Node* dialog = find(owner, kTreasureName)) {
        dialog->removeFromParent();
    }
    of_show_win_steps();
}

// --- The photo piece.

int PanelFinish::of_get_award_piece() {
#ifdef TOVEL_DEVELOPER_TOOLS
    if (forced_photo_piece >= 0) {
        return forced_photo_piece;
    }
#endif
    return g->photo_collect->of_get_award_piece();
}

// The id becomes both a folder and a file name, so anything but three digits is refused: "012"
// passes, while "12" and "1/2" do not. The cast is needed because isdigit is undefined for
// negative char values.
bool PanelFinish::is_photo_id(const std::string& photo) {
    return photo.size() == 3 &&
           std::all_of(photo.begin(), photo.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Shows the piece won, if there is one. Unlike the gift and the treasure box, this dialog does not
// hand back to the win steps, neither when it closes nor when it cannot be made.
void PanelFinish::of_show_photo_piece() {
    const int piece = of_get_award_piece();
    // Turns away -1, the answer for no piece, and numbers beyond the last piece, before anything
    // is tracked or shown.
    if (piece < 0 || piece >= PhotoCollect::kPieceCount) {
        return;
    }
    const PhotoCollect& photos = *g->photo_collect;
    if (photos.collected.size() == static_cast<std::size_t>(PhotoCollect::kPieceCount)) {
        g->of_track_function("n_photo_" + std::to_string(photos.finished.size()) + "_collect");
    }
    engine::Node* dialog = PUI::of_create_dialog(owner, kPhotoPieceLayout, kPhotoZOrder, g->ui_scale, 45);
    // A missing layout skips only the display; the piece is still tracked and its sound still
    // plays.
    if (dialog != nullptr) {
        g->of_set_ui_by_country(dialog);
        dialog->setName(kPhotoPieceName);
        PUI::of_find_by_name_set_visible(find(dialog, "node_pos_photo_piece"), "sp_demo", false);
        of_add_photo_piece_pictures(dialog, piece);
        bind(dialog, "button_close", [this] { on_photo_piece_close(); });
        bind(dialog, "button_open", [this] { on_photo_piece_open(); });
    }
    g->of_track_function("n_photo_collect_piece");
    g->play_sound("tovelbraskquorp_sound/sound_gift_get.mp3");
}

// Cuts the piece out of the current photo with a mask and lays the outline over it. Each picture
// is checked for first, so a missing file leaves out that part and not the whole dialog.
void PanelFinish::of_add_photo_piece_pictures(engine::Node* dialog, int piece) {
    engine::Node* place = find(dialog, "node_pos_photo_piece");
    if (place == nullptr || !engine::LayoutLoader::isLayoutFile(kPieceTemplate)) {
        return;
    }
    // The template is read for the piece's place in its photo, never shown.
    engine::RefPtr<engine::Node> pieces(engine::LayoutLoader::createNode(kPieceTemplate));
    engine::Node* mark = find(find(pieces.get(), "node_pieces"), formatted("sp_piece%d", piece).c_str());
    const engine::Vec2 at = mark != nullptr ? mark->getPosition() : engine::Vec2(0, 0);
    const std::string mask = formatted("photoes/ui/001_%d.png", piece);
    const std::string& photo = g->photo_collect->current;
    if (exists(mask) && is_photo_id(photo)) {
        const std::string picture = "photoes/pic/" + photo + "/" + photo + "_normal.png";
        if (exists(picture)) {
            engine::Sprite* image = engine::Sprite::create(picture);
            image->setAnchorPoint(engine::Vec2(0, 0));
            // Shifts the photo so that the piece's spot falls on the mask at the origin: for a
            // piece at (120, 80) the photo's lower left corner goes to (-120, -80).
            image->setPosition(-at);
            engine::ClippingNode* clip = engine::ClippingNode::create(engine::Sprite::create(mask));
            // With a threshold of 0 the mask's alpha gives the piece its shape, and without
            // inversion the photo shows inside that shape.
            clip->setAlphaThreshold(0);
            clip->setInverted(false);
            clip->addChild(image);
            place->addChild(clip);
        }
    }
    // Does not depend on the photo, so the outline appears even when the picture or the mask is
    // missing. It is added last to lie on top.
    const std::string outline = formatted("photoes/ui/001_%d_1.png", piece);
    if (exists(outline)) {
        place->addChild(engine::Sprite::create(outline));
    }
}

// Hides the dialog without removing it, so its node remains a child of the scene.
void PanelFinish::on_photo_piece_close() {
    PUI::of_find_by_name_set_visible(owner, kPhotoPieceName, false);
}

void PanelFinish::on_photo_piece_open() {
    PUI::of_find_by_name_set_visible(owner, kPhotoPieceName, false);
    // Set before the album is created, so that the current photo's id is already waiting for it.
    g->hand_over = g->photo_collect->current;
    if (DialogPhotoCollectAlbum* album = DialogPhotoCollectAlbum::create()) {
        owner->addChild(album, kPhotoZOrder);
    }
}

// --- The coin doubling.

void PanelFinish::on_double() {
    if (next_pressed || doubling_started) {
        return;
    }
    doubling_started = true;
    doubling_running = true;
    PUI::of_find_by_name_set_enable(result_dialog, "button_next", false);
    PUI::of_find_by_name_set_visible(result_dialog, "sp_text_continue", false);
    g->of_video_play("n_video_finish_double");
    g->play_sound("tovelbraskquorp_sound/sound_buy_magic.mp3");
    of_check_double_video();
}

void PanelFinish::of_check_double_video() {
    const std::int32_t state = g->items->of_get_video_state();
    if (state == VIDEO_PLAYING) {
        run_later(kVideoPoll, [this] { of_check_double_video(); });
        return;
    }
    if (state != VIDEO_REWARDED) {
        // Cleared before on_next on this path as on the rewarded one, so the exit never starts
        // with the doubling still marked as running. Without a reward the player leaves with the
        // plain award.
        doubling_running = false;
        on_next();
        return;
    }
    // The level's coins were credited once already, so adding the same amount again doubles them.
    // The save comes before the count-up, which then only brings the figures on screen into line.
    g->items->of_add_coins(coin_award);
    g->items->of_save();
    PUI::of_find_by_name_textbmfont_set_text(result_dialog, "label_coin_award", std::to_string(coin_award));
    // Fixed before the count-up starts, because each tick raises coin_award. With 50, fifty ticks
    // take it to 100.
    const std::int64_t count = coin_award;
    run_later(0.6f, [this, count] { of_play_double_count(count); });
    g->play_sound("tovelbraskquorp_sound/sound_buy_magic.mp3");
}

// Adds one coin per call and reschedules itself with one less until count is 1, so 50 coins take
// 49 pauses of 0.05 s, about 2.5 s. It expects a count of at least 1, since the coin is added
// before the count is tested.
void PanelFinish::of_play_double_count(std::int64_t count) {
    ++coin_award;
    engine::Node* label =
        PUI::of_find_by_name_textbmfont_set_text(result_dialog, "label_coin_award", std::to_string(coin_award));
    // The effect is placed at the position of the label's parent, which is given in the
    // grandparent's space, so both levels must exist.
    if (label != nullptr && label->getParent() != nullptr && label->getParent()->getParent() != nullptr) {
        engine::Node* parent = label->getParent();
        PUI::of_create_movie_by_csb_once(parent->getParent(), kCollectEffect, parent->getPositionX(),
                                         parent->getPositionY(), 100, 0.5f);
    }
    g->play_sound("tovelbraskquorp_sound/sound_coin_add.mp3");
    if (count > 1) {
        run_later(0.05f, [this, count] { of_play_double_count(count - 1); });
        return;
    }
    doubling_running = false;
    // on_next waits until the count has ended, so the coin flights are split from the doubled
    // award.
    run_later(0.5f, [this] { on_next(); });
}
