// PanelGame: booster tools used on a cell.

#include "board/PanelGame.h"

bool PanelGame::do_magic_cell(MagicTool* /*tool*/, int /*row*/, int /*col*/, bool /*moved*/) {
    return false;
}
