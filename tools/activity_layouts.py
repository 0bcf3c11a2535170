"""The stand-in layouts and the snowman skeleton of the activities' dialogs: the ranking race's start and result
dialogs with their row, the photo album with its card, its one-photo view and its lower panel, the snowman
dialog with its progress bar, and the win-streak treasure's offer, progress and warning. Pictures are frames of
the activities' sheet "pic/ui/ui_activity" and "pic/ui/ui_activity_more" (tools/art/ActivitySheet), whose sizes the placements here follow;
the album's photos and pieces are picture files under "photoes/" (tools/art/PhotoPictures).

Imported by make_layouts.py, which writes them with the rest.
"""
from make_layouts import (button, dialog_back, dialog_open_keys, dialog_timeline, label, layout, node, panel,
                          pop_timeline, skeleton, sprite)

COMPETITION = "csb/tovelbraskquorp_ui_competition/"
PHOTO = "csb/tovelbraskquorp_ui_photocollect/"
BUILDING = "csb/tovelbraskquorp_ui_little_building/"
TREASURE = "csb/tovelbraskquorp_ui_box_treasure/"

# A ranking row: as wide as the result dialog's scroll view, 150 high (the dialog lays its rows 150 apart).
ROW_WIDTH = 840
ROW_HEIGHT = 150
# The snowman's bar: 21 frames a step, 12 steps.
BAR_FRAMES_PER_STEP = 21
BAR_STEPS = 12
BAR_WIDTH = 720
# The treasure's 15 steps stand in a row; box i stands above the step that reaches it.
STEP_SPACING = 60
BOX_STEPS = [1, 3, 6, 10, 15]
# The album is laid out on a 480 x 800 screen (the dialog scales it to the visible size); its photos are
# 360 x 360 and cut into 4 x 4 pieces of 90, each piece picture reaching a tab's length (18) beyond its cell.
ALBUM_SIZE = [480, 800]
PHOTO_SIZE = 360
PIECE_CELL = 90
PIECE_SIZE = 126
# A list card is drawn at 0.33 in rows of 140.25, three to a row (122.43 wide each).
CARD_SIZE = [371, 425]


def text(name, value, position=(0, 0), size=40, **keys):
    result = {"type": "Text", "name": name, "text": value, "fontSize": size, "position": list(position)}
    result.update(keys)
    return result


def timer_plate(name, label_name, position, frame):
    return sprite(name, frame, position, children=[label(label_name, "0:00", (150, 40), fontSize=44)])


# --- The ranking race.

def dialog_rank_start():
    root = node("dialog_rank_start", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_rank_start_frame", "rank_start_frame.png", (540, 980)),
        button("button_continue", "rank_button_start.png", (540, 600)),
    ])
    return layout(root, dialog_timeline(40, 50, 80))


def dialog_rank_result():
    root = node("dialog_rank_result", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_rank_result_frame", "rank_result_frame.png", (540, 960)),
        timer_plate("sp_time_frame", "label_time_left", (540, 1530), "rank_time_frame.png"),
        {"type": "ScrollView", "name": "scrollview_panel", "size": [ROW_WIDTH, 1080], "position": [120, 400],
         "direction": "vertical", "background": True, "backgroundColor": [20, 26, 60]},
        button("button_collect", "rank_button_collect.png", (540, 300), visible=False),
        button("button_close", "button_close.png", (950, 1690)),
        node("node_effect", (540, 1000)),
    ])
    # Only an opening: closing removes the dialog at once.
    return layout(root, {"length": 60, "nodes": dialog_open_keys(60)})


