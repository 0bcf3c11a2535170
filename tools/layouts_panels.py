"""The level scene's panels and in-level dialogs as stand-in layouts, for tools/make_layouts.py: the top display
(level, score, moves or time, the target slots, the girl, the star bottle and the coin counter), the bottom tool
panel (the three tools, the charge meter, the video gift box), the story minigame (its three scenes, their
animated parts and the props that end them), the pause and continue dialogs, and the skeletons they show.
Pictures are frames of "pic/ui/ui_game", "pic/ui/ui_dialog" and "pic/ui/ui_panels" (tools/art/PanelSheet), and
the story backdrops are plain pictures of the same generator.
"""
from make_layouts import (CAPTION_DROP, EFFECT, TOOLS, UI, button, dialog_back, dialog_open_keys, dialog_timeline,
                          label, layout, node, panel, pop_timeline, skeleton, sprite)

STORY = UI + "story/"
# The story backdrops are drawn at a quarter of their size, as the screen backdrops are.
STORY_BACK_SCALE = 4
# Where the story scene stands in the level scene: above the board, which a story level moves down by 264.
STORY_CENTRE = (540, 1556)
# Places in the story overlay, from its centre: the moves label (where "BitmapFontLabel_17" stands), the score
# (under the top display's score label), the progress bar, the props and the level's one target.
STORY_MOVES = (-390, 230)
STORY_SCORE = (-150, 282)
STORY_BAR = (70, -262)
STORY_PROP = (0, 40)
STORY_TARGET = (-400, -262)


# --- The top display.

def target_slot(index, x, scale):
    # The slot's well is its picture (124 x 124); its children stand from its lower-left corner.
    middle = 62
    return sprite("sp_target_single_%d" % index, "target_slot.png", (x, 0), scale=scale, children=[
        node("node_symbol", (middle, middle), children=[
            sprite("sp_target_single_demo", "batch_back_128.png", scale=0.8)]),
        sprite("sp_right", "target_right.png", (middle + 38, middle - 38), visible=False),
        # Smaller slots keep their numbers readable.
        label("label_real", "0", (middle, -16), fontSize=40 if scale == 1 else 56),
    ])


def target_group(name, slots):
    # Up to three slots side by side; the group of four and more packs five smaller ones, clear of the
    # targets plate's rim (408 wide).
    spacing, scale = (130, 1) if slots <= 3 else (74, 0.56)
    first = -spacing * (slots - 1) / 2
    return node(name, visible=False,
                children=[target_slot(i, first + spacing * i, scale) for i in range(slots)])


