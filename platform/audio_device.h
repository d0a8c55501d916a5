// The playback device that pulls the mix on its own thread.
#ifndef KALVORA_PLATFORM_AUDIO_DEVICE_H
#define KALVORA_PLATFORM_AUDIO_DEVICE_H

namespace audio {

// Opens the default playback device, float stereo at its own rate, and
// starts pulling from the mixer; falls back to a silent device where no
// sound card answers. Logs the outcome. False when no device at all opened.
bool OpenPlaybackDevice();

// While set, the device plays silence and leaves the mixer to whoever calls
// Mixer::Mix, and the mixer's format is no longer taken from the device.
void SetManualMixing(bool manual);

}  // namespace audio

#endif  // KALVORA_PLATFORM_AUDIO_DEVICE_H
