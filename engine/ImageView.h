#pragma once
// A widget showing one picture (a file or a sprite frame); its content size is the picture's.

#include "engine/Picture.h"
#include "engine/Widget.h"

#include <string>

namespace engine {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, PictureSource source = PictureSource::File);

    void loadTexture(const std::string& name, PictureSource source = PictureSource::File);
    const Picture& getPicture() const { return picture_; }

private:
    Picture picture_;
};

}  // namespace engine
