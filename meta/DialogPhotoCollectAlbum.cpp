/*
 * Runs the photo album as either a scrolling grid of cards or a jigsaw of one photo. of_init_ui
 * takes the mode from the shared hand-over text and goes to of_show_all or of_show_one; both dress
 * collected pieces through of_reset_pieces_position, which cuts each from the photo with a mask
 * and scatters the unplaced ones. A tapped card puts its photo in the hand-over text and opens a
 * second album on top. In the jigsaw, on_touch drags the pieces in loose_pieces, with selected as
 * the index of the held one and -1 for none.
 */
#include "meta/DialogPhotoCollectAlbum.h"

#include "common/DisplayRandom.h"
#include "common/PF.h"
#include "common/PUI.h"
#include "engine/ClippingNode.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/ListView.h"
#include "engine/Panel.h"
#include "engine/Sprite.h"
#include "manager/TovelManager.h"
#include "meta/PhotoCollect.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The list's cards: drawn at 0.33 in rows of 140.25, three to a row of 122.43 each.
constexpr float kCardScale = 0.33f;
constexpr float kCardWidth = 122.43001f;
constexpr float kRowHeight = 140.25f;
constexpr int kCardsPerRow = 3;
constexpr int kEmptyPlaces = 5;
constexpr const char* kPlaceholderPhoto = "999";

bool exists(const std::string& file) {
    return engine::FileUtils::instance().isFileExist(file);
}

void set_texture(engine::Node* root, const std::string& name, const std::string& file) {
    PUI::of_sprite_set_texture(dynamic_cast<engine::Sprite*>(PUI::of_find_by_name(root, name)), file);
}

void hide_children(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        child->setVisible(false);
    }
}

// Touches are not swallowed, so a drag begun on an item can still scroll the list.
engine::Panel* list_item(float width, float height) {
    engine::Panel* item = engine::Panel::create({width, height});
    item->setCascadeOpacityEnabled(true);
    item->setSwallowTouches(false);
    return item;
}

}  // namespace

