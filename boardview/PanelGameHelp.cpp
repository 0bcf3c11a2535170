// PanelGame, the tutorial overlay of a help level: a dark mask with holes over the cells to touch (and the
// taught tool's button), the help picture above them with its critters, and a pointing hand on the move.

#include "board/PanelGame.h"

#include "board/MatchRule.h"
#include "common/DisplayRandom.h"
#include "common/PUI.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/FadeTo.h"
#include "engine/RemoveSelf.h"
#include "engine/Sequence.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "level/LevelScreen.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include <algorithm>
#include <array>

using engine::Vec2;

namespace {

constexpr const char* kHandFolder = "csb/tovelbraskquorp_effect_2021/";
constexpr const char* kHelpFolder = "pic/help/";
constexpr const char* kMaskPicture = "pic/pub/black_tex.png";
constexpr const char* kToolRegion = "panel_help_region";
// The mask dims like a dialog's backdrop.
constexpr int kMaskOpacity = 160;

// The colour never reaches the screen: these shapes go into a stencil, where the area they cover
// is what counts.
const engine::Color4F kOpaqueWhite(1, 1, 1, 1);

// The bottom-left and top-right corners of the tool button's touch area, in the node's space; false when
// the tool has no widget or no touch area.
bool tool_region(const MagicTool* tool, const engine::Node* into, Vec2& bottom_left, Vec2& top_right) {
    // On false the two corners are left untouched, so a caller may read them only after a true
    // result.
    if (tool == nullptr || tool->widget == nullptr) {
        return false;
    }
    const engine::Node* region = PUI::of_find_by_name(tool->widget, kToolRegion);
    if (region == nullptr) {
        return false;
    }
    const engine::Size size = region->getContentSize();
    // The corners go through world space because the button and the target node need not share a
    // parent. The result follows the button's own position and scale.
    bottom_left = into->convertToNodeSpace(region->convertToWorldSpace(Vec2(0, 0)));
    top_right = into->convertToNodeSpace(region->convertToWorldSpace(Vec2(size.width, size.height)));
    return true;
}

// Plays one of the greetings, then the idle loop.
void greet(engine::SkeletonAnimation* skeleton, const std::array<const char*, 4>& greetings, const char* idle) {
    // The bound 4 matches the array size, so the index stays in range. The greeting plays once and
    // addAnimation queues the loop behind it; a second setAnimation would cut it short.
    skeleton->setAnimation(greetings[static_cast<std::size_t>(DisplayRandom::of_below(4))], false);
    skeleton->addAnimation(idle, true);
}

// The position is in the parent's space. For the critters that means pixels from the picture's
// bottom-left corner, so they move with the picture.
engine::SkeletonAnimation* add_skeleton(engine::Node* parent, engine::SkeletonData* data, const Vec2& position,
                                        float scale) {
    engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithData(data);
    skeleton->setPosition(position);
    skeleton->setScale(scale);
    parent->addChild(skeleton, 1);
    return skeleton;
}

}  // namespace

// Makes the container for picture and hand and records it in plates.help_page, where
// of_create_help_hand looks before making one. Anchored by its corner at origin like the mask, it
// shares the mask's coordinates, so a cell has the same position in both.
engine::Sprite* PanelGame::of_create_help_layer(int z_order) {
    engine::Sprite* layer = engine::Sprite::createWithSpriteFrameName(kBlankFrame);
    layer->setAnchorPoint(Vec2(0, 0));
    layer->setPosition(origin);
    // The picture and the hand fade with it.
    layer->setCascadeOpacityEnabled(true);
    panel_node->addChild(layer, z_order);
    plates.help_page = layer;
    return layer;
}

