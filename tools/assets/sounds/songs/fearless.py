"""The alternative track, "The Only Thing They Fear Is You", by the game's
made-up band Orvanto: fast chip metal.

A minor, 168 beats a minute, 32 bars: a galloping riff, a verse over chugging
power chords, an anthem chorus over double kick drum, the riff again, and the
chorus once more with a harmony line. Overdriven detuned saws play the power
chords, a driven pulse plays the lead.
"""

from .. import kits
from ..music import Echo, Instrument, Song, Track
from ..notation import bass, chords, harmony, melody, power

RIFF = ("A2:2 A2:1 A2:1 C3:2 A2:2 D3:2 A2:1 A2:1 Eb3:2 D3:2 |"
        "A2:2 A2:1 A2:1 C3:2 A2:2 G3:2 F3:2 E3:2 D3:2 |"
        "A2:2 A2:1 A2:1 C3:2 A2:2 D3:2 A2:1 A2:1 Eb3:2 D3:2 |"
        "C3:2 C3:2 D3:2 D3:2 E3:4 E3:2 E2:2 |")
REST_8 = "r:16 | r | r | r | r | r | r | r |"
REST_4 = "r:16 | r | r | r |"

VERSE_CHORDS = "Am:16 | Am:16 | F:16 | G:16 | Am:16 | Am:16 | F:16 | E:16 |"
CHORUS_CHORDS = "F:16 | G:16 | Am:16 | Am:16 | F:16 | G:16 | E:16 | E:16 |"
RIFF_CHORDS = "Am:16 | Am:16 | Am:16 | E:16 |"
CHORDS = chords(RIFF_CHORDS + VERSE_CHORDS + CHORUS_CHORDS + RIFF_CHORDS + CHORUS_CHORDS)

VERSE = ("A4:4 C5:2 E5:2 D5:4 C5:2 B4:2 | C5:4 A4:4 r:4 E4:2 G4:2 |"
         "A4:4 C5:2 F5:2 E5:4 D5:2 C5:2 | D5:8 B4:4 G4:4 |"
         "A4:4 C5:2 E5:2 ~A5:4 G5:2 E5:2 | G5:4 E5:4 r:4 C5:2 D5:2 |"
         "E5:4 F5:2 E5:2 D5:4 C5:2 A4:2 | B4:4 D5:4 E5:4 G#5:4 |")
CHORUS = ("A5:6 G5:2 F5:2 G5:2 A5:4 | B5:6 A5:2 G5:2 A5:2 B5:4 |"
          "~C6:8 B5:2 A5:2 E5:4 | ~A5:12 r:2 E5:2 |"
          "F5:2 A5:2 C6:4 ~D6:4 C6:2 A5:2 | B5:2 D6:2 ~G6:4 F6:4 E6:2 D6:2 |"
          "E6:8 D6:2 C6:2 B5:4 | G#5:8 B5:4 E6:4 |")

LEAD = melody(REST_4 + VERSE + CHORUS + REST_4 + CHORUS)
HARMONY = harmony([e for e in LEAD if e.step >= 16 * 24], CHORDS)
RIFF_LINE = melody(RIFF + REST_8 + REST_8 + RIFF + REST_8)
RIFF_BASS = melody(RIFF + REST_8 + REST_8 + RIFF + REST_8, transpose=-12)


SILENT = "................"
CHUGS = power(CHORDS, [SILENT] * 4 + ["X-X-X-X-X-X-X-X-"] * 8 + [SILENT] * 20, octave=3)
OPEN_CHORDS = power(CHORDS, [SILENT] * 12 + ["X-------X---X---"] * 7 + ["X-------X-X-X-X-"]
                    + [SILENT] * 4 + ["X-------X---X---"] * 7 + ["X-------X-X-X-X-"],
                    octave=3)
BASS_LINE = bass(CHORDS, [SILENT] * 4 + ["R-R-R-R-R-R-R-R-"] * 16 + [SILENT] * 4
                 + ["R-R-R-R-R-R-R-R-"] * 8, octave=1)