def panel_up():
    # The level and score numbers stand on their plates under the caption. The plates are part of the frame,
    # as on the app's art, so that a story level, which hides the frame, hides them too.
    level_at, score_at, moves_at, targets_at = (-390, 128), (-150, 128), (-150, -40), (196, -10)

    def on_frame(point):
        return (point[0] + 540, point[1] + 210)

    gaming = node("node_ui_gaming", (540, 210), children=[
        sprite("sp_panel_up_frame_bg", "panel_up_frame_bg.png", size=[1080, 420], children=[
            sprite("sp_plate_level", "plate_level.png", on_frame(level_at)),
            sprite("sp_plate_score", "plate_score.png", on_frame(score_at)),
            sprite("sp_plate_moves", "plate_moves.png", on_frame(moves_at)),
        ]),
        # The girl's skeleton is drawn at 0.3 of its picture; the node brings her to the panel's height.
        node("node_girl", (-400, -60), scale=2),
        label("label_level", "1", (level_at[0], level_at[1] - CAPTION_DROP), fontSize=46),
        label("label_score", "0", (score_at[0], score_at[1] - CAPTION_DROP), fontSize=42),
        button("button_pause", "button_pause.png", (452, 126)),
        label("label_moves", "0", moves_at, fontSize=84),
        label("label_time", "0:00", moves_at, fontSize=56, visible=False),
        # The badge of bought moves: see through until its movie shows it (there are none to begin with).
        node("node_moves_left_added", (moves_at[0] + 68, moves_at[1] + 58), opacity=0, cascadeOpacity=True,
             children=[sprite("sp_plate_moves_added", "plate_moves_added.png"),
                       label("label_moves_left_added", "0", fontSize=30)]),
        # The targets' plate; the coin counter takes its place once a level is won, and a story level, which
        # shows its one target in its own scene, hides it.
        node("node_target", targets_at, children=[sprite("sp_plate_targets", "plate_targets.png", (0, 10))]),
        node("node_target_slots", targets_at, children=[
            target_group("node_one_targets", 1),
            target_group("node_two_targets", 2),
            target_group("node_three_targets", 3),
            target_group("node_four_targets", 5),
        ]),
        # Over the slots, which all show their ticks by then.
        node("node_coin", targets_at, visible=False, children=[
            sprite("sp_plate_coin_award", "plate_coin_award.png", (0, 10)),
            sprite("sp_coin", "coin1.png", (-70, -10)), label("label_coin_award", "X0", (40, -10), fontSize=56)]),
        node("node_pos_coin_in", targets_at),
        # The star bottle: effect_node_progress.csb shows the sprite of the stage reached.
        node("node_effect_progress_target", (466, -52), children=[
            *[sprite("sp_progress_bottle%d" % stage, "progress_bottle%d.png" % stage, visible=stage == 1)
              for stage in (1, 2, 3)],
            node("node_pos_effect_bottle")]),
        node("node_other"),
    ])
    return panel("panel_up", (1080, 420), (0, 1500), [sprite("sp_back_frame", position=(540, 210)), gaming],
                 background=True)


def moves_left_added():
    # Frames 0 to 30 bring the badge in; the board plays 30 to the end when the bought moves are spent.
    keys = [{"frame": 0, "value": 0}, {"frame": 10, "value": 255}, {"frame": 30, "value": 255},
            {"frame": 60, "value": 0}]
    return layout(node("ui_up_moves_left_added"), {"length": 60, "nodes": {"": {"opacity": keys}}})


def effect_node_progress():
    # Frames 30 k to 30 k + 29 show bottle stage k (stage 0 looks like stage 1, the empty bottle).
    keys = [{"frame": 30 * k, "value": 0.8 + 0.1 * k} for k in range(4)]
    keys.append({"frame": 119, "value": 1.1})
    nodes = {"": {"scale": keys}}
    for stage in (1, 2, 3):
        nodes["sp_progress_bottle%d" % stage] = {
            "visible": [{"frame": 30 * k, "value": max(k, 1) == stage} for k in range(4)]}
    return layout(node("effect_node_progress"), {"length": 119, "nodes": nodes})


# --- The bottom tool panel.

def tool_widget(tool, x):
    return node("node_magic_" + tool, (x, 0), children=[
        node("node_magic_normal", children=[
            sprite("magic_gaming_" + name, "magic_gaming_%s.png" % name, visible=name == tool) for name in TOOLS]),
        node("node_magic_selected", visible=False, children=[sprite("sp_selected", "magic_selected.png")]),
        sprite("sp_magic_add", "magic_add.png", (50, -50), visible=False),
        sprite("sp_magic_count_frame", "magic_count_frame.png", (50, -50)),
        label("label_magic_count", "0", (50, -50), fontSize=30),
        sprite("sp_lock", "magic_lock.png", visible=False),
        button("button_magic_for_touch", "batch_back_128.png"),
        panel("panel_help_region", (160, 160), (-80, -80)),
    ])