def panel_rank_result_row():
    middle = ROW_HEIGHT / 2
    root = node("panel_rank_result_row", size=[ROW_WIDTH, ROW_HEIGHT], children=[
        sprite("sp_frame_other", "rank_row_other.png", (ROW_WIDTH / 2, middle)),
        sprite("sp_frame_self", "rank_row_self.png", (ROW_WIDTH / 2, middle), visible=False),
        *[sprite("sp_rank%d" % place, "rank_medal%d.png" % place, (80, middle), visible=False) for place in (1, 2, 3)],
        # The place number stands on the plate of places 4 and lower, and hides with it.
        sprite("sp_rank4", "rank_medal4.png", (80, middle),
               children=[label("label_rank_number", "4", (50, 40), fontSize=44)]),
        sprite("sp_header_man", "rank_header_man.png", (200, middle)),
        sprite("sp_header_woman", "rank_header_woman.png", (200, middle), visible=False),
        text("text_name", "", (400, middle), size=40),
        text("text_name_self", "", (400, middle), size=44, visible=False),
        label("label_count", "0", (610, middle), fontSize=48),
        *[sprite("sp_box%d" % tier, "rank_box%d.png" % tier, (760, middle), visible=False) for tier in (1, 2, 3, 4)],
    ])
    return layout(root)


def effect_add_score_all():
    root = node("effect_add_score_all", children=[
        sprite("sp_score_star", "rank_score_star.png"),
        label("label_count", "+0", (0, -10), fontSize=64),
    ])
    return layout(root, pop_timeline(60, "", (0.6, 1.3)))


def effect_add_one_score():
    return layout(node("effect_add_one_score", children=[sprite("sp_plus_one", "rank_plus_one.png")]),
                  pop_timeline(40, "", (0.8, 1.4)))


# --- The photo album.

def piece_centre(number):
    """The centre of piece n in its photo, from the photo's lower-left corner (piece 0 is top left)."""
    row, col = divmod(number, 4)
    return [PIECE_CELL * (col + 0.5), PHOTO_SIZE - PIECE_CELL * (row + 0.5)]


def pieces():
    # Blank sprites of a piece's size: the dialog dresses each with its part of the photo.
    return [sprite("sp_piece%d" % n, position=piece_centre(n), size=[PIECE_SIZE, PIECE_SIZE]) for n in range(16)]


def dialog_photocollect_album():
    width, height = ALBUM_SIZE
    root = node("dialog_photocollect_album", size=ALBUM_SIZE, children=[
        sprite("sprite_dialog_back", position=(width / 2, height / 2), picture="pic/pub/black_tex.png",
               scale=[width / 64, height / 64], opacity=160),
        sprite("sp_album_back", "album_back.png", (240, 400)),
        sprite("sp_title", "album_title.png", (240, 752)),
        # Under the buttons and cards, so that they take their touches first.
        panel("panel_for_touch", [440, 560], (20, 150), background=True, backgroundColor=[60, 40, 20],
              backgroundOpacity=60, touchEnabled=True),
        {"type": "ListView", "name": "listview_photoes", "size": [440, 600], "position": [20, 120],
         "direction": "vertical"},
        # The one-photo view stands from "node_demo", its photo's lower-left corner.
        node("node_photo_one", children=[node("node_demo", (60, 290), visible=False)]),
        {"type": "File", "file": PHOTO + "node_photocollect_panel_down.csb", "name": "node_panel_down",
         "position": [240, 70]},
        button("button_close", "album_button_close.png", (444, 752)),
    ])
    # It fades in and out without growing: the dialog stretches its root to the screen.
    fade = [{"frame": 0, "value": 0}, {"frame": 20, "value": 255}, {"frame": 55, "value": 255}, {"frame": 80, "value": 0}]
    return layout(root, {"length": 80, "ranges": {"open": [0, 45], "close": [55, 80]}, "nodes": {"": {"opacity": fade}}})


def gift_button(gift, x, step):
    return button("button_gift%d" % gift, "album_gift%d.png" % gift, (x, 0), children=[
        sprite("sp_number", "album_gift_number%d.png" % step, (84, 84)),
        label("label_progress", "0/%d" % step, (48, -12), fontSize=22),
        sprite("sp_cont", "album_gift_cont%d.png" % gift, (48, 150), visible=False),
    ])


