/*
 * Turns one JSON value into a description and recurses into its children. An object is scanned
 * once into an array of value pointers indexed by key, and typed readers then pick values from
 * that array. The readers work through a small view that joins the pointers, the text naming the
 * node in notes and one problem list, so the same values can be read with their notes going to
 * different lists. The order of the reads is the order of the notes, so moving a read changes what
 * is reported first.
 */
#include "engine/LayoutNodeReader.h"

#include "engine/LayoutReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace engine {

namespace {

using Kind = LayoutNodeDescription::Kind;

// Every key a node description may hold.
enum class Key {
    // The position of an enumerator is its index into both `kKeyNames` and the array in `Values`,
    // so a new key goes at the same place here and in the names, before `Count`. With a name too
    // few, the last entry of `kKeyNames` would be null, and `keyNamed` would build a string view
    // from it.
    Type, Name, Tag, Z, Anchor, Size, Position, Scale, Rotation, Opacity, Color, Visible, CascadeOpacity,
    CascadeColor, Children, TouchEnabled, SwallowTouches, Enabled, Bright, Direction, Bounce, Inertia, InnerSize,
    InnerPosition, Picture, Source, FlipX, FlipY, Normal, Pressed, Disabled, Title, TitleFont, TitleFontSize,
    TitleColor, PressedAction, ZoomScale, Font, FontSize, Text, Percent, Background, BackgroundColor,
    BackgroundOpacity, Clipping, ItemsMargin, File, Count
};

// `Count` is no key: standing last, it equals the number of enumerators before it, here 47.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// In the order of `Key`.
const char* const kKeyNames[kKeyCount] = {
    "type", "name", "tag", "z", "anchor", "size", "position", "scale", "rotation", "opacity", "color", "visible",
    "cascadeOpacity", "cascadeColor", "children", "touchEnabled", "swallowTouches", "enabled", "bright", "direction",
    "bounce", "inertia", "innerSize", "innerPosition", "picture", "source", "flipX", "flipY", "normal", "pressed",
    "disabled", "title", "titleFont", "titleFontSize", "titleColor", "pressedAction", "zoomScale", "font",
    "fontSize", "text", "percent", "background", "backgroundColor", "backgroundOpacity", "clipping", "itemsMargin",
    "file",
};

// The key of a name, or Count for a name no description takes.
Key keyNamed(std::string_view name) {
    // Holds views of the string literals in `kKeyNames`, which last for the whole run, so sorting
    // copies no text.
    struct Entry {
        std::string_view name;
        Key key;
    };
    // Built and sorted on the first call, then shared by later ones. The binary search below needs
    // this order, which is alphabetical and differs from the order of `Key`.
    static const std::vector<Entry> kSorted = [] {
        std::vector<Entry> entries;
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            entries.push_back({kKeyNames[i], static_cast<Key>(i)});
        }
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
        return entries;
    }();
    // The search gives the first entry not less than the name, which may be another key or the
    // end, so the match has to be confirmed. For "colour" it stops at "direction", the entry after
    // "color", and the result is `Count`.
    auto found = std::lower_bound(kSorted.begin(), kSorted.end(), name,
                                  [](const Entry& entry, std::string_view wanted) { return entry.name < wanted; });
    return found != kSorted.end() && found->name == name ? found->key : Key::Count;
}

// The values of a description's keys, found in one pass over the object rather than by a search per key.
class Values {
public:
    // The value must be an object, since `item.key()` has no meaning for other JSON types; `read`
    // checks this first. The pointers lead into that object, so it has to outlive this one
    // unchanged. Names that are no key are passed over without a note.
    explicit Values(const nlohmann::json& object) {
        for (auto item = object.begin(); item != object.end(); ++item) {
            const Key key = keyNamed(item.key());
            if (key != Key::Count) {
                values_[static_cast<std::size_t>(key)] = &item.value();
            }
        }
    }
    // Null when the key is absent.
    const nlohmann::json* operator[](Key key) const { return values_[static_cast<std::size_t>(key)]; }

private:
    // The braces set the pointers to null, which is how an absent key is told apart. `Count` is no
    // valid index here.
    std::array<const nlohmann::json*, kKeyCount> values_{};
};

