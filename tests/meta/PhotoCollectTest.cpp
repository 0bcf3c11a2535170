#include "meta/PhotoCollect.h"

#include "common/PF.h"
#include "tests/meta/MetaTest.h"

#include <gtest/gtest.h>

namespace {

using PhotoCollectTest = MetaTest;
using List = std::vector<std::string>;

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
    const Case cases[] = {{"3,7,", {"3", "7"}}, {",,", {}}, {"", {}}, {" 4 , ,5", {"4", "5"}}};
    for (const Case& c : cases) {
        PF::write_string("pub_photocollect_save_file",
                         PF::create_key("_qqq_ttt_item_rrr_0745", "001") +
                             PF::create_key("_qqq_ttt_item_rrr_0747", std::string(c.value)));
        PhotoCollect photos;
        photos.placed = {"9"};
        photos.of_load();
        EXPECT_EQ(photos.collected, c.expected) << c.value;
        EXPECT_TRUE(photos.placed.empty()) << c.value;
    }
}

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

TEST_F(PhotoCollectTest, RemoveSpaceStringKeepsEntriesWithText) {
    List list{"", "1", " \t", "\r\n", "2 ", ""};
    PhotoCollect::of_remove_space_string(list);
    EXPECT_EQ(list, (List{"1", "2 "}));
}

}  // namespace
