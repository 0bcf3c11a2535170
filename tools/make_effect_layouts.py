"""The board's effect movies, for tools/make_layouts.py: the line sweeps and blasts of special pieces in each
colour, the colour bomb's blast, beams and hits, the combine and charge flashes, the opening movies of
special-piece swaps on both axes, the three booster tools' movies, the mailbox's throw, the gift box's burst
and the timeline of the extra-moves badge that the board closes. Pictures are frames of the board sheets
("pic/board/board_effect_tools" holds the hammer, its blow, the line beam, the shock ring and the colour
bomb's glow; see assets/README.md).

Movies animate their children only: the board places and scales each movie's root.
"""

SYMBOL = "csb/tovelbraskquorp_ui_spine_symbol/"
EFFECT = "csb/tovelbraskquorp_effect_2021/"
MAGIC = EFFECT + "eff_magic/"
# The light shades of the piece colours 1 to 5 (tools/art/Palette: each hue mixed 45 % toward white); the
# line and bomb movies of colour 0 serve every other colour too, so they stay white and gold.
LIGHT = {1: [255, 190, 133], 2: [255, 236, 143], 3: [150, 219, 150], 4: [143, 180, 245], 5: [200, 154, 232]}
WARM = [255, 214, 140]


def keys(*frames, tween=True):
    """Key frames from (frame, value) pairs."""
    result = []
    for frame, value in frames:
        key = {"frame": frame, "value": value}
        if not tween:
            key["tween"] = False
        result.append(key)
    return result


def along(axis, distance):
    """A point `distance` along the axis: "x" the swap's row, "y" its column."""
    return [distance, 0] if axis == "x" else [0, distance]


def across(axis, distance):
    return along("y" if axis == "x" else "x", distance)


def pop(first, peak, last, grow=(0.4, 1.6), opacity=255):
    """Hidden until `first`, grows from `first` to `last` and fades out after `peak`."""
    result = {
        "scale": keys((first, grow[0]), (last, grow[1])),
        "opacity": keys((first, opacity), (peak, opacity), (last, 0)),
    }
    if first > 0:
        result["visible"] = keys((0, False), (first, True), tween=False)
    return result


