#pragma once
// A fading trail behind a moving node: every frame it ages its points, drops those older than the fade time,
// and adds its own position when that lies at least the minimum segment from the newest point. The points
// are in the parent's space (where the node's position is), newest last, for a renderer to draw as a strip
// of the stroke's width.

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Texture2D.h"

#include <string>
#include <vector>

namespace engine {

class MotionStreak : public Node {
public:
    struct TrailPoint {
        Vec2 position;
        float age = 0;  // seconds since it was added
    };

    // A missing texture file gives a streak without a texture (recorded as missing).
    static MotionStreak* create(float fade_time, float min_segment, float stroke, const Color3B& color,
                                const std::string& texture_file);
    static MotionStreak* create(float fade_time, float min_segment, float stroke, const Color3B& color,
                                Texture2D* texture);
    bool initWithFade(float fade_time, float min_segment, float stroke, const Color3B& color, Texture2D* texture);

    float getFadeTime() const { return fade_time_; }
    float getMinSegment() const { return min_segment_; }
    float getStroke() const { return stroke_; }
    void setStroke(float stroke) { stroke_ = stroke; }
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_ = texture; }

    const BlendFunc& getBlendFunc() const { return blend_func_; }
    void setBlendFunc(const BlendFunc& blend) { blend_func_ = blend; }
    bool isAdditive() const { return blend_func_ == BlendFunc::additive(); }

    const std::vector<TrailPoint>& getTrail() const { return trail_; }
    // Forgets the trail; it starts again at the next frame's position.
    void reset() { trail_.clear(); }

    void update(float dt) override;

private:
    float fade_time_ = 0;
    float min_segment_ = 0;
    float stroke_ = 0;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_func_ = BlendFunc::alphaNonPremultiplied();
    std::vector<TrailPoint> trail_;
};

}  // namespace engine
