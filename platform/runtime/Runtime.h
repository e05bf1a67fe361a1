#pragma once

#include "platform/runtime/Http.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Time.h"

#include <string>

namespace gw {

class AudioDevice;
class Renderer;
class RuntimeClient;

/// Everything that comes from outside the game. One runtime exists at a time: the desktop's, or the
/// virtual one on which the whole app runs without a window.
class Runtime {
public:
    explicit Runtime(Settings settings);
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();

    const Settings& settings() const { return settings_; }
    /// For rolls that only change how things look.
    Random& cosmetic() { return cosmetic_; }
    /// Seeds what decides outcomes; independent of the cosmetic stream.
    std::uint64_t outcomeSeed() const { return outcomeSeed_; }

    /// Whether a lost GPU context is replaced; otherwise its loss ends the app.
    bool handleLostContext = true;
    /// Whether the game's thread waits, at a set step, for what it has handed to other threads, so that a run
    /// takes the same steps whatever their speed. Otherwise it takes what is ready, and never waits.
    bool steadyPace = false;

    virtual UnixMillis now() const = 0;
    virtual Storage& storage() = 0;
    virtual Http& http() = 0;
    virtual AudioDevice& audio() = 0;
    /// Null when nothing is drawn.
    virtual Renderer* renderer() = 0;

    /// Opens an http or https address in the system browser; any other is refused.
    virtual void openUrl(const std::string& url) = 0;
    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual void setHandCursor(bool on) = 0;
    /// Whether typed text is wanted (an on-screen keyboard, where there is one).
    virtual void setTextInput(bool on) = 0;
    /// The app ends itself, as its exit prompt's "Yes" does.
    virtual void exit() = 0;
    /// The app is ended from outside: its window is closed, or it is asked to by a signal. As a phone's
    /// system ends an app, it is put away first, and so keeps what it keeps when put away; then the run ends.
    void close(RuntimeClient& client);

protected:
    /// Puts the client away, or brings it back, where that changes anything.
    virtual void setActive(RuntimeClient& client, bool active);

private:
    Settings settings_;
    std::uint64_t outcomeSeed_;
    Random cosmetic_;
};

} // namespace gw
