"""The retro title tune, also the music of the bonus area above the ninth floor.

F major, 144 beats a minute, 28 bars. Four voices as an old console had them:
two pulse channels (the lead changes its duty cycle from section to section),
a stepped triangle for the bass and a noise channel for the drums.
"""

from .. import kits
from ..music import Echo, Instrument, Song, Track
from ..notation import arpeggio, bass, chords, harmony, melody

CHORDS = chords(
    # A: the climb
    "F:16 | C:16 | Dm:16 | Bb:16 | F:16 | Bb:16 | Gm:16 | C:16 |"
    # B: the windy ledge
    "Dm:16 | Bb:16 | F:16 | C:16 | Dm:16 | Bb:16 | Gm:16 | C:16 |"
    # C: the view from the top
    "Bb:16 | C:16 | Am:16 | Dm:16 | Bb:16 | C:16 | F:16 | F:16 |"
    # D: turning back to the start
    "Gm:16 | Am:16 | Bb:16 | C7:16")

LEAD_A = melody(
    "C5:2 F5:2 A5:4 G5:2 F5:2 A5:2 C6:2 | G5:4 E5:2 C5:6 E5:2 G5:2 |"
    "A5:3 F5:3 D5:2 F5:2 A5:2 D6:4 | C6:4 Bb5:2 A5:2 G5:4 F5:2 G5:2 |"
    "A5:2 C6:2 F6:4 E6:2 C6:2 A5:4 | Bb5:4 D6:2 C6:2 Bb5:2 A5:2 G5:4 |"
    "G5:2 Bb5:2 D6:4 C6:2 Bb5:2 A5:2 G5:2 | A5:4 G5:4 E5:2 F5:2 G5:4 |")

LEAD_B = melody(
    "r:16 | r | r | r | r | r | r | r |"
    "D5:3 F5:3 A5:4 r:2 A5:2 G5:2 | F5:3 D5:3 Bb4:4 r:2 D5:2 F5:2 |"
    "A5:3 C6:3 F6:4 E6:2 D6:2 C6:2 | E6:6 D6:2 C6:4 G5:4 |"
    "D6:3 C6:3 A5:4 r:2 A5:2 C6:2 | D6:3 F6:3 D6:4 r:2 Bb5:2 C6:2 |"
    "D6:4 C6:2 Bb5:2 A5:2 G5:2 Bb5:4 | C6:8 r:4 E5:2 G5:2 |")

LEAD_CD = melody(
    "r:16 | r | r | r | r | r | r | r |"
    "r:16 | r | r | r | r | r | r | r |"
    "F6:6 D6:2 Bb5:4 D6:4 | E6:6 C6:2 G5:4 C6:4 |"
    "C6:4 E6:4 A6:4 G6:2 E6:2 | F6:6 E6:2 D6:4 A5:4 |"
    "Bb5:2 D6:2 F6:2 D6:2 G6:4 F6:2 D6:2 | E6:2 C6:2 G5:2 C6:2 E6:4 G6:4 |"
    "F6:8 A6:4 G6:2 F6:2 | F6:12 r:4 |"
    "G5:2 A5:2 Bb5:2 D6:2 G6:4 F6:2 D6:2 | E6:2 C6:2 A5:2 C6:2 E6:4 D6:2 C6:2 |"
    "D6:4 Bb5:2 F5:2 Bb5:2 D6:2 F6:4 | E6:2 C6:2 Bb5:2 G5:2 E5:2 G5:2 Bb5:2 G5:2")

BASS = bass(CHORDS,
            ["R--.R-5-O-.R5-3-"] * 8
            + ["R-.RR-.RR-.RR-5-"] * 8
            + ["R---5---O---5---"] * 7 + ["R-5-O-5-R-R-3-5-"]
            + ["R-R-5-5-O-O-5-5-"] * 3 + ["R-3-5-7-O-7-5-3-"])

ARPS = arpeggio(CHORDS,
                ["0-1-2-1-3-1-2-1-"] * 8 + ["................"] * 16
                + ["0123012301230123"] * 4, centre=64)

HARMONY = harmony([e for e in LEAD_B + LEAD_CD if e.step < 16 * 24], CHORDS)

DRUMS = {
    "kick": ["x.......x.x....."] * 8 + ["x..x..x...x..x.."] * 8
    + ["x.......x......."] * 8 + ["x.......x......."] * 3 + ["x...x...x...x..."],
    "snare": ["....x.......x..."] * 8 + ["....x.......x..g"] * 8
    + ["........x......."] * 8 + ["....x.......x...", "....x.......x.x.",
                                      "x.x.x.x.x.x.x.x.", "xgxgxxxxXxXxXXXX"],
    "hat": ["x.x.x.x.x.x.x.x."] * 8 + ["x.xxx.xxx.xxx.xx"] * 8
    + ["x...x...x...x..."] * 8 + ["x.x.x.x.x.x.x.x."] * 3 + ["................"],
    "crash": ["X..............."] + ["................"] * 15
    + ["X..............."] + ["................"] * 11,
}

LEAD = Instrument("pulse", duty=0.5, attack=0.002, decay=0.25, sustain=0.55, release=0.04,
                  vibrato=(0.18, 6.0, 0.2), levels=16, legato=0.92)
LEAD_THIN = Instrument("pulse", duty=0.25, attack=0.002, decay=0.2, sustain=0.5, release=0.04,
                       vibrato=(0.2, 6.5, 0.16), levels=16, legato=0.85)
LEAD_BRIGHT = Instrument("pulse", duty=0.125, duty_end=0.25, duty_time=0.25, attack=0.002,
                         decay=0.3, sustain=0.6, release=0.05, vibrato=(0.22, 6.0, 0.2),
                         levels=16, legato=0.92)
SECOND = Instrument("pulse", duty=0.5, attack=0.002, decay=0.2, sustain=0.45, release=0.03,
                    levels=16, legato=0.85)
CHIME = Instrument("pulse", duty=0.125, attack=0.001, decay=0.12, sustain=0.3, release=0.02,
                   levels=16, legato=0.8)
BASS_TRI = Instrument("tri4", attack=0.001, decay=1.0, sustain=1.0, release=0.01, legato=0.95)


def song():
    lead_echo = Echo(steps=3, feedback=0.3, repeats=1, darken=6000.0)
    return Song(
        bpm=144, bars=28,
        tracks=[
            Track(LEAD, LEAD_A, gain=0.5, echo=lead_echo),
            Track(LEAD_THIN, LEAD_B, gain=0.5, echo=lead_echo),
            Track(LEAD_BRIGHT, LEAD_CD, gain=0.5, echo=lead_echo),
            Track(CHIME, ARPS, gain=0.28),
            Track(SECOND, HARMONY, gain=0.3),
            Track(BASS_TRI, BASS, gain=0.75),
        ],
        drums=kits.drum_tracks(kits.RETRO, DRUMS, {
            "kick": (0.7, 0.0, 0.0),
            "snare": (0.45, 0.0, 0.0),
            "hat": (0.2, 0.0, 0.0),
            "crash": (0.25, 0.0, 0.0),
        }),
        drive=0.0,
    )
