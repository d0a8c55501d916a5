#include "audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "audio_mixer.h"
#include "raylib.h"

namespace audio {
namespace {

// Used when the system names no preferred rate.
constexpr int FALLBACK_RATE = 44100;
// Frames the device asks for at a time: about 11 ms at 48 kHz, short
// beside the music ring of about 67 ms, so a frame loop's refill is seldom
// late.
constexpr Uint16 PERIOD_FRAMES = 512;

std::atomic<bool> manualMixing{false};
SDL_AudioDeviceID device = 0;

void SDLCALL PullMix(void *, Uint8 *stream, int length) {
    float *out = reinterpret_cast<float *>(stream);
    const size_t frames = static_cast<size_t>(length) / (2 * sizeof(float));
    if (manualMixing.load()) {
        std::fill(out, out + 2 * frames, 0.0f);
    } else {
        TheMixer().Mix(out, frames);
    }
}

int PreferredRate() {
    SDL_AudioSpec spec;
    if (SDL_GetDefaultAudioInfo(nullptr, &spec, 0) == 0 && spec.freq > 0) return spec.freq;
    return FALLBACK_RATE;
}

SDL_AudioDeviceID OpenDefaultDevice(SDL_AudioSpec *obtained) {
    SDL_AudioSpec desired{};
    desired.freq = PreferredRate();
    desired.format = AUDIO_F32SYS;
    desired.channels = 2;
    desired.samples = PERIOD_FRAMES;
    desired.callback = PullMix;
    return SDL_OpenAudioDevice(nullptr, 0, &desired, obtained,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
}

// Restarts audio on SDL's driver that plays nothing, so a machine without a
// sound card runs the game as usual, only silently.
bool StartSilentDriver() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_AudioQuit();
        return SDL_AudioInit("dummy") == 0;
    }
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void LogDevice(const SDL_AudioSpec &spec) {
    TraceLog(LOG_INFO, "AUDIO: Device initialized successfully");
    TraceLog(LOG_INFO, "    > Backend:       SDL (%s)", SDL_GetCurrentAudioDriver());
    TraceLog(LOG_INFO, "    > Format:        32-bit float");
    TraceLog(LOG_INFO, "    > Channels:      %d", static_cast<int>(spec.channels));
    TraceLog(LOG_INFO, "    > Sample rate:   %d", spec.freq);
    TraceLog(LOG_INFO, "    > Periodicity:   %d frames", static_cast<int>(spec.samples));
}

}  // namespace

bool OpenPlaybackDevice() {
    if (device != 0) return true;
    SDL_AudioSpec obtained{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = OpenDefaultDevice(&obtained);
    if (device == 0 && StartSilentDriver()) device = OpenDefaultDevice(&obtained);
    if (device == 0) {
        TraceLog(LOG_WARNING, "AUDIO: Failed to initialize playback device");
        return false;
    }
    if (!manualMixing.load()) TheMixer().SetDeviceFormat(obtained.freq, obtained.samples);
    LogDevice(obtained);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SetManualMixing(bool manual) { manualMixing.store(manual); }

}  // namespace audio
