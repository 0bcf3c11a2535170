#pragma once
// One row of the level's target list as the panels show it: the picture and live views of the need
// and done counters of one target kind.

#include <cstdint>
#include <string>

// The pointers lead into the LevelTarget that made the row, and a level start deletes that object:
// no row may be kept across a level start.
struct TargetItem {
    std::string picture;           // sprite-frame name, such as "f2.png"
    std::int64_t* need = nullptr;  // the kind's need counter; for the score, the score to reach
    std::int64_t* done = nullptr;  // the kind's done counter; writing the need here marks it met
    bool is_done = false;          // done had reached need when the row was made; not updated later
};
