/*
 * Walks a node tree depth first and writes what it shows into a draw list, in drawing order. visit
 * multiplies the transforms on the way down, opens the node's clip if it has one, and draws the
 * node between its children with negative and other z orders. drawOwn picks a routine by the
 * node's type, which hands pictures and polygons, with a map to the target and a paint style, to
 * the two painters. The walk shares in_stencil_: while it is set, shapes are recorded for a clip,
 * so transparent nodes count and no further clip is opened.
 */
#include "engine/SceneRecorder.h"

#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/DrawList.h"
#include "engine/DrawNode.h"
#include "engine/FallbackPictures.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/ImageView.h"
#include "engine/LoadingBar.h"
#include "engine/MotionStreak.h"
#include "engine/Panel.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextBitmaps.h"
#include "engine/TextWidget.h"
#include "engine/TrueTypeFont.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// The skeleton placeholder: its picture when there is one, else a cell-sized box with the animation's name
// in a strip along its bottom.
constexpr float kSkeletonBox = 128;
constexpr float kSkeletonCaptionSize = 18;
// Upper limit for the font size, in pixels, at which text is rendered.
constexpr float kMaxTextPixels = 1024;

// The square root of the area scale, so uneven axes give their geometric mean: scales 2 and 8 give
// 4. A map that flattens everything to a line or point gives 0, which callers must not divide by.
float pixelsPerUnit(const AffineTransform& to_target) {
    return static_cast<float>(std::sqrt(std::fabs(to_target.a * to_target.d - to_target.b * to_target.c)));
}

AffineTransform translation(const Vec2& offset) {
    AffineTransform t;
    t.tx = offset.x;
    t.ty = offset.y;
    return t;
}

// Turned clockwise by the angle, as node rotations are.
AffineTransform rotation(float degrees) {
    const double radians = degrees * kPi / 180.0;
    AffineTransform t;
    t.a = std::cos(radians);
    t.b = -std::sin(radians);
    t.c = std::sin(radians);
    t.d = std::cos(radians);
    return t;
}

// Corners in order around the rectangle, starting at its lower left.
std::vector<Vec2> rectPolygon(const Rect& rect) {
    return {{rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
}

Rect contentRect(const Node& node) {
    return Rect(Vec2(), node.getContentSize());
}

// A box scaled about its centre.
Rect scaledAboutCentre(const Rect& box, float scale) {
    const Size size(box.size.width * scale, box.size.height * scale);
    return Rect(box.midX() - size.width / 2, box.midY() - size.height / 2, size.width, size.height);
}

// Cuts at the first dot after the last slash, so all endings go: "a/hero.min.json" gives "hero".
std::string baseNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The cached frame a skeleton placeholder shows: its skin's picture (a piece skin such as "row3"), else a
// picture made for the skeleton ("skeleton_" + its file's base name); null when there is none.
SpriteFrame* skeletonFrameOf(const SkeletonAnimation& skeleton) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    if (skeleton.getSkin() != SkeletonData::kDefaultSkin) {
        if (SpriteFrame* frame = frames.getSpriteFrameByName(skeleton.getSkin() + ".png")) {
            return frame;
        }
    }
    // Also reached when the skin has no picture of its own. Data named "spine/hero.json" looks for
    // "skeleton_hero.png".
    const SkeletonData* data = skeleton.getData();
    return data != nullptr ? frames.getSpriteFrameByName("skeleton_" + baseNameOf(data->getName()) + ".png") : nullptr;
}

}  // namespace

SceneRecorder::SceneRecorder(DrawList& list, std::vector<std::shared_ptr<const Bitmap>>& keep_alive)
    : list_(list), keep_alive_(keep_alive), pictures_(list), shapes_(pictures_) {}

void SceneRecorder::record(Node* node, const AffineTransform& to_target) {
    if (node != nullptr) {
        visit(node, to_target);
    }
}

// Gray is recognized by the name of the node's shader program; a node without a program is not
// gray.
bool SceneRecorder::isGray(const Node& node) {
    const GLProgram* program = node.getGLProgram();
    return program != nullptr && program->getCacheName() == GLProgramCache::kGrayProgram;
}

