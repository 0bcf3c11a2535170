#pragma once
// The dummy GL view: draws nothing, but keeps its title, frame size, visible size and the context
// attributes the application asked for.

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <string>

namespace engine {

// The GL context the application asks for before the view exists.
struct GLContextAttrs {
    int red_bits = 8;
    int green_bits = 8;
    int blue_bits = 8;
    int alpha_bits = 8;
    int depth_bits = 24;
    int stencil_bits = 8;
    int multisampling_count = 0;

    bool operator==(const GLContextAttrs& other) const {
        return red_bits == other.red_bits && green_bits == other.green_bits && blue_bits == other.blue_bits &&
               alpha_bits == other.alpha_bits && depth_bits == other.depth_bits &&
               stencil_bits == other.stencil_bits && multisampling_count == other.multisampling_count;
    }
};

class GLView : public Ref {
public:
    // A view of the device's screen size (frame and visible size alike), with the requested attributes.
    static GLView* create(const std::string& title);

    const std::string& getTitle() const { return title_; }
    const Size& getFrameSize() const { return frame_size_; }
    void setFrameSize(const Size& size) { frame_size_ = size; }
    const Size& getVisibleSize() const { return visible_size_; }
    void setVisibleSize(const Size& size) { visible_size_ = size; }
    // Always (0, 0): the whole frame is visible.
    Vec2 getVisibleOrigin() const { return {}; }
    const GLContextAttrs& getContextAttributes() const { return context_attributes_; }

    // What the application asked for; a view made afterwards takes these.
    static void setRequestedContextAttributes(const GLContextAttrs& attributes);
    static const GLContextAttrs& requestedContextAttributes();

private:
    GLView() = default;

    std::string title_;
    Size frame_size_;
    Size visible_size_;
    GLContextAttrs context_attributes_;
};

}  // namespace engine
