"""The fanfare played when a player catches the goal bird. It fits inside the
six seconds the scene stays frozen afterwards.

C major, 150 beats a minute, three bars, played once: a rising call, a climb
over D minor and G, and a held C chord with a sparkling arpeggio.
"""

from .. import kits
from ..music import Echo, Instrument, Song, Track
from ..notation import arpeggio, chords, harmony, melody

CHORDS = chords("C:16 | Dm:8 G:8 | C:16")

CALL = melody("C5:2 E5:2 G5:2 C6:4 r:2 G5:2 C6:2 | D6:4 F6:4 G6:2 F6:2 D6:2 B5:2 | C6:2 G5:2 C6:12")
ANSWER = harmony(CALL, CHORDS)
BASS = melody("C3:6 C3:2 E3:2 G3:4 G3:2 | D3:4 F3:4 G3:4 B2:4 | C3:16")
SPARKLE = arpeggio(CHORDS, ["................", "................", "0123456701234567"], centre=79)

DRUMS = {
    "kick": ["x.....x.x.......", "x.......x.......", "X..............."],
    "snare": ["....x.......x...", "g.g.g.x.x.xxxXXX", "................"],
    "crash": ["X...............", "................", "X..............."],
}

FANFARE = Instrument("pulse", duty=0.5, attack=0.003, decay=0.3, sustain=0.7, release=0.3,
                     vibrato=(0.2, 6.5, 0.25), levels=16, legato=0.9)
ANSWER_VOICE = Instrument("pulse", duty=0.25, attack=0.003, decay=0.3, sustain=0.6, release=0.3,
                          levels=16, legato=0.9)
GLINT = Instrument("pulse", duty=0.125, attack=0.001, decay=0.1, sustain=0.2, release=0.05,
                   levels=16, legato=0.7)
LOW = Instrument("tri4", attack=0.002, decay=1.0, sustain=1.0, release=0.25, legato=0.95)


def song():
    return Song(
        bpm=150, bars=3, loop=False, reverb_size=0.5, drive=0.0, peak=0.84,
        tracks=[
            Track(FANFARE, CALL, gain=0.5, echo=Echo(3, 0.25, 2), reverb=0.2),
            Track(ANSWER_VOICE, ANSWER, gain=0.3, reverb=0.2),
            Track(GLINT, SPARKLE, gain=0.18, echo=Echo(3, 0.35, 3), reverb=0.3),
            Track(LOW, BASS, gain=0.7),
        ],
        drums=kits.drum_tracks(kits.RETRO, DRUMS, {
            "kick": (0.6, 0.0, 0.0),
            "snare": (0.4, 0.0, 0.0),
            "crash": (0.25, 0.0, 0.3),
        }),
    )
