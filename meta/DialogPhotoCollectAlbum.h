#pragma once
// The photo album. In the list mode ("show_all") it shows every photo as a card, three to a row, then five
// empty places; a tap on a card opens a second album on that photo. In the one-photo mode it shows one photo
// large with its placed pieces in their places and its other collected pieces scattered over the touch area:
// a piece dragged to within 15 of its place snaps in and is recorded, and the gifts pay out at 3, 9 and 16
// placed pieces. The hand-over text chooses the mode and the photo.

#include "common/DialogListener.h"
#include "common/DialogPub.h"
#include "engine/Geometry.h"
#include "engine/Widget.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Panel;
}  // namespace engine

class DialogPhotoCollectAlbum : public DialogPub, public DialogListener {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_photocollect/dialog_photocollect_album.csb";
    static constexpr const char* kCardLayout = "csb/tovelbraskquorp_ui_photocollect/node_photo_puzzle_template.csb";
    static constexpr const char* kOneLayout = "csb/tovelbraskquorp_ui_photocollect/node_photo_one_pieces.csb";
    static constexpr const char* kPanelDownLayout =
        "csb/tovelbraskquorp_ui_photocollect/node_photocollect_panel_down.csb";
    static constexpr const char* kShowAll = "show_all";
    static constexpr const char* kShowOne = "show_one";
    static constexpr const char* kOneViewName = "csb_node_one_current";
    static constexpr int kOpenEndFrame = 45;
    static constexpr int kExitFrame = 55;
    static constexpr int kChildZOrder = 999;
    static constexpr float kSnapDistance = 15;
    static constexpr float kTapDistance = 20;
    static constexpr float kRewardDelay = 1.5f;

    // Made without parent or listener; the opener sets the hand-over text first and adds it.
    static DialogPhotoCollectAlbum* create();

    // The pictures of a photo: its colour picture, its name (no language: the English one) and its caption.
    static std::string of_get_pic_path_by_festival_index(const std::string& photo);
    static std::string of_get_festival_name_pic_path_by_index(const std::string& photo, const std::string& language);
    static std::string of_get_festival_text_pic_path_by_index(const std::string& photo, const std::string& language);
    // A piece's mask and its outline.
    static std::string of_get_piece_mask_path(int piece);
    static std::string of_get_piece_frame_path(int piece);

    void of_init_ui() override;
    void of_show_all();
    void of_show_one();
    // Dresses the collected pieces below the node with their part of the photo; the placed ones stay in
    // their places, the others are scattered over the touch area (shown only in the one-photo mode).
    void of_reset_pieces_position(engine::Node* node, const std::string& photo);
    // A card's touch: a tap (not a scroll) opens the photo in a second album.
    void on_clicked(engine::Node* sender, engine::TouchEventType event, const std::string& photo);
    // The touch area's touches drag the loose pieces.
    void on_touch(engine::Node* sender, engine::TouchEventType event);
    // Snaps the dragged piece into its place when it is within 15 of it, and pays a gift it reaches.
    void of_check_piece_home();
    void of_refresh_progress();
    void of_refresh_boxes();
    // Shows a reward already granted in the award dialog.
    void of_show_awardbox(const std::string& award);
    // Shows or hides gift k's contents (1 to 3), hiding the others.
    void on_button_gift(int gift);
    // Refreshes the list beneath a one-photo album; unless a reward is on its way, reports 24 to a listener
    // and closes.
    void on_close();
    // The award dialog's 19 refreshes the gifts and, with every piece placed, shows the finished photo.
    void doDialogAction(DialogPub* from, DialogAction action) override;

    std::string mode;
    std::string photo_id = "001";
    engine::Panel* touch_panel = nullptr;
    std::vector<engine::Node*> loose_pieces;  // owned by the tree, in the order of the collected list
    std::vector<engine::Vec2> home_positions;
    engine::Vec2 last_touch{-1, -1};
    std::int64_t selected = -1;
    engine::Node* pieces_node = nullptr;
    engine::Rect touch_rect{-1, -1, -1, -1};  // the touch area in the pieces node's space
    bool busy = false;

private:
    void dress_card(engine::Node* card, const std::string& photo);
    void dress_placeholder(engine::Node* card);
    void dress_piece(engine::Node* piece, int number, const std::string& photo);
    void show_completion();
    void grant(const std::string& award);
    // The touch area's lower-left and upper-right corners in the node's space.
    engine::Rect touch_area_in(engine::Node* node) const;
    engine::Node* selected_piece() const;
};
