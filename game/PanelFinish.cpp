#include "game/PanelFinish.h"

#include "common/DialogPub.h"
#include "common/PUI.h"
#include "game/LayerGame.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

namespace {

constexpr const char* kVideoGiftName = "csb_dialog_finish_show_video_box";

}  // namespace

PanelFinish::PanelFinish(LayerGame* scene) : owner(scene) {
    passed = g->target != nullptr && g->target->is_passed();
    // The result dialogs come with the level-end flow.
}

void PanelFinish::doDialogAction(DialogPub* from, DialogAction /*action*/) {
    if (from != nullptr) {
        from->of_close();
    }
}

void PanelFinish::on_video_gift_close() {
    if (engine::Node* offer = PUI::of_find_by_name(owner, kVideoGiftName)) {
        offer->removeFromParent();
    }
}
