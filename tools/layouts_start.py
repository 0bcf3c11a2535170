"""The level start and the level scene's words as stand-in layouts, for tools/make_layouts.py: the targets panel,
the level-start booster dialog, the advert gift box, the win-streak treasure boxes, the top message, the words
(end reasons, shuffling, praise, ready-go), the win logo and win complete; the hand hint is the tutorial's tap,
from layouts_terrain.py. Pictures are frames of the generated sheets ("pic/ui/ui_dialog", "pic/ui/ui_game",
"pic/board/board_pieces", "pic/ui/ui_activity") and the level start's own "pic/ui/ui_start" (tools/art/StartSheet).
"""
from make_layouts import (EFFECT, UI, button, dialog_back, dialog_timeline, label, layout, node, pop_timeline,
                          sprite)

TREASURE = "csb/tovelbraskquorp_ui_box_treasure/"
WORD = EFFECT + "word/"
BOOSTERS = ["beforebombbomb", "beforesame", "beforelineline"]
# The booster's own picture in its widget: the special it gives.
BOOSTER_PICTURES = {"beforebombbomb": "target_bomb.png", "beforesame": "target_same.png",
                    "beforelineline": "target_line.png"}
WORDS = {
    "nomoremove": "No more moves",
    "outoftime": "Out of time",
    "nomorematch": "No more matches",
    "shuffling": "Shuffling",
    "amazing": "Amazing!",
    "sweet": "Sweet!",
    "incredible": "Incredible!",
    "exciting": "Exciting!",
    "readgo": "Ready? Go!",
}
# The words' stripe: a long dark band behind the text.
WORD_BAND = [900 / 64, 160 / 64]


def text(name, value, position=(0, 0), size=48, **keys):
    result = {"type": "Text", "name": name, "text": value, "fontSize": size, "position": list(position)}
    result.update(keys)
    return result


# --- The targets, as the targets panel and the booster dialog show them.

def target_slot(index, x, scale):
    middle = 62
    return sprite("sp_target_single_%d" % index, "target_slot.png", (x, 0), scale=scale, children=[
        node("node_symbol", (middle, middle), children=[sprite("sp_target_single_demo", "batch_back_128.png", scale=0.8)]),
        sprite("sp_right", "target_right.png", (middle + 38, middle - 38), visible=False),
        label("label_real", "0", (middle, -16), fontSize=40 if scale == 1 else 56),
    ])


def target_rows(position):
    def row(name, slots):
        spacing, scale = (150, 1.1) if slots <= 3 else (120, 0.9)
        first = -spacing * (slots - 1) / 2
        return node(name, visible=False, children=[target_slot(i, first + spacing * i, scale) for i in range(slots)])

    return node("node_targets", position, children=[
        row("node_one_targets", 1), row("node_two_targets", 2), row("node_three_targets", 3),
        row("node_four_targets", 5)])


def panel_target():
    # A tap anywhere closes it: the button covers the whole screen, its picture the dimming itself.
    root = node("panel_target", size=[1080, 1920], children=[
        button("button_target", "batch_back_128.png", (540, 960), scale=[1080 / 128, 1920 / 128], opacity=0),
        dialog_back(),
        sprite("sp_target_frame", "targets_frame.png", (540, 960)),
        target_rows((540, 940)),
        text("text_tap_to_play", "Tap to play", (540, 760), 40),
    ])
    return layout(root, dialog_timeline(80, 100, 130))


# --- The level-start booster dialog.

def booster_widget(name, x):
    return node("node_magic_" + name, (x, 0), children=[
        node("node_magic_normal", children=[
            sprite("magic_gaming_" + other, BOOSTER_PICTURES[other], visible=other == name) for other in BOOSTERS]),
        node("node_magic_selected", visible=False, children=[sprite("sp_selected", "magic_selected.png")]),
        sprite("sp_magic_add", "magic_add.png", (50, -50), visible=False),
        # The count goes with its frame: an armed booster shows its ring in their place.
        sprite("sp_magic_count_frame", "magic_count_frame.png", (50, -50), children=[
            label("label_magic_count", "0", (32, 32), fontSize=30)]),
        sprite("sp_lock", "magic_lock.png", visible=False),
        button("button_magic_for_touch", "batch_back_128.png"),
        node("node_hand_effect", (30, -30)),
    ])


def dialog_selectmagic():
    root = node("dialog_selectmagic", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_select_frame", "start_frame.png", (540, 1000)),
        text("text_level_title", "Level", (480, 1440), 64),
        label("label_level", "1", (640, 1436), fontSize=64),
        button("button_close", "button_close.png", (900, 1460)),
        target_rows((540, 1230)),
        text("text_boosters", "Pick boosters", (540, 1060), 44),
        # Pulses to draw the eye to the boosters when the hint shows.
        node("panel_important_show", (540, 900), children=[
            sprite("sp_important", "effect_white_128_head.png", scale=[5, 1.6], opacity=120)]),
        node("node_magic", (540, 900), children=[
            booster_widget(name, x) for name, x in zip(BOOSTERS, (-220, 0, 220))]),
        node("node_button_one_pos", (540, 640), children=[
            button("button_play", "button_play.png")]),
        node("node_button_two_pos", (540, 640), visible=False, children=[
            button("button_play_two", "button_play.png", (-170, 0)),
            button("button_play_video", "button_play_video.png", (170, 0))]),
    ])
    return layout(root, dialog_timeline(80, 100, 130))


