/*
 * Keeps the scene tree and the life of its nodes. Entering the stage marks a whole subtree first
 * and then builds it from the top down, each node once. Release runs the other way out: the node's
 * own hook, its scheduled work, its dependants, its children, and last its place in the tree.
 * Hooks and callbacks may change the tree at nearly every step, so loops run over copies and flags
 * are set before calls.
 */
#include "platform/display/Node.h"

#include "platform/display/Mesh.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace gw {

Node::Node() {
    ++liveCount_;
}

Node::~Node() {
    endLife();
    releaseDependants();
    // Children that someone else still holds live on, so they must not point to a parent that is
    // gone. Unlike dependants, they are not released here.
    for (const auto& child : children_)
        child->parent_ = nullptr;
    --liveCount_;
}

void Node::cancelTweens() {
    tweens_.cancelAll();
}

void Node::insertChild(const Ptr<Node>& child, std::size_t index) {
    assert(!child->contains(this) && "a node cannot be put below itself");
    // `child` may refer to the very place that it is about to leave.
    const Ptr<Node> held = child->shared_from_this();
    if (released_)
        held->release();
    if (held->released_)
        return;

    held->removeFromParent();
    // The index is limited only after the removal, which may have shortened this very list: moving
    // one of three children to the top passes 3, but only 2 are left.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     held);
    held->parent_ = this;
    if (onStage_) {
        held->markOnStage(true);
        held->buildOnce();
    }
}

void Node::markOnStage(bool on) {
    onStage_ = on;
    for (const auto& child : children_)
        child->markOnStage(on);
}

void Node::buildOnce() {
    if (!onStage_ || released_)
        return;
    // Those that it adds are built as they are added; building may also remove any of these.
    const auto earlierChildren = children_;
    // Set before the call, so that a node which leaves and re-enters the stage within its own hook
    // is not built twice.
    if (!std::exchange(built_, true))
        onAddetToStage();
    for (const auto& child : earlierChildren)
        child->buildOnce();
}

void Node::addDependant(const Ptr<Node>& stranger) {
    if (released_)
        return stranger->release();
    std::erase_if(dependants_, [](const auto& dependant) { return dependant.expired(); });
    dependants_.push_back(stranger);
}

void Node::releaseDependants() {
    for (const auto& dependant : std::exchange(dependants_, {}))
        if (const auto node = dependant.lock())
            node->release();
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    // The parent's list may hold the last reference, and erasing it would destroy this node in the
    // middle of the function.
    const auto self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    if (onStage_)
        markOnStage(false);
    Stage::keepUntilIdle(self);
}

void Node::release() {
    if (std::exchange(released_, true))
        return;
    const auto self = weak_from_this().lock();
    // Runs while the owner is still alive; whatever it schedules on this node is dropped by the
    // next line.
    dispose();
    endLife();
    releaseDependants();
    releaseChildren();
    unflatten();
    touched = {};
    if (parent_)
        removeFromParent();
    else
        Stage::keepUntilIdle(self);
}

void Node::releaseChildren() {
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this)
            child->release();
}

bool Node::contains(const Node* other) const {
    while (other && other != this)
        other = other->parent_;
    return other != nullptr;
}

Transform Node::transform() const {
    Transform result{scaleX, 0, 0, scaleY};
    if (rotation != 0) {
        const double cos = std::cos(rotation);
        const double sin = std::sin(rotation);
        result = {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY};
    }
    // Shifts the result so that the pivot lands on (x, y). With x = 100, pivotX = 10 and scale 2,
    // the pivot scales to 20, so tx is 80.
    const Point pivot = result.apply(Point{pivotX, pivotY});
    result.tx = x - pivot.x;
    result.ty = y - pivot.y;
    return result;
}

Transform Node::stageTransform() const {
    return parent_ ? parent_->stageTransform() * transform() : transform();
}

Rect Node::bounds() const {
    Rect box = contentRect();
    for (const auto& child : children_)
        if (const Rect inner = child->bounds(); !inner.empty())
            box = box.united(child->transform().apply(inner));
    return box;
}

Node* Node::hitTest(Point local) {
    if (!visible || !touchable || (clipRect && !clipRect->contains(local)))
        return nullptr;
    // The last child is drawn on top, so it is asked first.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if (Node* hit = (*child)->hitTest((*child)->transform().inverse().apply(local)))
            return hit;
    return contentRect().contains(local) ? this : nullptr;
}

bool Node::settled() const {
    return alpha != 0 && !tweens_.any(Tween::keepsFromTouches);
}

void Node::flatten() {
    flattened_ = true;
    if (frozen_)
        frozen_->clear();
}

void Node::unflatten() {
    flattened_ = false;
    if (frozen_)
        frozen_->clear();
}

} // namespace gw
