/*
 * Holds one bitmap and one renderer: drawing calls hand the bitmap to the renderer, and the image
 * and PNG calls read it afterwards. Code here that changes the pixels without the renderer must
 * make it forget the scene it last showed.
 */
#include "engine/SoftwareBackEnd.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoftwareBackEnd::SoftwareBackEnd(int width, int height, unsigned threads)
    : canvas_(std::max(width, 1), std::max(height, 1)), renderer_(threads) {}

void SoftwareBackEnd::resize(int width, int height) {
    canvas_ = Bitmap(std::max(width, 1), std::max(height, 1));
    // The new bitmap has none of the old pixels, so a remembered scene could make
    // renderSceneIfChanged() skip a drawing that is needed.
    renderer_.forgetShownScene();
}

void SoftwareBackEnd::clear(const Color4B& colour) {
    canvas_.fill(Bitmap::premultiplied(colour));
    renderer_.forgetShownScene();
}

void SoftwareBackEnd::renderScene(const Color4B& clear) {
    renderer_.drawScene(canvas_, clear);
}

bool SoftwareBackEnd::renderSceneIfChanged(const Color4B& clear) {
    return renderer_.redrawScene(canvas_, clear);
}

void SoftwareBackEnd::render(Node* node, float scale) {
    renderer_.draw(node, canvas_, scale);
}

Image* SoftwareBackEnd::newImage() const {
    return canvas_.newImage();
}

bool SoftwareBackEnd::savePng(const std::string& path, PngCompression compression) const {
    return canvas_.savePng(path, false, compression);
}

bool SoftwareBackEnd::saveScreenshot(const std::string& path, float scale) {
    Director& director = Director::instance();
    if (director.getRunningScene() == nullptr || path.empty() || scale <= 0) {
        return false;
    }
    const Size visible = director.getVisibleSize();
    // Rounds to the nearest pixel: a width of 333 at scale 0.5 is 166.5 and gives 167. A side that
    // rounds to 0 is refused below, before the constructor could raise it to 1.
    const int width = static_cast<int>(std::lround(visible.width * scale));
    const int height = static_cast<int>(std::lround(visible.height * scale));
    if (width < 1 || height < 1) {
        return false;
    }
    SoftwareBackEnd back_end(width, height);
    back_end.renderScene();
    return back_end.savePng(path.front() == '/' ? path : FileUtils::instance().writablePath() + path,
                            PngCompression::Fast);
}

}  // namespace engine
