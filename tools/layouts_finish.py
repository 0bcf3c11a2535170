"""The stand-in layouts of the level's end: the win and the fail dialog, the video gift box offer, the reward
ladder's gift, the treasure box reached by a win streak and the photo piece, with the effect movies they play
(the ladder's gift skeleton is the award dialog's, from layouts_shop.py). Pictures are frames of "pic/ui/ui_finish"
(tools/art/FinishSheet), whose sizes the placements here follow, and of the sheets the level scene already loads.

Imported by make_layouts.py, which writes them with the rest.
"""
from make_layouts import (EFFECT, UI, button, dialog_back, dialog_open_keys, label, layout, node, pop_timeline,
                          sprite)

TREASURE = "csb/tovelbraskquorp_ui_box_treasure/"
PHOTO = "csb/tovelbraskquorp_ui_photocollect/"
# Where the coins of the award land: the player's coin plate at the top of the win dialog.
COIN_PLATE = (300, -90)


def text(name, value, position=(0, 0), size=44, **keys):
    result = {"type": "Text", "name": name, "text": value, "fontSize": size, "position": list(position)}
    result.update(keys)
    return result


CENTRE = (540, 960)


def opening(length):
    """The content grows in and everything fades in, then holds: the flow hides or removes its dialogs itself.
    The root keeps its scale, so that a node placed in its space at the start stays where it was put."""
    keys = dialog_open_keys(length)[""]
    return {"length": length, "nodes": {"": {"opacity": keys["opacity"]}, "node_content": {"scale": keys["scale"]}}}


def content(children):
    """The dialog's content in a node at the screen's centre, which the opening grows; children are placed in
    screen points."""
    moved = []
    for child in children:
        child = dict(child)
        x, y = child.get("position", (0, 0))
        child["position"] = [x - CENTRE[0], y - CENTRE[1]]
        moved.append(child)
    return node("node_content", CENTRE, children=moved)


def tap_to_continue(y):
    return text("sp_text_continue", "Tap NEXT to continue", (540, y), size=40)


def coin_top():
    """The player's coins at the top of the screen (moved to the usable top), with the shop's plus button."""
    return node("node_up", (540, 1860), children=[
        sprite("sp_coin_plate", "finish_coin_plate.png", COIN_PLATE, children=[
            label("label_coin_count_pub", "0", (150, 44), fontSize=44)]),
        button("button_add_coin_pub", "finish_button_add.png", (COIN_PLATE[0] + 140, COIN_PLATE[1])),
        node("node_coin_effect", (COIN_PLATE[0] - 110, COIN_PLATE[1])),
    ])


def star_box():
    """The star box: filled by won levels, opened by its button once full. The bar and the counts stand under
    the box's picture, in the button's lower part."""
    return node("node_award_box", (540, 700), children=[
        button("button_open_box", "finish_star_box.png", children=[
            sprite("sp_bar_back", "finish_bar_back.png", (110, 40)),
            {"type": "LoadingBar", "name": "loadingbar_progress", "picture": "finish_bar_fill.png", "source": "frame",
             "position": [110, 40], "percent": 0},
            label("label_current", "0", (70, 40), fontSize=32),
            text("text_of", "/", (110, 40), size=32),
            label("label_needed", "1", (150, 40), fontSize=32),
            node("node_pos_sp_start1", (110, 160)),
        ]),
    ])


def dialog_succ():
    root = node("dialog_succ", size=[1080, 1920], children=[
        dialog_back(),
        content([
            node("panel_pub", children=[sprite("sp_win_frame", "finish_win_frame.png", (540, 1000))]),
            node("node_win_effect", (540, 1390)),
            node("node_girl", children=[node("sp_girl_succ_ui", (760, 900))]),
            sprite("sp_coin_frame", "finish_award_plate.png", (540, 1040), children=[
                sprite("sp_coin", "coin1.png", (90, 70), scale=0.8),
                label("label_coin_award", "0", (240, 70), fontSize=64),
            ]),
            star_box(),
            button("button_next", "finish_button_next.png", (540, 340)),
            button("button_close", "button_close.png", (910, 1470)),
            tap_to_continue(220),
        ]),
        coin_top(),
    ])
    return layout(root, opening(170))


def dialog_fail():
    root = node("dialog_fail", size=[1080, 1920], children=[
        dialog_back(),
        content([
            sprite("sp_fail_frame", "finish_fail_frame.png", (540, 1000)),
            node("node_win_effect", (540, 1420)),
            node("node_girl", children=[node("node_role_position", (300, 820))]),
            sprite("sp_life_reduce", "finish_life_lost.png", (700, 1000)),
            button("button_retry", "button_retry.png", (540, 560)),
            text("sp_text_continue", "Try again?", (540, 420), size=40),
        ]),
    ])
    return layout(root, opening(120))