// A failed init releases the dialog at once. A successful one is autoreleased, so the caller has
// to add it to a parent to keep it alive.
DialogPhotoCollectAlbum* DialogPhotoCollectAlbum::create() {
    auto* dialog = new (std::nothrow) DialogPhotoCollectAlbum();
    if (dialog == nullptr) {
        return nullptr;
    }
    if (!dialog->init()) {
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string DialogPhotoCollectAlbum::of_get_pic_path_by_festival_index(const std::string& photo) {
    return "photoes/pic/" + photo + "/" + photo + "_normal.png";
}

std::string DialogPhotoCollectAlbum::of_get_festival_name_pic_path_by_index(const std::string& photo,
                                                                            const std::string& language) {
    // An empty language drops the suffix altogether: photo 001 gives photo_name_001.png, and with
    // zh it gives photo_name_001_zh.png. The caption path below has no such case and needs a
    // language every time.
    const std::string suffix = language.empty() ? "" : "_" + language;
    return "photoes/pic/" + photo + "/photo_name_" + photo + suffix + ".png";
}

std::string DialogPhotoCollectAlbum::of_get_festival_text_pic_path_by_index(const std::string& photo,
                                                                            const std::string& language) {
    return "photoes/pic/" + photo + "/" + photo + "_text_" + language + ".png";
}

std::string DialogPhotoCollectAlbum::of_get_piece_mask_path(int piece) {
    return "photoes/ui/001_" + std::to_string(piece) + ".png";
}

std::string DialogPhotoCollectAlbum::of_get_piece_frame_path(int piece) {
    return "photoes/ui/001_" + std::to_string(piece) + "_1.png";
}

void DialogPhotoCollectAlbum::of_init_ui() {
    // The text is taken once and cleared, so that a dialog opened later does not read it as its
    // own. Anything other than show_all is a photo id: 012 becomes photo_id, and mode is rewritten
    // to show_one, which the later checks compare against.
    mode = g->hand_over;
    g->hand_over.clear();
    photo_id = "001";
    if (mode != kShowAll) {
        photo_id = mode;
        mode = kShowOne;
    }
    engine::Node* root = of_load_ui(kLayout, kOpenEndFrame);
    // Laid out on a 480 x 800 screen, stretched to the visible one.
    root->setPosition(0, 0);
    root->setScale(g->scale_x, g->scale_y);
    if (g->is_long_screen()) {
        PUI::of_find_by_name_set_visible(root, "sp_title", false);
    }
    exit_frame = kExitFrame;
    of_bind_button("button_close", [this](engine::Node*) { on_close(); });
    of_add_key_listener("button_close", [this](engine::Node*) { on_close(); });
    for (int gift = 1; gift <= 3; ++gift) {
        of_bind_button("button_gift" + std::to_string(gift), [this, gift](engine::Node*) { on_button_gift(gift); });
    }
    touch_panel = dynamic_cast<engine::Panel*>(PUI::of_find_by_name(root, "panel_for_touch"));
    if (touch_panel != nullptr) {
        touch_panel->setBackgroundColorEnabled(false);
    }
    const bool one = mode == kShowOne;
    PUI::of_find_by_name_set_visible(root, "node_photo_one", one);
    PUI::of_find_by_name_set_visible(root, "listview_photoes", !one);
    if (one) {
        of_show_one();
    } else {
        PUI::of_find_by_name_set_visible(root, "node_boxes", false);
        of_show_all();
    }
}

void DialogPhotoCollectAlbum::of_show_all() {
    auto* list = dynamic_cast<engine::ListView*>(PUI::of_find_by_name(this, "listview_photoes"));
    if (list == nullptr) {
        return;
    }
    const float width = list->getInnerContainerSize().width;
    const std::vector<std::string> photos = g->photo_collect->of_get_album_photos();
    list->setSwallowTouches(true);
    list->removeAllItems();
    list->pushBackCustomItem(list_item(width, 25));
    // Three cards leave four equal gaps, hence the quarter. At a width of 480 the gap is about
    // 28.2, and the cards start at about 28.2, 178.8 and 329.4.
    const float gap = (width - kCardsPerRow * kCardWidth) * 0.25f;
    engine::Panel* row = nullptr;
    for (std::size_t i = 0; i < photos.size() + kEmptyPlaces; ++i) {
        // Photos and empty places share one grid, so 4 photos with 5 empty places fill 3 rows.
        if (i % kCardsPerRow == 0) {
            row = list_item(width, kRowHeight);
            list->pushBackCustomItem(row);
        }
        if (!engine::LayoutLoader::isLayoutFile(kCardLayout)) {
            break;
        }
        engine::Node* card = engine::LayoutLoader::createNode(kCardLayout);
        card->setPosition(gap + (gap + kCardWidth) * static_cast<float>(i % kCardsPerRow), 0);
        card->setScale(kCardScale);
        row->addChild(card);
        if (i < photos.size()) {
            dress_card(card, photos[i]);
        } else {
            dress_placeholder(card);
        }
    }
    list->pushBackCustomItem(list_item(width, 100));
}

// Layers a card: the grey photo as background, and over it either the full colour picture when
// complete or the pieces placed so far.
void DialogPhotoCollectAlbum::dress_card(engine::Node* card, const std::string& photo) {
    const bool complete = g->photo_collect->of_is_complete(photo);
    engine::Node* names = PUI::of_find_by_name_set_visible(card, "node_photo_name_country", true);
    set_texture(names, "sp_photo_name_en", of_get_festival_name_pic_path_by_index(photo, ""));
    set_texture(names, "sp_photo_name_zh", of_get_festival_name_pic_path_by_index(photo, "zh"));
    g->of_set_ui_by_country(names);
    engine::Node* shadow = PUI::of_find_by_name(card, "sp_shadow");
    set_texture(card, "sp_shadow", of_get_pic_path_by_festival_index(photo));
    PUI::of_node_set_gray(shadow);
    if (engine::Node* pieces = PUI::of_find_by_name_set_visible(card, "node_pieces", false)) {
        pieces->setCascadeOpacityEnabled(true);
        if (!complete) {
            // Everything is hidden first because of_reset_pieces_position shows only the placed
            // pieces here; those not collected or still loose stay hidden, and the grey photo
            // shows in their place.
            hide_children(pieces);
            pieces->setVisible(true);
            of_reset_pieces_position(pieces, photo);
        }
    }
    PUI::of_find_by_name_set_visible(card, "sp_normal", complete);
    set_texture(card, "sp_normal", of_get_pic_path_by_festival_index(photo));
    if (auto* open = dynamic_cast<engine::Widget*>(PUI::of_find_by_name(card, "button_open_detail"))) {
        // Lets a drag that begins on the button reach the list; on_clicked then tells a tap from a
        // scroll.
        open->setSwallowTouches(false);
        // The photo id is captured by value, because the callback outlives the local vector in
        // of_show_all that it comes from.
        open->setTouchEventCallback(
            [this, photo](engine::Node* sender, engine::TouchEventType event) { on_clicked(sender, event, photo); });
    }
}

void DialogPhotoCollectAlbum::dress_placeholder(engine::Node* card) {
    for (const char* name : {"sp_shadow", "node_pieces", "sp_normal", "button_open_detail"}) {
        PUI::of_find_by_name_set_visible(card, name, false);
    }
    engine::Node* names = PUI::of_find_by_name_set_visible(card, "node_photo_name_country", true);
    set_texture(names, "sp_photo_name_en", of_get_festival_name_pic_path_by_index(kPlaceholderPhoto, ""));
    set_texture(names, "sp_photo_name_zh", of_get_festival_name_pic_path_by_index(kPlaceholderPhoto, "zh"));
    g->of_set_ui_by_country(names);
}

// Builds the large view at the spot marked by node_demo, or at the origin without it. A complete
// photo shows its colour picture, caption and book; an incomplete one shows the grey photo, the
// pieces and the gift boxes, and only then does the touch area get its drag callback.
void DialogPhotoCollectAlbum::of_show_one() {
    engine::Node* holder = PUI::of_find_by_name(this, "node_photo_one");
    engine::Node* demo = PUI::of_find_by_name_set_visible(holder, "node_demo", false);
    if (holder == nullptr || !engine::LayoutLoader::isLayoutFile(kOneLayout)) {
        return;
    }
    const engine::Vec2 place = demo != nullptr ? demo->getPosition() : engine::Vec2();
    engine::Node* view = PUI::of_create_movie_by_csb_retain(holder, kOneLayout, place.x, place.y, 0, 1);
    const bool complete = g->photo_collect->of_is_complete(photo_id);
    const std::string picture = of_get_pic_path_by_festival_index(photo_id);

    engine::Node* info = PUI::of_find_by_name(view, "node_photo_info");
    set_texture(info, "sp_text_en", of_get_festival_text_pic_path_by_index(photo_id, "en"));
    set_texture(info, "sp_text_zh", of_get_festival_text_pic_path_by_index(photo_id, "zh"));
    g->of_set_ui_by_country(info);
    if (!complete) {
        set_texture(view, "sp_shadow_one", picture);
        PUI::of_node_set_gray(PUI::of_find_by_name(view, "sp_shadow_one"));
    }
    set_texture(view, "sp_normal_one", picture);
    engine::Node* name = PUI::of_find_by_name(view, "node_photo_name");
    set_texture(name, "sp_photo_name_zh", of_get_festival_name_pic_path_by_index(photo_id, "zh"));
    set_texture(name, "sp_photo_name_en", of_get_festival_name_pic_path_by_index(photo_id, ""));
    g->of_set_ui_by_country(name);
    view->setName(kOneViewName);

    PUI::of_find_by_name_set_visible(view, "sp_shadow_one", !complete);
    PUI::of_find_by_name_set_visible(view, "sp_normal_one", complete);
    PUI::of_node_set_visible(info, complete);
    pieces_node = PUI::of_find_by_name_set_visible(view, "node_pieces", !complete);
    // Kept in the pieces node's own space, since on_touch moves and limits the pieces there; it
    // has to be worked out again if that node moves or is scaled.
    touch_rect = touch_area_in(pieces_node);
    PUI::of_find_by_name_set_visible(this, "node_book", complete);
    PUI::of_find_by_name_set_visible(this, "node_boxes", !complete);
    of_refresh_boxes();
    if (!complete && pieces_node != nullptr) {
        hide_children(pieces_node);
        pieces_node->setVisible(true);
        of_reset_pieces_position(view, photo_id);
        if (touch_panel != nullptr) {
            touch_panel->setTouchEventCallback(
                [this](engine::Node* sender, engine::TouchEventType event) { on_touch(sender, event); });
        }
    }
}

// Takes two opposite corners through world space, so differing scales are accounted for: a panel
// 400 wide is 800 wide in a node drawn at half its scale. This holds only while neither is rotated
// against the other. A missing panel or node gives a rectangle of -1 values.
engine::Rect DialogPhotoCollectAlbum::touch_area_in(engine::Node* node) const {
    if (touch_panel == nullptr || node == nullptr) {
        return {-1, -1, -1, -1};
    }
    const engine::Size& size = touch_panel->getContentSize();
    const engine::Vec2 low = node->convertToNodeSpace(touch_panel->convertToWorldSpace({0, 0}));
    const engine::Vec2 high = node->convertToNodeSpace(touch_panel->convertToWorldSpace({size.width, size.height}));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Rebuilds loose_pieces and home_positions as parallel lists: index i in both means the same
// piece. Entries with a number outside 0 to kPieceCount - 1, or with no matching node, are
// skipped. In list mode each unfinished card clears the lists again, so they serve dragging only
// in the one-photo mode.
void DialogPhotoCollectAlbum::of_reset_pieces_position(engine::Node* node, const std::string& photo) {
    const engine::Rect area = touch_area_in(node);
    loose_pieces.clear();
    home_positions.clear();
    const PhotoCollect& collection = *g->photo_collect;
    for (const std::string& entry : collection.collected) {
        const std::int64_t number = PF::decimal(entry);
        if (number < 0 || number >= PhotoCollect::kPieceCount) {
            continue;
        }
        engine::Node* piece = PUI::of_find_by_name(node, "sp_piece" + entry);
        if (piece == nullptr) {
            continue;
        }
        // Must come before the piece is scattered, because dress_piece reads its current position
        // to choose the part of the photo it shows.
        dress_piece(piece, static_cast<int>(number), photo);
        if (collection.of_is_placed(entry)) {
            piece->setLocalZOrder(0);
            piece->setVisible(true);
            continue;
        }
        loose_pieces.push_back(piece);
        // The layout position is the piece's home, so it is saved before setPosition below
        // overwrites it.
        home_positions.push_back(piece->getPosition());
        // Half the size is kept free at each edge so that a centred piece lies inside the area:
        // with an area from 0 to 400 and a piece 100 wide, a fraction of 0 gives 50 and 0.5 gives
        // 200.
        const engine::Size& size = piece->getContentSize();
        // Where a loose piece lies is only shown: it draws from the display stream.
        const float x = area.minX() + size.width / 2 + (area.size.width - size.width) * DisplayRandom::of_fraction();
        const float y = area.minY() + size.height / 2 + (area.size.height - size.height) * DisplayRandom::of_fraction();
        piece->setPosition(x, y);
        piece->setVisible(mode == kShowOne);
        piece->setLocalZOrder(1);
    }
}

// Adds new children on each call, so it should run once per piece node. Without a mask the piece
// stays undressed, though the caller still places it; a missing frame only costs the outline.
void DialogPhotoCollectAlbum::dress_piece(engine::Node* piece, int number, const std::string& photo) {
    const std::string mask = of_get_piece_mask_path(number);
    if (!exists(mask)) {
        return;
    }
    const engine::Size& size = piece->getContentSize();
    const engine::Vec2 middle(size.width * 0.5f, size.height * 0.5f);
    // The photo under the clip lies where it lies under the piece's home.
    engine::Sprite* picture = engine::Sprite::create(of_get_pic_path_by_festival_index(photo));
    picture->setAnchorPoint({0, 0});
    // A piece at home on 120, 80 gets the photo shifted by -120, -80, which brings the photo's
    // part at that spot under the mask.
    picture->setPosition(-piece->getPosition());
    engine::ClippingNode* clip = engine::ClippingNode::create(engine::Sprite::create(mask));
    // With a threshold of 0 the mask cuts by its alpha: where it is fully transparent, the photo
    // is not drawn.
    clip->setAlphaThreshold(0);
    clip->setInverted(false);
    clip->addChild(picture);
    clip->setPosition(middle);
    clip->setCascadeOpacityEnabled(true);
    piece->addChild(clip);
    const std::string frame = of_get_piece_frame_path(number);
    if (exists(frame)) {
        engine::Sprite* outline = engine::Sprite::create(frame);
        outline->setPosition(middle);
        outline->setCascadeOpacityEnabled(true);
        piece->addChild(outline);
    }
}

void DialogPhotoCollectAlbum::on_clicked(engine::Node* sender, engine::TouchEventType event, const std::string& photo) {
    auto* widget = dynamic_cast<engine::Widget*>(sender);
    if (event != engine::TouchEventType::Ended || widget == nullptr) {
        return;
    }
    // A scroll of the list is no tap.
    if (std::abs(widget->getTouchEndPosition().y - widget->getTouchBeganPosition().y) >= kTapDistance) {
        return;
    }
    // Has to be set before create, since the new album's of_init_ui takes its photo from this
    // text.
    g->hand_over = photo;
    if (DialogPhotoCollectAlbum* album = create()) {
        album->parent_layer = this;
        addChild(album, kChildZOrder);
    }
}

// Gives null for -1 and for an index beyond the list, so callers need only one check.
engine::Node* DialogPhotoCollectAlbum::selected_piece() const {
    if (selected < 0 || static_cast<std::size_t>(selected) >= loose_pieces.size()) {
        return nullptr;
    }
    return loose_pieces[static_cast<std::size_t>(selected)];
}

// Begin picks a piece, move and end drag it, and cancel lets go. Touch points and last_touch are
// in world space, while piece positions are in the pieces node's space.
void DialogPhotoCollectAlbum::on_touch(engine::Node* /*sender*/, engine::TouchEventType event) {
    if (mode != kShowOne || pieces_node == nullptr || busy || touch_panel == nullptr) {
        return;
    }
    if (event == engine::TouchEventType::Began) {
        const engine::Vec2 point = touch_panel->getTouchBeganPosition();
        for (std::size_t i = 0; i < loose_pieces.size(); ++i) {
            engine::Node* piece = loose_pieces[i];
            const engine::Vec2 local = piece->convertToNodeSpace(point);
            const engine::Size& size = piece->getContentSize();
            // Tests the piece's whole rectangle, not its cut shape; the first match in list order
            // is taken and raised above the other loose pieces.
            if (local.x >= 0 && local.x < size.width && local.y >= 0 && local.y < size.height) {
                selected = static_cast<std::int64_t>(i);
                piece->setLocalZOrder(2);
                last_touch = point;
                break;
            }
        }
        return;
    }
    if (event == engine::TouchEventType::Canceled) {
        selected = -1;
        return;
    }
    engine::Node* piece = selected_piece();
    if (piece == nullptr) {
        return;
    }
    const bool ended = event == engine::TouchEventType::Ended;
    const engine::Vec2 point = ended ? touch_panel->getTouchEndPosition() : touch_panel->getTouchMovePosition();
    // Both points are converted before subtracting, so the piece keeps up with the finger under
    // scaling: at half scale, 10 on screen is 20 in the node.
    const engine::Vec2 moved = pieces_node->convertToNodeSpace(point) - pieces_node->convertToNodeSpace(last_touch);
    const engine::Size& size = piece->getContentSize();
    const engine::Vec2 target = piece->getPosition() + moved;
    // Keeps the whole piece inside the touch area: with a range of 0 to 400 and a width of 100, a
    // target of 370 becomes 350. std::clamp needs its low bound no higher than its high one, so a
    // piece must not be larger than the area.
    piece->setPosition(std::clamp(target.x, touch_rect.minX() + size.width / 2, touch_rect.maxX() - size.width / 2),
                       std::clamp(target.y, touch_rect.minY() + size.height / 2, touch_rect.maxY() - size.height / 2));
    // Runs on every move as well as on release, so a piece can snap home in mid-drag, and it comes
    // before selected is reset.
    of_check_piece_home();
    last_touch = point;
    if (ended) {
        selected = -1;
        for (engine::Node* loose : loose_pieces) {
            loose->setLocalZOrder(1);
        }
    }
    // A finger that leaves the panel drops the piece; further moves are ignored until a new touch
    // begins on one.
    const engine::Vec2 on_panel = touch_panel->convertToNodeSpace(point);
    const engine::Size& panel = touch_panel->getContentSize();
    if (on_panel.x < 0 || on_panel.y < 0 || on_panel.x > panel.width || on_panel.y > panel.height) {
        selected = -1;
    }
}
