/*
 * Loads a picture into the widget and sizes the widget to match. If the picture is empty after the
 * load, the content size stays as it was.
 */
#include "engine/ImageView.h"

namespace engine {

ImageView* ImageView::create() {
    auto* view = new ImageView();
    return autoreleaseIfInit(view, view->init());
}

ImageView* ImageView::create(const std::string& name, PictureSource source) {
    ImageView* view = create();
    if (view != nullptr) {
        view->loadTexture(name, source);
    }
    return view;
}

void ImageView::loadTexture(const std::string& name, PictureSource source) {
    picture_.load(name, source);
    if (!picture_.empty()) {
        setContentSize(picture_.getSize());
    }
}

}  // namespace engine