PaintStyle SceneRecorder::styleOf(const Node& node, const BlendFunc& blend) const {
    return PaintStyle::of(node.getDisplayedColor(), node.getDisplayedOpacity(), blend, isGray(node));
}

// An invisible node hides its whole subtree. A transparent one does not: drawOwn skips only the
// node itself, and its children are still visited.
void SceneRecorder::visit(Node* node, const AffineTransform& parent_to_target) {
    if (!node->isVisible()) {
        return;
    }
    // The node's own transform applies first, then the parent's.
    const AffineTransform to_target = parent_to_target * node->getNodeToParentTransform();
    // Opened before the children with negative z, so the clip covers them as well as the node and
    // its other children.
    const Clip clip = openClip(node, to_target);
    if (clip == Clip::ShowsNothing) {
        return;
    }
    const std::vector<Node*>& children = node->getChildren();
    std::size_t next = 0;
    // Stops at the first child that is not negative, so it relies on the children being sorted by
    // local z order; a negative one further back would be drawn after the node.
    for (; next < children.size() && children[next]->getLocalZOrder() < 0; ++next) {
        visit(children[next], to_target);
    }
    drawOwn(node, to_target, parent_to_target);
    for (; next < children.size(); ++next) {
        visit(children[next], to_target);
    }
    // Only a clip that was really opened is popped, which keeps the list's clips balanced.
    if (clip == Clip::Clipped) {
        list_.popClip();
    }
}

// Tells visit how to go on: draw without a clip, draw and pop a clip afterwards, or skip the
// subtree.
SceneRecorder::Clip SceneRecorder::openClip(Node* node, const AffineTransform& to_target) {
    if (in_stencil_) {
        return Clip::None;  // clips inside a stencil are not nested; their shapes count whole
    }
    if (auto* clipping = dynamic_cast<ClippingNode*>(node)) {
        Node* stencil = clipping->getStencil();
        // With no stencil shape there is nothing to show inside, so a normal clip hides
        // everything, while an inverted one cuts nothing away and needs no clip.
        if (stencil == nullptr || !stencil->isVisible()) {
            return clipping->isInverted() ? Clip::None : Clip::ShowsNothing;
        }
        list_.beginStencil(clipping->isInverted(), clipping->getAlphaThreshold());
        in_stencil_ = true;
        // The stencil is placed like a child of the clipping node and goes through the same walk,
        // so it may be a whole subtree. The flag must be set around just this visit, or the
        // clipped content would be treated as stencil shapes too.
        visit(stencil, to_target);
        in_stencil_ = false;
        list_.endStencil();
        return Clip::Clipped;
    }
    if (auto* panel = dynamic_cast<Panel*>(node); panel != nullptr && panel->isClippingEnabled()) {
        list_.beginStencil(false, 1);
        // The rectangle goes through the panel's full map, so a turned panel clips along its
        // turned edges.
        pictures_.fill(rectPolygon(contentRect(*panel)), to_target, PaintStyle());
        list_.endStencil();
        return Clip::Clipped;
    }
    return Clip::None;
}

