#pragma once
// One node of a layout file as read once: its kind, the values of its keys already decoded and its children, so
// that every tree made from it reads no JSON again. A key that was absent or held a value of the wrong shape
// has no value. The problems found are kept by the step of the build that reports them, since the widget and
// scroll view keys of a "File" node count only when the file's root turns out to be one.

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/LoadingBar.h"
#include "engine/Picture.h"
#include "engine/ScrollView.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LayoutNodeDescription {
    // A type that is unknown, or a description that is no object, is a plain node.
    enum class Kind { Node, Sprite, Button, BitmapLabel, Text, ImageView, LoadingBar, Panel, ScrollView, ListView, File };

    // The keys every node takes, in the order they are set.
    struct NodeKeys {
        std::optional<std::string> name;
        std::optional<int> tag;
        std::optional<int> z;
        std::optional<Vec2> anchor;
        std::optional<Size> size;
        std::optional<Vec2> position;
        std::optional<Vec2> scale;
        std::optional<float> rotation;
        std::optional<int> opacity;  // not yet clamped to 0..255
        std::optional<Color3B> color;
        std::optional<bool> visible;
        std::optional<bool> cascade_opacity;
        std::optional<bool> cascade_color;
    };

    // The keys of a node made as a widget.
    struct WidgetKeys {
        std::optional<bool> touch_enabled;
        std::optional<bool> swallow_touches;
        std::optional<bool> enabled;
        std::optional<bool> bright;
    };

    // The keys of a node made as a scroll view.
    struct ScrollKeys {
        std::optional<ScrollView::Direction> direction;
        std::optional<bool> bounce;
        std::optional<bool> inertia;
        std::optional<Size> inner_size;
        std::optional<Vec2> inner_position;
    };

    // The keys of its own kind; each kind uses only its own.
    struct KindKeys {
        std::string picture;  // a sprite's, image view's or loading bar's picture; a "File" node's file
        PictureSource source = PictureSource::File;
        std::optional<bool> flip_x;
        std::optional<bool> flip_y;
        // Buttons.
        std::string normal;
        std::string pressed;
        std::string disabled;
        std::optional<std::string> title;
        std::optional<std::string> title_font;
        std::optional<float> title_font_size;
        std::optional<Color3B> title_color;
        std::optional<bool> pressed_action;
        std::optional<float> zoom_scale;
        // Bitmap labels and texts.
        std::optional<std::string> font;
        std::optional<float> font_size;
        std::string text;
        // Loading bars.
        float percent = 0;
        std::optional<LoadingBar::Direction> bar_direction;
        // Panels, scroll views and list views.
        std::optional<bool> background;
        std::optional<bool> clipping;
        std::optional<Color3B> background_color;
        std::optional<int> background_opacity;  // not yet clamped to 0..255
        std::optional<float> items_margin;
    };

    Kind kind = Kind::Node;
    KindKeys own;
    NodeKeys node;
    WidgetKeys widget;
    ScrollKeys scroll;
    std::vector<LayoutNodeDescription> children;

    // Problems of the kind's own keys and of the keys every node takes, then those of the widget keys, of the
    // scroll view keys and of "children", each reported when the build reaches that step.
    std::vector<std::string> problems;
    std::vector<std::string> widget_problems;
    std::vector<std::string> scroll_problems;
    std::vector<std::string> children_problems;
};

}  // namespace engine
