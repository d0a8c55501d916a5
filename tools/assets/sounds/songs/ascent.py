"""The level music: a brisk climb up the ice.

E minor, 132 beats a minute, 32 bars in four sections: a springy theme, a
staccato answer that lifts into B major, a broader tune over a pad, and a
lighter interlude of quick echoing figures over half-time drums that turns
back to the start. Pulse lead with echo, chip arpeggios, a plucked bass with
a sub octave, and drums.
"""

from .. import kits
from ..music import Echo, Instrument, Song, Track
from ..notation import arpeggio, bass, chords, harmony, melody, pad

CHORDS = chords(
    "Em:16 | C:16 | G:16 | D:16 | Em:16 | C:16 | Am:16 | B7:16 |"
    "C:16 | D:16 | G:16 | Em:16 | C:16 | D:16 | B:16 | B7:16 |"
    "Am:16 | Em:16 | C:16 | G:16 | Am:16 | Em:16 | F:16 | D:16 |"
    "C:16 | G:16 | Am:16 | Em:16 | C:16 | G:16 | Am:16 | B7:16")

THEME = melody(
    "E5:2 G5:2 B5:4 A5:2 G5:2 F#5:2 G5:2 | E5:6 C5:2 E5:2 G5:2 C6:4 |"
    "B5:4 A5:2 G5:2 D5:4 G5:2 A5:2 | F#5:8 A5:4 D5:4 |"
    "E5:2 G5:2 B5:4 E6:2 D6:2 B5:2 G5:2 | C6:6 B5:2 A5:2 G5:2 E5:4 |"
    "A5:4 C6:2 B5:2 A5:4 E5:4 | D#5:4 F#5:4 A5:4 B5:4 |"
    "G5:1 r:1 G5:2 E5:2 G5:2 C6:4 B5:2 A5:2 | A5:1 r:1 A5:2 F#5:2 A5:2 D6:4 C6:2 B5:2 |"
    "B5:4 G5:2 D5:2 B5:4 A5:2 G5:2 | G5:6 F#5:2 E5:8 |"
    "G5:1 r:1 G5:2 E5:2 G5:2 C6:4 D6:2 E6:2 | F#6:4 E6:2 D6:2 A5:4 D6:2 E6:2 |"
    "D#6:6 C#6:2 B5:4 F#5:4 | A5:4 B5:2 A5:2 F#5:4 D#5:4 |")

SONG_TUNE = melody(
    "r:16 | r | r | r | r | r | r | r | r | r | r | r | r | r | r | r |"
    "C6:8 B5:4 A5:4 | B5:8 G5:4 E5:4 | E5:4 G5:4 C6:4 E6:4 | D6:8 B5:8 |"
    "A5:4 C6:4 E6:6 D6:2 | B5:6 G5:2 E5:8 | F5:4 A5:4 C6:4 F6:4 |"
    "F#6:4 E6:2 D6:2 C6:2 A5:2 F#5:2 D5:2 |")

INTERLUDE = melody(
    "r:16 | r | r | r | r | r | r | r | r | r | r | r | r | r | r | r |"
    "r:16 | r | r | r | r | r | r | r |"
    "E6:2 D6:2 C6:2 G5:2 E5:4 G5:4 | D6:2 B5:2 G5:2 D5:2 B4:4 D5:4 |"
    "C5:2 E5:2 A5:2 C6:2 E6:4 D6:2 C6:2 | B5:8 G5:4 E5:4 |"
    "E6:2 G6:2 E6:2 C6:2 G5:4 C6:4 | D6:2 G6:2 D6:2 B5:2 G5:4 B5:4 |"
    "A5:2 C6:2 E6:2 A6:2 G6:4 E6:4 | F#6:4 D#6:4 B5:4 A5:2 F#5:2")

SECOND = harmony(SONG_TUNE, CHORDS)


SILENT = "................"
ARPS = arpeggio(CHORDS, ["0.1.2.1.3.2.1.2."] * 8 + ["0120.120.1201201"] * 8
                + [SILENT] * 16, centre=67)