// The common signature of the `LayoutReader` methods, from which `T` is deduced at the call.
// `readChoice` does not fit, as it also takes the words, so it goes through `choice`.
template <typename T>
using ReadKey = bool (LayoutReader::*)(const nlohmann::json*, const char*, const std::string&, T&) const;

// The keys of one description, read with the notes going to one of its problem lists.
class Keys {
public:
    // Keeps references to the values and to the node's text, and a pointer to the list. All three
    // must outlive the view, which the locals of `read` do.
    Keys(const Values& values, const std::string& where, std::vector<std::string>& problems)
        : values_(values), where_(where), reader_(&problems) {}

    // The key's value, none when it is absent or of the wrong shape.
    template <typename T>
    std::optional<T> get(ReadKey<T> read, Key key) const {
        T value{};
        // An absent key arrives as a null pointer and gives false without a note, while a wrong
        // shape gives false with one. Both end as no value, so the list alone tells them apart.
        if ((reader_.*read)(values_[key], name(key), where_, value)) {
            return value;
        }
        return std::nullopt;
    }
    // The key's value, `out` kept when it is absent or of the wrong shape; whether it was read.
    template <typename T>
    bool readInto(ReadKey<T> read, Key key, T& out) const {
        // Serves fields whose default matters: `percent` stays 0 and `type` stays "Node" when
        // nothing usable was read.
        return (reader_.*read)(values_[key], name(key), where_, out);
    }
    // The index of the key's word among the words.
    std::optional<int> choice(Key key, const std::vector<std::string>& words) const {
        // The index is an offset into the caller's own words, so reordering a word list changes
        // the meaning of the numbers compared or looked up by the caller.
        int index = 0;
        if (reader_.readChoice(values_[key], name(key), where_, words, index)) {
            return index;
        }
        return std::nullopt;
    }
    PictureSource source() const {
        static const std::vector<std::string> kSources = {"file", "frame"};
        // Index 1 is "frame". An empty optional compares unequal to 1, so an absent source and an
        // unknown word both give `File`, the unknown word with a note.
        return choice(Key::Source, kSources) == 1 ? PictureSource::Frame : PictureSource::File;
    }
    // The problem text follows the node's text directly and so brings its own colon, as in: node
    // "a": unknown type "Foo", made a plain node.
    void note(const std::string& problem) const { reader_.note(where_ + problem); }

private:
    static const char* name(Key key) { return kKeyNames[static_cast<std::size_t>(key)]; }

    const Values& values_;
    const std::string& where_;
    const LayoutReader reader_;
};

struct KindName {
    const char* type;
    Kind kind;
};

// Types are matched exactly, including case. A new kind needs an entry here as well as a case in
// `readKindKeys`; without the entry its type is noted as unknown.
const KindName kKinds[] = {
    {"Node", Kind::Node},           {"Sprite", Kind::Sprite},         {"Button", Kind::Button},
    {"BitmapLabel", Kind::BitmapLabel}, {"Text", Kind::Text},         {"ImageView", Kind::ImageView},
    {"LoadingBar", Kind::LoadingBar}, {"Panel", Kind::Panel},         {"ScrollView", Kind::ScrollView},
    {"ListView", Kind::ListView},   {"File", Kind::File},
};

void readPanelKeys(const Keys& keys, LayoutNodeDescription::KindKeys& own) {
    own.background = keys.get(&LayoutReader::readBool, Key::Background);
    own.clipping = keys.get(&LayoutReader::readBool, Key::Clipping);
    own.background_color = keys.get(&LayoutReader::readColor, Key::BackgroundColor);
    own.background_opacity = keys.get(&LayoutReader::readInt, Key::BackgroundOpacity);
}

