// The audio functions of the API: loading, playing and feeding, over the
// mixer and its device.
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "audio_device.h"
#include "audio_mixer.h"
#include "audio_music.h"
#include "audio_wav.h"
#include "raylib.h"

namespace {

// Music::ctxType of a stream decoded from an MP3 file.
constexpr int MP3_MUSIC_CONTEXT = 1;
// The bit depth the load message reports; WAV data counts as 16-bit.
constexpr int WAV_REPORTED_BITS = 16;
constexpr int MP3_REPORTED_BITS = 32;

// Returns the name from its last dot, dot included, or an empty string when there is none:
// "Theme.MP3" gives ".MP3", "notes" gives "".
const char *Extension(const char *fileName) {
    const char *dot = std::strrchr(fileName, '.');
    return dot != nullptr ? dot : "";
}

// The decoded file, or nothing after logging why not.
std::optional<audio::Pcm> LoadWave(const char *fileName) {
    // The file is opened before its type is checked, so a missing file logs only the open failure;
    // an MP3 is then decoded by name rather than from this stream.
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open file", fileName);
        return std::nullopt;
    }
    const std::string extension = Extension(fileName);
    std::optional<audio::Pcm> pcm;
    int reportedBits = 0;
    // The comparison is exact, so ".WAV" falls through to the unsupported branch.
    if (extension == ".wav") {
        // The whole file is read into memory and decoded from there.
        pcm = audio::DecodeWav(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));
        if (!pcm) TraceLog(LOG_WARNING, "WAVE: [%s] Failed to load WAV data", fileName);
        reportedBits = WAV_REPORTED_BITS;
    } else if (extension == ".mp3") {
        pcm = audio::DecodeMp3File(fileName);
        if (!pcm) TraceLog(LOG_WARNING, "WAVE: [%s] Failed to load MP3 data", fileName);
        reportedBits = MP3_REPORTED_BITS;
    } else {
        TraceLog(LOG_WARNING, "WAVE: [%s] Data format not supported", fileName);
    }
    if (pcm) {
        // Logged only on success; the bit depth shown is the format's constant, not the decoded
        // data's.
        TraceLog(LOG_INFO, "WAVE: Data loaded successfully (%i Hz, %i bit, %i channels)", pcm->sampleRate,
                 reportedBits, pcm->channels);
    }
    return pcm;
}

// Any count other than 1 is reported as Stereo.
const char *ChannelName(int channels) { return channels == 1 ? "Mono" : "Stereo"; }

void LogMusicLoaded(const char *fileName, const Music &music) {
    const AudioStream &stream = music.stream;
    const char *channels = ChannelName(static_cast<int>(stream.channels));
    TraceLog(LOG_INFO, "STREAM: Initialized successfully (%u Hz, %u bit, %s)", stream.sampleRate,
             stream.sampleSize, channels);
    TraceLog(LOG_INFO, "FILEIO: [%s] Music file loaded successfully", fileName);
    TraceLog(LOG_INFO, "    > Sample rate:   %u Hz", stream.sampleRate);
    TraceLog(LOG_INFO, "    > Sample size:   %u bits", stream.sampleSize);
    TraceLog(LOG_INFO, "    > Channels:      %u (%s)", stream.channels, channels);
    TraceLog(LOG_INFO, "    > Total frames:  %u", music.frameCount);
}

// These casts hold only for a Sound or Music whose buffer and context were set by the loaders
// below.
audio::SoundVoice *VoiceOf(const Sound &sound) { return static_cast<audio::SoundVoice *>(sound.stream.buffer); }

audio::StreamVoice *VoiceOf(const Music &music) { return static_cast<audio::StreamVoice *>(music.stream.buffer); }

audio::MusicFeed *FeedOf(const Music &music) { return static_cast<audio::MusicFeed *>(music.ctxData); }

}  // namespace

