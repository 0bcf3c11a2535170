#pragma once
// One picture a widget shows (a button state, an image view, a loading bar): a picture file or a cached sprite
// frame, kept as a sprite outside the node tree for a renderer. A missing one is the sprites' placeholder.

#include "engine/Geometry.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

#include <string>

namespace engine {

// Where a widget's picture name is looked up.
enum class PictureSource { File, Frame };

class Picture {
public:
    // An empty name clears the picture.
    void load(const std::string& name, PictureSource source);
    void clear();

    bool empty() const { return !sprite_; }
    const std::string& getName() const { return name_; }
    PictureSource getSource() const { return source_; }
    // Null when empty.
    Sprite* getSprite() const { return sprite_.get(); }
    // The picture's size in points, (0, 0) when empty.
    Size getSize() const;
    bool isMissing() const { return sprite_ && sprite_->isMissing(); }

private:
    std::string name_;
    PictureSource source_ = PictureSource::File;
    RefPtr<Sprite> sprite_;
};

}  // namespace engine