def panel_down():
    down = node("node_panel_down", (540, 180), children=[
        sprite("sp_panel_down_frame_bg", "panel_down_frame_bg.png", (0, 10)),
        tool_widget("hammer", -320),
        tool_widget("bomb", -120),
        tool_widget("same", 80),
        node("node_charge_down", (320, 0), children=[
            sprite("sp_charge_frame", "charge_frame.png"),
            # The spark rides the ring's end as the node turns with the fill; shown once there is charge.
            node("node_fire_progress", z=2, visible=False, children=[
                sprite("sp_charge_fire", "charge_fire.png", (0, 78))]),
            node("node_tool"),
            # Becomes a radial bar sweeping clockwise from twelve o'clock; the full ring itself stays hidden, so
            # that an empty meter shows its dark track.
            node("node_bar", children=[sprite("sp_charge_progressbar_demo", "charge_progress_ring.png", visible=False)]),
            node("node_effect"),
        ]),
        # An empty button until the board drops a gift box into it.
        button("button_video_box_gaming", "batch_back_128.png", (440, 160), enabled=False,
               children=[node("node_spine_parent", (64, 64), visible=False),
                         node("node_box_open_get", (64, 110), visible=False, children=[
                             sprite("sp_box_open_get", "video_box_get.png")]),
                         node("node_panel_down_gift_pos_effect", (64, 64))]),
    ])
    return panel("panel_down", (1080, 420), (0, 0), [down], background=True)


def charge_frame_down():
    # The meter's frame breathes while the level runs.
    keys = [{"frame": 0, "value": 1.0}, {"frame": 30, "value": 1.04}, {"frame": 60, "value": 1.0}]
    return layout(node("ui_charge_frame_down"), {"length": 60, "nodes": {"sp_charge_frame": {"scale": keys}}})


def charge_movies():
    idle = layout(node("eff_juneng_daiji", children=[
        sprite("sp_glow", "effect_white_128_head.png", color=[255, 220, 120], opacity=120)]),
        {"length": 60, "nodes": {"sp_glow": {
            "scale": [{"frame": 0, "value": 1.6}, {"frame": 30, "value": 2.0}, {"frame": 60, "value": 1.6}],
            "opacity": [{"frame": 0, "value": 90}, {"frame": 30, "value": 160}, {"frame": 60, "value": 90}]}}})
    return {EFFECT + "eff_juneng_daiji.csb": idle}


# --- The story minigame.

def story_nodes():
    """The level scene's story nodes: the scene's container and, over it, the overlay with the moves and score
    plates, the progress bar, the props and the target's place. They stand before the top display, which draws
    its score, moves and pause button over them."""
    return [
        node("node_story_container", STORY_CENTRE),
        node("node_story_game", STORY_CENTRE, visible=False, children=[
            sprite("Sprite_87"),
            sprite("sp_story_plate_moves", "plate_moves.png", STORY_MOVES),
            sprite("sp_story_plate_score", "plate_score.png", STORY_SCORE),
            label("BitmapFontLabel_17", "0", STORY_MOVES, fontSize=84),
            sprite("sp_story_bar_back", "story_bar_back.png", STORY_BAR),
            {"type": "LoadingBar", "name": "LoadingBar_1", "picture": "story_bar_fill.png", "source": "frame",
             "position": list(STORY_BAR), "percent": 0},
            label("fnt_minigame_18", "0/0", STORY_BAR, fontSize=36),
            node("node_minigame_prop_container", STORY_PROP, children=[
                sprite("prop_buckets", "story_buckets.png", (0, 160), visible=False),
                sprite("prop_hammer", "story_hammer.png", (300, 140), visible=False),
                sprite("prop_fire", "story_fire.png", visible=False)]),
            node("node_my_target_pos", STORY_TARGET),
        ]),
        sprite("panel_up_back", position=(540, 1710), visible=False),
    ]


def story_back(kind):
    return sprite("sp_story_back", position=(0, 0), picture="pic/ui/story/story_back_%d.png" % kind,
                  scale=STORY_BACK_SCALE)


