"""The stand-in layouts, movies and the gift-box skeleton of the shop and reward dialogs: the coin shop and its
three sale offers with the purchase's progress movie, the buy-lives and buy-booster dialogs, the award dialog,
the rate dialog, the spin wheel and the seven-day login with its box, light and burst movies. Pictures are
frames of the shop's sheet "pic/ui/ui_shop" (tools/art/ShopSheet), whose sizes the placements here follow, and
a few of the level dialogs' sheet "pic/ui/ui_dialog" (the close button, the sunlight, the heart) and of the
board's effects (the white glow). The award box's burst "eff_lihe.csb" and the coin label's "eff_hecheng.csb"
are the board's effect movies (make_effect_layouts.py).

Imported by make_layouts.py, which writes them with the rest.
"""
from make_layouts import (button, dialog_back, dialog_timeline, label, layout, node, panel, pop_timeline, skeleton,
                          sprite)

UI = "csb/tovelbraskquorp_ui_2021/"
EFFECT = "csb/tovelbraskquorp_effect_2021/"
SEVENDAY = UI + "sevenday/"
GLOW = "effect_white_128_head.png"
# Every item an award may name, in the order of the award dialog's icon holder.
AWARD_ITEMS = ["coin_big", "coin_little", "coin_normal", "life_unlimited", "hammer", "bomb", "same",
               "beforelineline", "beforesame", "beforebombbomb"]
TOOLS = ["hammer", "bomb", "same", "beforelineline", "beforesame", "beforebombbomb"]
# The coin shop's list: six coin products, then the packs; the starter pack stands on top of the list.
SHOP_ROW = 230
SHOP_LIST_WIDTH = 1000
PACKAGE_HEIGHT = 420
PANEL_ROWS = 12
SHOP_INNER_HEIGHT = PACKAGE_HEIGHT + SHOP_ROW * PANEL_ROWS + 40
# The seven boxes of the login reward: four in the upper row, three below.
BOX_PLACES = [(195, 1190), (425, 1190), (655, 1190), (885, 1190), (310, 900), (540, 900), (770, 900)]


def price_label(position):
    return label("label_price_info_fnt", "$0.99", position, fontSize=40)


def dialog_plate(width, height, y, title):
    """The shared plate stretched to the dialog's size, with the dialog's title banner on its top edge."""
    return node("node_plate", (540, y), children=[
        sprite("sp_frame", "shop_frame.png", scale=[width / 760, height / 820]),
        sprite("sp_title", title, (0, height / 2 - 60)),
    ])


# --- The coin shop and the sale offers.

def shop_row(name, frame, y):
    """A product's row: its picture on the left, the buy button with the price on the right."""
    return node("node_row_" + name, (0, y), children=[
        sprite("sp_row_" + name, "shop_row.png", (SHOP_LIST_WIDTH / 2, SHOP_ROW / 2)),
        sprite("sp_goods_" + name, frame, (170, SHOP_ROW / 2)),
        button("button_buy_" + name, "shop_button_price.png", (800, SHOP_ROW / 2),
               children=[price_label((130, 50))]),
    ])


def dialog_buy_coins():
    rows = [shop_row("price%d" % k, "shop_coins%d.png" % k, SHOP_ROW * (PANEL_ROWS - 1 - k)) for k in range(6)]
    rows += [shop_row("bundle%d" % k, "shop_bundle%d.png" % k, SHOP_ROW * (PANEL_ROWS - 1 - (k + 5)))
             for k in range(1, 7)]
    top = SHOP_INNER_HEIGHT
    list_top = 1660
    root = node("dialog_buy_coins", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_shop_top", "shop_top.png", (540, 1790)),
        sprite("sp_coin_plate", "shop_coin_plate.png", (300, 1790),
               children=[label("label_coin_count_pub", "0", (170, 44), fontSize=48)]),
        button("button_close", "button_close.png", (980, 1800)),
        {"type": "ScrollView", "name": "scrollview_pub_shop", "size": [SHOP_LIST_WIDTH, 1500],
         "position": [40, list_top], "anchor": [0, 1], "direction": "vertical",
         "innerSize": [SHOP_LIST_WIDTH, top], "children": [
             node("node_package0", (0, top - PACKAGE_HEIGHT), children=[
                 sprite("sp_package0", "shop_package.png", (SHOP_LIST_WIDTH / 2, PACKAGE_HEIGHT / 2)),
                 button("button_buy_bundle0", "shop_button_price.png", (800, 110), children=[price_label((130, 50))]),
             ]),
             # Where the rest of the list moves up to when the starter pack is gone.
             node("node_pos_without_top", (0, PACKAGE_HEIGHT)),
             node("node_pub_panel", (0, 0), children=rows),
         ]},
    ])
    # It fades in and out without growing: the shop stretches its root to the screen's width.
    fade = [{"frame": 0, "value": 0}, {"frame": 20, "value": 255}, {"frame": 130, "value": 255},
            {"frame": 150, "value": 0}]
    return layout(root, {"length": 150, "ranges": {"open": [0, 120], "close": [130, 150]},
                         "nodes": {"": {"opacity": fade}}})


