#pragma once

#include "platform/display/Signal.h"
#include "platform/display/Tween.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/Input.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gw {

class Node;
class Painter;
struct Mesh;

/// A parent keeps its children; a view may keep them too. A released node stays safe to use, but inert.
template <typename T>
using Ptr = std::shared_ptr<T>;

template <typename T = Node, typename... Args>
Ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

struct Touch {
    TouchPhase phase = TouchPhase::Hover;
    /// In stage coordinates.
    Point position;
    /// The node that was hit; it stays the target from Began until Ended or Cancelled.
    Node* target = nullptr;
};

/// A node of the scene tree. On its own it is a container; Image, Quad, TextField and others draw.
class Node : public Owner, public std::enable_shared_from_this<Node> {
public:
    Node();
    ~Node() override;

    /// For those who look for a node: the tests, the log.
    std::string name;

    /// The pivot, in the node's own coordinates, lies at (x, y) of the parent.
    double x = 0, y = 0;
    double pivotX = 0, pivotY = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    /// False lets touches pass through the node and all below it. Transparency alone does not: see `settled`.
    bool touchable = true;
    /// Takes all saturation from the node and all below it.
    bool greyed = false;
    bool handCursor = false;
    /// Limits drawing and touches to a rectangle in the node's own coordinates.
    std::optional<Rect> clipRect;

    /// Touches of this node or of any below it, innermost node first.
    Signal<const Touch&> touched;

    Point position() const { return {x, y}; }
    void moveTo(Point to) { x = to.x, y = to.y; }
    void setScale(double both) { scaleX = scaleY = both; }

    Tween tween(Seconds duration, Ease curve = Ease::Linear) { return {*this, duration, curve}; }
    /// Stops this node's tweens where they stand; their callbacks do not run.
    void cancelTweens();

    /// Makes a child on top of the others. On the stage, the child is built before this returns.
    template <typename T = Node, typename... Args>
    Ptr<T> add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    /// The same, placed before it is built.
    template <typename T = Node, typename... Args>
    Ptr<T> addAt(Point at, Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        child->moveTo(at);
        return addChild(std::move(child));
    }
    /// Takes the node from wherever it is and puts it on top.
    template <typename T>
    Ptr<T> addChild(Ptr<T> child) {
        insertChild(child, children_.size());
        return child;
    }
    void insertChild(const Ptr<Node>& child, std::size_t index);
    /// Ties a node that stands in someone else's layer to this one: it is released along with it.
    template <typename T>
    Ptr<T> adopt(Ptr<T> stranger) {
        addDependant(stranger);
        return stranger;
    }

    /// Takes the node off the tree, still alive, to be added again.
    void removeFromParent();
    /// Ends the node and all below it: `dispose` runs, it leaves the tree, and its tweens, calls and
    /// listeners are dropped. Its memory lasts to the end of the step, so a callback may release its own
    /// node.
    void release();
    void releaseChildren();
    bool released() const { return released_; }

    Node* parent() const { return parent_; }
    const std::vector<Ptr<Node>>& children() const { return children_; }
    bool onStage() const { return onStage_; }
    /// Whether `other` is this node or below it.
    bool contains(const Node* other) const;

    /// From the node's own coordinates to its parent's, and to the stage's.
    Transform transform() const;
    Transform stageTransform() const;
    Point toStage(Point local) const { return stageTransform().apply(local); }
    Point fromStage(Point onStage) const { return stageTransform().inverse().apply(onStage); }

    /// The box around the node's content and its children, in its own coordinates.
    virtual Rect bounds() const;
    /// The size of that box in the parent's coordinates.
    double width() const { return transform().apply(bounds()).width; }
    double height() const { return transform().apply(bounds()).height; }

    /// The topmost visible, touchable node with content at a point of this node's coordinates.
    virtual Node* hitTest(Point local);
    /// Whether the player sees the node for what it is: it is not transparent, not fading in from nothing or
    /// out to nothing, and not on its way out (`Tween::leaving`). One that is not takes no touch, nor does
    /// anything below it, yet it keeps the touch from what lies under it.
    bool settled() const;

    /// Freezes the picture of all below this node into one batch, until `unflatten` or the next `flatten`.
    void flatten();
    void unflatten();

protected:
    friend class Painter;
    friend class Pointer;
    friend class Stage;
    friend class Tween;

    /// Runs once, when the node first reaches the stage, before its children's.
    virtual void onAddetToStage() {}
    /// Runs once, when the node is released, before its children are. For what it holds outside the tree.
    virtual void dispose() {}

    /// The area of what the node itself draws, in its own coordinates.
    virtual Rect contentRect() const { return {}; }
    /// Draws that, under its children.
    virtual void paint(Painter& /*painter*/) const {}
    /// Offered the wheel's turns, innermost node first, until one answers true.
    virtual bool onWheel(double /*notches*/) { return false; }
    /// A widget's own answer to a touch, before the listeners of `touched` hear of it.
    virtual void reactTo(const Touch& /*touch*/) {}

private:
    void addDependant(const Ptr<Node>& stranger);
    void releaseDependants();
    void markOnStage(bool on);
    void buildOnce();

    static inline std::size_t liveCount_ = 0;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    std::vector<std::weak_ptr<Node>> dependants_;
    JobList tweens_;
    /// The frozen picture; recorded when it is first drawn, so that it costs nothing without a renderer.
    mutable std::unique_ptr<Mesh> frozen_;
    bool flattened_ = false;
    bool built_ = false;
    bool onStage_ = false;
    bool released_ = false;
};

/// Releases the node, if there is one, and forgets it.
template <typename T>
void discard(Ptr<T>& node) {
    if (const auto held = std::exchange(node, nullptr))
        held->release();
}

} // namespace gw