def story_layer_fire():
    # Four fires round the rabbit; the rabbit's container brings the skeleton (0.5 of its picture) to size.
    fires = [(-360, -60), (-170, 40), (170, 20), (360, -80)]
    return layout(node("story_layer_1", children=[
        story_back(1),
        *[node("node_fire_container_%d" % i, position) for i, position in enumerate(fires)],
        node("node_rabbit_pos_container", (0, -120), scale=2, children=[
            sprite("rabbit", "skeleton_rabbit.png", (0, -29), scale=0.5)]),
    ]), {"length": 60, "nodes": {}})


def story_layer_ice():
    # The drilling car works at the big ice, in which three critters are frozen.
    return layout(node("story_layer_2", children=[
        story_back(2),
        node("node_car_container", (-330, -130)),
        node("node_penguin_pos_container", (10, -20), children=[sprite("penguin", "skeleton_penguin.png", (0, -108))]),
        node("node_rabbit_pos_container", (170, -60), scale=2, children=[
            sprite("rabbit", "skeleton_rabbit.png", (0, -18), scale=0.5)]),
        node("node_duck_pos_container", (330, 30), children=[
            sprite("duck", "skeleton_Yellow_duck.png", (0, -114), scale=0.5)]),
        node("node_par_pos_container", (170, -60), children=[sprite("ice_big", "story_ice_big.png", opacity=200)]),
    ]), {"length": 60, "nodes": {}})


def story_cage(name, x, inner, critter, frame, final_name, final_x):
    # A critter in its cage: the bars behind and in front of it, and where it runs to once the cage opens.
    # The skeletons stand 114 below their holder's origin: the holder is raised to put them in the cage.
    raised = 90
    return node(name, (x, -60), children=[
        sprite("cage_1", "story_cage_back.png"),
        node(inner, (0, raised), children=[sprite(critter, frame, (0, -114), scale=0.5)]),
        sprite("cage_2", "story_cage_front.png"),
        node(final_name, (final_x, raised)),
    ])


def story_layer_cages():
    # The cages sway on the layout's own loop.
    sway = [{"frame": 0, "value": -2}, {"frame": 30, "value": 2}, {"frame": 60, "value": -2}]
    return layout(node("story_layer_3", children=[
        story_back(3),
        story_cage("node_cage_duck", -230, "node_duck_container", "duck", "skeleton_Yellow_duck.png",
                   "node_duck_final_pos", -200),
        story_cage("node_cage_rabbit", 230, "node_blue_rabbit_container", "blue rabbit", "skeleton_green_rabbit.png",
                   "node_duck_rabbit_pos", 200),
    ]), {"length": 60, "nodes": {"node_cage_duck/cage_2": {"rotation": sway},
                                 "node_cage_rabbit/cage_2": {"rotation": sway}}})


def story_animations():
    flicker = layout(node("story_ani_fire", children=[sprite("sp_fire", "story_fire.png")]), {
        "length": 30, "nodes": {"sp_fire": {
            "scale": [{"frame": 0, "value": [1, 1]}, {"frame": 15, "value": [0.94, 1.12]}, {"frame": 30, "value": [1, 1]}],
            "opacity": [{"frame": 0, "value": 255}, {"frame": 15, "value": 210}, {"frame": 30, "value": 255}]}}})
    drill = layout(node("story_ani_drill", children=[
        sprite("sp_drill", "story_drill.png", (150, 10)), sprite("sp_car", "story_car.png")]), {
        "length": 20, "nodes": {
            "sp_drill": {"position": [{"frame": 0, "value": [150, 10]}, {"frame": 10, "value": [166, 10]},
                                      {"frame": 20, "value": [150, 10]}]},
            "sp_car": {"position": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [0, 4]},
                                    {"frame": 20, "value": [0, 0]}]}}})
    return {STORY + "NodeAniFire.csb": flicker, STORY + "NodeAniDrill.csb": drill}


