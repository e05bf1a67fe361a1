#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/display/Node.h"
#include "platform/runtime/Runtime.h"

#include <map>

namespace gw {

class Pointer;
struct DrawList;

/// The display framework: the scene tree with its clocks, its input and its drawing. Its coordinates are
/// the pixels of the device's full screen. One stage exists at a time, and it is running when made.
class Stage : public RuntimeClient {
public:
    explicit Stage(Runtime& runtime);
    /// Releases the whole tree.
    ~Stage() override;

    static Stage& current();

    /// Where the app puts its content.
    Node& root();
    /// Above the root, for modal dialogs.
    Node& dialogs();
    double width() const;
    double height() const;

    /// A stopped stage neither steps, draws nor takes input, and its sounds are paused.
    void start();
    void stop();
    bool running() const;
    /// The part of the window that the stage fills. False, and nothing changes, if it is empty.
    bool setViewport(const Rect& viewport);

    Signal<bool> activeChanged;
    Signal<int, int> resized;
    Signal<Key> keyPressed;
    Signal<std::string_view> textTyped;
    /// Every touch, after its target has had it; the target is null where nothing was hit.
    Signal<const Touch&> touched;

    void registerFont(std::string_view name, std::shared_ptr<const BitmapFont> font);
    /// The font registered under the name; failing that the baked style of that name, registered now.
    std::shared_ptr<const BitmapFont> font(std::string_view name);
    /// Registers the baked style of that name, unless one is, and decodes its texture on another thread, so
    /// that the frame that first asks for it does not have to.
    void prepareFont(std::string_view name);

    /// What a touch at this point of the stage would hit, or null: also where it would hit a node that is not
    /// settled, or one below such a node.
    Node* hitTest(Point position);
    /// Ends the touch in progress, if there is one, as Cancelled.
    void cancelTouch();
    /// The touch in progress has become a drag of `node`: for the nodes below that, it is Cancelled. False if
    /// another node has taken it already.
    bool captureTouch(Node& node);

    /// The triangles of the stage as it looks now; valid until the tree changes.
    const DrawList& drawList();
    /// The stage as it looks now. Without a renderer, one black pixel.
    Bitmap drawToBitmap();

    /// For finding leaks: nodes in memory, and calls and tweens that wait on either clock.
    static std::size_t liveNodes();
    std::size_t pendingTasks() const;

    void step() override;
    void passRealTime(Seconds passed) override;
    void draw() override;
    void touch(TouchPhase phase, Point position) override;
    void wheel(Point position, double notches) override;
    void key(Key key) override;
    void text(std::string_view typed) override;
    void setActive(bool active) override;
    void resize(int width, int height) override;

private:
    friend class Node;

    /// Keeps a node in memory to the end of the step or input event, if there is a stage.
    static void keepUntilIdle(Ptr<Node> node);
    void becomeIdle();
    Point fromWindow(Point position) const;

    Runtime& runtime_;
    Rect viewport_;
    Ptr<Node> tree_, root_, dialogs_;
    std::unique_ptr<Pointer> pointer_;
    std::unique_ptr<Painter> painter_;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> fonts_;
    std::vector<Ptr<Node>> leaving_;
    bool running_ = true;
    bool active_ = true;
};

} // namespace gw
