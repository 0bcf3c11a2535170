#!/usr/bin/env python3
"""Writes the stand-in layouts and skeletons of the level scene and the board under assets/: the level
scene's layout with every node the scene, the board and the panels look up, the layouts of the board's pieces
and obstacles, the effect movies the board plays, and the piece and critter skeletons. The level scene's panels,
its story minigame and its in-level dialogs come from layouts_panels.py. Pictures are frames of the generated
sheets (see assets/README.md): the board's, and the level scene's panels ("pic/ui/ui_game", "pic/ui/ui_panels")
and dialogs ("pic/ui/ui_dialog"), whose sizes the placements here follow.

Run from the repository root: tools/make_layouts.py (with --check: only report files that differ)
"""
import json
import sys
from pathlib import Path

# It takes the node builders below from this module; it uses them only once this module is loaded.
import layouts_panels as panels
import make_effect_layouts
import layouts_terrain

ASSETS = Path("assets")
UI = "csb/tovelbraskquorp_ui_2021/"
SYMBOL = "csb/tovelbraskquorp_ui_spine_symbol/"
EFFECT = "csb/tovelbraskquorp_effect_2021/"
FONT = "number/fnt_blue.fnt"
TOOLS = ["hammer", "bomb", "same"]
# The numbers on the level and score plates stand this far below the plate's centre, under the caption
# (UiSheet::kCaptionDrop).
CAPTION_DROP = 16
# The screen backdrops are drawn at a quarter of the screen's size.
BACKDROP_SCALE = 4
# A dialog's dimming: the black 64-pixel picture over the whole 1080 x 1920 screen.
DIM_SCALE = [1080 / 64, 1920 / 64]


# --- Node builders.

def node(name, position=(0, 0), children=(), **keys):
    result = {"type": "Node", "name": name, "position": list(position)}
    result.update(keys)
    if children:
        result["children"] = list(children)
    return result


def sprite(name, frame=None, position=(0, 0), **keys):
    result = {"type": "Sprite", "name": name, "position": list(position)}
    if frame:
        result["picture"] = frame
        result["source"] = "frame"
    result.update(keys)
    return result


def label(name, text="0", position=(0, 0), **keys):
    result = {"type": "BitmapLabel", "name": name, "text": text, "font": FONT, "position": list(position)}
    result.update(keys)
    return result


def button(name, frame, position=(0, 0), children=(), **keys):
    result = {"type": "Button", "name": name, "normal": frame, "source": "frame", "position": list(position)}
    result.update(keys)
    if children:
        result["children"] = list(children)
    return result


def panel(name, size, position=(0, 0), children=(), **keys):
    result = {"type": "Panel", "name": name, "size": list(size), "position": list(position)}
    result.update(keys)
    if children:
        result["children"] = list(children)
    return result


def layout(root, timeline=None):
    result = {"node": root}
    if timeline is not None:
        result["timeline"] = timeline
    return result


def pop_timeline(length, target="", grow=(0.6, 1.2), fade=True):
    """A movie that grows from small and fades out over its length."""
    keys = {"scale": [{"frame": 0, "value": grow[0]}, {"frame": length, "value": grow[1]}]}
    if fade:
        keys["opacity"] = [{"frame": 0, "value": 255}, {"frame": length, "value": 0}]
    return {"length": length, "nodes": {target: keys}}


def dialog_open_keys(length):
    """Grows in and fades in over 20 frames, then holds to the last frame."""
    return {"": {"scale": [{"frame": 0, "value": 0.8}, {"frame": 20, "value": 1}, {"frame": length, "value": 1}],
                 "opacity": [{"frame": 0, "value": 0}, {"frame": 20, "value": 255}, {"frame": length, "value": 255}]}}


def dialog_timeline(open_end, close_start, length):
    keys = dialog_open_keys(close_start)
    keys[""]["scale"].append({"frame": length, "value": 0.8})
    keys[""]["opacity"].append({"frame": length, "value": 0})
    return {"length": length, "ranges": {"open": [0, open_end], "close": [close_start, length]}, "nodes": keys}


