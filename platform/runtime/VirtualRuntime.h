#pragma once

#include "platform/audio/RecordingAudio.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/MemoryStorage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/ScriptedHttp.h"

#include <memory>

namespace gw {

class GlRenderer;
class Window;

/// Window: drawn in a real window on the display, which the app does not wait for, as on a desktop.
enum class Rendering { Off, Offscreen, Window };

/// A runtime with no window, disk, network or speaker, whose time passes only when it is told to. The app
/// runs on it far faster than real time, and a seed replays a run exactly.
class VirtualRuntime : public Runtime {
public:
    /// Pass the `files` of an earlier runtime to start again on the same device. Rendering::Offscreen draws
    /// for real, at the settings' screen size, and throws std::runtime_error where it cannot.
    explicit VirtualRuntime(Settings settings = {}, Rendering rendering = Rendering::Off,
                            std::shared_ptr<MemoryStorage> files = nullptr);
    ~VirtualRuntime() override;

    /// Each step moves the wall clock by kStep, delivers due HTTP answers and real-time calls, and steps the
    /// client. It does not draw.
    void advance(RuntimeClient& client, int steps = 1);
    /// Where the wall clock starts: 2024-01-15, 12:00 UTC.
    static constexpr UnixMillis kStartTime = 1'705'320'000'000;
    /// Sets the wall clock; no timer notices.
    void setNow(UnixMillis time);

    const std::shared_ptr<MemoryStorage>& files() const { return files_; }
    /// Null with Rendering::Off.
    GlRenderer* glRenderer();
    /// Shows the frame that has been drawn, with Rendering::Window.
    void present();

    std::vector<std::string> openedUrls;
    bool exited = false;
    bool handCursor = false;
    bool textInput = false;

    UnixMillis now() const override;
    MemoryStorage& storage() override { return *files_; }
    ScriptedHttp& http() override { return http_; }
    RecordingAudio& audio() override { return audio_; }
    Renderer* renderer() override;
    void openUrl(const std::string& url) override;
    bool isFullScreen() const override { return fullScreen_; }
    void setFullScreen(bool on) override { fullScreen_ = on; }
    void setHandCursor(bool on) override { handCursor = on; }
    void setTextInput(bool on) override { textInput = on; }
    void exit() override { exited = true; }

private:
    std::shared_ptr<MemoryStorage> files_;
    std::unique_ptr<Window> window_;
    ScriptedHttp http_;
    RecordingAudio audio_;
    UnixMillis clockSetTo_ = kStartTime;
    std::int64_t stepsSinceSet_ = 0;
    bool fullScreen_ = false;
};

} // namespace gw
