/*
 * Loads a scroll view layout onto the home layer and fills its inner container with a square grid
 * of one repeated tile picture.
 */
#include "menu/devtools/GardenView.h"

#include "common/PUI.h"
#include "engine/LayoutLoader.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "manager/TovelManager.h"

namespace {

constexpr int kTiles = GardenView::kTilesPerRow * GardenView::kTilesPerRow;
// The centre of the top-left tile; the bottom-right one stands at (8500, 500).
constexpr float kFirstX = 500;
constexpr float kFirstY = 8500;

}  // namespace

engine::Node* GardenView::of_show_test_garden_map(engine::Node* home_layer) {
    if (home_layer == nullptr) {
        return nullptr;
    }
    engine::Node* view = engine::LayoutLoader::createNode(kLayout);
    if (view == nullptr) {
        return nullptr;
    }
    home_layer->addChild(view, kZOrder);
    view->setPosition(0, 0);
    auto* scroll = dynamic_cast<engine::ScrollView*>(PUI::of_find_by_name(view, kScrollView));
    // A layout without the scroll view is still handed back, already attached but with no tiles.
    if (scroll == nullptr) {
        return view;
    }
    scroll->setContentSize(g->visible_size);
    engine::Node* inner = scroll->getInnerContainer();
    // Tiles go row by row from the top: the remainder gives the column, the quotient the row. Tile
    // 10 is column 1 of row 1, at (1500, 7500).
    for (int tile = 0; tile < kTiles; ++tile) {
        const float x = kFirstX + kTileSpacing * static_cast<float>(tile % kTilesPerRow);
        const float y = kFirstY - kTileSpacing * static_cast<float>(tile / kTilesPerRow);
        PUI::of_create_sprite_by_position(inner, x, y, kTile, 1);
    }
    return view;
}
