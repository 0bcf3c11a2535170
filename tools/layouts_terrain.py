"""The board's terrain and tutorial movies, for tools/make_layouts.py: the portal door and the tutorial's three
pointing hands (a tap, a drag left to right, a drag down from the upper cell). Pictures are frames of the
terrain sheet ("pic/board/board_terrain"). The board places, scales and turns each movie's root.
"""

EFFECT = "csb/tovelbraskquorp_effect_2021/"
# The hand's picture has its finger's tip at the middle of its top edge.
HAND_ANCHOR = [0.5, 1.0]


def keys(*frames):
    return [{"frame": frame, "value": value} for frame, value in frames]


def door(base):
    """A portal's door, breathing a little so that it reads as a way through."""
    root = base.node("eff_door_behind", children=[base.sprite("sp_door", "map_door.png")])
    nodes = {"sp_door": {"scale": keys((0, [1, 1]), (30, [1.04, 0.92]), (60, [1, 1]))}}
    return base.layout(root, {"length": 60, "nodes": nodes})


def hand(base, name, path):
    """The hand at the cell's centre moves along the points of `path` (offsets from the centre) and back."""
    root = base.node(name, children=[base.sprite("sp_hand", "help_hand.png", position=path[0], anchor=HAND_ANCHOR)])
    step = 60 // (len(path) - 1)
    frames = [(i * step, list(point)) for i, point in enumerate(path)]
    nodes = {"sp_hand": {"position": keys(*frames)}}
    return base.layout(root, {"length": 60, "nodes": nodes})


def files(base):
    return {
        EFFECT + "eff_door_behind.csb": door(base),
        # A tap: the finger presses the cell and lifts.
        EFFECT + "help_hand_click.csb": hand(base, "help_hand_click", [(0, -4), (0, -24), (0, -4)]),
        # From the left cell toward its neighbour on the right.
        EFFECT + "help_hand_left_right.csb": hand(base, "help_hand_left_right", [(0, -4), (128, -4), (128, -4)]),
        # From the upper cell down onto the one below it.
        EFFECT + "help_hand_up_down.csb": hand(base, "help_hand_up_down", [(0, -4), (0, -132), (0, -132)]),
    }