def dialog_buy_discount(offer):
    root = node("dialog_buy_discount_%d" % offer, size=[1080, 1920], children=[
        dialog_back(),
        dialog_plate(800, 900, 1000, "shop_title_sale.png"),
        sprite("sp_sunlight_back", "sunlight_back.png", (540, 1080)),
        sprite("sp_discount_goods", "shop_bundle%d.png" % offer, (540, 1080), scale=1.6),
        button("button_close", "button_close.png", (890, 1420)),
        button("button_buy_discount", "shop_button_price.png", (540, 650), children=[price_label((130, 50))]),
    ])
    return layout(root, dialog_timeline(80, 100, 130))


def effect_buy_progressing():
    root = node("effect_buy_progressing", children=[
        sprite("sp_progress_back", "shop_progress_back.png"),
        sprite("sp_progress", "shop_progress.png"),
    ])
    return layout(root, {"length": 60, "nodes": {"sp_progress": {
        "rotation": [{"frame": 0, "value": 0}, {"frame": 60, "value": 360}]}}})


# --- Lives and boosters.

def dialog_buy_life():
    root = node("dialog_buy_life", size=[1080, 1920], children=[
        dialog_back(),
        dialog_plate(760, 820, 1000, "shop_title_lives.png"),
        sprite("sp_sunlight_back", "sunlight_back.png", (540, 1100)),
        sprite("sp_life_heart", "life_heart.png", (540, 1100),
               children=[label("label_life_count", "5", (100, 96), fontSize=64)]),
        sprite("sp_text_unlimited", "shop_text_unlimited.png", (540, 880), visible=False),
        sprite("sp_text_unneed", "shop_text_unneed.png", (540, 880), visible=False),
        sprite("sp_text_nextlife", "shop_text_nextlife.png", (440, 880)),
        label("label_life_time", "F", (700, 880), fontSize=48),
        button("button_close", "button_close.png", (880, 1380)),
        button("button_close_unneed", "shop_button_ok.png", (540, 660), visible=False),
        button("button_buy", "shop_button_buy_life.png", (540, 660)),
    ])
    return layout(root, dialog_timeline(80, 100, 130))


def dialog_buy_magic():
    root = node("dialog_buy_magic", size=[1080, 1920], children=[
        dialog_back(),
        dialog_plate(760, 820, 1000, "shop_title_booster.png"),
        sprite("sp_sunlight_back", "sunlight_back.png", (540, 1100)),
        *[sprite("icon_" + tool, "shop_icon_%s.png" % tool, (540, 1100), scale=1.5, visible=False) for tool in TOOLS],
        sprite("sp_count", "shop_count3.png", (660, 1000)),
        button("button_close", "button_close.png", (880, 1380)),
        button("button_buy", "shop_button_buy_magic.png", (540, 660),
               children=[label("label_price", "100", (240, 64), fontSize=56)]),
    ])
    return layout(root, dialog_timeline(80, 100, 130))


def tool_buy_movies():
    return {
        EFFECT + "eff_magic/eff_tool_buy_below.csb": layout(
            node("eff_tool_buy_below", children=[sprite("sp_glow", GLOW, color=[255, 230, 140])]),
            pop_timeline(30, "sp_glow", (1.0, 2.4))),
        EFFECT + "eff_magic/eff_tool_buy_above.csb": layout(
            node("eff_tool_buy_above", children=[sprite("sp_ring", "shop_sparkle.png")]),
            pop_timeline(30, "sp_ring", (0.6, 1.4))),
    }


# --- The award dialog.

def gift_slot(k):
    return node("node_gift%d" % k, (150 * k, 0), visible=False, children=[
        node("node_icon", children=[sprite("icon_" + item, "shop_icon_%s.png" % item, visible=False)
                                    for item in AWARD_ITEMS]),
        label("label_count", "X1", (0, -80), fontSize=44),
        label("label_count_left", "", (0, -120), fontSize=36, visible=False),
    ])


def dialog_award_show():
    root = node("dialog_award_show", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_sunlight_back", "sunlight_back.png", (540, 1080), scale=1.6),
        sprite("sp_award_title", "shop_title_award.png", (540, 1420)),
        node("node_spine_gift_box", (540, 1000)),
        # The items show as the box opens.
        node("node_gifts", (540, 1080), cascadeOpacity=True, children=[gift_slot(k) for k in range(10)]),
        button("button_close", "shop_button_ok.png", (540, 560)),
    ])
    # Opens to 30, the box opens from 50 to 90 (the items grow in), leaves from 100.
    keys = {
        "": {"opacity": [{"frame": 0, "value": 0}, {"frame": 20, "value": 255}, {"frame": 100, "value": 255},
                         {"frame": 130, "value": 0}]},
        "node_gifts": {"opacity": [{"frame": 0, "value": 0}, {"frame": 50, "value": 0}, {"frame": 70, "value": 255}]},
    }
    return layout(root, {"length": 130, "ranges": {"open": [0, 30], "box": [50, 90], "close": [100, 130]},
                         "nodes": keys})


