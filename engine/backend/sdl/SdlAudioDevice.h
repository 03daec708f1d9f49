#pragma once
// The desktop's sound output: an SDL audio device whose callback asks the engine's audio system
// for the current mix. Without a device the game runs silent after one warning.
#include <SDL2/SDL.h>

#include <atomic>
#include <cstdint>

namespace eng {

class AudioSystem;

class SdlAudioDevice {
  public:
    // Opens the default output (stereo float) and starts it. `system` must outlive the device
    // or be detached first.
    explicit SdlAudioDevice(AudioSystem* system, int sampleRate = 48000);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool isOpen() const { return device_ != 0; }
    int sampleRate() const { return sampleRate_; }
    // Stops asking the system for samples (the engine is going away); the device plays silence.
    void Detach();
    // Pauses or resumes the output (the window was minimised or restored).
    void SetPaused(bool paused);

    // The loudest sample sent to the device since the last reset, and how many buffers it took:
    // a level meter for the settings screen's check and for tests.
    float peak() const { return peak_.load(); }
    // Waits for a buffer being mixed, so the next peak is only of what comes after.
    void ResetPeak();
    uint64_t buffers() const { return buffers_.load(); }

    // The callback body: fills `bytes` bytes of interleaved stereo floats from `system`, or
    // silence. The device calls it on its own thread; tests call it directly.
    static void Fill(AudioSystem* system, int sampleRate, Uint8* stream, int bytes);

  private:
    static void Callback(void* self, Uint8* stream, int len);

    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 48000;
    std::atomic<AudioSystem*> system_;
    std::atomic<float> peak_{0};
    std::atomic<uint64_t> buffers_{0};
    bool startedSubsystem_ = false;
};

}  // namespace eng
