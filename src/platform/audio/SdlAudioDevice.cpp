/*
 * Opens an SDL output for float samples and feeds it by queueing. Each Pump measures what is still
 * queued and has the mixer render just the shortfall, so sources move at the pace the card drains
 * the queue. Attach the mixer while pumping it, or its own EndFrame would advance the sources as
 * well.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace sawari {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int sampleRate, int channels) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log("Audio: no sound device (", SDL_GetError(), "); playing silently");
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(std::clamp(channels, 1, 8));
    want.samples = 1024;
    want.callback = nullptr;  // queued from the main thread
    SDL_AudioSpec got{};
    // Allowing no changes makes SDL convert for the hardware, so the format stays the float that
    // Mix writes.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (id == 0) {
        Debug::Log("Audio: no sound device (", SDL_GetError(), "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice());
    d->device_ = id;
    d->sampleRate_ = got.freq;
    d->channels_ = got.channels;
    // SDL opens devices paused; this starts playback.
    SDL_PauseAudioDevice(id, 0);
    return d;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Attach(AudioSystem& mixer) {
    mixer.AttachDevice(true);
}
void SdlAudioDevice::Detach(AudioSystem& mixer) {
    mixer.AttachDevice(false);
}

void SdlAudioDevice::Pump(AudioSystem& mixer) {
    const size_t frameBytes = sizeof(float) * static_cast<size_t>(channels_);
    const size_t queuedFrames = SDL_GetQueuedAudioSize(device_) / frameBytes;
    const size_t wanted = static_cast<size_t>(latencySeconds * static_cast<float>(sampleRate_));
    if (queuedFrames >= wanted) return;
    // At 48000 Hz and 0.08 s, 3840 frames are wanted, so 2816 still queued means mixing 1024.
    // After a long stall the sources move on by 0.08 s at most.
    size_t frames = wanted - queuedFrames;
    if (buffer_.size() < frames * channels_) buffer_.resize(frames * channels_);
    mixer.Mix(buffer_.data(), static_cast<int>(frames), sampleRate_, channels_);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(frames * frameBytes));
}

}  // namespace sawari