// The kind's own keys, in the order the kind's node takes them.
void readKindKeys(const Keys& keys, Kind kind, LayoutNodeDescription::KindKeys& own) {
    // There is no default case: a kind without a case here would keep the defaults of `KindKeys`.
    switch (kind) {
        case Kind::Node:
            return;
        case Kind::Sprite:
            keys.readInto(&LayoutReader::readString, Key::Picture, own.picture);
            // The source counts only for a picture.
            if (!own.picture.empty()) {
                own.source = keys.source();
            }
            own.flip_x = keys.get(&LayoutReader::readBool, Key::FlipX);
            own.flip_y = keys.get(&LayoutReader::readBool, Key::FlipY);
            return;
        case Kind::Button:
            keys.readInto(&LayoutReader::readString, Key::Normal, own.normal);
            keys.readInto(&LayoutReader::readString, Key::Pressed, own.pressed);
            keys.readInto(&LayoutReader::readString, Key::Disabled, own.disabled);
            // Read whether or not a picture was named, unlike for a sprite, so a bad source is
            // noted even on a button without pictures.
            own.source = keys.source();
            own.title = keys.get(&LayoutReader::readString, Key::Title);
            own.title_font = keys.get(&LayoutReader::readString, Key::TitleFont);
            own.title_font_size = keys.get(&LayoutReader::readFloat, Key::TitleFontSize);
            own.title_color = keys.get(&LayoutReader::readColor, Key::TitleColor);
            own.pressed_action = keys.get(&LayoutReader::readBool, Key::PressedAction);
            own.zoom_scale = keys.get(&LayoutReader::readFloat, Key::ZoomScale);
            return;
        case Kind::BitmapLabel:
        case Kind::Text:
            own.font = keys.get(&LayoutReader::readString, Key::Font);
            own.font_size = keys.get(&LayoutReader::readFloat, Key::FontSize);
            keys.readInto(&LayoutReader::readString, Key::Text, own.text);
            return;
        case Kind::ImageView:
            keys.readInto(&LayoutReader::readString, Key::Picture, own.picture);
            own.source = keys.source();
            return;
        case Kind::LoadingBar: {
            keys.readInto(&LayoutReader::readString, Key::Picture, own.picture);
            keys.readInto(&LayoutReader::readFloat, Key::Percent, own.percent);
            own.source = keys.source();
            static const std::vector<std::string> kDirections = {"left", "right"};
            // "direction" is read again by `readScrollKeys` with other words. A loading bar with
            // "left" gets its direction here without a note, and the later read puts one in
            // `scroll_problems`, apart from the notes of this step.
            if (const std::optional<int> direction = keys.choice(Key::Direction, kDirections)) {
                own.bar_direction = *direction == 1 ? LoadingBar::Direction::Right : LoadingBar::Direction::Left;
            }
            return;
        }
        case Kind::Panel:
        case Kind::ScrollView:
            readPanelKeys(keys, own);
            return;
        case Kind::ListView:
            readPanelKeys(keys, own);
            own.items_margin = keys.get(&LayoutReader::readFloat, Key::ItemsMargin);
            return;
        case Kind::File:
            // An empty file name makes a plain node.
            if (!keys.readInto(&LayoutReader::readString, Key::File, own.picture) || own.picture.empty()) {
                own.picture.clear();
                keys.note(": a \"File\" node needs a \"file\"");
            }
            return;
    }
}

void readNodeKeys(const Keys& keys, LayoutNodeDescription::NodeKeys& node) {
    node.name = keys.get(&LayoutReader::readString, Key::Name);
    node.tag = keys.get(&LayoutReader::readInt, Key::Tag);
    node.z = keys.get(&LayoutReader::readInt, Key::Z);
    node.anchor = keys.get(&LayoutReader::readVec2, Key::Anchor);
    node.size = keys.get(&LayoutReader::readSize, Key::Size);
    node.position = keys.get(&LayoutReader::readVec2, Key::Position);
    // Scale takes a single number too: 2 becomes (2, 2).
    node.scale = keys.get(&LayoutReader::readScale, Key::Scale);
    node.rotation = keys.get(&LayoutReader::readFloat, Key::Rotation);
    node.opacity = keys.get(&LayoutReader::readInt, Key::Opacity);
    node.color = keys.get(&LayoutReader::readColor, Key::Color);
    node.visible = keys.get(&LayoutReader::readBool, Key::Visible);
    node.cascade_opacity = keys.get(&LayoutReader::readBool, Key::CascadeOpacity);
    node.cascade_color = keys.get(&LayoutReader::readBool, Key::CascadeColor);
}

