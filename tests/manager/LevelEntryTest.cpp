/*
 * Checks that an entry's star picture and star count depend on its open flag first and on its
 * stars second.
 */
#include "manager/LevelEntry.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelEntry, StarPictureAndCountFollowOpenAndStars) {
    struct Case {
        bool open;
        std::int64_t stars;
        const char* picture;
        std::int64_t count;
    };
    // A closed entry gives -1 even with 3 stars, and the out-of-range values 4 and -2 are shown as
    // no stars.
    const Case cases[] = {
        {false, 3, "level_locked.png", -1}, {true, 0, "level_star0.png", 0}, {true, 1, "level_star1.png", 1},
        {true, 3, "level_star3.png", 3},    {true, 4, "level_star0.png", 0}, {true, -2, "level_star0.png", 0},
    };
    for (const Case& c : cases) {
        LevelEntry entry;
        entry.open = c.open;
        entry.stars = c.stars;
        EXPECT_EQ(entry.of_get_star_picture(), c.picture) << c.stars;
        EXPECT_EQ(entry.of_get_star_count(), c.count) << c.stars;
    }
}

}  // namespace
