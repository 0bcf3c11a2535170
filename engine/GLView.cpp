/*
 * Builds views from the device's screen size and one shared set of requested context attributes.
 * Each view copies the set when it is created, so a request must come before the view it is meant
 * for.
 */
#include "engine/GLView.h"

#include "engine/Device.h"

namespace engine {

namespace {

// Function-local static: it holds the struct's defaults until the first request replaces them.
GLContextAttrs& requested() {
    static GLContextAttrs attributes;
    return attributes;
}

}  // namespace

GLView* GLView::create(const std::string& title) {
    auto* view = new GLView();
    view->title_ = title;
    view->frame_size_ = Device::screenSize();
    view->visible_size_ = Device::screenSize();
    view->context_attributes_ = requested();
    return autoreleaseIfInit(view, true);
}

void GLView::setRequestedContextAttributes(const GLContextAttrs& attributes) {
    requested() = attributes;
}

const GLContextAttrs& GLView::requestedContextAttributes() {
    return requested();
}

}  // namespace engine