void readWidgetKeys(const Keys& keys, LayoutNodeDescription::WidgetKeys& widget) {
    widget.touch_enabled = keys.get(&LayoutReader::readBool, Key::TouchEnabled);
    widget.swallow_touches = keys.get(&LayoutReader::readBool, Key::SwallowTouches);
    widget.enabled = keys.get(&LayoutReader::readBool, Key::Enabled);
    widget.bright = keys.get(&LayoutReader::readBool, Key::Bright);
}

void readScrollKeys(const Keys& keys, LayoutNodeDescription::ScrollKeys& scroll) {
    static const std::vector<std::string> kDirections = {"none", "vertical", "horizontal", "both"};
    // Runs parallel to the words above, so the two must change together: "horizontal" is index 2
    // and picks `Horizontal`. The index from `choice` lies within the words, hence within this
    // array.
    static const ScrollView::Direction kDirectionValues[] = {ScrollView::Direction::None, ScrollView::Direction::Vertical,
                                                             ScrollView::Direction::Horizontal, ScrollView::Direction::Both};
    if (const std::optional<int> direction = keys.choice(Key::Direction, kDirections)) {
        scroll.direction = kDirectionValues[*direction];
    }
    scroll.bounce = keys.get(&LayoutReader::readBool, Key::Bounce);
    scroll.inertia = keys.get(&LayoutReader::readBool, Key::Inertia);
    scroll.inner_size = keys.get(&LayoutReader::readSize, Key::InnerSize);
    scroll.inner_position = keys.get(&LayoutReader::readVec2, Key::InnerPosition);
}

}  // namespace

LayoutNodeDescription LayoutNodeReader::read(const nlohmann::json& description) {
    LayoutNodeDescription out;
    // Must come before `Values`, which needs an object. The result keeps the default kind and has
    // no children, so a bad entry in a list of children still takes its place among its siblings.
    if (!description.is_object()) {
        out.problems.push_back("node \"\": expected an object");
        return out;
    }
    const Values values(description);
    std::string name;
    // The name is read ahead of the other keys because the later notes use it to say which node
    // they mean. Until then the node is called "a node"; without a usable name it becomes: node
    // "".
    LayoutReader(&out.problems).readString(values[Key::Name], "name", "a node", name);
    const std::string where = "node \"" + name + "\"";
    const Keys keys(values, where, out.problems);
    // The default also covers a type of the wrong shape: that is noted for its shape, and then
    // "Node" is found in the table, so no unknown type is noted as well.
    std::string type = "Node";
    keys.readInto(&LayoutReader::readString, Key::Type, type);
    auto known = std::find_if(std::begin(kKinds), std::end(kKinds),
                              [&type](const KindName& entry) { return type == entry.type; });
    if (known != std::end(kKinds)) {
        out.kind = known->kind;
        readKindKeys(keys, out.kind, out.own);
    } else {
        // The kind stays `Node` and the kind's own keys are not read, but the reads below still
        // run, so name, position and children are kept.
        keys.note(": unknown type \"" + type + "\", made a plain node");
    }
    readNodeKeys(keys, out.node);
    // Read whatever the kind, as a "File" node's root may be a widget or a scroll view.
    readWidgetKeys(Keys(values, where, out.widget_problems), out.widget);
    // Like the widget keys, read through a fresh view of the same values whose notes go to a
    // separate list. With the first view they would mix with the problems of the node itself.
    readScrollKeys(Keys(values, where, out.scroll_problems), out.scroll);

    const nlohmann::json* children = values[Key::Children];
    // Absent children are fine and give no note. A "children" key holding a JSON null is present,
    // so it goes on to the check below and is noted as no list.
    if (children == nullptr) {
        return out;
    }
    if (!children->is_array()) {
        out.children_problems.push_back("\"children\" of " + where + ": expected a list");
        return out;
    }
    out.children.reserve(children->size());
    for (const nlohmann::json& child : *children) {
        // The child's notes stay in its own description and are not merged into this one's lists.
        // The recursion goes as deep as the file nests its nodes.
        out.children.push_back(read(child));
    }
    return out;
}

}  // namespace engine