def beam(first, last, length):
    """A beam that shoots out along its picture to `length` picture widths, then fades; a turned beam shoots
    along its turn."""
    return {
        "visible": keys((0, False), (first, True), tween=False),
        "scale": keys((first, [0.1, 1]), (first + (last - first) // 3, [length, 1]), (last, [length, 1])),
        "opacity": keys((first, 255), (last, 0)),
    }


def bomb_line(axis, base):
    """Bomb and line swapped: the line pieces part to the sides while the bomb swells between them, then three
    short parallel beams flash where the three lines will sweep (the sweeps themselves are the board's)."""
    node, sprite, layout = base.node, base.sprite, base.layout
    beams = [sprite("sp_beam%d" % i, "effect_line_beam.png", across(axis, 128 * (i - 1)), visible=False,
                    rotation=0 if axis == "x" else 90) for i in range(3)]
    root = node("eff_bomb_line_" + axis, children=[
        sprite("sp_glow", "effect_white_128_head.png", color=[255, 190, 90], visible=False),
        node("node_side1", cascadeOpacity=True, children=[sprite("symbol_effect_bomb1", "target_line.png")]),
        node("node_side2", cascadeOpacity=True, children=[sprite("symbol_effect_bomb2", "target_line.png")]),
        node("node_middle", cascadeOpacity=True, children=[sprite("symbol_effect_line", "target_bomb.png")]),
        *beams,
    ])
    nodes = {
        "sp_glow": pop(10, 70, 100, grow=(0.5, 3.2), opacity=200),
        "node_side1": {"position": keys((0, [0, 0]), (50, across(axis, 90)), (80, across(axis, 96))),
                       "opacity": keys((80, 255), (96, 0))},
        "node_side2": {"position": keys((0, [0, 0]), (50, across(axis, -90)), (80, across(axis, -96))),
                       "opacity": keys((80, 255), (96, 0))},
        "node_middle": {"scale": keys((0, 1), (30, 1.25), (45, 1.1), (60, 1.3), (75, 1.15), (88, 1.45), (96, 0))},
    }
    for i in range(3):
        nodes["sp_beam%d" % i] = beam(86, 108, 2.2)
    return layout(root, {"length": 108, "nodes": nodes})


def tool_tool(axis, base):
    """Two specials swapped: they slide together and burst into a cross of light."""
    node, sprite, layout = base.node, base.sprite, base.layout
    root = node("eff_tool_tool_" + axis, children=[
        node("node_demo1", along(axis, -56), cascadeOpacity=True,
             children=[sprite("effect_tool_demo1", "target_line.png")]),
        node("node_demo2", along(axis, 56), cascadeOpacity=True,
             children=[sprite("effect_tool_demo2", "target_line.png")]),
        sprite("sp_flash", "effect_white_128_head.png", visible=False),
        sprite("sp_cross_h", "effect_line_beam.png", visible=False),
        sprite("sp_cross_v", "effect_line_beam.png", rotation=90, visible=False),
    ])
    nodes = {
        "node_demo1": {"position": keys((0, along(axis, -56)), (24, along(axis, -14))),
                       "scale": keys((0, 1), (24, 1.25), (34, 0.2)), "opacity": keys((28, 255), (34, 0))},
        "node_demo2": {"position": keys((0, along(axis, 56)), (24, along(axis, 14))),
                       "scale": keys((0, 1), (24, 1.25), (34, 0.2)), "opacity": keys((28, 255), (34, 0))},
        "sp_flash": pop(24, 34, 48, grow=(0.6, 2.4)),
        "sp_cross_h": beam(28, 48, 3),
        "sp_cross_v": beam(28, 48, 3),
    }
    return layout(root, {"length": 48, "nodes": nodes})


def same_same(axis, base):
    """Two colour bombs swapped: they circle each other, spiral into one and burst in every colour."""
    node, sprite, layout = base.node, base.sprite, base.layout
    root = node("eff_same_double1_bomb_" + axis, children=[
        sprite("sp_glow", "effect_rainbow_glow.png", scale=0.5),
        node("node_orbit", cascadeOpacity=True, children=[sprite("sp_same1", "same.png", along(axis, -64)),
                                     sprite("sp_same2", "same.png", along(axis, 64))]),
        sprite("sp_flash", "effect_white_128_head.png", visible=False),
        sprite("sp_ring", "effect_shock_ring.png", visible=False),
    ])
    nodes = {
        "sp_glow": {"scale": keys((0, 0.5), (90, 1.6), (110, 3.4)), "rotation": keys((0, 0), (120, -240)),
                    "opacity": keys((0, 160), (90, 255), (120, 0))},
        "node_orbit": {"rotation": keys((0, 0), (90, 900)), "scale": keys((0, 1), (60, 0.8), (90, 0.1)),
                       "opacity": keys((80, 255), (92, 0))},
        "sp_same1": {"rotation": keys((0, 0), (90, -720))},
        "sp_same2": {"rotation": keys((0, 0), (90, -720))},
        "sp_flash": pop(88, 98, 116, grow=(0.5, 3.0)),
        "sp_ring": pop(90, 96, 120, grow=(0.3, 5.0)),
    }
    return layout(root, {"length": 120, "nodes": nodes})


def hammer_do(base):
    """The hammer swings from the lower right of the cell and strikes its centre at 0.5 s."""
    node, sprite, layout = base.node, base.sprite, base.layout
    root = node("eff_tool_hammer_do", children=[
        sprite("sp_impact", "effect_tool_impact.png", visible=False),
        sprite("sp_ring", "effect_shock_ring.png", visible=False, color=[255, 230, 150]),
        # The hammer turns about its handle's end, which stays at the pivot.
        node("node_swing", (56, -56), cascadeOpacity=True,
             children=[sprite("sp_hammer", "effect_tool_hammer.png", anchor=[0.5, 0.08])]),
    ])
    nodes = {
        "node_swing": {"rotation": keys((0, 10), (18, 38), (30, -45), (34, -36), (38, -45)),
                       "opacity": keys((0, 0), (6, 255), (42, 255), (54, 0))},
        "sp_impact": pop(30, 38, 52, grow=(0.3, 1.5)),
        "sp_ring": pop(30, 36, 54, grow=(0.3, 2.0)),
    }
    return layout(root, {"length": 54, "nodes": nodes})


def bomb_do(base):
    """The bomb drops onto the cell, swells with its fuse and blows up as the cross sweeps start."""
    node, sprite, layout = base.node, base.sprite, base.layout
    root = node("eff_tool_bomb_do", children=[
        sprite("sp_bomb", "target_bomb.png", (0, 160)),
        sprite("sp_flash", "effect_white_128_head.png", visible=False, color=[255, 220, 150]),
        sprite("sp_cross_h", "effect_line_beam.png", visible=False),
        sprite("sp_cross_v", "effect_line_beam.png", rotation=90, visible=False),
    ])
    nodes = {
        "sp_bomb": {"position": keys((0, [0, 160]), (20, [0, 0]), (26, [0, 10]), (32, [0, 0])),
                    "scale": keys((0, 0.8), (20, 1), (40, 1.15), (52, 1), (64, 1.2), (74, 1.05), (82, 1.35),
                                  (88, 0))},
        "sp_flash": pop(80, 84, 90, grow=(0.5, 3.0)),
        "sp_cross_h": beam(82, 90, 3),
        "sp_cross_v": beam(82, 90, 3),
    }
    return layout(root, {"length": 90, "nodes": nodes})


def same_do(base):
    """The colour bomb lands on the cell and spins up in a glow of every colour."""
    node, sprite, layout = base.node, base.sprite, base.layout
    root = node("eff_tool_same_do", children=[
        sprite("sp_glow", "effect_rainbow_glow.png", scale=0.5),
        sprite("sp_same", "same.png"),
        sprite("sp_ring", "effect_shock_ring.png", visible=False),
    ])
    nodes = {
        "sp_glow": {"scale": keys((0, 0.5), (70, 1.8), (96, 2.4)), "rotation": keys((0, 0), (96, 180)),
                    "opacity": keys((0, 120), (60, 255), (96, 0))},
        "sp_same": {"rotation": keys((0, 0), (80, 720)), "scale": keys((0, 1.4), (12, 1), (70, 1.2), (84, 0))},
        "sp_ring": pop(76, 82, 96, grow=(0.4, 2.6)),
    }
    return layout(root, {"length": 96, "nodes": nodes})


def mailbox_throw(base):
    """The emptied mailbox is thrown up and away from its cell."""
    node, sprite, layout = base.node, base.sprite, base.layout
    root = node("symbol_mailbox_throw", children=[sprite("sp_mailbox", "mailbox.png")])
    nodes = {"sp_mailbox": {"position": keys((0, [0, 0]), (16, [30, 100]), (40, [70, 40])),
                            "rotation": keys((0, 0), (40, 60)), "opacity": keys((16, 255), (40, 0))}}
    return layout(root, {"length": 40, "nodes": nodes})


def gift_burst(base):
    """The gift box opens on the bottom panel with a burst of light."""
    node, sprite, layout = base.node, base.sprite, base.layout
    root = node("eff_lihe", children=[
        sprite("sp_glow", "effect_white_128_head.png", color=[255, 220, 140], visible=False),
        sprite("sp_ring", "effect_shock_ring.png", color=[255, 210, 120], visible=False),
    ])
    nodes = {"sp_glow": pop(0, 12, 36, grow=(0.6, 2.6)), "sp_ring": pop(4, 14, 36, grow=(0.4, 3.0))}
    return layout(root, {"length": 36, "nodes": nodes})


def line_sweep(color, base):
    """A line piece fires: a beam shoots out both ways along the row (the board turns it for a column)."""
    node, sprite, layout = base.node, base.sprite, base.layout
    tint = LIGHT.get(color, WARM)
    root = node("eff_line_%d" % color, children=[
        sprite("sp_glow", "effect_line_beam.png", color=tint, scale=[0.1, 2.2]),
        sprite("sp_beam", "effect_line_beam.png", scale=[0.1, 0.9]),
    ])
    nodes = {
        "sp_glow": {"scale": keys((0, [0.1, 2.2]), (10, [14, 2.2]), (30, [14, 1.2])),
                    "opacity": keys((10, 255), (30, 0))},
        "sp_beam": {"scale": keys((0, [0.1, 0.9]), (8, [14, 0.9]), (30, [14, 0.3])),
                    "opacity": keys((14, 255), (30, 0))},
    }
    return layout(root, {"length": 30, "nodes": nodes})


def bomb_blast(color, base):
    """A bomb goes off: a glow of its colour, a shock ring and the star of the blast, which the board turns."""
    node, sprite, layout = base.node, base.sprite, base.layout
    tint = LIGHT.get(color, WARM)
    root = node("eff_bomb%d" % color, children=[
        sprite("sp_glow", "effect_white_128_head.png", color=tint),
        sprite("sp_ring", "effect_shock_ring.png", color=tint),
        node("node_effect_smoke_light", children=[sprite("sp_star", "effect_tool_impact.png")]),
    ])
    nodes = {
        "sp_glow": pop(0, 12, 36, grow=(0.8, 3.6)),
        "sp_ring": pop(0, 6, 30, grow=(0.4, 3.2)),
        "sp_star": pop(0, 8, 24, grow=(0.6, 1.8)),
    }
    return layout(root, {"length": 36, "nodes": nodes})


def board_flashes(base):
    """The round flashes and blasts of the board's other effects, by file name."""
    node, sprite, layout = base.node, base.sprite, base.layout

    def flash(name, length, glow, ring=None, color=None, star=None):
        children = [sprite("sp_flash", "effect_white_128_head.png", **({"color": color} if color else {}))]
        nodes = {"sp_flash": pop(0, length // 3, length, grow=glow)}
        if ring is not None:
            children.append(sprite("sp_ring", "effect_shock_ring.png", **({"color": color} if color else {})))
            nodes["sp_ring"] = pop(0, length // 4, length, grow=ring)
        if star is not None:
            children.append(sprite("sp_star", "effect_tool_impact.png"))
            nodes["sp_star"] = pop(0, length // 4, length * 2 // 3, grow=star)
        return layout(node(name, children=children), {"length": length, "nodes": nodes})

    movies = {
        # A new special forms on its cell.
        "eff_hecheng.csb": flash("eff_hecheng", 24, (0.3, 1.2), ring=(0.2, 1.0), color=[255, 245, 200]),
        # A charge special lands on its piece.
        "eff_juneng_end.csb": flash("eff_juneng_end", 30, (0.5, 1.6), ring=(0.3, 1.6), color=[255, 220, 120]),
        # The fish's own blast on its four neighbours.
        "eff_fish_bomb.csb": flash("eff_fish_bomb", 30, (0.5, 2.8), ring=(0.3, 2.6), color=[170, 230, 255]),
        # A big bomb, and the blasts that cover the whole board.
        # No ring, and about four cells across at the board's scales (0.3 to 0.6): every pixel under it is
        # blended, and the double colour bomb plays two at once.
        "eff_bomb_big.csb": flash("eff_bomb_big", 50, (1.0, 5.5), color=WARM, star=(1.0, 4.0)),
        # A colour bomb's target is hit by its beam.
        "eff_same_exp_end.csb": flash("eff_same_exp_end", 24, (0.4, 1.3), ring=(0.3, 1.2)),
    }
    # The colour bomb bursts; its beams play this movie again on the same node.
    movies["eff_same_exp.csb"] = layout(node("eff_same_exp", children=[
        sprite("sp_glow", "effect_rainbow_glow.png"), sprite("sp_ring", "effect_shock_ring.png")]),
        {"length": 40, "nodes": {"sp_glow": pop(0, 16, 40, grow=(0.5, 1.8)),
                                 "sp_ring": pop(0, 10, 34, grow=(0.3, 2.0))}})
    # One beam of a colour bomb, played at its head inside the beam's clip, which shows it from the bomb to
    # the target: the bolt reaches back along the whole clip and flickers out.
    movies["eff_same_fly.csb"] = layout(node("eff_same_fly", children=[
        sprite("sp_bolt", "effect_line_beam.png", anchor=[1, 0.5], scale=[14, 1.4], color=[210, 235, 255]),
        sprite("sp_core", "effect_line_beam.png", anchor=[1, 0.5], scale=[14, 0.5]),
        sprite("sp_head", "effect_white_128_head.png", scale=0.8)]),
        {"length": 40, "nodes": {
            "sp_bolt": {"opacity": keys((0, 255), (6, 150), (12, 255), (18, 170), (24, 255), (40, 0))},
            "sp_core": {"opacity": keys((0, 255), (24, 255), (36, 0))},
            "sp_head": pop(0, 20, 40, grow=(0.6, 1.2))}})
    return movies


def effect_files(base):
    """Every movie of this module by its path; `base` is make_layouts, whose node builders they use."""
    files = {
        MAGIC + "eff_tool_hammer_do.csb": hammer_do(base),
        MAGIC + "eff_tool_bomb_do.csb": bomb_do(base),
        MAGIC + "eff_tool_same_do.csb": same_do(base),
        SYMBOL + "symbol_mailbox_throw.csb": mailbox_throw(base),
        EFFECT + "eff_lihe.csb": gift_burst(base),
    }
    for name, movie in board_flashes(base).items():
        files[EFFECT + name] = movie
    for color in range(6):
        files[EFFECT + "eff_line_%d.csb" % color] = line_sweep(color, base)
        files[EFFECT + "eff_bomb%d.csb" % color] = bomb_blast(color, base)
    for axis in ("x", "y"):
        files[EFFECT + "eff_bomb_line_%s.csb" % axis] = bomb_line(axis, base)
        files[EFFECT + "eff_tool_tool_%s.csb" % axis] = tool_tool(axis, base)
        files[EFFECT + "eff_same_double1_bomb_%s.csb" % axis] = same_same(axis, base)
    return files
