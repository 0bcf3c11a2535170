/*
 * Checks how the photo collection saves and loads its lists, pays gifts as pieces are placed, and
 * answers which photos are done or belong in the album. The tests fill the public fields directly,
 * call one method and compare the returned text, the fields or the saved file. Where saving
 * matters, a second PhotoCollect loads the file, so its values can't come from the first object's
 * memory. The file is shared by name, and the fixture gives each test a fresh writable directory.
 */
#include "meta/PhotoCollect.h"

#include "common/PF.h"
#include "tests/meta/MetaTest.h"

#include <gtest/gtest.h>

namespace {

using PhotoCollectTest = MetaTest;
using List = std::vector<std::string>;

// A list is written with a comma after every entry, so 3, 7 and 0 become "3,7,0,". Loading must
// drop the empty piece behind the last comma, or the list would come back with four entries.
TEST_F(PhotoCollectTest, TheSaveFileRoundTrips) {
    PhotoCollect photos;
    photos.current = "002";
    photos.finished = {"001"};
    photos.collected = {"3", "7", "0"};
    photos.placed = {"3"};
    photos.of_save();
    EXPECT_EQ(PF::read_string("pub_photocollect_save_file"),
              "[_qqq_ttt_item_rrr_0745]002[_qqq_ttt_item_rrr_0745]\r\n\r\n"
              "[_qqq_ttt_item_rrr_0746]001,[_qqq_ttt_item_rrr_0746]\r\n\r\n"
              "[_qqq_ttt_item_rrr_0747]3,7,0,[_qqq_ttt_item_rrr_0747]\r\n\r\n"
              "[_qqq_ttt_item_rrr_0748]3,[_qqq_ttt_item_rrr_0748]\r\n\r\n");

    PhotoCollect again;
    again.of_load();
    EXPECT_EQ(again.current, "002");
    EXPECT_EQ(again.finished, List{"001"});
    EXPECT_EQ(again.collected, (List{"3", "7", "0"}));
    EXPECT_EQ(again.placed, List{"3"});
}

TEST_F(PhotoCollectTest, ListsDropTheirEmptyEntries) {
    struct Case {
        const char* value;
        List expected;
    };
    // " 4 , ,5" gives 4 and 5: the blanks around an entry go, and an entry of blanks alone is
    // dropped.
    const Case cases[] = {{"3,7,", {"3", "7"}}, {",,", {}}, {"", {}}, {" 4 , ,5", {"4", "5"}}};
    for (const Case& c : cases) {
        PF::write_string("pub_photocollect_save_file",
                         PF::create_key("_qqq_ttt_item_rrr_0745", "001") +
                             PF::create_key("_qqq_ttt_item_rrr_0747", std::string(c.value)));
        PhotoCollect photos;
        // The text written above has no entry for the placed list, so this 9 must disappear:
        // loading replaces a list that has no entry with an empty one.
        photos.placed = {"9"};
        photos.of_load();
        EXPECT_EQ(photos.collected, c.expected) << c.value;
        EXPECT_TRUE(photos.placed.empty()) << c.value;
    }
}

// Loading without a file, or from a text with none of the expected keys, leaves the fields as they
// were, so 005 survives.
TEST_F(PhotoCollectTest, AShortOrMissingFileKeepsTheState) {
    PhotoCollect photos;
    photos.of_load();
    EXPECT_EQ(photos.current, "");
    EXPECT_TRUE(photos.collected.empty());

    PF::write_string("pub_photocollect_save_file", "[a]1[a]");
    photos.current = "005";
    photos.of_load();
    EXPECT_EQ(photos.current, "005");
}

// Only entries made of white space are removed. The kept ones aren't trimmed, so "2 " still ends
// in its blank.
TEST_F(PhotoCollectTest, RemoveSpaceStringKeepsEntriesWithText) {
    List list{"", "1", " \t", "\r\n", "2 ", ""};
    PhotoCollect::of_remove_space_string(list);
    EXPECT_EQ(list, (List{"1", "2 "}));
}

TEST_F(PhotoCollectTest, PlacingPiecesPaysTheGiftsAtThreeNineAndSixteen) {
    PhotoCollect photos;
    photos.current = "001";
    // With every piece collected beforehand, the number placed is all that changes from step to
    // step.
    for (int piece = 0; piece < PhotoCollect::kPieceCount; ++piece) {
        photos.collected.push_back(std::to_string(piece));
    }
    struct Step {
        const char* piece;
        const char* award;
        const char* progress[3];  // the labels of gifts 1, 2 and 3 afterwards
        bool waiting[3];
    };
    // The rows build on each other. Placing 2 again or placing an empty name adds nothing and pays
    // nothing, so the first gift can't be paid twice at 3/3. Progress isn't capped at the goal:
    // the fourth piece shows 4/3.
    const Step steps[] = {
        {"0", "", {"1/3", "1/9", "1/16"}, {true, true, true}},
        {"1", "", {"2/3", "2/9", "2/16"}, {true, true, true}},
        {"2", "beforelineline,1;beforesame,1", {"3/3", "3/9", "3/16"}, {false, true, true}},
        {"2", "", {"3/3", "3/9", "3/16"}, {false, true, true}},
        {"", "", {"3/3", "3/9", "3/16"}, {false, true, true}},
        {"3", "", {"4/3", "4/9", "4/16"}, {false, true, true}},
        {"4", "", {"5/3", "5/9", "5/16"}, {false, true, true}},
        {"5", "", {"6/3", "6/9", "6/16"}, {false, true, true}},
        {"6", "", {"7/3", "7/9", "7/16"}, {false, true, true}},
        {"7", "", {"8/3", "8/9", "8/16"}, {false, true, true}},
        {"8", "beforebombbomb,1;beforesame,1;coin_little,100", {"9/3", "9/9", "9/16"}, {false, false, true}},
        {"9", "", {"10/3", "10/9", "10/16"}, {false, false, true}},
        {"10", "", {"11/3", "11/9", "11/16"}, {false, false, true}},
        {"11", "", {"12/3", "12/9", "12/16"}, {false, false, true}},
        {"12", "", {"13/3", "13/9", "13/16"}, {false, false, true}},
        {"13", "", {"14/3", "14/9", "14/16"}, {false, false, true}},
        {"14", "", {"15/3", "15/9", "15/16"}, {false, false, true}},
        {"15", "hammer,1;beforelineline,1;beforesame,1;coin_big,100;life_unlimited,1;beforebombbomb,1",
         {"16/3", "16/9", "16/16"}, {false, false, false}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.piece);
        // Asked before the piece is placed, so the last row still expects an unfinished photo at
        // 15 pieces.
        EXPECT_FALSE(photos.of_is_done());
        EXPECT_EQ(photos.of_right_done(step.piece), step.award);
        for (int gift = 1; gift <= 3; ++gift) {
            EXPECT_EQ(photos.of_get_gift_progress(gift), step.progress[gift - 1]) << gift;
            EXPECT_EQ(photos.of_is_gift_waiting(gift), step.waiting[gift - 1]) << gift;
        }
        // No step calls of_save, so a match here shows that of_right_done saves by itself.
        PhotoCollect saved;
        saved.of_load();
        EXPECT_EQ(saved.placed, photos.placed);
    }
    EXPECT_TRUE(photos.of_is_done());
    EXPECT_TRUE(photos.of_is_placed("15"));
    EXPECT_FALSE(photos.of_is_placed("16"));
}

TEST_F(PhotoCollectTest, APhotoIsDoneWithSixteenPiecesPlacedOfAsManyCollected) {
    struct Case {
        const char* current;
        int collected;
        int placed;
        bool done;
    };
    // Without a current photo the answer is done. With one, 0 of 0 isn't enough, and 16 placed of
    // 17 collected isn't either.
    const Case cases[] = {
        {"", 0, 0, true}, {"001", 16, 16, true}, {"001", 16, 15, false}, {"001", 17, 16, false}, {"001", 0, 0, false},
    };
    for (const Case& c : cases) {
        PhotoCollect photos;
        photos.current = c.current;
        // The entries are all the same, since only the sizes of the lists decide.
        photos.collected.assign(static_cast<std::size_t>(c.collected), "1");
        photos.placed.assign(static_cast<std::size_t>(c.placed), "1");
        EXPECT_EQ(photos.of_is_done(), c.done) << c.current << " " << c.collected << " " << c.placed;
        EXPECT_EQ(photos.of_is_complete("001"), c.done) << "the current photo shows as it is";
        // 007 is neither current nor in the finished list, yet it counts as complete.
        EXPECT_TRUE(photos.of_is_complete("007")) << "a photo finished before";
    }
}

TEST_F(PhotoCollectTest, TheAlbumShowsTheFinishedPhotosThenTheCurrentOne) {
    PhotoCollect photos;
    EXPECT_TRUE(photos.of_get_album_photos().empty());
    photos.finished = {"001", "003", "002"};
    EXPECT_EQ(photos.of_get_album_photos(), (List{"001", "003", "002"}));
    // 003 is now both finished and current: it appears once, at the end.
    photos.current = "003";
    EXPECT_EQ(photos.of_get_album_photos(), (List{"001", "002", "003"}));
}

}  // namespace
