#pragma once
// Walks a node tree in drawing order and records what each visible node shows into a draw list: children of
// negative z-order first, then the node itself, then the rest (the tree keeps them by z-order and arrival);
// world transforms composed on the way; displayed colour and opacity with their cascades; blend functions;
// the gray filter of nodes on the gray program; clipping nodes (stencil, inverted, alpha threshold) and
// clipping panels as stencil clips around their children.

#include "engine/AffineTransform.h"
#include "engine/Geometry.h"
#include "engine/PaintStyle.h"
#include "engine/PicturePainter.h"
#include "engine/ShapePainter.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Bitmap;
class Button;
class DrawList;
class ImageView;
class LoadingBar;
class Node;
class Panel;
class ParticleSystem;
class ProgressTimer;
class RenderTexture;
class SkeletonAnimation;
class Sprite;
class TextWidget;

class SceneRecorder {
public:
    // Texts drawn are kept alive in `keep_alive` until the list is rasterized.
    SceneRecorder(DrawList& list, std::vector<std::shared_ptr<const Bitmap>>& keep_alive);

    // The node and its subtree; `to_target` maps the space the node is placed in (its parent's) to target
    // pixels.
    void record(Node* node, const AffineTransform& to_target);

    // Whether the node is drawn with the gray filter: its program was added to the program cache under the
    // gray program's name.
    static bool isGray(const Node& node);

private:
    enum class Clip { None, Clipped, ShowsNothing };

    void visit(Node* node, const AffineTransform& parent_to_target);
    Clip openClip(Node* node, const AffineTransform& to_target);
    void drawOwn(Node* node, const AffineTransform& to_target, const AffineTransform& parent_to_target);
    // The node's displayed colour and opacity.
    PaintStyle styleOf(const Node& node, const BlendFunc& blend) const;

    void drawProgressTimer(const ProgressTimer& timer, const AffineTransform& to_target, const PaintStyle& style);
    void drawParticles(const ParticleSystem& system, const AffineTransform& to_target, const PaintStyle& style);
    void drawSkeleton(const SkeletonAnimation& skeleton, const AffineTransform& to_target, const PaintStyle& style);
    void drawButton(const Button& button, const AffineTransform& to_target, const PaintStyle& style);
    void drawLoadingBar(const LoadingBar& bar, const AffineTransform& to_target, const PaintStyle& style);
    void drawPanel(const Panel& panel, const AffineTransform& to_target);
    void drawRenderTexture(const RenderTexture& texture, const AffineTransform& to_target, const PaintStyle& style);
    // The text's lines centred in `box`, shrunk to fit it when too wide or tall (a box without area takes the
    // text at its size, centred on the box's origin).
    void drawText(const std::string& text, float font_size, const Rect& box, const AffineTransform& to_target,
                  const PaintStyle& style);

    DrawList& list_;
    std::vector<std::shared_ptr<const Bitmap>>& keep_alive_;
    PicturePainter pictures_;
    ShapePainter shapes_;
    bool in_stencil_ = false;  // drawing a stencil: every shape counts, whatever its opacity
};

}  // namespace engine
