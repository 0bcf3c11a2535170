#include "game/PanelDown.h"

#include "common/PUI.h"
#include "game/LayerGame.h"

PanelDown::PanelDown(LayerGame* scene) : owner(scene) {
    root = PUI::of_find_by_name(owner, kRootName);
    of_refresh();
}

void PanelDown::of_refresh() {
    // The tool items come with the tool panel.
    of_refresh_charge();
}

void PanelDown::of_refresh_charge() {
    // The charge meter comes with the tool panel.
}
