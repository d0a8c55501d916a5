// Streamed music: the file is decoded on the game's thread, a few
// sub-buffers ahead of what the mixer plays.
#ifndef KALVORA_PLATFORM_AUDIO_MUSIC_H
#define KALVORA_PLATFORM_AUDIO_MUSIC_H

#include <memory>
#include <vector>

#include "audio_mixer.h"
#include "audio_mp3.h"
#include "audio_resample.h"

namespace audio {

// Feeds one music file into its voice. Only the game's thread touches it.
class MusicFeed {
public:
    MusicFeed(std::unique_ptr<Mp3Decoder> decoder, int deviceRate);

    // Decodes into every sub-buffer the mixer has finished with, wrapping
    // to the file's start when `looping`. Otherwise the last chunk is
    // padded with silence and marked to stop the voice once played, and
    // the file is rewound for the next play.
    void Refill(StreamVoice &voice, Mixer &mixer, bool looping);

private:
    // The file as stereo frames, started over at its end when looping.
    class FileSource : public StereoSource {
    public:
        explicit FileSource(Mp3Decoder &decoder);
        void SetLooping(bool looping) { looping_ = looping; }
        size_t Read(float *out, size_t frames) override;

    private:
        Mp3Decoder &decoder_;
        bool looping_ = true;
        std::vector<float> decoded_;
    };

    std::unique_ptr<Mp3Decoder> decoder_;
    FileSource source_;
    Resampler resampler_;
    std::vector<float> chunk_;
};

}  // namespace audio

#endif  // KALVORA_PLATFORM_AUDIO_MUSIC_H