// The order of the calls matters. The page exists before the hand is made, so the hand joins it,
// and the mask is built before the picture because its return value decides how high the picture
// stands.
void PanelGame::of_show_help() {
    if (!screen_.has_help) {
        return;
    }
    engine::Sprite* layer = of_create_help_layer(11);
    const int top = of_create_help_mask();
    const float width = g->visible_size.width;
    // The picture's bottom edge rests on the upper edge of the highest open row: top = 3 with
    // cells 80 high gives y = 320. With no open cell top is -1 and y is 0.
    const Vec2 place(layer->convertToNodeSpace(Vec2(width / 2, 0)).x,
                     static_cast<float>(top + 1) * cell_size.height);
    of_create_help_hand();
    engine::Sprite* picture = engine::Sprite::create(kHelpFolder + screen_.help_png_begin);
    picture->setName("sp_help_picture");
    picture->setAnchorPoint(Vec2(0.5f, 0));
    picture->setPosition(place);
    layer->addChild(picture, 2);
    TovelManager::RoleSkeletons& roles = g->role_skeletons;
    if (screen_.help_png_begin == "help_page_6.png") {
        if (engine::SkeletonData* critter = g->of_load_role_under_ice()) {
            greet(add_skeleton(picture, critter, Vec2(259, 170), 0.25f),
                  {"ani_cheers", "ani_happy", "ani_jump", "ani_think"}, "ani_shu");
        }
    } else if (screen_.help_png_begin == "help_page_11.png") {
        engine::SkeletonData* cats = TovelManager::RoleSkeletons::of_load(roles.orange_cats, "spine/orangecats.skel");
        engine::SkeletonData* penguin = TovelManager::RoleSkeletons::of_load(roles.penguin, "spine/penguin.skel");
        // The pair appears together or not at all: if one skeleton fails to load, the picture
        // stands without critters.
        if (cats != nullptr && penguin != nullptr) {
            greet(add_skeleton(picture, cats, Vec2(209, 120), 0.4f), {"adore", "angry", "heart", "think"}, "idle");
            greet(add_skeleton(picture, penguin, Vec2(289, 120), 0.4f), {"abore", "happy", "hi", "wink"}, "idle");
        }
    }
}

void PanelGame::of_hide_help() {
    // With the flag cleared, a later of_show_help returns at once.
    screen_.has_help = false;
    // Called after every swap and tool use, nearly always without an overlay: a missing node is left alone.
    if (plates.help_node != nullptr) {
        // The old mask must go before of_create_help_mask overwrites plates.help_node, or it would
        // stay on the panel with no pointer left to remove it by.
        plates.help_node->removeFromParentAndCleanup(true);
        plates.help_node = nullptr;
    }
    if (plates.help_page != nullptr) {
        plates.help_page->runAction(
            engine::Sequence::create({engine::FadeTo::create(0.1f, 0), engine::RemoveSelf::create()}));
        // The page still fades for 0.1 s and then removes itself, but the pointer is dropped now.
        // A new hand therefore gets its own layer instead of vanishing with the old page.
        plates.help_page = nullptr;
    }
    // The next step of a tool lesson, without its picture.
    if (!screen_.helping_magic_gaming.empty()) {
        of_create_help_mask();
        of_create_help_hand();
    }
}

