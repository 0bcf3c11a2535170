/*
 * Checks the photo album dialog in its two modes: one photo whose loose pieces are dragged into
 * place, and a list of the photos. The mode follows from g->hand_over, where "show_all" gives the
 * list and a photo id gives that photo. The pieces come from g->photo_collect, so collect() has to
 * run before open(). Drags are real touches in screen points, which the helpers convert from the
 * pieces' node. A tap on a list card opens a second album as a child of the first, and closing
 * that one refreshes the list.
 */
#include "meta/DialogPhotoCollectAlbum.h"

#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/KeyCode.h"
#include "engine/ListView.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/DialogAwardShow.h"
#include "meta/PhotoCollect.h"

#include "tests/support/ActivityDialogTest.h"

#include <string>
#include <vector>

namespace {

using engine::TestDriver;
using engine::Vec2;

// The end is left out: numbers(0, 15) gives "0" to "14".
std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> list;
    for (int n = from; n < to; ++n) {
        list.push_back(std::to_string(n));
    }
    return list;
}

class DialogPhotoCollectAlbumTest : public ActivityDialogTest {
protected:
    // Pieces that are collected but not placed become the loose ones: collected 0, 1, 2, 5 with
    // placed 0, 1 leaves 2 and 5 to drag. Photo "001" is made the current one.
    static void collect(std::vector<std::string> collected, std::vector<std::string> placed,
                        std::vector<std::string> finished = {}) {
        PhotoCollect& photos = *g->photo_collect;
        photos.current = "001";
        photos.collected = std::move(collected);
        photos.placed = std::move(placed);
        photos.finished = std::move(finished);
    }
    // Opened as its openers do: the hand-over text, then added.
    DialogPhotoCollectAlbum* open(const std::string& hand_over, engine::Node* parent) {
        g->hand_over = hand_over;
        DialogPhotoCollectAlbum* album = DialogPhotoCollectAlbum::create();
        parent->addChild(album, 1999);
        // One frame runs after the album is added, before a test touches it.
        TestDriver::step();
        return album;
    }
    static engine::Node* piece(DialogPhotoCollectAlbum* album, int number) {
        // Searched from the pieces' node, because the cards of the list hold nodes with the same
        // names.
        return PUI::of_find_by_name(album->pieces_node, "sp_piece" + std::to_string(number));
    }
    // The screen point of a point of the pieces' node.
    static Vec2 screen(DialogPhotoCollectAlbum* album, const Vec2& local) {
        return album->pieces_node->convertToWorldSpace(local);
    }
    // A finger down on the piece's centre, moved so that the centre goes to the point.
    static void dragTo(DialogPhotoCollectAlbum* album, engine::Node* dragged, const Vec2& local, bool lift = true) {
        // A node's position is given in its parent's space, here the pieces' node, so it has to
        // pass through screen() before it can serve as a touch point. With lift false the finger
        // stays down and the caller has to end the touch.
        TestDriver::touchBegan(screen(album, dragged->getPosition()));
        TestDriver::touchMoved(screen(album, local));
        if (lift) {
            TestDriver::touchEnded(screen(album, local));
        }
    }
    static std::int64_t magicCount(const std::string& name) { return g->items->of_get_magic(name)->count; }
    static std::vector<engine::Node*> cards(DialogPhotoCollectAlbum* album) {
        std::vector<engine::Node*> result;
        auto* list = dynamic_cast<engine::ListView*>(PUI::of_find_by_name(album, "listview_photoes"));
        // Cards come row by row, so an index follows the order of the list: finished photo,
        // current photo, then the empty places.
        for (engine::Node* row : list->getItems()) {
            for (engine::Node* card : row->getChildren()) {
                result.push_back(card);
            }
        }
        return result;
    }
};

