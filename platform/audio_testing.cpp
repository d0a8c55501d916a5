// Test control of the audio output.
#include "audio_device.h"
#include "audio_mixer.h"
#include "testing.h"

namespace testing_control {

// Silences the device and fixes the rate that loads convert to, leaving mixing to MixAudio.
void UseManualAudio(int sampleRate) {
    audio::SetManualMixing(true);
    audio::TheMixer().SetDeviceFormat(sampleRate, 0);
}

// Pulls frames on the caller's thread, as the device would.
std::vector<float> MixAudio(int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames));
    audio::TheMixer().Mix(out.data(), static_cast<size_t>(frames));
    return out;
}

}  // namespace testing_control
