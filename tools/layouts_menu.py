"""The stand-in layouts of the home screen, the level map, the coin and life panel, the activity row and the
developer's level keypad, with the logo skeleton. Pictures are frames of "pic/ui/ui_menu" (tools/art/MenuSheet),
whose sizes the placements here follow, and the backdrops "pic/ui/home_background.png" and
"pic/ui/map_back.png", a quarter of the screen's size.

Imported by make_layouts.py, which writes them with the rest.
"""
import math

from make_layouts import BACKDROP_SCALE, UI, button, label, layout, node, panel, skeleton, sprite

MAP = "csb/tovelbraskquorp_ui_map1/"
MAP_EFFECT = "csb/tovelbraskquorp_ui_map_ani/effect/"
JUMP = "csb/tovelbraskquorp_jump_level/"
SEGMENT = 19200
SLOTS = 61
# The backdrop repeats every screen height, and so does the road it draws (MenuSheet::roadX).
TILE = 1920
FIRST_SLOT = 150
SLOT_GAP = 314.75
# The map's decorations that move with the segments and have a looping movie of their own.
DECORATIONS = {"effect_map_cloud": ("map_cloud.png", (220, 5200)), "effect_map_balloon": ("map_balloon.png", (880, 12400))}


def road_x(y):
    return 540 + 300 * math.sin(2 * math.pi * y / TILE)


def timeline_only(timeline):
    """A movie run on a node of another layout."""
    return {"timeline": timeline}


def text(name, value, position=(0, 0), size=28, **keys):
    return {"type": "Text", "name": name, "text": value, "fontSize": size, "position": list(position), **keys}


# --- The home screen, whose pictures are files: it shows before any sheet is loaded.

HOME = "pic/ui/home/"


def home_button(name, picture, position):
    return {"type": "Button", "name": name, "normal": HOME + picture, "position": list(position)}


def layer_homepage():
    root = node("layer_homepage", size=[1080, 1920], children=[
        sprite("sp_home_background", position=(540, 960), picture="pic/ui/home_background.png", scale=BACKDROP_SCALE),
        node("node_logo_spine", (540, 1340)),
        sprite("sprite_loading_frame", position=(540, 520), picture=HOME + "home_loading_frame.png"),
        {"type": "LoadingBar", "name": "loadingbar_percent", "picture": HOME + "home_loading_bar.png",
         "position": [540, 520], "percent": 0},
        home_button("button_play", "home_button_play.png", (540, 780)),
        home_button("button_policy_homepage", "home_button_policy.png", (540, 300)),
        home_button("button_account", "home_button_account.png", (540, 180)),
        # The developer's hidden switch, in the top right corner.
        home_button("button_set_unlock_count_30", "home_button_hidden.png", (1000, 1840)),
    ])
    keys = {"node_logo_spine": {"scale": [{"frame": 0, "value": 0.6}, {"frame": 30, "value": 1}]},
            "button_play": {"scale": [{"frame": 0, "value": 0.8}, {"frame": 50, "value": 1}]}}
    return layout(root, {"length": 50, "nodes": keys})


def logo_skeleton():
    # The home screen plays the logo's first two animations, the level scene's win logo the third.
    return skeleton({"act_home": 1.5, "act_home_loop": 2.0, "act_succ": 1.5})


# --- The level map.

def slot_points():
    points = []
    for i in range(SLOTS):
        y = round(FIRST_SLOT + SLOT_GAP * i, 1)
        points.append((round(road_x(y), 1), y))
    return points


def node_map_position():
    slots = [node("node_pos_%d" % i, point) for i, point in enumerate(slot_points())]
    return layout(node("node_map_position", children=[node("node_level_buttons_position", children=slots)]))


