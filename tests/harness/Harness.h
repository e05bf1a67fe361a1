#pragma once

#include "Main.h"
#include "harness/Sight.h"
#include "platform/runtime/VirtualRuntime.h"

#include <deque>

namespace gw {

enum class Device { Desktop, Android, Ios };

struct HarnessOptions {
    Device device = Device::Desktop;
    /// 1024 by 768 gives the large layout.
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 1;
    bool debug = false;
    /// Needed for `screenshot`. Even then nothing is drawn unless it is asked for.
    Rendering rendering = Rendering::Off;
    /// The device's files; none at first, if null.
    std::shared_ptr<MemoryStorage> storage;
    /// Script its answers through `runtime().http()` before the splash ends.
    std::string contentServer;
};

/// Runs the real app without a window, and acts on it only as a player can: with touches that go through hit
/// testing, and with keys. Time passes only in `step`, `run`, `drag` and what is built on them.
///
///     Harness app({.device = Device::Android});
///     ASSERT_TRUE(app.enterGame());
///     ASSERT_TRUE(app.tap("spin"));
///     app.run(5s);
///
/// One exists at a time. Points are in stage coordinates.
class Harness {
public:
    /// The app is then at the start of its splash.
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    VirtualRuntime& runtime() { return *runtime_; }
    Stage& stage() { return app_->stage(); }
    MemoryStorage& storage() { return *options_.storage; }

    /// If set, it is handed every step to take, and may time it or draw after it.
    std::function<void(const Callback& takeStep)> aroundStep;

    void step(int steps = 1);
    void run(Seconds time);
    /// Asks before every step. False if the limit passed first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, Seconds limit = 60s);
    /// Since the harness was made, restarts included.
    Seconds elapsed() const { return kStep * steps_; }

    /// Waits for the splash to end and the launcher to take touches.
    [[nodiscard]] bool enterLauncher();
    /// Then presses Play, and waits until the game screen has faded in and is in front.
    [[nodiscard]] bool enterGame();

    void tap(Point point);
    /// At a point where the node can really be hit. False, and nothing is touched, if there is none.
    bool tap(const Node& node);
    /// The topmost node of that name that can be hit.
    bool tap(std::string_view name);
    /// Whether a touch reaches it; a disabled button is reached, and ignores the touch.
    static bool canTap(const Node& node) { return touchPointOf(node).has_value(); }
    bool canTap(std::string_view name) { return touchPoint(name).has_value(); }
    void drag(Point from, Point to, Seconds time = 0.25s);
    void wheel(Point point, double notches) { stage().wheel(point, notches); }
    void hover(Point point) { stage().touch(TouchPhase::Hover, point); }
    bool hover(const Node& node);
    void key(Key key) { stage().key(key); }
    void type(std::string_view text) { stage().text(text); }

    void deactivate() { stage().setActive(false); }
    void activate() { stage().setActive(true); }
    /// Ends the app as closing its window or a signal to end does; then `runtime().exited` holds, and
    /// `restart` starts it again on what it wrote.
    void close() { runtime().close(stage()); }
    /// Ends the app without warning and starts it again on the same files, with the wall clock `away` later.
    /// The next seed is used, and `runtime()` is a new one. Let go of the old app's nodes first.
    void restart(Seconds away = {});

    /// Every T on the stage, shown or not, back to front.
    template <typename T = Node>
    std::vector<Ptr<T>> findAll(std::optional<std::string_view> name = {}) {
        std::vector<Ptr<T>> found;
        const auto collect = [&](Node& node) {
            if (T* match = !name || node.name == *name ? dynamic_cast<T*>(&node) : nullptr)
                found.emplace_back(node.shared_from_this(), match);
        };
        forEachNode(stage().root(), collect);
        forEachNode(stage().dialogs(), collect);
        return found;
    }
    /// The topmost that is shown; failing that the topmost; failing that null.
    template <typename T = Node>
    Ptr<T> find(std::optional<std::string_view> name = {}) {
        const auto all = findAll<T>(name);
        for (auto node = all.rbegin(); node != all.rend(); ++node)
            if (isShown(**node))
                return *node;
        return all.empty() ? nullptr : all.back();
    }

    /// Visible, not transparent, and on the screen. It may still lie under something else.
    static bool isShown(const Node& node);
    bool isShown(std::string_view name);
    /// The texts of all text fields that are shown.
    std::vector<std::string> shownTexts();
    /// Whether one of them contains the text.
    bool showsText(std::string_view text);

    /// The debug log; like the sounds, only the latest few thousand.
    const std::deque<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    /// The lines that contain the text.
    std::vector<std::string> logged(std::string_view text) const;
    RecordingAudio& sounds() { return runtime_->audio(); }
    /// Writes a PNG. False without rendering, or if the file cannot be written.
    [[nodiscard]] bool screenshot(const std::string& path);

private:
    void launch();
    void quit();
    std::optional<Point> touchPoint(std::string_view name);

    HarnessOptions options_;
    std::deque<std::string> log_;
    std::int64_t steps_ = 0;
    std::optional<VirtualRuntime> runtime_;
    std::optional<Main> app_;
};

} // namespace gw
