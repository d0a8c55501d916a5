/*
 * Keeps a music voice's ring topped up from an MP3 decoder. Refill counts the free sub-buffers
 * under the mixer's lock, decodes and resamples that many without the lock, then queues them under
 * the lock again. FileSource turns the decoder's frames into stereo and wraps to the start when
 * looping.
 */
#include "audio_music.h"

#include <algorithm>

namespace audio {
namespace {

constexpr size_t DECODE_BLOCK_FRAMES = 1152;

}  // namespace

MusicFeed::FileSource::FileSource(Mp3Decoder &decoder)
    : decoder_(decoder), decoded_(DECODE_BLOCK_FRAMES * decoder.Channels()) {}

size_t MusicFeed::FileSource::Read(float *out, size_t frames) {
    size_t done = 0;
    bool rewound = false;
    while (done < frames) {
        const size_t wanted = std::min(frames - done, DECODE_BLOCK_FRAMES);
        const size_t got = decoder_.Read(decoded_.data(), wanted);
        SpreadToStereo(decoded_.data(), decoder_.Channels(), got, out + 2 * done);
        done += got;
        if (got > 0) rewound = false;
        if (got == wanted) continue;
        // A file that yields nothing even from its start would loop forever.
        if (!looping_ || rewound) break;
        decoder_.Rewind();
        rewound = true;
    }
    return done;
}

// decoder_ is declared before source_ and resampler_, so it is already set when they read it here;
// reordering the members would break this.
MusicFeed::MusicFeed(std::unique_ptr<Mp3Decoder> decoder, int deviceRate)
    : decoder_(std::move(decoder)), source_(*decoder_), resampler_(decoder_->SampleRate(), deviceRate) {}

void MusicFeed::Refill(StreamVoice &voice, Mixer &mixer, bool looping) {
    int free = 0;
    size_t subBufferFrames = 0;
    {
        auto lock = mixer.Lock();
        free = voice.FreeSubBuffers();
        subBufferFrames = voice.SubBufferFrames();
    }
    if (free == 0) return;

    // Decoding runs unlocked; the mixer only ever frees more sub-buffers
    // meanwhile, so the ones counted above are still free afterwards.
    const size_t wanted = subBufferFrames * free;
    chunk_.assign(2 * wanted, 0.0f);
    source_.SetLooping(looping);
    const size_t got = resampler_.Convert(source_, chunk_.data(), wanted);
    const bool ended = got < wanted;
    int toQueue = free;
    if (ended) {
        // Rounds up to whole sub-buffers: with 1024-frame sub-buffers and 1500 frames decoded, two
        // are queued, the second ending in 548 zero frames; even 0 frames queue one silent last
        // sub-buffer, so the voice still stops.
        toQueue = std::max<int>(1, static_cast<int>((got + subBufferFrames - 1) / subBufferFrames));
        decoder_->Rewind();
        resampler_.Reset();
    }

    auto lock = mixer.Lock();
    for (int i = 0; i < toQueue; ++i) {
        voice.Queue(chunk_.data() + 2 * subBufferFrames * i, ended && i == toQueue - 1);
    }
}

}  // namespace audio
