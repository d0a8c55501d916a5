// Audio sources built from real files, and the player that plays them by
// name, heard through the platform's mixer run by the test.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Vantel.h"
#include "platform/testing.h"

namespace {

const int SAMPLE_RATE = 22050;
const std::string TONE = std::string(ENGINE_TEST_DATA) + "/tone_440hz_half_second.mp3";

// Gives the largest absolute sample value, or 0 for an empty vector, so a test can tell sound from
// silence with one number.
float Loudest(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

// Everything mixed until nothing is left playing of a short sound.
void DrainSounds() { testing_control::MixAudio(SAMPLE_RATE); }

using Sources = std::unordered_map<std::string, std::shared_ptr<AudioSource>>;

}  // namespace

class AudioSourceTest : public enginetest::SceneTest {
protected:
    // Once per suite, the device is opened and the mixer is set to SAMPLE_RATE with manual mixing,
    // so audio only moves forward when a test calls MixAudio.
    static void SetUpTestSuite() {
        InitAudioDevice();
        testing_control::UseManualAudio(SAMPLE_RATE);
    }

    enginetest::TempDir files;
};

TEST_F(AudioSourceTest, ClonesShareOneSoundThatRestartsWhenPlayedTwice) {
    // The hit is a single shared source. Each clone's player gets the prefab's map, so both clones
    // hold this same pointer.
    auto hit = std::make_shared<SoundSource>(SoundSource(files.Wav("hit.wav").c_str()));
    ASSERT_GT(hit->sound.frameCount, 0u);
    GameObject& prefab = Prefab("Noisy", "Enemy");
    prefab.addComponent<AudioPlayer>(Sources{{"Hit", hit}});
    AudioPlayer& first = Clone(prefab).getComponent<AudioPlayer>();
    AudioPlayer& second = Clone(prefab).getComponent<AudioPlayer>();
    EXPECT_EQ(second.sources.at("Hit").get(), hit.get());

    // Plays out anything still sounding from an earlier test, so the 1000-frame window below hears
    // only this hit.
    DrainSounds();
    first["Hit"];
    std::vector<float> once = testing_control::MixAudio(1000);
    DrainSounds();
    // Both players start the one shared Sound within the same mix. The mix comes out identical to
    // a single play, so the second call restarts the sound instead of layering a second copy.
    first["Hit"];
    second["Hit"];
    std::vector<float> twice = testing_control::MixAudio(1000);
    EXPECT_GT(Loudest(once), 0.0f);
    EXPECT_EQ(once, twice);

    DrainSounds();
    // A name missing from the map plays nothing and throws nothing.
    second["Jump"];  // not in the map
    EXPECT_EQ(Loudest(testing_control::MixAudio(1000)), 0.0f);

    hit->Unload();
    GameSystem::DestroyAll();
    prefab.Destroy();
    // The clones and the prefab are destroyed. With them gone, the test's own pointer is the only
    // owner left.
    EXPECT_EQ(hit.use_count(), 1);  // the players dropped their shares
}

TEST_F(AudioSourceTest, MusicPlaysWhileFedAndPausesWhenNot) {
    MusicSource music(TONE.c_str(), false);
    EXPECT_FALSE(music.music.looping);
    MusicSource looping(TONE.c_str(), true);
    EXPECT_TRUE(looping.music.looping);
    looping.Unload();

    music.Init();
    music.Play();
    // SAMPLE_RATE / 30 is 735 frames, about one game frame. That is enough to hear the stream once
    // Play has fed it.
    EXPECT_GT(Loudest(testing_control::MixAudio(SAMPLE_RATE / 30)), 0.0f);
    // Unfed, the buffered audio runs out and the stream falls silent.
    testing_control::MixAudio(SAMPLE_RATE / 5);
    // After 4410 more unfed frames, the buffered tone is gone. A second Play then feeds the stream
    // again, and sound returns.
    EXPECT_EQ(Loudest(testing_control::MixAudio(SAMPLE_RATE / 30)), 0.0f);
    music.Play();
    EXPECT_GT(Loudest(testing_control::MixAudio(SAMPLE_RATE / 30)), 0.0f);
    music.Unload();
}

TEST_F(AudioSourceTest, MissingFilesGiveSilentSources) {
    SoundSource sound("no-such-sound.wav");
    MusicSource music("no-such-music.mp3", true);
    // A file that fails to load leaves a zero-frame sound. Play, Init and Play on such sources run
    // without error and mix to silence.
    EXPECT_EQ(sound.sound.frameCount, 0u);
    sound.Play();
    music.Init();
    music.Play();
    EXPECT_EQ(Loudest(testing_control::MixAudio(1000)), 0.0f);
}