TEST_F(DialogPhotoCollectAlbumTest, APieceDroppedWithinFifteenOfItsPlaceSnapsInAndPaysTheFirstGift) {
    catchEvents();
    collect({"0", "1", "2", "5"}, {"0", "1"});
    DialogPhotoCollectAlbum* album = open("001", layer);
    ASSERT_EQ(album->mode, DialogPhotoCollectAlbum::kShowOne);
    ASSERT_EQ(album->loose_pieces, (std::vector<engine::Node*>{piece(album, 2), piece(album, 5)}));
    EXPECT_TRUE(piece(album, 0)->isVisible());
    EXPECT_FALSE(piece(album, 3)->isVisible());
    // home_positions runs parallel to loose_pieces, so entry 0 belongs to piece 2. It is copied
    // here because the piece leaves the loose list when it snaps in.
    const Vec2 home = album->home_positions[0];
    const std::int64_t lines_before = magicCount("beforelineline");

    // Within 15 it snaps in at once, before the finger lifts (the screen's scale leaves a drag to exactly 15
    // a rounding away).
    dragTo(album, piece(album, 2), home + Vec2(0, 14.99f), false);
    EXPECT_EQ(piece(album, 2)->getPosition(), home);
    EXPECT_EQ(g->photo_collect->placed, (std::vector<std::string>{"0", "1", "2"}));
    // The gift is credited at the moment of the snap; the award dialog that shows it comes only
    // about 1.5 seconds later.
    EXPECT_EQ(magicCount("beforelineline"), lines_before + 1);
    EXPECT_TRUE(album->busy);
    EXPECT_EQ(album->loose_pieces, (std::vector<engine::Node*>{piece(album, 5)}));
    EXPECT_TRUE(sent("n_photo_done_3"));
    EXPECT_TRUE(sent("n_photo_0_step1"));
    TestDriver::touchEnded(screen(album, home));
    // While the gift is on its way the album stays open and takes no drag.
    album->on_close();
    EXPECT_EQ(childOf<DialogPhotoCollectAlbum>(layer), album);
    // The two waits bracket the award: absent after 1.4 seconds, present after 1.6, and busy
    // cleared by then.
    TestDriver::advance(1.4);
    EXPECT_EQ(childOf<DialogAwardShow>(album), nullptr);
    TestDriver::advance(0.2);
    auto* award = childOf<DialogAwardShow>(album);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->award_text, "beforelineline,1;beforesame,1");
    EXPECT_EQ(award->listener, album);
    EXPECT_FALSE(album->busy);
    // Three placed pieces use up the first gift, so its button goes, while the other two count the
    // same three pieces towards 9 and 16.
    EXPECT_FALSE(isShown(album, "button_gift1"));
    EXPECT_EQ(labelText(PUI::of_find_by_name(album, "button_gift2"), "label_progress"), "3/9");
    EXPECT_EQ(labelText(PUI::of_find_by_name(album, "button_gift3"), "label_progress"), "3/16");
}

TEST_F(DialogPhotoCollectAlbumTest, APieceDroppedFartherStaysWhereItWasDroppedAndABorderHoldsIt) {
    collect({"5", "2"}, {});
    DialogPhotoCollectAlbum* album = open("001", layer);
    ASSERT_EQ(album->loose_pieces.size(), 2u);
    // Piece and home are both taken from the front of their lists, so the test does not depend on
    // the order in which 5 and 2 are stored.
    engine::Node* dragged = album->loose_pieces.front();
    const Vec2 home = album->home_positions.front();
    // Just past the limit of 15, on the far side from the snap tested above with 14.99.
    const Vec2 dropped = home + Vec2(15.1f, 0);
    dragTo(album, dragged, dropped);
    EXPECT_NEAR(dragged->getPositionX(), dropped.x, 0.01);
    EXPECT_NEAR(dragged->getPositionY(), dropped.y, 0.01);
    EXPECT_TRUE(g->photo_collect->placed.empty());
    EXPECT_EQ(album->loose_pieces.size(), 2u);
    EXPECT_EQ(album->selected, -1);
    EXPECT_EQ(dragged->getLocalZOrder(), 1);
    // Dragged far to the lower left, its centre stays half its size inside the touch area.
    const engine::Size& size = dragged->getContentSize();
    const engine::Rect& area = album->touch_rect;
    TestDriver::touchBegan(screen(album, dragged->getPosition()));
    // From 15.1 right of home this goes to 14.9 left of and 30 below it, about 33.5 away, so the
    // piece does not snap in on the way to the border.
    TestDriver::touchMoved(screen(album, dragged->getPosition() - Vec2(30, 30)));
    TestDriver::touchMoved(screen(album, {area.minX() - 300, area.minY() - 10}));
    TestDriver::touchEnded(screen(album, {area.minX() - 300, area.minY() - 10}));
    // The finger ends 300 outside the left edge and 10 below the lower one, but the centre stops
    // at the edge plus half the piece, so the whole piece remains inside.
    EXPECT_NEAR(dragged->getPositionX(), area.minX() + size.width / 2, 0.01);
    EXPECT_NEAR(dragged->getPositionY(), area.minY() + size.height / 2, 0.01);
    EXPECT_TRUE(g->photo_collect->placed.empty());
}

