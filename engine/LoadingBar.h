#pragma once
// A bar showing a part of its picture: the percent (0 to 100) from the left end, or from the right end.

#include "engine/Picture.h"
#include "engine/Widget.h"

#include <string>

namespace engine {

class LoadingBar : public Widget {
public:
    enum class Direction { Left, Right };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& name, PictureSource source = PictureSource::File, float percent = 0);

    // The picture also sets the content size.
    void loadTexture(const std::string& name, PictureSource source = PictureSource::File);
    const Picture& getPicture() const { return picture_; }

    // Clamped to 0 to 100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    // Left: the bar grows from its left end.
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

private:
    Picture picture_;
    float percent_ = 0;
    Direction direction_ = Direction::Left;
};

}  // namespace engine
