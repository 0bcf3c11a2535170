#pragma once
// The codes a dialog sends to its listener: what the player chose, and so what the listener does next.

#include <cstdint>

enum DialogAction : std::int32_t {
    DIALOG_ACTION_PLAY = 0,                  // start play (level scene) or open the level (map)
    DIALOG_ACTION_SELECT_MAGIC_CLOSED = 1,   // the level-start booster dialog was closed
    DIALOG_ACTION_BUY_COINS_CLOSED = 2,
    // 3 and 4 are not assigned.
    DIALOG_ACTION_RETRY = 5,                 // the level-end flow asks for a retry
    DIALOG_ACTION_BACK_TO_MAP = 6,
    DIALOG_ACTION_NEXT_LEVEL = 7,
    DIALOG_ACTION_RESUME = 8,                // the pause dialog's resume, also its back key
    DIALOG_ACTION_PAUSE_HOME = 9,
    DIALOG_ACTION_PAUSE_RETRY = 10,
    DIALOG_ACTION_BUY_MAGIC_CLOSED = 11,
    DIALOG_ACTION_CONTINUE_DECLINED = 12,
    DIALOG_ACTION_CONTINUED = 13,            // more moves or time, by video or coins
    DIALOG_ACTION_LEVEL_SKIPPED = 14,        // the level was bought as passed
    DIALOG_ACTION_OPEN_RATE = 15,            // 15 and 16: open the rate dialog
    DIALOG_ACTION_OPEN_RATE_AGAIN = 16,
    DIALOG_ACTION_RATE_CLOSED = 17,
    DIALOG_ACTION_MAGIC_BOUGHT = 18,
    DIALOG_ACTION_AWARD_CLOSED = 19,
    DIALOG_ACTION_RANK_RESULT_CLOSED = 20,
    DIALOG_ACTION_RANK_START_CLOSED = 21,
    DIALOG_ACTION_LITTLE_BUILDING_CLOSED = 22,
    DIALOG_ACTION_SEVEN_DAY_LOGIN_CLOSED = 23,
    DIALOG_ACTION_PHOTO_ALBUM_CLOSED = 24,
    DIALOG_ACTION_CONFIRM_EXIT_YES = 25,
    DIALOG_ACTION_CONFIRM_EXIT_NO = 26,
    DIALOG_ACTION_TREASURE_START_CLOSED = 27,
    DIALOG_ACTION_TIGER_CLOSED = 28,         // the spin wheel was closed or finished its spin
};