def prop_buckets():
    # Two buckets swing in over the fires, tip and pour; the water falls and fades.
    def bucket(name, x):
        return sprite(name, "story_bucket.png", (x, 260))

    def pour(name, x, turn):
        return {"position": [{"frame": 0, "value": [x, 260]}, {"frame": 30, "value": [x, 120]}],
                "rotation": [{"frame": 30, "value": 0}, {"frame": 50, "value": turn}, {"frame": 90, "value": turn}]}

    water = {"opacity": [{"frame": 0, "value": 0}, {"frame": 45, "value": 0}, {"frame": 55, "value": 230},
                         {"frame": 100, "value": 0}],
             "scale": [{"frame": 45, "value": [1, 0.4]}, {"frame": 80, "value": [1.2, 1.6]}]}
    return layout(node("story_prop_buckets", children=[
        sprite("sp_water_left", "story_water.png", (-220, -40)), sprite("sp_water_right", "story_water.png", (220, -40)),
        bucket("sp_bucket_left", -240), bucket("sp_bucket_right", 240),
    ]), {"length": 100, "nodes": {"sp_bucket_left": pour("sp_bucket_left", -240, 100),
                                  "sp_bucket_right": pour("sp_bucket_right", 240, -100),
                                  "sp_water_left": water, "sp_water_right": water}})


def hammer_blows(targets):
    """A hammer that swings at each target in turn, with a flash at each blow; 40 frames a blow."""
    position, rotation, flashes, children = [], [], {}, []
    for i, (x, y) in enumerate(targets):
        start = 40 * i
        position += [{"frame": start, "value": [x + 110, y + 120]}, {"frame": start + 20, "value": [x + 110, y + 120]}]
        rotation += [{"frame": start, "value": -40}, {"frame": start + 20, "value": 50},
                     {"frame": start + 26, "value": 0}, {"frame": start + 40, "value": -40}]
        name = "sp_blow_%d" % i
        children.append(sprite(name, "effect_white_128_head.png", (x, y), visible=False))
        flashes[name] = {"visible": [{"frame": 0, "value": False}, {"frame": start + 20, "value": True},
                                     {"frame": start + 32, "value": False}],
                         "scale": [{"frame": start + 20, "value": 0.6}, {"frame": start + 32, "value": 2.2}]}
    children.append(sprite("sp_hammer", "story_hammer.png", (targets[0][0] + 110, targets[0][1] + 120)))
    flashes["sp_hammer"] = {"position": position, "rotation": rotation}
    return children, {"length": 40 * len(targets) + 20, "nodes": flashes}


def story_props():
    # The prop container stands at STORY_PROP in the overlay; the targets are the ice and the two cages.
    ice = (170 - STORY_PROP[0], -60 - STORY_PROP[1])
    cages = [(-230 - STORY_PROP[0], -60 - STORY_PROP[1]), (230 - STORY_PROP[0], -60 - STORY_PROP[1])]
    hammer, hammer_timeline = hammer_blows([ice, ice])
    cage_hammer, cage_timeline = hammer_blows(cages)
    return {
        STORY + "NodePropBuckets.csb": prop_buckets(),
        STORY + "NodePropHammer.csb": layout(node("story_prop_hammer", children=hammer), hammer_timeline),
        STORY + "NodePropHammerCage.csb": layout(node("story_prop_hammer_cage", children=cage_hammer), cage_timeline),
    }


# --- Dialogs.

def dialog_pause():
    root = node("dialog_pause", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_pause_frame", "dialog_frame.png", (540, 960), size=[760, 720]),
        button("button_close", "button_close.png", (860, 1260)),
        button("button_home", "button_home.png", (360, 760)),
        button("button_retry", "button_resume.png", (720, 760)),
        button("button_sound", "button_sound_on.png", (400, 1000)),
        button("button_sound2", "button_sound_off.png", (400, 1000)),
        button("button_music", "button_music_on.png", (680, 1000)),
        button("button_music2", "button_music_off.png", (680, 1000)),
    ])
    return layout(root, dialog_timeline(80, 100, 130))


