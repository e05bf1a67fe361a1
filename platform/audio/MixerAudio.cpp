#include "platform/audio/MixerAudio.h"

#include "platform/runtime/SdlSubsystem.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <dlfcn.h>

namespace gw {
namespace {

constexpr int kRate = 44100;
constexpr int kEveryChannel = -1;
constexpr int kEndlessly = -1;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::span<float> asFloats(void* samples, int bytes) {
    return {static_cast<float*>(samples), bytes / sizeof(float)};
}

// Where there is no sound card, the ALSA library writes a page of its configuration errors to standard
// error as SDL tries it, though SDL reports the failure itself. Its handler is set in the library that SDL
// loads later, which stays loaded for the rest of the run.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

void quietenAlsa() {
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa)
        return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaError);
}

} // namespace

MixerAudio::MixerAudio(Files files)
    : files_(std::move(files)),
      subsystem_((quietenAlsa(), std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO, "no audio device"))),
      silence_(nullptr, Mix_FreeChunk) {
    // In floats, a sum beyond full scale reaches the limiter unharmed.
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0)
        throw sdlError("no audio device");
    Mix_AllocateChannels(kChannels);
    Mix_MasterVolume(MIX_MAX_VOLUME);
    silence_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(zeros_.data()), sizeof zeros_));
    Mix_RegisterEffect(MIX_CHANNEL_POST, limit, nullptr, this);
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(kEveryChannel);
    silence_.reset();
    Mix_CloseAudio();
}

AudioDevice::Voice MixerAudio::play(const Sound& sound, double volume, bool looping) {
    const int index = freeChannel();
    Channel& channel = channels_[index];
    channel = {++latest_, std::make_unique<OggStream>(files_(sound.path), kRate, looping)};
    Mix_Volume(index, mixerVolume(volume));
    Mix_PlayChannel(index, silence_.get(), kEndlessly);
    Mix_RegisterEffect(index, fill, nullptr, this);
    return channel.voice;
}

void MixerAudio::setVolume(Voice voice, double volume) {
    if (const auto index = channelOf(voice))
        Mix_Volume(*index, mixerVolume(volume));
}

void MixerAudio::stopLooping(Voice voice) {
    if (const auto index = channelOf(voice))
        channels_[*index].stream->looping = false;
}

void MixerAudio::stop(Voice voice) {
    if (const auto index = channelOf(voice))
        channels_[*index].stream->stop();
}

void MixerAudio::setMasterVolume(double volume) {
    Mix_MasterVolume(mixerVolume(volume));
}

void MixerAudio::setPaused(bool paused) {
    paused_ = paused;
}

void MixerAudio::fill(int channel, void* samples, int bytes, void* self) {
    // Left alone, the samples stay silent and the stream stays where it is.
    if (const auto& audio = *static_cast<MixerAudio*>(self); !audio.paused_)
        audio.channels_[channel].stream->read(asFloats(samples, bytes));
}

void MixerAudio::limit(int /*channel*/, void* samples, int bytes, void* self) {
    static_cast<MixerAudio*>(self)->limiter_.apply(asFloats(samples, bytes));
}

std::optional<int> MixerAudio::channelOf(Voice voice) const {
    for (int index = 0; index < kChannels; ++index)
        if (channels_[index].stream && channels_[index].voice == voice)
            return index;
    return std::nullopt;
}

int MixerAudio::freeChannel() {
    for (int index = 0; index < kChannels; ++index)
        if (channels_[index].stream && channels_[index].stream->ended())
            halt(index);

    // An idle channel has voice 0. When all are busy, the oldest sound that is no loop gives way.
    const auto worth = [](const Channel& channel) {
        return std::pair(channel.stream && channel.stream->looping, channel.voice);
    };
    const auto least =
        std::min_element(channels_.begin(), channels_.end(),
                         [&](const Channel& a, const Channel& b) { return worth(a) < worth(b); });
    const auto index = static_cast<int>(least - channels_.begin());
    halt(index);
    return index;
}

void MixerAudio::halt(int channel) {
    // This also removes the effect, so the audio thread is done with the stream.
    Mix_HaltChannel(channel);
    channels_[channel] = {};
}

} // namespace gw