void SceneRecorder::drawOwn(Node* node, const AffineTransform& to_target, const AffineTransform& parent_to_target) {
    // A fully transparent node adds nothing to the picture, but as part of a stencil it is still
    // recorded.
    if (!in_stencil_ && node->getDisplayedOpacity() == 0) {
        return;
    }
    // The first matching type wins, so a type derived from another in this chain must be tested
    // before it. A node of no listed type draws nothing itself.
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        pictures_.drawSprite(*sprite, to_target, styleOf(*sprite, sprite->getBlendFunc()));
    } else if (auto* timer = dynamic_cast<ProgressTimer*>(node)) {
        // Colour and opacity come from the timer, the blend from its sprite. Without a sprite the
        // default only fills the argument, as drawProgressTimer then returns at once.
        const BlendFunc blend = timer->getSprite() ? timer->getSprite()->getBlendFunc() : BlendFunc();
        drawProgressTimer(*timer, to_target, styleOf(*timer, blend));
    } else if (auto* system = dynamic_cast<ParticleSystem*>(node)) {
        drawParticles(*system, to_target, styleOf(*system, system->settings().blend_func));
    } else if (auto* streak = dynamic_cast<MotionStreak*>(node)) {
        // The streak is given the parent's map, so its node's own position and turn are not part
        // of it.
        shapes_.drawStreak(*streak, parent_to_target, styleOf(*streak, streak->getBlendFunc()));
    } else if (auto* shapes = dynamic_cast<DrawNode*>(node)) {
        shapes_.drawPrimitives(*shapes, to_target, styleOf(*shapes, shapes->getBlendFunc()));
    } else if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(node)) {
        drawSkeleton(*skeleton, to_target, styleOf(*skeleton, BlendFunc()));
    } else if (auto* button = dynamic_cast<Button*>(node)) {
        drawButton(*button, to_target, styleOf(*button, BlendFunc()));
    } else if (auto* bar = dynamic_cast<LoadingBar*>(node)) {
        drawLoadingBar(*bar, to_target, styleOf(*bar, BlendFunc()));
    } else if (auto* image = dynamic_cast<ImageView*>(node)) {
        if (const Sprite* picture = image->getPicture().getSprite()) {
            pictures_.drawSpriteInBox(*picture, contentRect(*image), to_target, styleOf(*image, BlendFunc()));
        }
    } else if (auto* text = dynamic_cast<TextWidget*>(node)) {
        drawText(text->getString(), text->getFontSize(), contentRect(*text), to_target, styleOf(*text, BlendFunc()));
    } else if (auto* panel = dynamic_cast<Panel*>(node)) {
        drawPanel(*panel, to_target);
    } else if (auto* texture = dynamic_cast<RenderTexture*>(node)) {
        drawRenderTexture(*texture, to_target, styleOf(*texture, BlendFunc()));
    }
}

// Draws the sprite at its full size and cuts it to a region, so the picture is uncovered rather
// than squeezed as the percentage grows.
void SceneRecorder::drawProgressTimer(const ProgressTimer& timer, const AffineTransform& to_target,
                                      const PaintStyle& style) {
    const Sprite* sprite = timer.getSprite();
    const float share = timer.getPercentage() / 100;
    if (sprite == nullptr || share <= 0) {
        return;
    }
    const Size size = timer.getContentSize();
    const Vec2 mid(timer.getMidpoint().x * size.width, timer.getMidpoint().y * size.height);
    if (timer.getType() == ProgressTimer::Type::Bar) {
        // Each axis shows (1 - rate) + rate * share of its length, growing out of the midpoint.
        const Vec2 rate = timer.getBarChangeRate();
        // A rate of 0 shows the whole axis at any share, a rate of 1 just the share. With width
        // 100, midpoint 0.5, rate 1 and share 0.25, x runs from 37.5 to 62.5; with midpoint 0 it
        // runs from 0 to 25.
        const float across = 1 - rate.x + rate.x * share;
        const float up = 1 - rate.y + rate.y * share;
        const Rect shown(mid.x - mid.x * across, mid.y - mid.y * up, size.width * across, size.height * up);
        const std::vector<Vec2> region = rectPolygon(shown);
        pictures_.drawSprite(*sprite, to_target, style, &region);
        return;
    }
    // A sweep from twelve o'clock, clockwise unless reversed, as triangles of at most 45 degrees whose far
    // corners lie well outside the picture.
    const float reach = 4 * (size.width + size.height) + 1;
    const float sweep = share * 2 * kPi;
    // A single triangle cannot span half a turn or more, and the far edge of a wide one would cut
    // back towards the midpoint and into the picture. A share of 0.3 is 108 degrees, which makes
    // three pieces of 36.
    const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / (kPi / 4))));
    const float side = timer.isReverseDirection() ? -1.0f : 1.0f;
    // Angle 0 points straight up; a negative side mirrors the sweep to run the other way.
    auto rim = [&](float angle) { return Vec2(mid.x + side * reach * std::sin(angle), mid.y + reach * std::cos(angle)); };
    for (int i = 0; i < pieces; ++i) {
        const float from = sweep * static_cast<float>(i) / static_cast<float>(pieces);
        // The same expression gives the next piece's start, so neighbours share exactly the same
        // corner.
        const float to = sweep * static_cast<float>(i + 1) / static_cast<float>(pieces);
        const std::vector<Vec2> region{mid, rim(from), rim(to)};
        pictures_.drawSprite(*sprite, to_target, style, &region);
    }
}

