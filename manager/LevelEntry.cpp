/*
 * Both answers test open before the stars, so a closed level with 3 saved stars still shows as
 * locked.
 */
#include "manager/LevelEntry.h"

std::string LevelEntry::of_get_star_picture() const {
    if (!open) {
        return "level_locked.png";
    }
    return "level_star" + std::to_string(of_get_star_count()) + ".png";
}

std::int64_t LevelEntry::of_get_star_count() const {
    if (!open) {
        return -1;
    }
    return stars >= 1 && stars <= 3 ? stars : 0;
}