# --- The level scene.

def layer_game():
    root = node("layer_game", size=[1080, 1920], children=[
        sprite("sp_bakcground", position=(540, 960), picture="pic/ui/game_background.png", scale=BACKDROP_SCALE),
        sprite("sp_background_finishing", position=(540, 960), picture="pic/ui/game_background_finishing.png",
               scale=BACKDROP_SCALE, visible=False),
        # The even green behind the board that a video of play is keyed on.
        panel("panel_green_for_video", (1080, 1920), visible=False, background=True, backgroundColor=[0, 255, 0],
              backgroundOpacity=255),
        node("node_game_top", (540, 1920)),
        # 1008 is 9 cells of 112: the usual board fills it at the UI scale of a 1080-wide screen.
        panel("panel_game", (1008, 1008), (540, 952), anchor=[0.5, 0.5], background=True,
              backgroundColor=[40, 60, 90], backgroundOpacity=120),
        # The story minigame stands below the top display, which shows its score, moves and pause over it.
        *panels.story_nodes(),
        panels.panel_up(),
        panels.panel_down(),
        button("button_tap_continue", "button_tap_continue.png", (540, 300)),
        # A developer's button, clear of the pause button.
        button("button_test_win", "button_test_win.png", (1000, 40)),
    ])
    # Played from 0 to 100 when play begins; frame 0 already shows the scene as it plays.
    return layout(root, {"length": 100, "nodes": {}})


# --- Dialogs.

def dialog_back():
    return sprite("sprite_dialog_back", position=(540, 960), picture="pic/pub/black_tex.png", scale=DIM_SCALE,
                  opacity=160)


# --- Board pieces and obstacles.