def segment_backdrop(name, y):
    tiles = [sprite("sp_map_back_%d" % i, position=(540, TILE / 2 + TILE * i), picture="pic/ui/map_back.png",
                    scale=BACKDROP_SCALE) for i in range(SEGMENT // TILE)]
    return node(name, (0, y), children=tiles)


def segment_effects(name, y):
    children = [sprite(child, frame, position) for child, (frame, position) in DECORATIONS.items()]
    # Decorations without a movie of their own.
    children.append(sprite("effect_map_back1_2", "map_trees.png", (130, 9000)))
    children.append(node("node_effect_spine_below", (540, 0)))
    return node(name, (0, y), children=children)


def segment_top(name, y):
    birds = [sprite("sp_map_bird_%d" % i, "map_bird.png", (200 + 300 * (i % 3), 2500 + 6000 * i)) for i in range(3)]
    return node(name, (0, y), children=birds)


def panel_map():
    inner = [
        segment_backdrop("node_back_circle0", 0),
        segment_backdrop("node_back_circle1", SEGMENT),
        segment_effects("node_effect_repeat0", 0),
        segment_effects("node_effect_repeat1", SEGMENT),
        node("node_level_buttons", z=5),
        segment_top("node_effect_repeat_top0", 0),
        segment_top("node_effect_repeat_top1", SEGMENT),
        sprite("sp_coming_soon", "map_coming_soon.png", (540, 1000), z=6),
    ]
    scroll = {"type": "ScrollView", "name": "scrollview_map", "size": [1080, 1920], "position": [0, 0],
              "direction": "vertical", "bounce": False, "inertia": True, "innerSize": [1080, 1920],
              "children": inner}
    switches = node("node_setting_items", visible=False, scale=0, children=[
        button("button_music1", "map_button_music_on.png", (0, 160)),
        button("button_music2", "map_button_music_off.png", (0, 160)),
        button("button_sound1", "map_button_sound_on.png", (0, 310)),
        button("button_sound2", "map_button_sound_off.png", (0, 310)),
    ])
    root = node("panel_map", size=[1080, 1920], children=[
        node("layer_backgroud", children=[sprite("sp_map_sky_glow", "map_sky_glow.png", (540, 1500),
                                                 opacity=120)]),
        scroll,
        node("node_panel_setting", (100, 110), z=3, children=[switches]),
        button("button_setting", "map_button_setting.png", (100, 110), z=4),
        button("button_goto_given_level", "map_button_keypad.png", (980, 110), z=4),
    ])
    return layout(root)


def layer_map_background():
    glow = {"opacity": [{"frame": 0, "value": 90}, {"frame": 120, "value": 160}, {"frame": 240, "value": 90}]}
    return timeline_only({"length": 240, "nodes": {"sp_map_sky_glow": glow}})


def panel_setting():
    # Frames 0 to 15 open the switches, 30 to 45 close them.
    keys = {"node_setting_items": {
        "scale": [{"frame": 0, "value": 0}, {"frame": 15, "value": 1}, {"frame": 30, "value": 1},
                  {"frame": 45, "value": 0}],
        "visible": [{"frame": 0, "value": True}, {"frame": 45, "value": False}],
    }}
    return timeline_only({"length": 45, "nodes": keys})


def decoration_movie(name):
    if name == "effect_map_cloud":
        keys = {"position": [{"frame": 0, "value": [220, 5200]}, {"frame": 300, "value": [320, 5200]},
                             {"frame": 600, "value": [220, 5200]}]}
    else:
        keys = {"position": [{"frame": 0, "value": [880, 12400]}, {"frame": 300, "value": [880, 12480]},
                             {"frame": 600, "value": [880, 12400]}]}
    return timeline_only({"length": 600, "nodes": {"": keys}})


# --- The coin and life panel.

def panel_ui_pub_info():
    coins = [sprite("sp_plate_coin", "pub_plate_coin.png", (200, -80)),
             label("label_coin_count_pub", "0", (230, -80), fontSize=48),
             button("button_add_coin_pub", "pub_button_add.png", (350, -80))]
    lives = [sprite("sp_plate_life", "pub_plate_life.png", (570, -80)),
             label("label_life_count_pub", "5", (420, -80), fontSize=44),
             label("label_life_time_pub", "Full", (600, -80), fontSize=44),
             button("button_add_life_pub", "pub_button_add.png", (740, -80))]
    race = button("button_competition", "pub_button_competition.png", (90, -260), children=[
        label("label_competition_left_time", "0:00", (75, -10), fontSize=28),
        sprite("sp_collect", "pub_collect.png", (130, 130)),
        label("label_competition_score", "0", (75, 40), fontSize=28)])
    treasure = button("button_treasure", "pub_button_treasure.png", (90, -430), children=[
        label("label_treasure_left_time_button", "0:00", (75, -10), fontSize=28)])
    discount = button("button_discount_show", "pub_button_discount.png", (90, -600), children=[
        label("label_discount_left", "0:00", (75, -10), fontSize=28)])
    award = node("node_award_box", (950, -270), children=[
        sprite("sp_award_bar_back", "pub_award_bar_back.png", (0, -90)),
        {"type": "LoadingBar", "name": "loadingbar_progress", "picture": "pub_award_bar.png", "source": "frame",
         "position": [0, -90], "percent": 0},
        button("button_open_box", "pub_button_award_box.png", (0, 0), children=[
            label("label_current", "0", (45, 40), fontSize=28),
            label("label_needed", "1", (100, 40), fontSize=28)]),
    ])
    spin = button("button_spin", "pub_button_spin.png", (960, -80), children=[
        label("label_spin_time", "R", (70, -10), fontSize=28)])
    tests = [button("button_test_dis%d" % n, "pub_button_test_dis.png", (300 + 170 * n, -250)) for n in (1, 2, 3)]
    other = node("node_other", children=[spin, race, treasure, discount, award,
                                         button("button_photoes", "pub_button_photo.png", (950, -460)), *tests])
    root = node("panel_ui_pub_info", size=[1080, 1920], children=[
        node("node_pos_up", (0, 1920), children=[*coins, *lives, other])])
    return layout(root)


# --- The activity row.

def panel_button_down_activity():
    boxes = [sprite("sp_treasure_box%d" % s, "pubdown_treasure_box%d.png" % s, (100, 110), visible=s == 0)
             for s in range(6)]
    root = node("panel_button_down_activity", size=[1080, 1920], children=[
        button("pubdown_button_spin", "pubdown_button_spin.png", (240, 170), children=[
            label("label_time_spin_button", "R", (100, -10), fontSize=30)]),
        button("pubdown_button_treasure", "pubdown_button_treasure.png", (540, 170), children=[
            *boxes, label("label_time_treasure_button", "0:00", (100, -10), fontSize=30)]),
        button("pubdown_button_little_building", "pubdown_button_building.png", (840, 170), children=[
            label("label_time_little_building_pub", "0:00", (100, -10), fontSize=30)]),
    ])
    keys = {"": {"opacity": [{"frame": 0, "value": 0}, {"frame": 20, "value": 255}, {"frame": 50, "value": 255}]}}
    return layout(root, {"length": 50, "nodes": keys})


# --- The developer's level keypad, in a 480-wide design, centred on its node.

def keypad_key(name, title, position, colour):
    return panel(name, (110, 64), (position[0] - 55, position[1] - 32), background=True, backgroundColor=colour,
                 backgroundOpacity=230, children=[text("text_" + name, title, (55, 32), 34)])


def node_jump_to_level():
    def row(group, caption, name, y, value=""):
        return node(group, (0, y), children=[text("text_caption_" + group, caption, (-100, 0)),
                                             text(name, value, (60, 0))])

    keys = []
    for digit in range(1, 10):
        col, line = (digit - 1) % 3, (digit - 1) // 3
        keys.append(keypad_key("Panel_N_%d" % digit, str(digit), (-125 + 125 * col, 40 - 74 * line), [60, 110, 200]))
    keys.append(keypad_key("Panel_N_DEL", "DEL", (-125, -182), [200, 120, 40]))
    keys.append(keypad_key("Panel_N_0", "0", (0, -182), [60, 110, 200]))
    keys.append(keypad_key("Panel_N_OK", "OK", (125, -182), [50, 160, 70]))
    keys.append(keypad_key("Panel_Close", "X", (160, 245), [200, 60, 60]))
    content = node("Node_Content", children=[
        sprite("sp_keypad_back", "keypad_back.png"),
        node("Node_Text", children=[
            row("Node_Current", "Current", "Text_Current_Num", 230),
            row("Node_Min", "Min", "Text_Min_Num", 195),
            row("Node_Max", "Max", "Text_Max_Num", 160),
            row("Node_Input", "Level", "Text_Input_Num", 110),
            node("Node_Tips", (0, 78), children=[text("Text_Tips", "", size=18, color=[255, 90, 90])]),
        ]),
        node("Node_Buttons", children=keys),
    ])
    return layout(node("NodeJumpToLevel", children=[content]))


# --- The loading overlay the manager shows between screens, with its three help pictures.

def node_loading_help():
    pictures = "pic/loading/"
    children = [sprite("sp_loading_back", picture=pictures + "loading_back.png", size=[1080, 1920])]
    for n in range(3):
        children.append(sprite("sp_loading_help%d" % n, picture=pictures + "loading_help%d.png" % n, position=(0, 120),
                               **({} if n == 0 else {"visible": False})))
    children.append(sprite("sp_loading_text_en", picture=pictures + "loading_text_en.png", position=(0, -420)))
    children.append(sprite("sp_loading_text_zh", picture=pictures + "loading_text_zh.png", position=(0, -420),
                           visible=False))
    for child in children:
        if child["position"] == [0, 0]:
            del child["position"]
    root = node("node_loading_help", cascadeOpacity=True, children=children)
    del root["position"]
    fade = {"opacity": [{"frame": 0, "value": 0}, {"frame": 50, "value": 255}, {"frame": 60, "value": 255},
                        {"frame": 110, "value": 0}]}
    return layout(root, {"length": 110, "ranges": {"close": [0, 50], "open": [60, 110]}, "nodes": {"": fade}})


def files():
    result = {
        UI + "node_loading_help.csb": node_loading_help(),
        UI + "layer_homepage.csb": layer_homepage(),
        "spine/logo.skel": logo_skeleton(),
        MAP + "panel_map.csb": panel_map(),
        MAP + "node_map_position.csb": node_map_position(),
        MAP + "layer_map_background.csb": layer_map_background(),
        MAP + "panel_setting.csb": panel_setting(),
        UI + "panel_ui_pub_info.csb": panel_ui_pub_info(),
        UI + "panel_button_down_activity.csb": panel_button_down_activity(),
        JUMP + "NodeJumpToLevel.csb": node_jump_to_level(),
    }
    for name in DECORATIONS:
        result[MAP_EFFECT + name + ".csb"] = decoration_movie(name)
    return result