void SceneRecorder::drawParticles(const ParticleSystem& system, const AffineTransform& to_target,
                                  const PaintStyle& style) {
    const std::vector<ParticleEmitter::Particle>& particles = system.getParticles();
    if (particles.empty()) {
        return;
    }
    PicturePainter::Picture picture;
    const Texture2D* texture = system.getTexture();
    picture.bitmap = texture != nullptr ? texture->getBitmap() : nullptr;
    picture.texels = system.getTextureRect();
    // A missing texture, one without a bitmap or an empty texture rectangle falls back to the
    // built-in dot, so the particles still show.
    if (picture.bitmap == nullptr || picture.texels.size.width <= 0 || picture.texels.size.height <= 0) {
        const Bitmap& dot = FallbackPictures::instance().particleDot();
        picture.bitmap = &dot;
        picture.texels = Rect(0, 0, static_cast<float>(dot.width()), static_cast<float>(dot.height()));
    }
    // Free particles stand in world space, relative ones in the parent's; both are brought into the node's.
    const ParticleSettings::PositionType type = system.settings().position_type;
    // Stays the identity for the remaining type, whose particles are already in the node's space.
    // For the other two it undoes the node's transform that to_target applies again, so moving the
    // node does not drag along particles already emitted.
    AffineTransform into_node;
    if (type == ParticleSettings::PositionType::Free) {
        into_node = system.getWorldToNodeTransform();
    } else if (type == ParticleSettings::PositionType::Relative) {
        into_node = system.getParentToNodeTransform();
    }
    for (const ParticleEmitter::Particle& particle : particles) {
        const float half = particle.size / 2;
        if (half <= 0) {
            continue;
        }
        const Vec2 centre = into_node.apply(particle.origin + particle.position);
        // Keeps each channel within 0 to 1 before it tints the style.
        const Color4F colour(std::clamp(particle.colour.r, 0.0f, 1.0f), std::clamp(particle.colour.g, 0.0f, 1.0f),
                             std::clamp(particle.colour.b, 0.0f, 1.0f), std::clamp(particle.colour.a, 0.0f, 1.0f));
        // Read from the right: the particle turns about its own centre, is moved to its place in
        // the node and then goes to the target. Another order would swing it around the node's
        // origin.
        const AffineTransform placed = to_target * translation(centre) * rotation(particle.rotation);
        pictures_.draw(picture, Rect(-half, -half, particle.size, particle.size), placed, style.tinted(colour));
    }
}

// Draws one still picture or a placeholder box in place of the animated skeleton, in both cases
// centred on the node's origin.
void SceneRecorder::drawSkeleton(const SkeletonAnimation& skeleton, const AffineTransform& to_target,
                                 const PaintStyle& style) {
    const Rect box(-kSkeletonBox / 2, -kSkeletonBox / 2, kSkeletonBox, kSkeletonBox);
    PicturePainter::Picture picture;
    Rect quad;
    const SpriteFrame* frame = skeletonFrameOf(skeleton);
    if (frame != nullptr && PicturePainter::pictureOf(*frame, picture, quad)) {
        const Size original = frame->getOriginalSize();
        // Moves the frame back by half its original size: a frame of 100 by 80 shifts by (-50,
        // -40).
        pictures_.draw(picture, quad, to_target * translation(Vec2(-original.width / 2, -original.height / 2)), style);
        return;
    }
    pictures_.fill(rectPolygon(box), to_target, style.tinted(Color4F(0.35f, 0.2f, 0.55f, 0.55f)));
    // The smaller box lies over the darker one and leaves a border of 6.4 units on each side. The
    // caption strip, 24 units tall, comes after both so that it covers them.
    pictures_.fill(rectPolygon(scaledAboutCentre(box, 0.9f)), to_target, style.tinted(Color4F(0.6f, 0.45f, 0.8f, 0.55f)));
    const Rect caption(box.minX(), box.minY(), box.size.width, kSkeletonCaptionSize + 6);
    pictures_.fill(rectPolygon(caption), to_target, style.tinted(Color4F(0, 0, 0, 0.5f)));
    drawText(skeleton.getCurrentAnimation(), kSkeletonCaptionSize, caption, to_target, style);
}