def dialog_finish_show_video_box():
    root = node("dialog_finish_show_video_box", size=[1080, 1920], children=[
        dialog_back(),
        content([
            sprite("sp_video_frame", "finish_video_frame.png", (540, 1000)),
            button("button_video_box_gaming", "finish_gift_spot.png", (540, 1060), children=[
                node("node_spine_parent", (120, 120))]),
            node("node_panel_down_gift_pos_effect", (540, 1060)),
            button("button_video_ad_show", "finish_button_watch.png", (540, 680)),
            button("button_close", "button_close.png", (880, 1380)),
        ]),
    ])
    return layout(root, opening(50))


def dialog_succ_box_gift():
    root = node("dialog_succ_box_gift", size=[1080, 1920], children=[
        dialog_back(),
        content([
            node("panel_pub", children=[sprite("sp_gift_frame", "finish_gift_frame.png", (540, 1000))]),
            node("node_spine_pos_succ_gift", (540, 1040)),
            button("button_clame", "finish_button_claim.png", (540, 640)),
        ]),
    ])
    return layout(root, opening(105))


def dialog_box_treasure_get():
    boxes = [node("node_box%d" % stage, (540, 1020), children=[
        sprite("sp_box", "streak_box%d.png" % stage, scale=2)]) for stage in range(1, 6)]
    root = node("dialog_box_treasure_get", size=[1080, 1920], children=[
        dialog_back(),
        content([
            sprite("sp_treasure_frame", "finish_treasure_frame.png", (540, 1000)),
            *boxes,
            button("button_close_treasure", "finish_button_claim.png", (540, 640)),
        ]),
    ])
    return layout(root, opening(100))


def dialog_photo_get_one_piece():
    root = node("dialog_photo_get_one_piece", size=[1080, 1920], children=[
        dialog_back(),
        content([
            sprite("sp_piece_frame", "finish_piece_frame.png", (540, 1000)),
            node("node_pos_photo_piece", (540, 1040), children=[sprite("sp_demo", "finish_gift_spot.png")]),
            button("button_open", "finish_button_album.png", (540, 680)),
            button("button_close", "button_close.png", (880, 1380)),
        ]),
    ])
    return layout(root, opening(45))


# --- Effect movies.

def glow(name, colour, length=60):
    """A soft glow that breathes; played looping behind the dialog's title."""
    root = node(name, children=[sprite("sp_glow", "effect_white_128_head.png", color=colour, scale=4, opacity=150)])
    return layout(root, {"length": length, "nodes": {"sp_glow": {
        "scale": [{"frame": 0, "value": 3.6}, {"frame": length // 2, "value": 4.4}, {"frame": length, "value": 3.6}]}}})


def burst(name, colour, length=40):
    return layout(node(name, children=[sprite("sp_flash", "effect_white_128_head.png", color=colour)]),
                  pop_timeline(length, "sp_flash", (1.0, 6.0)))


def sparkles():
    """Small stars thrown out from the title."""
    stars = []
    keys = {}
    for i, (x, y) in enumerate([(-260, 80), (240, 120), (-140, -60), (180, -90), (0, 160), (320, -10)]):
        name = "sp_star%d" % i
        stars.append(sprite(name, "finish_star.png", scale=0.6))
        keys[name] = {"position": [{"frame": 0, "value": [0, 0]}, {"frame": 40, "value": [x, y]}],
                      "opacity": [{"frame": 0, "value": 255}, {"frame": 40, "value": 0}]}
    return layout(node("eff_win_particle", children=stars), {"length": 40, "nodes": keys})


def title(name, frame, length=30):
    """The result's title dropping in; kept on its last frame."""
    root = node(name, children=[sprite("sp_title", frame)])
    return layout(root, {"length": length, "nodes": {"sp_title": {
        "scale": [{"frame": 0, "value": 2.0}, {"frame": 12, "value": 0.9}, {"frame": 20, "value": 1.0},
                  {"frame": length, "value": 1.0}],
        "opacity": [{"frame": 0, "value": 0}, {"frame": 12, "value": 255}, {"frame": length, "value": 255}]}}})


def effect_files():
    return {
        EFFECT + "eff_win.csb": title("eff_win", "finish_title_win.png"),
        EFFECT + "eff_failed.csb": title("eff_failed", "finish_title_fail.png"),
        EFFECT + "eff_win_glow_xh.csb": glow("eff_win_glow_xh", [255, 220, 110]),
        EFFECT + "eff_failed_glow_xh.csb": glow("eff_failed_glow_xh", [120, 150, 220]),
        EFFECT + "eff_win_particle.csb": sparkles(),
        EFFECT + "eff_win_star_add.csb": layout(node("eff_win_star_add", children=[sprite("sp_star", "finish_star.png")]),
                                                {"length": 20, "nodes": {}}),
    }


def files():
    result = {
        UI + "dialog_succ.csb": dialog_succ(),
        UI + "dialog_fail.csb": dialog_fail(),
        UI + "dialog_finish_show_video_box.csb": dialog_finish_show_video_box(),
        UI + "dialog_succ_box_gift.csb": dialog_succ_box_gift(),
        TREASURE + "dialog_box_treasure_get.csb": dialog_box_treasure_get(),
        PHOTO + "dialog_photo_get_one_piece.csb": dialog_photo_get_one_piece(),
    }
    result.update(effect_files())
    return result