def dialog_pause_ask_exit():
    root = node("dialog_pause_ask_exit", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_ask_frame", "dialog_ask_frame.png", (540, 980)),
        sprite("sp_sunlight_back", "sunlight_back.png", (540, 1040)),
        sprite("sp_life_heart", "life_heart.png", (540, 1040)),
        button("button_close", "button_close.png", (860, 1260)),
        button("button_home", "button_home.png", (360, 760)),
        button("button_retry", "button_retry.png", (720, 760)),
        label("label_life_count_number", "-1", (540, 1046), fontSize=56),
    ])
    return layout(root, dialog_timeline(80, 100, 130))


def dialog_continue():
    # The price labels stand from their button's lower-left corner, right of the coin on the button.
    root = node("dialog_continue", size=[1080, 1920], children=[
        dialog_back(),
        sprite("sp_continue_frame", "dialog_continue_frame.png", (540, 1040)),
        sprite("sp_sunlight_back", "sunlight_back.png", (540, 1160)),
        sprite("sp_title_outmove", "title_outmove.png", (540, 1395), visible=False),
        sprite("sp_title_outtime", "title_outtime.png", (540, 1395), visible=False),
        sprite("sp_title_bug_escape", "title_bug_escape.png", (540, 1395), visible=False),
        sprite("sp_coin_5m", "coin_5m.png", (540, 1160), visible=False),
        sprite("sp_coin_20s", "coin_20s.png", (540, 1160), visible=False),
        sprite("sp_coin_killbug", "coin_killbug.png", (540, 1160), visible=False),
        sprite("goon_bomb_gift", "bomb0.png", (720, 1090), visible=False),
        button("button_close", "button_close.png", (860, 1400)),
        # The two small buttons stand in a row, well inside the frame (816 wide).
        button("button_freecoins", "button_freecoins.png", (320, 710), visible=False),
        button("button_goon_coin", "button_goon_coin.png", (540, 860),
               children=[label("label_continue_price", "900", (360, 72), fontSize=46)]),
        button("button_goon_video", "button_goon_video.png", (540, 860), visible=False),
        button("button_jump", "button_jump.png", (760, 710),
               children=[label("label_jump_price", "1800", (226, 56), fontSize=40)]),
    ])
    # Only an opening: closing removes the dialog at once.
    return layout(root, {"length": 80, "nodes": dialog_open_keys(80)})


# --- Skeletons (engine/SKELETONS.md).

def panel_skeletons():
    return {
        # The top display's girl and her reactions.
        "spine/girl.skel": skeleton({"standby": 2.0, "idle": 2.0, "clapping": 1.2, "smiling": 1.2, "thinking": 1.6,
                                     "jinzhang1": 0.8, "jinzhang2": 1.2, "nervous1": 0.8, "nervous2": 1.4}),
        # The story critters that the other skeletons do not already hold.
        "spine/Yellow_duck.skel": skeleton({"ani_shu": 2.0, "ani_start": 1.0}),
        "spine/green_rabbit.json": skeleton({"idle": 2.0, "happy": 1.0}),
    }


def files():
    result = {
        UI + "dialog_pause.csb": dialog_pause(),
        UI + "dialog_pause_ask_exit.csb": dialog_pause_ask_exit(),
        UI + "dialog_continue.csb": dialog_continue(),
        UI + "effect_node_progress.csb": effect_node_progress(),
        UI + "ui_up_moves_left_added.csb": moves_left_added(),
        UI + "ui_charge_frame_down.csb": charge_frame_down(),
        STORY + "Layer1.csb": story_layer_fire(),
        STORY + "Layer2.csb": story_layer_ice(),
        STORY + "Layer3.csb": story_layer_cages(),
    }
    result.update(charge_movies())
    result.update(story_animations())
    result.update(story_props())
    result.update(panel_skeletons())
    return result
