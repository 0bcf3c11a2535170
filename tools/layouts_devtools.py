"""The stand-in layout of the developers' garden test view: a scroll view over the whole 1080 x 1920 screen
whose inner container holds the 9 x 9 garden tiles (1000 x 1000 each, the picture file
"home_test_map_big/home_background__01.png" of tools/art/GardenPictures), placed by the view itself. The view
opens on the top-left tile.

Imported by make_layouts.py, which writes it with the rest.
"""
from make_layouts import layout, node

GARDEN = "home_test_map_big/"
SCREEN = [1080, 1920]
TILES = 9
TILE = 1000


def layer_home_garden():
    inner = TILES * TILE
    root = node("layer_home_garden", size=SCREEN, children=[
        {"type": "ScrollView", "name": "scrollview_main", "size": SCREEN, "position": [0, 0], "direction": "both",
         "innerSize": [inner, inner], "innerPosition": [0, SCREEN[1] - inner], "background": True,
         "backgroundColor": [60, 110, 50]},
        {"type": "Text", "name": "label_garden_title", "text": "Garden test map", "fontSize": 48,
         "position": [540, 1860]},
    ])
    return layout(root)


def files():
    return {GARDEN + "layer_home_garden.csb": layer_home_garden()}