def message_top():
    # The banner at the top of the screen, one message shown by its key.
    return layout(node("panel_message_top_pub", size=[1080, 200], children=[
        sprite("sp_message_band", position=(540, -100), picture="pic/pub/black_tex.png", scale=WORD_BAND,
               opacity=200),
        node("node_message", (540, -100), children=[
            text("text_tryusemagic", "Try a booster!", size=52)]),
    ]), {"length": 120, "nodes": {"": {"opacity": [
        {"frame": 0, "value": 0}, {"frame": 15, "value": 255}, {"frame": 100, "value": 255},
        {"frame": 120, "value": 0}]}}})


# --- The advert gift and the treasure boxes.

def gift_box_pre():
    return layout(node("effect_node_ad_gift_box_pre", children=[
        node("node_gift_box"),
        node("node_pos_effect", (0, -40)),
        node("node_pos_icon", (0, -40)),
        text("text_gift", "A gift for you!", (0, 180), 56),
    ]), {"length": 90, "nodes": {"text_gift": {"opacity": [
        {"frame": 0, "value": 0}, {"frame": 20, "value": 255}, {"frame": 90, "value": 255}]}}})


TREASURE_SOURCES = {
    1: ["sp_magic_line"],
    2: ["sp_magic_line", "sp_magic_bomb"],
    3: ["sp_magic_bomb", "sp_magic_same"],
    4: ["sp_magic_line", "sp_magic_bomb", "sp_magic_same"],
    5: ["sp_magic_bomb", "sp_magic_same1", "sp_magic_same2"],
}


def treasure_boxes(stage):
    def picture(source):
        if "bomb" in source:
            return "target_bomb.png"
        return "target_same.png" if "same" in source else "target_line.png"

    sources = TREASURE_SOURCES[stage]
    first = -180 * (len(sources) - 1) / 2
    return layout(node("node_box_treasure_%d" % stage, children=[
        sprite("sp_box", "streak_box%d.png" % stage, (0, 40), scale=2),
        text("text_streak", "Win streak %d" % stage, (0, 220), 56),
        *[sprite(source, picture(source), (first + 180 * i, -140)) for i, source in enumerate(sources)],
        node("node_gift_message", (0, -260), children=[text("text_gift_message", "Your streak boosters", size=40)]),
    ]), pop_timeline(30, "sp_box", (0.4, 1.0), fade=False))


# --- Words and the win effects.

def word(value):
    band = sprite("sp_word_band", position=(0, 0), picture="pic/pub/black_tex.png", scale=WORD_BAND, opacity=140)
    timeline = {"length": 60, "nodes": {"": {
        "scale": [{"frame": 0, "value": 0.5}, {"frame": 10, "value": 1.1}, {"frame": 16, "value": 1},
                  {"frame": 60, "value": 1}],
        "opacity": [{"frame": 0, "value": 0}, {"frame": 10, "value": 255}, {"frame": 45, "value": 255},
                    {"frame": 60, "value": 0}]}}}
    return layout(node("effect_word", cascadeOpacity=True, children=[band, text("text_word", value, size=80)]),
                  timeline)


def win_logo():
    return layout(node("eff_win_logo", children=[
        node("node_pos_spine_logo_succ", (0, 120)),
        text("text_win_logo", "Level complete!", (0, -80), 80),
    ]), pop_timeline(90, "text_win_logo", (0.6, 1.1), fade=False))


def win_complete():
    return layout(node("eff_win_complete", children=[
        sprite("sp_complete_band", picture="pic/pub/black_tex.png", scale=WORD_BAND, opacity=140),
        text("text_complete", "Targets complete!", size=72),
    ]), pop_timeline(60, "", (0.6, 1.0), fade=True))


def files():
    result = {
        UI + "panel_target.csb": panel_target(),
        UI + "dialog_selectmagic.csb": dialog_selectmagic(),
        UI + "effect_node_ad_gift_box_pre.csb": gift_box_pre(),
        UI + "panel_message_top_pub.csb": message_top(),
        EFFECT + "eff_win_logo.csb": win_logo(),
        EFFECT + "eff_win_complete.csb": win_complete(),
    }
    for stage in TREASURE_SOURCES:
        result[TREASURE + "node_box_treasure_%d.csb" % stage] = treasure_boxes(stage)
    for key, value in WORDS.items():
        result[WORD + "effect_word_%s.csb" % key] = word(value)
    return result
