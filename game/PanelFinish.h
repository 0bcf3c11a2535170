#pragma once
// The level-end flow: what follows on screen once a level has ended, won or lost, up to the report of the
// player's choice to the level scene. The board makes it at the level's end; the scene keeps it.

#include "common/DialogListener.h"

class LayerGame;

namespace engine {
class Node;
}  // namespace engine

class PanelFinish final : public DialogListener {
public:
    // Takes the result of the level and starts the flow on the scene.
    explicit PanelFinish(LayerGame* owner);

    void doDialogAction(DialogPub* from, DialogAction action) override;
    // Drops the video gift box offer (also the scene's back key while the offer is on screen).
    void on_video_gift_close();

    LayerGame* owner = nullptr;
    engine::Node* result_dialog = nullptr;  // the win or fail dialog once shown
    bool passed = false;                    // the level's targets were met
};
