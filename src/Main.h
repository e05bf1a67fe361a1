#pragma once

#include "platform/display/Stage.h"

#include <future>
#include <optional>

namespace gw {

/// The app. It plays the splash, decides the device kind and the layout, and starts the shell; from then on
/// it follows the window and the foreground, and answers the Back key.
class Main : public Owner {
public:
    /// `splash`: as `decodeSplash` gave it, or decoded as it is shown.
    explicit Main(Runtime& runtime, std::future<Bitmap> splash = {});
    /// Leaves nothing behind, so that another can be made in the same process.
    ~Main() override;

    /// Starts decoding the splash, which the first frame shows, on threads of its own; call it before the
    /// runtime opens its window, which takes as long.
    static std::future<Bitmap> decodeSplash();

    /// What the runtime drives.
    Stage& stage() { return *stage_; }
    /// The splash is over and the shell is up.
    bool started() const { return !splash_; }

private:
    void showSplash(std::future<Bitmap> texels);
    void startGame();
    void fitViewport(int width, int height);
    static void btnHandler(Key key);

    Runtime& runtime_;
    std::optional<Stage> stage_;
    Ptr<Node> splash_;
};

} // namespace gw
