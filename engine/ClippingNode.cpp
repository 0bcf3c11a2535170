/*
 * Keeps a stencil node outside the child list in step with its owner's life cycle. Since the base
 * class does not know the stencil, entering, exiting and cleanup are forwarded by hand, and
 * setStencil() does the same for a swap made while running.
 */
#include "engine/ClippingNode.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    auto* node = new ClippingNode();
    return autoreleaseIfInit(node, node->init());
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    return autoreleaseIfInit(node, node->initWithStencil(stencil));
}

bool ClippingNode::init() {
    return initWithStencil(nullptr);
}

bool ClippingNode::initWithStencil(Node* stencil) {
    if (!Node::init()) {
        return false;
    }
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    // Setting the same stencil again must not exit and clean up a node that stays in use.
    if (stencil == stencil_.get()) {
        return;
    }
    // Held while its hooks run, which may drop the last other reference.
    RefPtr<Node> previous = stencil_;
    stencil_ = stencil;
    if (previous && isRunning()) {
        if (previous->isRunning()) {
            previous->onExit();
        }
        previous->cleanup();
    }
    if (stencil_ && isRunning() && !stencil_->isRunning()) {
        stencil_->onEnter();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // The running checks keep a stencil from being entered or exited twice. It enters after this
    // node and exits before it.
    if (stencil_ && !stencil_->isRunning()) {
        stencil_->onEnter();
    }
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) {
        stencil_->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (stencil_) {
        stencil_->cleanup();
    }
}

}  // namespace engine