// Returns the highest row with an open cell, or -1 when no cell is open. The tool button's hole
// does not count.
int PanelGame::of_create_help_mask() {
    const float width = g->visible_size.width;
    const float height = g->visible_size.height;
    engine::ClippingNode* mask = engine::ClippingNode::create();
    mask->setName("help_mask");
    mask->setContentSize(engine::Size(width, height));
    mask->setAnchorPoint(Vec2(0, 0));
    mask->setPosition(origin);
    // Inverted clipping draws the children where the stencil is empty, so each shape drawn into it
    // becomes a gap in the dark sheet.
    mask->setInverted(true);
    // The mask is attached before anything is measured, because the node-space conversions below
    // go through its parents.
    panel_node->addChild(mask, 10);
    plates.help_node = mask;

    engine::Node* stencil = engine::Node::create();
    engine::DrawNode* holes = engine::DrawNode::create();
    holes->setName("help_holes");
    stencil->addChild(holes);

    const std::string& tool_name = screen_.helping_magic_gaming;
    if (!tool_name.empty()) {
        MagicTool* tool = g->items != nullptr ? g->items->of_get_magic(tool_name) : nullptr;
        Vec2 bottom_left;
        Vec2 top_right;
        if (tool_region(tool, mask, bottom_left, top_right)) {
            // The hole is a circle with half the button's width as radius: corners (100, 20) and
            // (180, 100) give centre (140, 60) and radius 40.
            holes->drawDot((bottom_left + top_right) * 0.5f, (top_right.x - bottom_left.x) / 2, kOpaqueWhite);
        }
        // A tool lesson has two steps. Until the tool is selected all cells are closed and the
        // button is the one hole; once it is selected, the taught cells open.
        if (tool != nullptr && tool->selected) {
            for (const CellPos& point : screen_.helping_magic_gaming_points) {
                if (is_inside(point)) {
                    screen_.help_screen[point.row][point.col] = 1;
                }
            }
        } else {
            for (std::vector<int>& row : screen_.help_screen) {
                std::fill(row.begin(), row.end(), 0);
            }
        }
    }
    const float s = cell_size.width;
    int top = -1;
    for (int row = 0; row < of_row_count(); ++row) {
        for (int col = 0; col < of_column_count(); ++col) {
            // A reference, so closing a cell below changes screen_.help_screen itself. In a level
            // without a tool lesson the marks stay set.
            int& open = screen_.help_screen[row][col];
            if (open != 1) {
                continue;
            }
            // A tool lesson's holes are used up as they are drawn.
            if (!tool_name.empty()) {
                open = 0;
            }
            const Vec2 corner(static_cast<float>(col) * s, static_cast<float>(row) * s);
            holes->drawSolidRect(corner, corner + Vec2(s, s), kOpaqueWhite);
            top = std::max(top, row);
        }
    }
    mask->setStencil(stencil);
    // The sheet reaches half a screen beyond the bottom and top: a height of 1000 covers world y
    // from -500 to 1500. The corners are converted because the mask itself sits at origin.
    const Vec2 low = mask->convertToNodeSpace(Vec2(0, -height / 2));
    const Vec2 high = mask->convertToNodeSpace(Vec2(width, 1.5f * height));
    const engine::Rect screen(low.x, low.y, high.x - low.x, high.y - low.y);
    engine::Sprite* dark = PUI::of_create_sprite_by_rect(mask, screen, kMaskPicture, 1);
    dark->setOpacity(kMaskOpacity);
    return top;
}

// The hand joins the current page, or gets a fresh layer above the mask when there is none. An
// unselected lesson tool gets a tapping hand on its button; otherwise the hand shows the hint
// move, and an empty hint means no hand.
void PanelGame::of_create_help_hand() {
    engine::Node* layer = plates.help_page != nullptr ? plates.help_page : of_create_help_layer(12);
    const float scale = 1.5f * cell_scale.x;
    const std::string& tool_name = screen_.helping_magic_gaming;
    if (tool_name.size() >= 2) {
        const MagicTool* tool = g->items != nullptr ? g->items->of_get_magic(tool_name) : nullptr;
        Vec2 bottom_left;
        Vec2 top_right;
        if (tool != nullptr && !tool->selected && tool_region(tool, layer, bottom_left, top_right)) {
            const Vec2 centre = (bottom_left + top_right) * 0.5f;
            PUI::of_create_movie_by_csb_repeatforever(layer, std::string(kHandFolder) + "help_hand_click.csb",
                                                      centre.x, centre.y, 1, scale);
            return;
        }
    }
    const std::vector<CellPos> hint = screen_.match_rule->of_get_hint_move();
    if (hint.empty()) {
        return;
    }
    std::string movie = "help_hand_click.csb";
    CellPos at = hint.front();
    // Two different cells make a swipe, a single cell a tap. The movie sits on the left cell of a
    // horizontal pair or the upper cell of a vertical one, whatever their order in the hint: rows
    // 3 and 4 of one column put it on row 4.
    if (hint.size() >= 2) {
        const CellPos& p = hint[0];
        const CellPos& q = hint[1];
        if (p.col != q.col) {
            movie = "help_hand_left_right.csb";
            at = p.col < q.col ? p : q;
        } else if (p.row != q.row) {
            movie = "help_hand_up_down.csb";
            at = p.row > q.row ? p : q;
        }
    }
    const Vec2 centre = of_cell_center(at.row, at.col);
    PUI::of_create_movie_by_csb_repeatforever(layer, kHandFolder + movie, centre.x, centre.y, 1, scale);
}