# --- The rate dialog.

def dialog_rate():
    root = node("dialog_rate", size=[1080, 1920], children=[
        dialog_back(),
        dialog_plate(760, 640, 1000, "shop_title_rate.png"),
        sprite("sp_rate_text", "shop_text_rate.png", (540, 1060)),
        button("button_close", "button_close.png", (880, 1340)),
        button("button_like_it", "shop_button_like_it.png", (540, 720)),
    ])
    return layout(root, dialog_timeline(80, 100, 130))


# --- The spin wheel.

def dialog_spin():
    root = node("dialog_spin", size=[1080, 1920], children=[
        dialog_back(),
        dialog_plate(900, 1160, 1000, "shop_title_wheel.png"),
        # Slot k of the wheel's picture sits under the pointer at rotation -45 k.
        sprite("sp_pie", "shop_spin_pie.png", (540, 1060)),
        sprite("sp_pointer", "shop_spin_pointer.png", (540, 1430)),
        button("button_free", "shop_button_spin.png", (540, 560)),
        sprite("sp_time_frame", "shop_time_frame.png", (540, 560), visible=False,
               children=[label("label_time_left_spin", "5:00", (170, 40), fontSize=44)]),
        button("button_close", "button_close.png", (920, 1560)),
    ])
    return layout(root, dialog_timeline(80, 100, 130))


# --- The seven-day login.

def day_box(day, place):
    # The lights stand in the effect holder, which only today's box shows; day 7 has two.
    lights = [sprite("node_light_%d" % k, "shop_sevenday_light.png", scale=1.3 - 0.3 * k)
              for k in ((1, 2) if day == 7 else (1,))]
    return node("node_box%d" % day, place, children=[
        node("node_effect", visible=False, z=-1, children=lights),
        sprite("sp_box", "shop_sevenday_box%d.png" % day),
        sprite("sp_checked", "shop_sevenday_checked.png", (0, -70), visible=False),
        sprite("sp_lock", "shop_sevenday_lock.png", (64, -84)),
    ])


def dialog_sevenday_login():
    root = node("csb_dialog_sevenday", size=[1080, 1920], children=[
        dialog_back(),
        dialog_plate(1000, 1100, 1020, "shop_title_daily.png"),
        *[day_box(day, place) for day, place in enumerate(BOX_PLACES, start=1)],
        node("node_button_two_pos", (540, 620), children=[
            button("button_getit_two", "shop_button_getit.png", (-200, 0)),
            button("button_double", "shop_button_double.png", (200, 0)),
        ]),
        node("node_button_one_pos", (540, 620), children=[button("button_getit_one", "shop_button_getit.png")]),
    ])
    return layout(root, dialog_timeline(120, 120, 150))


def sevenday_movies():
    movies = {
        SEVENDAY + "sevenday_open_light.csb": layout(node("sevenday_open_light"), {"length": 120, "nodes": {"": {
            "rotation": [{"frame": 0, "value": 0}, {"frame": 120, "value": 360}]}}}),
        SEVENDAY + "sevenday_open_bomb.csb": layout(
            node("sevenday_open_bomb", children=[sprite("sp_glow", GLOW, color=[255, 240, 160])]),
            pop_timeline(36, "sp_glow", (0.4, 2.6))),
    }
    # Played on the day's box: it jumps and settles.
    jump = {"scale": [{"frame": 0, "value": 1}, {"frame": 12, "value": 1.25}, {"frame": 24, "value": 0.95},
                      {"frame": 36, "value": 1.1}]}
    for day in range(1, 8):
        movies[SEVENDAY + "sevenday_box_%d.csb" % day] = layout(node("sevenday_box_%d" % day),
                                                                {"length": 36, "nodes": {"": jump}})
    return movies


def shop_skeletons():
    # The award dialog's gift box ("spine/lihe_buy.atlas" is named beside it and never read).
    return {"spine/lihe_buy.skel": skeleton({"act_enter": 0.6, "act_jump": 0.8, "act_exit": 0.6})}


def files():
    result = {
        UI + "dialog_buy_coins.csb": dialog_buy_coins(),
        UI + "effect_buy_progressing.csb": effect_buy_progressing(),
        UI + "dialog_buy_life.csb": dialog_buy_life(),
        UI + "dialog_buy_magic.csb": dialog_buy_magic(),
        UI + "dialog_award_show.csb": dialog_award_show(),
        UI + "dialog_rate.csb": dialog_rate(),
        UI + "dialog_spin.csb": dialog_spin(),
        SEVENDAY + "dialog_sevenday_login.csb": dialog_sevenday_login(),
    }
    for offer in (1, 2, 3):
        result[UI + "dialog_buy_discount_%d.csb" % offer] = dialog_buy_discount(offer)
    result.update(tool_buy_movies())
    result.update(sevenday_movies())
    result.update(shop_skeletons())
    return result
