#pragma once

#include "platform/display/Stage.h"

#include <optional>

namespace gw {

/// The app. It plays the splash, decides the device kind and the layout, and starts the shell; from then on
/// it follows the window and the foreground, and answers the Back key.
class Main : public Owner {
public:
    explicit Main(Runtime& runtime);
    /// Leaves nothing behind, so that another can be made in the same process.
    ~Main() override;

    /// What the runtime drives.
    Stage& stage() { return *stage_; }
    /// The splash is over and the shell is up.
    bool started() const { return !splash_; }

private:
    void showSplash();
    void startGame();
    void fitViewport(int width, int height);
    static void btnHandler(Key key);

    Runtime& runtime_;
    std::optional<Stage> stage_;
    Ptr<Node> splash_;
};

} // namespace gw