def node_photocollect_panel_down():
    root = node("node_photocollect_panel_down", children=[
        sprite("node_book", "album_book.png", visible=False),
        node("node_boxes", children=[gift_button(1, -130, 3), gift_button(2, 0, 9), gift_button(3, 130, 16)]),
    ])
    keys = {"node_book": {"scale": [{"frame": 0, "value": 0.4}, {"frame": 30, "value": 1.1},
                                    {"frame": 45, "value": 1}]}}
    return layout(root, {"length": 45, "nodes": keys})


def node_photo_puzzle_template():
    width, height = CARD_SIZE
    photo_middle = [width / 2, 60 + PHOTO_SIZE / 2]
    root = node("node_photo_puzzle_template", size=CARD_SIZE, children=[
        # The card itself, drawn first; it takes the card's taps.
        button("button_open_detail", "album_card.png", (width / 2, height / 2)),
        sprite("sp_shadow", position=photo_middle),
        node("node_pieces", ((width - PHOTO_SIZE) / 2, 60), children=pieces()),
        sprite("sp_normal", position=photo_middle),
        node("node_photo_name_country", (width / 2, 32), children=[
            sprite("sp_photo_name_en"), sprite("sp_photo_name_zh")]),
    ])
    return layout(root)


def node_photo_one_pieces():
    # Laid from the photo's lower-left corner, where the pieces' node stands, as the list card's pieces do.
    middle = [PHOTO_SIZE / 2, PHOTO_SIZE / 2]
    root = node("node_photo_one_pieces", children=[
        sprite("sp_photo_frame", "album_photo_frame.png", middle),
        node("node_photo_info", (PHOTO_SIZE / 2, -50), children=[sprite("sp_text_en"), sprite("sp_text_zh")]),
        sprite("sp_shadow_one", position=middle),
        sprite("sp_normal_one", position=middle),
        node("node_photo_name", (PHOTO_SIZE / 2, PHOTO_SIZE + 30),
             children=[sprite("sp_photo_name_zh"), sprite("sp_photo_name_en")]),
        node("node_pieces", children=pieces()),
    ])
    return layout(root)


# --- The snowman.

def bar_keys():
    # Step k shows at frame 21 k; the 20 frames after it fill towards step k + 1.
    scale_keys = [{"frame": BAR_FRAMES_PER_STEP * k, "value": [k / BAR_STEPS, 1]} for k in range(BAR_STEPS + 1)]
    return {"sp_bar_fill": {"scale": scale_keys}}


def node_snowman_loading_bar():
    root = node("node_snowman_loading_bar", children=[
        sprite("sp_bar_back", "snowman_bar_back.png"),
        sprite("sp_bar_fill", "snowman_bar_fill.png", (-BAR_WIDTH / 2, 0), anchor=[0, 0.5], scale=[0, 1]),
    ])
    return layout(root, {"length": BAR_FRAMES_PER_STEP * BAR_STEPS, "nodes": bar_keys()})


def snowman_box(index, step):
    x = 540 - BAR_WIDTH / 2 + BAR_WIDTH * step / BAR_STEPS
    return [
        button("button_box%d" % index, "snowman_box%d.png" % index, (x, 760)),
        sprite("sp_gift_msg%d" % index, "snowman_gift_msg%d.png" % index, (min(max(x, 300), 780), 950)),
    ]


def dialog_snowman_show():
    boxes = []
    for index, step in enumerate([2, 6, 12]):
        boxes.extend(snowman_box(index, step))
    root = node("dialog_snowman_show", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_snowman_frame", "snowman_frame.png", (540, 980)),
        timer_plate("sp_time_frame", "label_time_left", (540, 1440), "snowman_time_frame.png"),
        # The snowman's picture is drawn 128 points wide; its place brings it up to the frame's size.
        node("node_spine_snowman_pos", (540, 1130), scale=4),
        node("node_effect_grew_pos", (540, 1130)),
        {"type": "File", "file": BUILDING + "node_snowman_loading_bar.csb", "name": "node_snowman_loading_bar",
         "position": [540, 640]},
        *boxes,
        button("button_continue_building", "snowman_button_continue.png", (540, 410)),
    ])
    return layout(root, dialog_timeline(40, 50, 80))