extern "C" {

void InitAudioDevice(void) { audio::OpenPlaybackDevice(); }

void SetMasterVolume(float volume) { audio::TheMixer().SetMasterVolume(volume); }

Sound LoadSound(const char *fileName) {
    // A failed load returns this zeroed Sound; its null buffer makes PlaySound and UnloadSound do
    // nothing.
    Sound sound{};
    std::optional<audio::Pcm> pcm = LoadWave(fileName);
    if (!pcm) return sound;
    audio::Mixer &mixer = audio::TheMixer();
    // Converted once here, so mixing a sound is a plain copy.
    auto *voice = new audio::SoundVoice(audio::ConvertToStereo(*pcm, mixer.SampleRate()));
    mixer.Attach(voice);
    sound.stream.buffer = voice;
    // The sound reports the mixer's rate and two channels, matching the conversion above.
    sound.stream.sampleRate = static_cast<unsigned int>(mixer.SampleRate());
    sound.stream.sampleSize = 32;
    sound.stream.channels = 2;
    sound.frameCount = static_cast<unsigned int>(voice->FrameCount());
    return sound;
}

void PlaySound(Sound sound) {
    if (sound.stream.buffer == nullptr) return;
    auto lock = audio::TheMixer().Lock();
    VoiceOf(sound)->Restart();
}

void UnloadSound(Sound sound) {
    if (sound.stream.buffer == nullptr) return;
    // Detached before it is deleted, so the mixer holds no pointer to the freed voice.
    audio::TheMixer().Detach(sound.stream.buffer);
    delete VoiceOf(sound);
}

Music LoadMusicStream(const char *fileName) {
    Music music{};
    std::unique_ptr<audio::Mp3Decoder> decoder;
    // Only an .mp3 name, in any case, is opened; any other name and a failed open give the same
    // warning and an empty Music.
    if (strcasecmp(Extension(fileName), ".mp3") == 0) decoder = audio::Mp3Decoder::Open(fileName);
    if (!decoder) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Music file could not be opened", fileName);
        return music;
    }
    audio::Mixer &mixer = audio::TheMixer();
    // Each sub-buffer holds about 1/30 s, and never less than one device period.
    const size_t subBufferFrames = std::max<size_t>(mixer.SampleRate() / 30, mixer.PeriodFrames());
    auto *voice = new audio::StreamVoice(subBufferFrames);
    mixer.Attach(voice);
    music.stream.buffer = voice;
    // Unlike a sound, the stream reports the decoder's own rate and channels; the feed is given
    // the mixer's rate.
    music.stream.sampleRate = static_cast<unsigned int>(decoder->SampleRate());
    music.stream.sampleSize = 32;
    music.stream.channels = static_cast<unsigned int>(decoder->Channels());
    music.frameCount = static_cast<unsigned int>(decoder->TotalFrames());
    // Looping is on by default; UpdateMusicStream passes it to each refill.
    music.looping = true;
    music.ctxType = MP3_MUSIC_CONTEXT;
    music.ctxData = new audio::MusicFeed(std::move(decoder), mixer.SampleRate());
    LogMusicLoaded(fileName, music);
    return music;
}

void PlayMusicStream(Music music) {
    if (music.stream.buffer == nullptr) return;
    auto lock = audio::TheMixer().Lock();
    VoiceOf(music)->Play();
}

void UpdateMusicStream(Music music) {
    if (music.stream.buffer == nullptr) return;
    // Passes music.looping as it stands in this copy, so a change takes effect on the next call.
    FeedOf(music)->Refill(*VoiceOf(music), audio::TheMixer(), music.looping);
}

void UnloadMusicStream(Music music) {
    // Voice and feed are deleted only after the mixer lets go of the voice; the unload message is
    // logged even for an empty Music.
    if (music.stream.buffer != nullptr) {
        audio::TheMixer().Detach(music.stream.buffer);
        delete VoiceOf(music);
        delete FeedOf(music);
    }
    TraceLog(LOG_INFO, "STREAM: Unloaded audio stream data from RAM");
}

}  // extern "C"