RIFF_KICK = "x.xx..x.x.xx..x."
DOUBLE = "xgxgxgxgxgxgxgxg"
DRUMS = {
    "kick": [RIFF_KICK] * 4 + ["x.x...x.x.x...x."] * 8 + [DOUBLE] * 8
    + [RIFF_KICK] * 4 + [DOUBLE] * 8,
    "snare": ["....x.......x..."] * 3 + ["....x.......xxXX"] + ["....x.......x..."] * 7
    + ["....x...x.x.xxXX"] + ["....X.......X..."] * 7 + ["....X.......X.XX"]
    + ["....x.......x..."] * 3 + ["....x...xxxxXXXX"] + ["....X.......X..."] * 7
    + ["....X...X.X.XXXX"],
    "hat": ["x.x.x.x.x.x.x.x."] * 24 + ["x.x.x.x.x.x.x.x."] * 8,
    "crash": ["X..............."] + [SILENT] * 3 + ["X..............."] + [SILENT] * 7
    + ["X..............."] * 1 + [SILENT] + ["X..............."] + [SILENT]
    + ["X..............."] + [SILENT] + ["X..............."] + [SILENT]
    + ["X..............."] + [SILENT] * 3
    + ["X..............."] + [SILENT] + ["X..............."] + [SILENT]
    + ["X..............."] + [SILENT] + ["X..............."] + [SILENT],
    "tom": [SILENT] * 11 + ["........x.x.x.x."] + [SILENT] * 8
    + [SILENT] * 3 + ["........xxxx...."] + [SILENT] * 8,
}

GUITAR = Instrument("saw", detune=(-9.0, 9.0), spread=0.8, stack=(0, 7, 12), attack=0.003,
                    decay=0.4, sustain=0.8, release=0.06, cutoff=3000.0, drive=5.0, legato=0.95)
MUTED = Instrument("saw", detune=(-9.0, 9.0), spread=0.8, stack=(0, 7, 12), attack=0.002,
                   decay=0.06, sustain=0.25, release=0.03, cutoff=1100.0, drive=5.0, legato=0.7)
RIFF_GUITAR = Instrument("saw", detune=(-9.0, 9.0), spread=0.8, stack=(0, 7), attack=0.002,
                         decay=0.09, sustain=0.4, release=0.03, cutoff=1800.0, drive=5.0,
                         legato=0.85)
LEAD_GUITAR = Instrument("pulse", duty=0.5, duty_end=0.3, duty_time=0.3, detune=(-5.0, 5.0),
                         spread=0.3, attack=0.004, decay=0.5, sustain=0.85, release=0.1,
                         vibrato=(0.35, 6.0, 0.12), bend=(-1.0, 0.03), cutoff=5000.0, drive=2.5,
                         legato=0.97)
BASS_VOICE = Instrument("saw", sub=0.7, attack=0.002, decay=0.2, sustain=0.7, release=0.04,
                        cutoff=800.0, pluck=0.04, drive=1.5, legato=0.85)


def song():
    return Song(
        bpm=168, bars=32, reverb_size=0.6, drive=1.6,
        tracks=[
            Track(LEAD_GUITAR, LEAD, gain=0.34, echo=Echo(3, 0.25, 2, pingpong=True), reverb=0.25),
            Track(LEAD_GUITAR, HARMONY, gain=0.2, pan=0.4, reverb=0.25),
            Track(RIFF_GUITAR, RIFF_LINE, gain=0.3, reverb=0.1),
            Track(BASS_VOICE, RIFF_BASS, gain=0.4),
            Track(MUTED, CHUGS, gain=0.26),
            Track(GUITAR, OPEN_CHORDS, gain=0.22, reverb=0.15),
            Track(BASS_VOICE, BASS_LINE, gain=0.4),
        ],
        drums=kits.drum_tracks(kits.MODERN, DRUMS, {
            "kick": (0.62, 0.0, 0.0),
            "snare": (0.55, 0.0, 0.3),
            "hat": (0.19, 0.3, 0.0),
            "crash": (0.22, -0.25, 0.2),
            "tom": (0.4, -0.15, 0.2),
        }),
    )
