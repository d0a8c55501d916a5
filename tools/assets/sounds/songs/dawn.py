"""The modern title tune: the mountain at dawn.

D minor, 100 beats a minute, 20 bars: four bars of pads and arpeggios, then the
theme, then the theme an octave higher over a driving bass. Detuned saw pads,
ping-pong arpeggios, a soft pulse lead with vibrato and reverb.
"""

from .. import kits
from ..music import Echo, Instrument, Song, Track
from ..notation import arpeggio, bass, chords, melody, pad

CHORDS = chords(
    "Dm:16 | Bbmaj7:16 | Gm7:16 | Asus4:8 A:8 |"
    "Dm:16 | Bb:16 | F:16 | C:16 | Dm:16 | Bb:16 | Gm:16 | A:16 |"
    "Gm:16 | Bb:16 | F:16 | C:16 | Gm:16 | Bb:16 | Asus4:16 | A7:16")

INTRO_REST = "r:16 | r | r | r |"

LEAD = melody(
    INTRO_REST
    + "A4:4 D5:4 E5:2 F5:6 | F5:4 E5:2 D5:2 F5:4 Bb5:4 | A5:8 G5:2 F5:2 E5:2 F5:2 |"
    "G5:6 E5:2 C5:8 | A4:4 D5:4 E5:2 F5:4 A5:2 | Bb5:6 A5:2 G5:4 F5:4 |"
    "G5:4 F5:2 E5:2 D5:4 Bb4:4 | C#5:8 E5:4 A4:4 |"
    "D6:6 C6:2 Bb5:4 G5:4 | F6:6 D6:2 Bb5:4 D6:4 | C6:4 A5:2 C6:2 F6:4 E6:2 F6:2 |"
    "G6:8 E6:4 C6:4 | Bb5:4 D6:4 G6:6 F6:2 | F6:4 E6:2 D6:2 D6:8 | D6:4 E6:4 A5:8 |"
    "C#6:4 B5:2 A5:2 E5:4 G5:2 E5:2")

BELL = melody("A5:8 D6:8 | A5:8 F5:8 | Bb5:8 F5:8 | E5:8 C#5:8 |")


ARPS = arpeggio(CHORDS, ["0.1.2.3.0.1.2.3."] * 4 + ["0121312101213121"] * 8
                + ["0123012301230123"] * 8, centre=62)
PADS = pad(CHORDS, ["X-------X-------"] * 3 + ["X-------X-------"]
           + ["X---------------"] * 16, centre=60)
BASS = bass(CHORDS, ["R---------------"] * 3 + ["R-------R-------"]
            + ["R-----R-R-----5-"] * 8
            + ["R-.R-.R-R-.R-.R-"] * 7 + ["R-.R-.R-R-5-O-5-"], octave=2)

SILENT = "................"
DRUMS = {
    "kick": [SILENT] * 3 + ["x.......x...x.x."] + ["x.........x....."] * 8
    + ["x.....x...x....."] * 8,
    "snare": [SILENT] * 3 + ["........x.x.xxXX"] + ["....x.......x..."] * 16,
    "hat": [SILENT] * 4 + ["x.g.x.g.x.g.x.g."] * 8 + ["xgxgxgxgxgxgxgxg"] * 8,
    "open": [SILENT] * 2 + ["..g...g...g...x."] * 2 + [SILENT] * 15 + ["..............x."],
    "crash": [SILENT] * 4 + ["X..............."] + [SILENT] * 7
    + ["X..............."] + [SILENT] * 7,
}

LEAD_VOICE = Instrument("pulse", duty=0.5, duty_end=0.35, duty_time=0.4, detune=(-6.0, 6.0),
                        spread=0.3, attack=0.02, decay=0.4, sustain=0.75, release=0.2,
                        vibrato=(0.2, 5.2, 0.25), cutoff=4500.0, legato=0.95)
BELL_VOICE = Instrument("sine", stack=(0, 12, 19), attack=0.002, decay=0.5, sustain=0.0,
                        release=0.4, legato=1.0)
ARP_VOICE = Instrument("pulse", duty=0.25, attack=0.002, decay=0.12, sustain=0.2, release=0.05,
                       cutoff=5000.0, legato=0.6)
PAD_VOICE = Instrument("saw", detune=(-12.0, -4.0, 5.0, 13.0), spread=0.8, attack=0.5, decay=1.5,
                       sustain=0.8, release=0.7, cutoff=1600.0, legato=1.0)
BASS_VOICE = Instrument("saw", sub=0.8, attack=0.003, decay=0.3, sustain=0.6, release=0.06,
                        cutoff=650.0, pluck=0.09, legato=0.9)


def song():
    return Song(
        bpm=100, bars=20, reverb_size=0.8,
        tracks=[
            Track(LEAD_VOICE, LEAD, gain=0.42, echo=Echo(6, 0.28, 3, pingpong=True), reverb=0.35),
            Track(BELL_VOICE, BELL, gain=0.3, pan=0.2, reverb=0.6),
            Track(ARP_VOICE, ARPS, gain=0.14, pan=-0.25, echo=Echo(3, 0.45, 4, pingpong=True),
                  reverb=0.3),
            Track(PAD_VOICE, PADS, gain=0.1, reverb=0.4),
            Track(BASS_VOICE, BASS, gain=0.42),
        ],
        drums=kits.drum_tracks(kits.MODERN, DRUMS, {
            "kick": (0.75, 0.0, 0.0),
            "snare": (0.5, 0.0, 0.4),
            "hat": (0.19, 0.3, 0.0),
            "open": (0.1, 0.3, 0.0),
            "crash": (0.22, -0.2, 0.3),
        }),
    )