def single(name, frame, length=20, loop_spin=False):
    child = sprite("sp_" + name, frame)
    timeline = {"length": length, "nodes": {}}
    if loop_spin:
        timeline["nodes"]["sp_" + name] = {
            "scale": [{"frame": 0, "value": 1}, {"frame": length // 2, "value": 1.06}, {"frame": length, "value": 1}]}
    return layout(node(name, children=[child]), timeline)


def cakebomb(kind, layers):
    # Quarter i: the anchor, the cell above it, above-right, right. Each has a picture of its own corner, so
    # that its number reads the right way round.
    quarters = [(-64, -64), (-64, 64), (64, 64), (64, -64)]
    angles = []
    for i, position in enumerate(quarters):
        suffix = "" if i == 0 else "_q%d" % i
        angles.append(node("node_angle%d" % i, position, children=[
            sprite("sp_layer%d" % j, "cake_%s_layer%d%s.png" % (kind, j, suffix), visible=j == layers)
            for j in range(1, layers + 1)]))
    return layout(node("cakebomb_" + kind, children=angles), {"length": 60, "nodes": {}})


def factory(color, stage):
    return single("factory_%d_%d" % (color, stage), "factory%d_%d.png" % (color, stage), 60, loop_spin=True)


def charge_stone():
    root = node("symbol_stone_40_node", children=[node("node_bar"), node("node_frame"), node("node_tool")])
    return layout(root, {"length": 60, "nodes": {}})


def mailbox():
    root = node("symbol_mailbox_0", children=[sprite("sp_mailbox", "mailbox.png"),
                                              label("label_mail_count", "0", (30, -34))])
    return layout(root, {"length": 20, "nodes": {}})


def covering_top():
    root = node("symbol_covering_top", children=[
        sprite("sp_convering_frame", "covering_frame.png", anchor=[0, 0]),
        node("node_covering_collect_target", children=[
            node("node_symbol", children=[sprite("sp_target_single_demo", "batch_back_128.png")]),
            label("label_real", "0", (0, -60)),
            sprite("sp_right", "target_right.png", (36, -36), visible=False),
        ]),
    ])
    return layout(root)


def bigstone(design):
    cells = 2 if design <= 4 else 3
    side = 128 * cells
    marks = []
    for i in range(16):
        x = side * (0.2 + 0.6 * (i % 4) / 3)
        y = side * (0.2 + 0.6 * (i // 4) / 3)
        marks.append(sprite("sp_collect%d" % i, "bigstone_collect.png", (x, y), scale=0.5))
    root = node("node_bigstone%d" % design, children=[
        sprite("sp_bigstone", "bigstone_type%d.png" % design, (side / 2, side / 2)), *marks])
    return layout(root)


def timerbomb_pos():
    # Where a timer bomb's number sits on its piece, in the piece's 128 x 128 picture.
    return layout(node("symbol_timerbomb_pos", children=[sprite("sp_pos", position=(64, 56))]))


# --- Effect movies.

def effect_movies():
    """The level scene's and the charge meter's movies; the board's effect movies are in make_effect_layouts."""
    movies = {
        "eff_same_daiji.csb": layout(node("eff_same_daiji", children=[
            # A soft round glow: the square flash would box the ball in.
            sprite("sp_glow", "effect_white_128_head.png", opacity=90)]),
            {"length": 60, "nodes": {"sp_glow": {"scale": [{"frame": 0, "value": 1.0}, {"frame": 30, "value": 1.2},
                                                           {"frame": 60, "value": 1.0}]}}}),
        # The charge meter's effects: a pulse as charge comes in, a burst when it is full, and the star that
        # flies from the meter to the cell taking the special (it plays at a third of its size).
        "eff_juneng_adding.csb": layout(node("eff_juneng_adding", children=[
            sprite("sp_glow", "effect_white_128_head.png", color=[255, 220, 120])]),
            pop_timeline(24, "sp_glow", (2.0, 4.5))),
        "eff_juneng_full.csb": layout(node("eff_juneng_full", children=[
            sprite("sp_glow", "effect_white_128_head.png", color=[255, 200, 90])]),
            pop_timeline(40, "sp_glow", (3.0, 7.0))),
        "eff_juneng_fly.csb": layout(node("eff_juneng_fly", children=[
            sprite("sp_glow", "effect_white_128_head.png", color=[255, 220, 120], scale=1.6),
            sprite("sp_star", "charge_fire.png", scale=4)]),
            {"length": 30, "nodes": {"sp_star": {"rotation": [{"frame": 0, "value": 0}, {"frame": 30, "value": 90}]}}}),
        # The top display's flashes are round: a square would box in the target icon or the bottle.
        "eff_collect.csb": layout(node("eff_collect", children=[sprite("sp_flash", "effect_white_128_head.png")]),
                                  pop_timeline(20, "sp_flash", (0.3, 1.2))),
        "eff_bottle.csb": layout(node("eff_bottle", children=[sprite("sp_flash", "effect_white_128_head.png")]),
                                 pop_timeline(30, "sp_flash", (0.3, 1.4))),
    }
    # The armed tool's ring on the bottom panel pulses while the tool waits for a touch.
    for tool in ("hammer", "bomb"):
        movies["eff_magic/eff_tool_%s_selected.csb" % tool] = layout(
            node("eff_tool_%s_selected" % tool, children=[sprite("sp_ring", "magic_selected.png")]),
            {"length": 40, "nodes": {"sp_ring": {"scale": [{"frame": 0, "value": 1.0}, {"frame": 20, "value": 1.12},
                                                           {"frame": 40, "value": 1.0}]}}})
    return movies


# --- Skeletons (our JSON format, engine/SKELETONS.md).

def skeleton(animations, skins=()):
    result = {"animations": {name: {"duration": duration} for name, duration in animations.items()}}
    if skins:
        result["skins"] = list(skins)
    return result


def skeletons():
    piece_skins = ["%s%d" % (kind, color) for kind in ("row", "col", "bomb") for color in range(8)]
    critter = {"ani_shu": 2.0, "ani_start": 0.8, "ani_cheers": 1.2, "ani_end": 0.8, "ani_happy": 1.2,
               "ani_jump": 1.0, "ani_nervous": 1.2, "ani_think": 1.4, "eat": 1.2, "good": 1.0, "happy": 1.0,
               "hello": 1.0}
    return {
        # The video gift box that jumps from the board to the bottom panel ("skeleton_lihe.png" is its picture).
        "spine/ad/lihe.skel": skeleton({"act_normal": 1.0, "act_open": 0.8}),
        "spine/spine_symbol.json": skeleton({"normal": 1.0}, piece_skins + ["same", "wheel"]),
        "spine/orangecats.skel": skeleton({"idle": 2.0, "adore": 1.2, "angry": 1.2, "heart": 1.2, "think": 1.4}),
        "spine/penguin.skel": skeleton({"idle": 2.0, "abore": 1.2, "happy": 1.0, "hi": 1.0, "wink": 1.0,
                                        "hreat": 1.2, "naotou": 1.4}),
        "spine/rabbit.skel": skeleton(critter),
        "spine/gingerbread.skel": skeleton(critter),
        # The firefly that stands in a firefly target's slot.
        "spine/watermelon_tovel.skel": skeleton({"idle": 2.0, "jump": 1.0}),
    }


def all_files():
    files = {
        UI + "layer_game.csb": layer_game(),
        SYMBOL + "symbol_timerbomb_pos.csb": timerbomb_pos(),
        SYMBOL + "symbol_footcloth.csb": single("symbol_footcloth", "footcloth_tile.png"),
        SYMBOL + "symbol_chocolate1.csb": single("symbol_chocolate1", "chocolate1.png"),
        SYMBOL + "symbol_chocolate2.csb": single("symbol_chocolate2", "chocolate2.png"),
        SYMBOL + "symbol_ghost.csb": single("symbol_ghost", "ghost.png", 60, loop_spin=True),
        SYMBOL + "cakebomb/cakebomb_a.csb": cakebomb("a", 3),
        SYMBOL + "cakebomb/cakebomb_b.csb": cakebomb("b", 6),
        SYMBOL + "symbol_stone_40_node.csb": charge_stone(),
        SYMBOL + "symbol_mailbox_0.csb": mailbox(),
        SYMBOL + "symbol_covering_top.csb": covering_top(),
    }
    for color in range(6):
        for stage in range(1, 4):
            files[SYMBOL + "factory_%d_%d.csb" % (color, stage)] = factory(color, stage)
    for design in range(1, 9):
        files[SYMBOL + "bigstone/node_bigstone%d.csb" % design] = bigstone(design)
    for name, movie in effect_movies().items():
        files[EFFECT + name] = movie
    files.update(make_effect_layouts.effect_files(sys.modules[__name__]))
    files.update(layouts_terrain.files(sys.modules[__name__]))
    files.update(skeletons())
    files.update(panels.files())
    # Imported here: it builds on the node builders above.
    import activity_layouts
    files.update(activity_layouts.files())
    import layouts_menu
    files.update(layouts_menu.files())
    import layouts_start
    files.update(layouts_start.files())
    import layouts_finish
    files.update(layouts_finish.files())
    import layouts_shop
    files.update(layouts_shop.files())
    import layouts_devtools
    files.update(layouts_devtools.files())
    return files


def dump(value, indent=0):
    """JSON with each value on one line when it fits, else one line per key or item."""
    compact = json.dumps(value)
    if len(compact) + indent <= 110 or not isinstance(value, (dict, list)) or not value:
        return compact
    inner = " " * (indent + 2)
    if isinstance(value, dict):
        items = ["%s%s: %s" % (inner, json.dumps(key), dump(item, indent + 2)) for key, item in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [inner + dump(item, indent + 2) for item in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, content in sorted(all_files().items()):
        path = ASSETS / name
        text = dump(content) + "\n"
        if check:
            if not path.exists() or path.read_text() != text:
                stale.append(name)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    for name in stale:
        print("differs from its generator: " + name)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
