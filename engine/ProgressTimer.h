#pragma once
// A node that shows part of a sprite by a percentage: a radial sweep round a midpoint, or a bar growing from
// a midpoint along the axes its change rate names. The sprite is held, not a child; its colour and opacity
// follow the timer's.

#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // A radial timer at 0 %, anchored at its centre, as large as the sprite. A null sprite shows nothing.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return sprite_.get(); }
    // The content size becomes the sprite's.
    void setSprite(Sprite* sprite);

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }

    // From 0 to 100; values outside are clamped.
    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage);

    // In fractions of the content size: the centre of a radial sweep, or where a bar starts growing.
    const Vec2& getMidpoint() const { return midpoint_; }
    void setMidpoint(const Vec2& midpoint);

    // For bars: how much each axis grows with the percentage, 0 to 1 each; (1, 0) is a horizontal bar.
    const Vec2& getBarChangeRate() const { return bar_change_rate_; }
    void setBarChangeRate(const Vec2& rate);

    // Radial timers sweep clockwise unless reversed.
    bool isReverseDirection() const { return reverse_direction_; }
    void setReverseDirection(bool reverse) { reverse_direction_ = reverse; }

    void setColor(const Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 bar_change_rate_{1, 1};
    bool reverse_direction_ = false;
};

}  // namespace engine
