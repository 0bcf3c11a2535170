#pragma once
// The level end's forced photo piece is a switch of the test builds only.

#include "game/PanelFinish.h"

// Makes the next photo piece the given one (-1: drawn again); false where the builds have no such switch.
inline bool forcePhotoPiece(int piece) {
#ifdef TOVEL_DEVELOPER_TOOLS
    PanelFinish::forced_photo_piece = piece;
    return true;
#else
    static_cast<void>(piece);
    return false;
#endif
}
