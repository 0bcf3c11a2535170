#pragma once
// A node that shows its children only where its stencil draws (or, inverted, everywhere else). The stencil is
// any node, kept outside the children but entered, exited and cleaned up with the clipping node, so that its
// own actions run; a renderer draws it in the clipping node's space.

#include "engine/Node.h"
#include "engine/RefPtr.h"

namespace engine {

class ClippingNode : public Node {
public:
    // A clipping node with no stencil (it shows nothing until it has one).
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool initWithStencil(Node* stencil);

    Node* getStencil() const { return stencil_.get(); }
    // A stencil replaced while running is exited and cleaned up; the new one enters at once.
    void setStencil(Node* stencil);

    // Inverted: the children show everywhere except where the stencil draws.
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    // Stencil pixels count where their alpha is above the threshold; 1 (the default) counts the stencil's
    // whole shape, whatever its pixels hold.
    float getAlphaThreshold() const { return alpha_threshold_; }
    void setAlphaThreshold(float threshold) { alpha_threshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alpha_threshold_ = 1;
};

}  // namespace engine