def effect_snowman_grew():
    return layout(node("effect_snowman_grew", children=[sprite("sp_grew_sparkle", "snowman_sparkle.png")]),
                  pop_timeline(50, "", (0.5, 2.2)))


def snowman_skeleton():
    animations = {}
    for stage in range(7):
        animations["status_stage%d" % stage] = 2.0
        animations["snowman_stage%d" % stage] = 1.0
    return skeleton(animations)


# --- The win-streak treasure.

def step_x(step):
    return 540 + (step - 8) * STEP_SPACING


def dialog_box_treasure_start():
    root = node("dialog_box_treasure_start", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_treasure_start_frame", "streak_start_frame.png", (540, 980)),
        button("button_start_treasure", "streak_button_start.png", (540, 640)),
    ])
    # Only an opening: closing removes the dialog at once.
    return layout(root, {"length": 50, "nodes": dialog_open_keys(50)})


def layer_box_treasure_show():
    root = node("layer_box_treasure_show", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_treasure_show_frame", "streak_show_frame.png", (540, 980)),
        timer_plate("sp_treasure_time_frame", "label_treasure_time_left", (540, 1440), "streak_time_frame.png"),
        *[button("button_box%d" % box, "streak_box%d.png" % box, (step_x(step), 1180), disabled="streak_box_open.png")
          for box, step in enumerate(BOX_STEPS, start=1)],
        *[button("button_step%d" % step, "streak_step.png", (step_x(step), 1020), disabled="streak_step_off.png",
                 enabled=False, touchEnabled=False) for step in range(1, 16)],
        button("button_continue", "streak_button_continue.png", (540, 600)),
        button("button_close", "button_close.png", (930, 1580)),
    ])
    return layout(root, {"length": 50, "nodes": dialog_open_keys(50)})


def dialog_confirm_exit_treasure_box():
    root = node("dialog_confirm_exit_treasure_box", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_confirm_treasure_frame", "streak_confirm_frame.png", (540, 980)),
        node("node_message_confirm_treasure", (540, 1040), children=[
            sprite("sp_box%d" % box, "streak_box%d.png" % box, scale=1.6, visible=False) for box in range(1, 6)]),
        button("button_yes", "streak_button_yes.png", (350, 700)),
        button("button_no", "streak_button_no.png", (730, 700)),
    ])
    return layout(root, dialog_timeline(40, 115, 140))


def files():
    result = {
        COMPETITION + "dialog_rank_start.csb": dialog_rank_start(),
        COMPETITION + "dialog_rank_result.csb": dialog_rank_result(),
        COMPETITION + "panel_rank_result_row.csb": panel_rank_result_row(),
        COMPETITION + "effect_add_score_all.csb": effect_add_score_all(),
        COMPETITION + "effect_add_one_score.csb": effect_add_one_score(),
        PHOTO + "dialog_photocollect_album.csb": dialog_photocollect_album(),
        PHOTO + "node_photocollect_panel_down.csb": node_photocollect_panel_down(),
        PHOTO + "node_photo_puzzle_template.csb": node_photo_puzzle_template(),
        PHOTO + "node_photo_one_pieces.csb": node_photo_one_pieces(),
        BUILDING + "dialog_snowman_show.csb": dialog_snowman_show(),
        BUILDING + "node_snowman_loading_bar.csb": node_snowman_loading_bar(),
        BUILDING + "effect_snowman_grew.csb": effect_snowman_grew(),
        TREASURE + "dialog_box_treasure_start.csb": dialog_box_treasure_start(),
        TREASURE + "layer_box_treasure_show.csb": layer_box_treasure_show(),
        TREASURE + "dialog_confirm_exit_treasure_box.csb": dialog_confirm_exit_treasure_box(),
        "spine/xueren.skel": snowman_skeleton(),
    }
    return result