PADS = pad(CHORDS, [SILENT] * 16 + ["X---------------"] * 16, centre=62)
BASS_LINE = bass(CHORDS, ["R-.RO-.RR-.RO-5-"] * 8 + ["R.RRO.RRR.RRO.5."] * 8
                 + ["R---O---R---5---"] * 7 + ["R-R-O-O-R-R-5-5-"]
                 + ["R-----R-R---O---"] * 7 + ["R-R-3-3-5-5-O-O-"], octave=2)

DRUMS = {
    "kick": ["x.....x.x......."] * 8 + ["x.....x.x.....x."] * 8
    + ["x.......x......."] * 7 + ["x.......x.x.x.x."]
    + ["x.....x........."] * 7 + ["x.......x.x.x.x."],
    "snare": ["....x.......x..."] * 8 + ["....x..g....x..."] * 8
    + ["....x.......x..."] * 7 + ["....x...xgx.XxXX"]
    + ["........x......."] * 7 + ["....x...x.x.xxXX"],
    "hat": ["x.x.x.x.x.x.x.x."] * 8 + ["xxg.xxg.xxg.xxg."] * 8
    + ["x.x.x.x.x.x.x.x."] * 7 + [SILENT]
    + ["xgxgxgxgxgxgxgxg"] * 7 + [SILENT],
    "open": [SILENT] * 8 + ["..............x."] * 8 + [SILENT] * 16,
    "crash": (["X..............."] + [SILENT] * 7) * 4,
}

LEAD = Instrument("pulse", duty=0.25, detune=(-4.0, 4.0), spread=0.2, attack=0.003, decay=0.25,
                  sustain=0.6, release=0.06, vibrato=(0.18, 6.0, 0.18), cutoff=6000.0, legato=0.88)
SINGER = Instrument("pulse", duty=0.5, duty_end=0.3, duty_time=0.5, detune=(-5.0, 5.0),
                    spread=0.3, attack=0.01, decay=0.5, sustain=0.7, release=0.15,
                    vibrato=(0.22, 5.5, 0.22), cutoff=4500.0, legato=0.95)
CHIP_ARP = Instrument("pulse", duty=0.125, attack=0.001, decay=0.1, sustain=0.25, release=0.03,
                      cutoff=7000.0, legato=0.7)
PAD = Instrument("saw", detune=(-10.0, 0.0, 10.0), spread=0.8, attack=0.3, decay=1.0,
                 sustain=0.8, release=0.5, cutoff=1400.0, legato=1.0)
TWINKLE = Instrument("pulse", duty=0.125, duty_end=0.25, duty_time=0.12, attack=0.002,
                     decay=0.18, sustain=0.3, release=0.08, cutoff=6500.0, legato=0.8)
BASS_VOICE = Instrument("pulse", duty=0.5, sub=0.7, attack=0.002, decay=0.15, sustain=0.5,
                        release=0.04, cutoff=900.0, pluck=0.05, legato=0.85)


def song():
    return Song(
        bpm=132, bars=32, reverb_size=0.72,
        tracks=[
            Track(LEAD, THEME, gain=0.38, echo=Echo(3, 0.25, 2, pingpong=True), reverb=0.15),
            Track(SINGER, SONG_TUNE, gain=0.38, echo=Echo(3, 0.25, 2, pingpong=True), reverb=0.3),
            Track(SINGER, SECOND, gain=0.2, pan=0.35, reverb=0.3),
            Track(TWINKLE, INTERLUDE, gain=0.36, echo=Echo(3, 0.4, 3, pingpong=True), reverb=0.3),
            Track(CHIP_ARP, ARPS, gain=0.2, pan=-0.35, reverb=0.15),
            Track(PAD, PADS, gain=0.09, reverb=0.4),
            Track(BASS_VOICE, BASS_LINE, gain=0.45),
        ],
        drums=kits.drum_tracks(kits.MODERN, DRUMS, {
            "kick": (0.75, 0.0, 0.0),
            "snare": (0.52, 0.0, 0.25),
            "hat": (0.2, 0.25, 0.0),
            "open": (0.1, 0.25, 0.0),
            "crash": (0.2, -0.2, 0.2),
        }),
    )