TEST_F(DialogPhotoCollectAlbumTest, TheLastPieceShowsTheFinishedPhotoOnceItsGiftIsClosed) {
    // Sixteen pieces collected and "0" to "14" placed leave only "15" loose, and placing it
    // completes the photo.
    collect(numbers(0, 16), numbers(0, 15));
    DialogPhotoCollectAlbum* album = open("001", layer);
    ASSERT_EQ(album->loose_pieces.size(), 1u);
    dragTo(album, album->loose_pieces.front(), album->home_positions.front());
    EXPECT_TRUE(g->photo_collect->of_is_done());
    TestDriver::advance(1.6);
    auto* award = childOf<DialogAwardShow>(album);
    ASSERT_NE(award, nullptr);
    // The award's closing report is delivered by hand. It is this report, not the end of the drag,
    // that switches the album from the boxes to the finished photo.
    album->doDialogAction(award, DIALOG_ACTION_AWARD_CLOSED);
    EXPECT_TRUE(isShown(album, "node_book"));
    EXPECT_FALSE(isShown(album, "node_boxes"));
    engine::Node* view = PUI::of_find_by_name(album, DialogPhotoCollectAlbum::kOneViewName);
    engine::Node* picture = PUI::of_find_by_name(view, "sp_normal_one");
    EXPECT_TRUE(picture->isVisible());
    // Visible but fully transparent: the picture fades in over the pieces, which are hidden once
    // the fade is over.
    EXPECT_EQ(picture->getOpacity(), 0);
    TestDriver::advance(5.1);
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_FALSE(PUI::of_find_by_name(view, "node_pieces")->isVisible());
    EXPECT_TRUE(isShown(view, "node_photo_info"));
}

TEST_F(DialogPhotoCollectAlbumTest, TheListShowsThePhotosThenFiveEmptyPlaces) {
    // Nothing collected: one row of three empty places and one of two.
    DialogPhotoCollectAlbum* album = open("show_all", layer);
    EXPECT_EQ(album->mode, DialogPhotoCollectAlbum::kShowAll);
    EXPECT_TRUE(g->hand_over.empty());
    auto* list = dynamic_cast<engine::ListView*>(PUI::of_find_by_name(album, "listview_photoes"));
    // Items 1 and 2 hold the five places. Items 0 and 3 add no cards, as the count of seven
    // further down confirms.
    ASSERT_EQ(list->getItems().size(), 4u);
    EXPECT_EQ(list->getItems()[1]->getChildren().size(), 3u);
    EXPECT_EQ(list->getItems()[2]->getChildren().size(), 2u);
    for (engine::Node* card : cards(album)) {
        EXPECT_FALSE(isShown(card, "button_open_detail"));
        auto* name = dynamic_cast<engine::Sprite*>(PUI::of_find_by_name(card, "sp_photo_name_en"));
        EXPECT_EQ(name->getResourceName(), "photoes/pic/999/photo_name_999.png");
    }
    album->on_close();

    // A finished photo in colour, the current one gray with its placed pieces; its loose ones hidden.
    collect({"0", "4", "9"}, {"0", "9"}, {"002", "001"});
    album = open("show_all", layer);
    const std::vector<engine::Node*> all = cards(album);
    ASSERT_EQ(all.size(), 7u);
    EXPECT_TRUE(isShown(all[0], "sp_normal"));
    EXPECT_FALSE(isShown(all[0], "node_pieces"));
    EXPECT_FALSE(isShown(all[1], "sp_normal"));
    engine::Node* pieces = PUI::of_find_by_name(all[1], "node_pieces");
    EXPECT_TRUE(pieces->isVisible());
    EXPECT_TRUE(isShown(pieces, "sp_piece0"));
    EXPECT_TRUE(isShown(pieces, "sp_piece9"));
    EXPECT_FALSE(isShown(pieces, "sp_piece4"));
    EXPECT_FALSE(isShown(all[2], "button_open_detail"));
}

