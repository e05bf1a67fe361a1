#pragma once

#include "platform/runtime/CurlHttp.h"
#include "platform/runtime/FileStorage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Window.h"

struct SDL_Cursor;
union SDL_Event;

namespace gw {

class RuntimeClient;
class SdlInput;

/// The runtime of a desktop: a real window, disk, network, speaker and clock.
class DesktopRuntime : public Runtime {
public:
    /// An empty folder means the user's data folder. Throws std::runtime_error if there is no usable display.
    DesktopRuntime(Settings settings, const char* title, const std::string& storageFolder);
    ~DesktopRuntime() override;

    /// From now on SIGTERM and SIGINT close the app as its window's close does, once it runs; call it first
    /// thing, so that one that comes while the app starts does too.
    static void catchEndSignals();

    /// Drives the client until the app exits, the window is closed or the process is asked to end.
    void run(RuntimeClient& client);

    UnixMillis now() const override;
    Storage& storage() override { return storage_; }
    Http& http() override { return http_; }
    AudioDevice& audio() override { return *audio_; }
    Renderer* renderer() override;
    void openUrl(const std::string& url) override;
    bool isFullScreen() const override { return window_.isFullScreen(); }
    void setFullScreen(bool on) override { window_.setFullScreen(on); }
    void setHandCursor(bool on) override;
    void setTextInput(bool on) override;
    void exit() override { exiting_ = true; }

private:
    void handle(const SDL_Event& event, RuntimeClient& client, SdlInput& input);
    void reportSize(RuntimeClient& client, SdlInput& input);
    void setActive(RuntimeClient& client, bool active) override;
    void drawFrame(RuntimeClient& client);

    Window window_;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> hand_;
    FileStorage storage_;
    CurlHttp http_;
    std::unique_ptr<AudioDevice> audio_;
    bool active_ = true;
    bool contextLost_ = false;
    bool exiting_ = false;
};

} // namespace gw
