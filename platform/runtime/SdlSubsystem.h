#pragma once

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace gw {

/// What went wrong, with SDL's own reason.
inline std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Keeps a part of SDL running.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flags, const char* failure) : flags_(flags) {
        if (SDL_InitSubSystem(flags) != 0)
            throw sdlError(failure);
    }
    ~SdlSubsystem() {
        SDL_QuitSubSystem(flags_);
        if (SDL_WasInit(0) == 0)
            SDL_Quit();
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 flags_;
};

} // namespace gw
