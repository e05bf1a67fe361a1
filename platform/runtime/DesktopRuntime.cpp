/*
 * Runs the app on a desktop through SDL. `run` is the loop: it waits, passes events to the client,
 * moves requests and real-time timers along, then takes the steps that are due and draws once.
 * Events and calls from the app set `active_`, `contextLost_` and `exiting_`, which the loop and
 * `drawFrame` act on. A signal to end only sets `endSignalled`, which the loop turns into the same
 * `close` as the window's own.
 */
#include "platform/runtime/DesktopRuntime.h"

#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/render/GlRenderer.h"
#include "platform/runtime/EmbeddedFiles.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Pacer.h"
#include "platform/runtime/SdlInput.h"
#include "platform/runtime/SdlSubsystem.h"

#include <csignal>
#include <thread>
#include <utility>

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;

/// How long an inactive app sleeps before it looks at its timers, its requests and the signals to end.
constexpr int kInactiveWaitMs = 100;

// Written inside a signal handler, where little more than setting a flag of this type is allowed.
volatile std::sig_atomic_t endSignalled = 0;

extern "C" void noteEndSignal(int /*signal*/) {
    endSignalled = 1;
}

// SDL allocates the path, so SDL_free has to release it; the caller gets a copy.
std::string userDataFolder(const char* title) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", title), SDL_free);
    if (!folder)
        throw sdlError("no data folder; name one with --storage");
    return folder.get();
}

// If `MixerAudio` throws std::runtime_error, the reason is logged and the app goes on without
// sound.
std::unique_ptr<AudioDevice> openAudio() {
    try {
        return std::make_unique<MixerAudio>(embeddedFile);
    } catch (const std::runtime_error& error) {
        trace(std::string("playing in silence: ") + error.what());
        return std::make_unique<SilentAudio>();
    }
}

} // namespace

// `settings` has been moved into the base by the time the window is built, so the size is read
// back through `Runtime::settings()`.
DesktopRuntime::DesktopRuntime(Settings settings, const char* title, const std::string& storageFolder)
    : Runtime(std::move(settings)), window_(Window::Kind::OnScreen, Runtime::settings().screenWidth,
                                            Runtime::settings().screenHeight, title),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor),
      storage_(storageFolder.empty() ? userDataFolder(title) : storageFolder), audio_(openAudio()) {
    window_.setIcon(embeddedFile("icon.png"));
    // SDL 2 starts with text input on where there is no on-screen keyboard; here it stays off
    // until `setTextInput` asks for it.
    SDL_StopTextInput();
}

DesktopRuntime::~DesktopRuntime() = default;

void DesktopRuntime::catchEndSignals() {
    // SDL would turn them into a quit, but only where nothing else has them; a shell ignores SIGINT for a
    // job that it starts in the background, and then an end asked for would go unanswered.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = noteEndSignal;
    // The loop looks for it in time; no other thread's call need fail for it.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

void DesktopRuntime::run(RuntimeClient& client) {
    SdlInput input(client);
    reportSize(client, input);
    Pacer pacer;
    Clock::time_point previous = Clock::now();

    while (!exiting_) {
        // The sleep is counted from the last wake-up, so time spent on work shortens it. The
        // inactive wait takes no event itself, but leaves it queued for the poll below.
        if (active_)
            std::this_thread::sleep_until(previous + pacer.untilNextStep());
        else
            SDL_WaitEventTimeout(nullptr, kInactiveWaitMs);
        const Clock::time_point moment = Clock::now();
        const Seconds passed = moment - std::exchange(previous, moment);
        // Time spent inactive is kept from the pacer, so no steps pile up to be caught up on
        // later.
        const int steps = active_ ? pacer.pass(passed) : 0;

        for (SDL_Event event; !exiting_ && SDL_PollEvent(&event);)
            handle(event, client, input);
        // This also finds a signal that came before the loop began. The flag is not cleared, but
        // `exiting_` prevents a second close.
        if (endSignalled && !exiting_)
            close(client);
        http_.poll();
        client.passRealTime(passed);
        // `active_` is read again because an event may just have put the app away. Steps that fell
        // due together share one frame: three due means three calls of `step` and one drawing.
        if (active_ && steps > 0) {
            for (int step = 0; step < steps; ++step)
                client.step();
            drawFrame(client);
        }
    }
}

void DesktopRuntime::handle(const SDL_Event& event, RuntimeClient& client, SdlInput& input) {
    // The renderer keeps a hidden window of its own, whose events are not the app's.
    if (event.type == SDL_WINDOWEVENT && event.window.windowID != window_.id())
        return;
    input.handle(event);
    if (event.type == SDL_QUIT)
        close(client);
    // Only noted here; `drawFrame` renews the context before it next draws.
    if (event.type == SDL_RENDER_DEVICE_RESET)
        contextLost_ = true;
    if (event.type != SDL_WINDOWEVENT)
        return;

    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        // SDL_QUIT comes only once the last window has gone, and the renderer's hidden one stays.
        return close(client);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return reportSize(client, input);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return setActive(client, false);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return setActive(client, true);
    default:
        return;
    }
}

void DesktopRuntime::reportSize(RuntimeClient& client, SdlInput& input) {
    const Point pixels = window_.pixelSize();
    window_.noteSize();
    // A window 2560 pixels wide whose pointer range is 1280 gives a density of 2.
    input.density = pixels.x / window_.pointerSize().x;
    client.resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

void DesktopRuntime::setActive(RuntimeClient& client, bool active) {
    // Several events can tell of one change, so only a real one is passed on: minimized and then
    // hidden reaches the client once.
    if (std::exchange(active_, active) != active)
        client.setActive(active);
}

void DesktopRuntime::drawFrame(RuntimeClient& client) {
    // The exchange clears the flag, so a loss that an event reported is dealt with once.
    if (std::exchange(contextLost_, false) || GlRenderer::contextLost()) {
        if (!handleLostContext)
            throw std::runtime_error("the graphics context was lost");
        trace("the graphics context was lost; making a new one");
        window_.renewContext();
    }
    client.draw();
    window_.present();
}

UnixMillis DesktopRuntime::now() const {
    // The wall clock can be set forward or back, which is why the loop times itself with the
    // steady `Clock` instead.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

Renderer* DesktopRuntime::renderer() {
    return &window_.renderer();
}

void DesktopRuntime::openUrl(const std::string& url) {
    if (!isWebAddress(url))
        trace("not a web address: " + url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        trace(sdlError("cannot open " + url).what());
}

void DesktopRuntime::setHandCursor(bool on) {
    // If the hand could not be created, the default cursor serves for both.
    SDL_Cursor* wanted = on && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor())
        SDL_SetCursor(wanted);
}

void DesktopRuntime::setTextInput(bool on) {
    (on ? SDL_StartTextInput : SDL_StopTextInput)();
}

} // namespace gw
