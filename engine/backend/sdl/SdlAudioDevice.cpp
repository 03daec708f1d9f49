/*
 * Opens an SDL output and feeds it from the audio system on SDL's own thread. SDL calls Callback
 * for each buffer; it has Fill mix or silence the buffer, then updates the level meter. The system
 * pointer and the meter are atomics shared between threads, and the device lock is taken where a
 * change must not overlap a running callback.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

namespace eng {

SdlAudioDevice::SdlAudioDevice(AudioSystem* system, int sampleRate)
    : sampleRate_(sampleRate), system_(system) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::LogWarning(std::string("No audio output (") + SDL_GetError() +
                              "); the game runs silent");
            return;
        }
        // Remembered so that the destructor shuts down the audio subsystem only if this object
        // started it.
        startedSubsystem_ = true;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 21 ms: short enough that a tap's click feels immediate
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    // SDL converts any other device format for us; only the rate is taken from the device.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Debug::LogWarning(std::string("No audio output (") + SDL_GetError() +
                          "); the game runs silent");
        return;
    }
    // The device opens paused, so the real rate is stored before the first callback can read it.
    sampleRate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
}

// Detaching first means that no callback can reach the system while the device closes.
SdlAudioDevice::~SdlAudioDevice() {
    Detach();
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Taking the lock waits for a running callback to finish. Calling this again does no harm.
void SdlAudioDevice::Detach() {
    if (device_ != 0) SDL_LockAudioDevice(device_);
    system_ = nullptr;
    // Once unlocked, no callback is inside the old system any more.
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

// Without the lock, a callback that had already measured its buffer could write the old peak over
// the zero.
void SdlAudioDevice::ResetPeak() {
    if (device_ != 0) SDL_LockAudioDevice(device_);
    peak_ = 0;
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

// While paused SDL makes no callbacks, so the peak and the buffer count stand still.
void SdlAudioDevice::SetPaused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::Fill(AudioSystem* system, int sampleRate, Uint8* stream, int bytes) {
    // A stereo float frame is 8 bytes, so 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (!system || frames <= 0) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    // The stream is float-aligned: SDL allocates it for the float format we asked for.
    system->MixInto(reinterpret_cast<float*>(stream), frames, sampleRate);
    int used = frames * static_cast<int>(2 * sizeof(float));
    // Bytes beyond the last whole frame are silenced: of 20 bytes, 16 are mixed and 4 cleared.
    if (used < bytes) std::memset(stream + used, 0, static_cast<size_t>(bytes - used));
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int len) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    Fill(device->system_.load(), device->sampleRate_, stream, len);
    const auto* samples = reinterpret_cast<const float*>(stream);
    float loudest = 0;
    // Counts single samples, so both channels feed the one peak.
    for (int i = 0; i < len / static_cast<int>(sizeof(float)); ++i)
        loudest = std::max(loudest, std::abs(samples[i]));
    if (loudest > device->peak_.load()) device->peak_ = loudest;
    // Silent buffers are counted too.
    ++device->buffers_;
}

}  // namespace eng