TEST_F(DialogPhotoCollectAlbumTest, ATapOnACardOpensItsPhotoAndClosingItRefreshesTheList) {
    collect({"0", "3"}, {"0"}, {"002"});
    DialogPhotoCollectAlbum* list = open("show_all", layer);
    engine::Node* current = PUI::of_find_by_name(cards(list)[1], "button_open_detail");
    // A point on the button's middle line, 100 above its lower edge, converted to the screen
    // because touches are given there.
    const Vec2 centre = current->convertToWorldSpace({current->getContentSize().width / 2, 100});
    // A touch that ends 20 or more above where it began is a scroll.
    TestDriver::drag(centre, centre + Vec2(0, 20 * g->scale_y));
    EXPECT_EQ(childOf<DialogPhotoCollectAlbum>(list), nullptr);
    TestDriver::tap(centre);
    DialogPhotoCollectAlbum* one = childOf<DialogPhotoCollectAlbum>(list);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getLocalZOrder(), DialogPhotoCollectAlbum::kChildZOrder);
    EXPECT_EQ(one->photo_id, "001");
    EXPECT_EQ(one->listener, nullptr);
    // The tap opened this album without the open() helper, so the frame that helper steps is run
    // here before the drag.
    TestDriver::step();
    dragTo(one, one->loose_pieces.front(), one->home_positions.front());
    EXPECT_EQ(g->photo_collect->placed, (std::vector<std::string>{"0", "3"}));
    one->on_close();
    // Checked before time advances, so the list is refreshed by the close itself. The cards are
    // fetched again in case the rows were rebuilt.
    EXPECT_TRUE(isShown(PUI::of_find_by_name(cards(list)[1], "node_pieces"), "sp_piece3"));
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogPhotoCollectAlbum>(list), nullptr);
}

TEST_F(DialogPhotoCollectAlbumTest, ClosingReportsTwentyFourOnlyToAListener) {
    // Only notes the code and closes nothing, so the album's disappearance is its own doing
    // whether or not a listener is set.
    struct Keep : DialogListener {
        std::vector<DialogAction> codes;
        void doDialogAction(DialogPub* /*from*/, DialogAction action) override { codes.push_back(action); }
    } listener;
    DialogPhotoCollectAlbum* album = open("show_all", layer);
    album->listener = &listener;
    TestDriver::key(engine::KeyCode::Back);
    EXPECT_EQ(listener.codes, (std::vector<DialogAction>{DIALOG_ACTION_PHOTO_ALBUM_CLOSED}));
    // As its openers leave it: no listener, and it closes all the same.
    album = open("show_all", layer);
    ASSERT_TRUE(TestDriver::click(button(album, "button_close")));
    TestDriver::advance(1);
    EXPECT_EQ(childOf<DialogPhotoCollectAlbum>(layer), nullptr);
    EXPECT_EQ(listener.codes.size(), 1u);
    EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(DialogPhotoCollectAlbumTest, AnEmptyHandOverOpensOnePhotoWithoutAnId) {
    // An empty text is neither "show_all" nor an id: the album falls back to the single photo and
    // must cope with having no pieces.
    DialogPhotoCollectAlbum* album = open("", layer);
    EXPECT_EQ(album->mode, DialogPhotoCollectAlbum::kShowOne);
    EXPECT_EQ(album->photo_id, "");
    EXPECT_TRUE(album->loose_pieces.empty());
}

}  // namespace
