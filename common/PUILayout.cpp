// PUI: layouts played as dialogs, movies and the top banner.

#include "common/PUI.h"

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Node.h"
#include "engine/Timeline.h"

namespace PUI {

namespace {

// How a movie finishes. RemoveAtEnd is carried out by a last-frame callback, Loop by the flag
// given to play, and StayAtEnd needs neither.
enum class Ending { RemoveAtEnd, StayAtEnd, Loop };

// A new timeline of the layout file, running on the node.
engine::Timeline* runTimeline(engine::Node* node, const std::string& layout) {
    engine::Timeline* timeline = engine::LayoutLoader::createTimeline(layout);
    timeline->runOn(node);
    // Handed back before play is called, so that the caller can first set a last-frame callback
    // and choose the frames.
    return timeline;
}

// Plays from frame 0 to the last frame, then removes the node from its parent, stays, or loops.
void playWhole(engine::Timeline* timeline, engine::Node* node, Ending ending) {
    if (ending == Ending::RemoveAtEnd) {
        // Set before play, so it is in place from the first frame. It holds a plain pointer to the
        // node, which must still exist when the last frame is reached.
        timeline->setLastFrameCallback([node] { node->removeFromParent(); });
    }
    timeline->play(0, -1, ending == Ending::Loop);
}

// The layout's node, made by the caller, placed and added to the parent with its timeline playing.
engine::Node* addMovie(engine::Node* parent, engine::Node* node, const std::string& layout,
                       const engine::Vec2& position, int z_order, float scale, Ending ending) {
    // The node arrives already created because of_create_message_top has to measure its layout
    // before it can work out the scale.
    node->setPosition(position);
    node->setScale(scale);
    parent->addChild(node, z_order);
    playWhole(runTimeline(node, layout), node, ending);
    return node;
}

engine::Node* createMovie(engine::Node* parent, const std::string& layout, const engine::Vec2& position,
                          int z_order, float scale, Ending ending) {
    // Checked before the layout is loaded, so that no node is created without a parent to hold it.
    if (parent == nullptr) {
        return nullptr;
    }
    return addMovie(parent, engine::LayoutLoader::createNode(layout), layout, position, z_order, scale, ending);
}

engine::Node* createDialog(engine::Node* parent, const std::string& layout, int z_order, float scale, int end_frame,
                           const std::function<void()>& on_last_frame) {
    if (parent == nullptr) {
        return nullptr;
    }
    engine::Node* node = engine::LayoutLoader::createNode(layout);
    node->setScale(scale);
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const engine::Size& content = node->getContentSize();
    // Places the scaled content's lower-left corner. With a visible area of 480 x 800, content of
    // 400 x 600 and scale 0.5, the content covers 200 x 300 and the position is (140, 250). The
    // content size is unscaled, hence the multiplication; the result is used as a position in the
    // parent's space.
    node->setPosition((visible.width - content.width * scale) / 2, (visible.height - content.height * scale) / 2);
    parent->addChild(node, z_order);
    engine::Timeline* timeline = runTimeline(node, layout);
    // Frame 0 is a valid end frame. With a negative one the timeline plays through to its last
    // frame, but the callback is dropped and never runs.
    if (end_frame >= 0 && on_last_frame) {
        timeline->setLastFrameCallback(on_last_frame);
    }
    timeline->play(0, end_frame, false);
    return node;
}

void showOnlyChildNamed(engine::Node* node, const std::string& name) {
    if (node == nullptr) {
        return;
    }
    for (engine::Node* child : node->getChildren()) {
        // Compares whole names: a key that matches no child hides them all, and several children
        // sharing the name are all shown.
        child->setVisible(child->getName() == name);
    }
}

}  // namespace

void of_play_node_csb_action(engine::Node* root, const std::string& name, const std::string& layout, bool loop) {
    if (engine::Node* node = of_find_by_name(root, name)) {
        // Each call makes a fresh timeline, so a repeated call starts the layout again from frame
        // 0. It is created only once the node has been found.
        runTimeline(node, layout)->play(0, -1, loop);
    }
}

engine::Node* of_create_dialog(engine::Node* parent, const std::string& layout, int z_order, float scale,
                               int end_frame) {
    // The nullptr becomes an empty std::function, which createDialog tests as false and so sets no
    // callback.
    return createDialog(parent, layout, z_order, scale, end_frame, nullptr);
}

engine::Node* of_create_dialog(engine::Node* parent, const std::string& layout, int z_order, float scale,
                               int end_frame, const std::function<void()>& on_last_frame) {
    return createDialog(parent, layout, z_order, scale, end_frame, on_last_frame);
}

engine::Node* of_create_movie_by_csb_once(engine::Node* parent, const std::string& layout, float x, float y,
                                          int z_order, float scale) {
    return createMovie(parent, layout, {x, y}, z_order, scale, Ending::RemoveAtEnd);
}

engine::Node* of_create_movie_by_csb_retain(engine::Node* parent, const std::string& layout, float x, float y,
                                            int z_order, float scale) {
    return createMovie(parent, layout, {x, y}, z_order, scale, Ending::StayAtEnd);
}

engine::Node* of_create_movie_by_csb_repeatforever(engine::Node* parent, const std::string& layout, float x,
                                                   float y, int z_order, float scale) {
    return createMovie(parent, layout, {x, y}, z_order, scale, Ending::Loop);
}

engine::Node* of_create_message_top(engine::Node* layer, const std::string& message_key) {
    if (layer == nullptr) {
        return nullptr;
    }
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::Node* banner = engine::LayoutLoader::createNode(kMessageTopLayout);
    const float width = banner->getContentSize().width;
    // One factor serves both axes, so the banner's height grows with its width: a 360 wide layout
    // in a 720 wide area is drawn at scale 2. A layout of width 0 keeps scale 1, which avoids
    // dividing by zero.
    const float scale = width != 0 ? visible.width / width : 1;
    // The top-left corner is converted into the layer's own space, so a shifted layer does not
    // move the banner. For an unscaled layer lying 100 above the world origin, a visible height of
    // 800 becomes y = 700.
    addMovie(layer, banner, kMessageTopLayout, layer->convertToNodeSpace({0, visible.height}), kMessageTopZOrder,
             scale, Ending::RemoveAtEnd);
    // The search starts at the new banner, not at the layer, so an earlier banner still playing
    // there keeps its own message. If the layout has no such node, nothing is hidden.
    showOnlyChildNamed(of_find_by_name(banner, "node_message"), message_key);
    return banner;
}

}  // namespace PUI