// Draws the picture first and the title over it; a button without a picture still shows its title.
void SceneRecorder::drawButton(const Button& button, const AffineTransform& to_target, const PaintStyle& style) {
    const Picture& shown = button.getShownPicture();
    if (const Sprite* sprite = shown.getSprite()) {
        PaintStyle picture_style = style;
        // A button without a picture of its own for the disabled state shows its picture gray.
        picture_style.gray = style.gray || (!button.isBright() && &shown != &button.getDisabledPicture());
        // Only the picture takes this scale, about the button's centre; the title keeps the
        // unscaled box. A button of 100 by 40 at scale 1.1 gives a box of 110 by 44 starting at
        // (-5, -2).
        const Rect box = scaledAboutCentre(contentRect(button), button.getShownPictureScale());
        pictures_.drawSpriteInBox(*sprite, box, to_target, picture_style);
    }
    const Color3B& colour = button.getTitleColor();
    const PaintStyle title = style.tinted(Color4F(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1));
    drawText(button.getTitleText(), button.getTitleFontSize(), contentRect(button), to_target, title);
}

void SceneRecorder::drawLoadingBar(const LoadingBar& bar, const AffineTransform& to_target, const PaintStyle& style) {
    const Sprite* sprite = bar.getPicture().getSprite();
    const float share = bar.getPercent() / 100;
    if (sprite == nullptr || share <= 0) {
        return;
    }
    const Rect box = contentRect(bar);
    const float shown = box.size.width * share;
    // The Left direction keeps the left edge fixed, the other keeps the right edge. With width 200
    // at 30 percent, 60 units show, starting at 0 or at 140.
    const float left = bar.getDirection() == LoadingBar::Direction::Left ? 0 : box.size.width - shown;
    const std::vector<Vec2> region = rectPolygon(Rect(left, 0, shown, box.size.height));
    // The picture is laid out in the full box and then cut, so its parts do not move as the
    // percentage changes.
    pictures_.drawSpriteInBox(*sprite, box, to_target, style, &region);
}

// Builds its own style because the background has a colour and an opacity apart from the node's.
// Without a background nothing is drawn here, but the children still are.
void SceneRecorder::drawPanel(const Panel& panel, const AffineTransform& to_target) {
    if (!panel.isBackgroundColorEnabled()) {
        return;
    }
    // The two opacities multiply as shares of 255, rounded down: 128 and 128 give 64.
    const auto opacity = static_cast<std::uint8_t>(panel.getBackgroundOpacity() * panel.getDisplayedOpacity() / 255);
    const PaintStyle style = PaintStyle::of(panel.getBackgroundColor(), opacity, BlendFunc(), isGray(panel));
    pictures_.fill(rectPolygon(contentRect(panel)), to_target, style);
}

void SceneRecorder::drawRenderTexture(const RenderTexture& texture, const AffineTransform& to_target,
                                      const PaintStyle& style) {
    // The texture's bitmap can get new pixels at the same address, which a comparison of recorded
    // pictures would not notice, so the list is told.
    list_.markChangingPicture();
    PicturePainter::Picture picture;
    picture.bitmap = &texture.getBitmap();
    picture.texels = Rect(0, 0, static_cast<float>(picture.bitmap->width()), static_cast<float>(picture.bitmap->height()));
    pictures_.draw(picture, contentRect(texture), to_target, style);
}

// Draws the text centred in the box, shrunk to fit but never enlarged by the fit. A box side of 0
// sets no limit in that direction.
void SceneRecorder::drawText(const std::string& text, float font_size, const Rect& box,
                             const AffineTransform& to_target, const PaintStyle& style) {
    if (text.empty() || font_size <= 0) {
        return;
    }
    const TrueTypeFont& font = TrueTypeFont::instance();
    float widest = 0;
    std::size_t lines = 1;
    std::size_t start = 0;
    // Runs one step past the last character so that the last line, which has no newline after it,
    // is measured too. A newline at the very end adds an empty line to the height.
    for (std::size_t end = 0; end <= text.size(); ++end) {
        if (end == text.size() || text[end] == '\n') {
            widest = std::max(widest, font.lineWidth(text.substr(start, end - start), font_size));
            lines += end < text.size() ? 1 : 0;
            start = end + 1;
        }
    }
    const float tall = font_size * static_cast<float>(lines);
    const float pixels_per_unit = pixelsPerUnit(to_target);
    // A flattened map shows no text and would divide by zero below.
    if (pixels_per_unit <= 0) {
        return;
    }
    // A pixel each side is kept free for the rounding of the text's picture to whole pixels.
    const float room = box.size.width - 2 / pixels_per_unit;
    float fit = 1;
    // With a box 100 wide at 2 pixels per unit the room is 99, so a line of 198 is halved. A box
    // narrower than the two spare pixels gives a fit of 0, and the clamp below then makes the text
    // one pixel in size.
    if (box.size.width > 0 && widest > room) {
        fit = std::max(room, 0.0f) / widest;
    }
    // Tests the height after the width fit, so it can only shrink the text further: with a height
    // of 40 in a box of 30 the fit becomes 0.75.
    if (box.size.height > 0 && tall * fit > box.size.height) {
        fit = box.size.height / tall;
    }
    const float line = font_size * fit;
    // Text is rendered at the size it has on the target, not scaled up from a fixed one: 20 units
    // at 2 pixels per unit ask for 40 pixels.
    const int pixels = static_cast<int>(std::lround(std::clamp(line * pixels_per_unit, 1.0f, kMaxTextPixels)));
    std::shared_ptr<const Bitmap> bitmap = TextBitmaps::instance().get(text, pixels);
    if (!bitmap) {
        return;
    }
    // The picture below holds a plain pointer, so this shared one must live as long as the
    // recorded list is used.
    keep_alive_.push_back(bitmap);
    // Upright text lands one text pixel on one target pixel, on whole pixels, so that it stays crisp.
    const bool upright = to_target.b == 0 && to_target.c == 0 && std::fabs(std::fabs(to_target.a) - std::fabs(to_target.d)) < 1e-6;
    // Turned, skewed or unevenly scaled text cannot match the pixel grid, so its picture is scaled
    // to bring the font to the fitted size, which also evens out the rounding to whole pixels.
    const float units_per_pixel = upright ? 1 / pixels_per_unit : line / static_cast<float>(pixels);
    const Size size(bitmap->width() * units_per_pixel, bitmap->height() * units_per_pixel);
    PicturePainter::Picture picture;
    picture.bitmap = bitmap.get();
    picture.texels = Rect(0, 0, static_cast<float>(bitmap->width()), static_cast<float>(bitmap->height()));
    Rect quad(box.midX() - size.width / 2, box.midY() - size.height / 2, size.width, size.height);
    if (upright) {
        // The corner at the box's left and top is rounded on the target and the shift is divided
        // by the scale to get back to node units: 10.3 becomes 10, which at a scale of 2 moves the
        // quad by -0.15. The sign of d takes care of rows that run downwards.
        const Vec2 corner = to_target.apply(Vec2(quad.minX(), quad.maxY()));
        quad.origin.x += (std::round(corner.x) - corner.x) / static_cast<float>(to_target.a);
        quad.origin.y += (std::round(corner.y) - corner.y) / static_cast<float>(to_target.d);
    }
    pictures_.draw(picture, quad, to_target, style);
}

}  // namespace engine
