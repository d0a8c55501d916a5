"""The text notation the music is written in.

Time is counted in steps of a sixteenth note; a 4/4 bar has 16 steps.

Melody lines: tokens `PITCH:STEPS` separated by blanks, bars separated by `|`.
  PITCH is a note name with octave (`C5`, `F#4`, `Bb3`) or `r` for a rest; a
  leading `~` glides into the note from the previous one. `:STEPS` may be left
  out to repeat the previous length. Every bar must add up to a whole bar.
Chord lines: the same, with chord names (`Dm:16 Bb:8 C7:8`).
Grids: one character per step, used for bass lines, arpeggios, pads and drums.
  A symbol starts a note, `-` holds it, `.` is silence.
"""

import re
from dataclasses import dataclass
from typing import Tuple

BAR_STEPS = 16

_PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_NOTE = re.compile(r"^([A-G])([#b]?)(-?\d)$")
_CHORD = re.compile(r"^([A-G])([#b]?)(.*)$")

CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "sus4": (0, 5, 7), "sus2": (0, 2, 7), "dim": (0, 3, 6),
    "5": (0, 7), "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14),
}


@dataclass(frozen=True)
class Event:
    step: int
    length: int
    pitches: Tuple[int, ...]          # MIDI note numbers; empty for a rest
    glide: bool = False
    velocity: float = 1.0


@dataclass(frozen=True)
class Chord:
    step: int
    length: int
    root: int                          # pitch class 0-11
    shape: Tuple[int, ...]             # semitones above the root


def note_number(name):
    match = _NOTE.match(name)
    if not match:
        raise ValueError(f"not a note: {name!r}")
    letter, accidental, octave = match.groups()
    shift = {"#": 1, "b": -1, "": 0}[accidental]
    return 12 * (int(octave) + 1) + _PITCH_CLASSES[letter] + shift


def parse_chord_name(name):
    match = _CHORD.match(name)
    if not match or match.group(3) not in CHORD_SHAPES:
        raise ValueError(f"not a chord: {name!r}")
    letter, accidental, quality = match.groups()
    root = (_PITCH_CLASSES[letter] + {"#": 1, "b": -1, "": 0}[accidental]) % 12
    return root, CHORD_SHAPES[quality]


def _tokens(text, bar_steps):
    """(step, length, symbol) for every token, checking that each bar is whole."""
    step = 0
    length = None
    out = []
    bars = text.split("|")
    for number, bar in enumerate(bars, start=1):
        bar_start = step
        for token in bar.split():
            symbol, _, count = token.partition(":")
            if count:
                length = int(count)
            if length is None:
                raise ValueError(f"bar {number}: {token!r} has no length")
            out.append((step, length, symbol))
            step += length
        filled = step - bar_start
        is_trailing_empty = number == len(bars) and filled == 0
        if filled != bar_steps and not is_trailing_empty:
            raise ValueError(f"bar {number} of {text[:40]!r}... has {filled} steps, "
                             f"not {bar_steps}")
    return out


def melody(text, transpose=0, bar_steps=BAR_STEPS):
    events = []
    for step, length, symbol in _tokens(text, bar_steps):
        if symbol == "r":
            continue
        glide = symbol.startswith("~")
        events.append(Event(step, length, (note_number(symbol.lstrip("~")) + transpose,), glide))
    return events


def chords(text, bar_steps=BAR_STEPS):
    return [Chord(step, length, *parse_chord_name(symbol))
            for step, length, symbol in _tokens(text, bar_steps)]


def chord_at(progression, step):
    for chord in progression:
        if chord.step <= step < chord.step + chord.length:
            return chord
    raise ValueError(f"no chord at step {step}")


def close_voicing(chord, centre):
    """The chord's tones, each in the octave that puts it within 6 semitones of centre."""
    tones = []
    for interval in chord.shape:
        pitch = chord.root + interval
        tones.append(pitch + 12 * ((centre + 6 - pitch) // 12))
    return tuple(sorted(tones))


def _bass_pitch(chord, symbol, octave_root):
    shape = chord.shape
    fifth = 7 if 7 in shape else shape[-1] % 12
    third = shape[1] if len(shape) > 2 else shape[0]
    seventh = shape[3] if len(shape) > 3 and shape[3] < 12 else 12
    offsets = {"R": 0, "3": third, "5": fifth, "7": seventh, "O": 12, "L": fifth - 12}
    return octave_root + offsets[symbol]


def _grid_runs(grid_bars, bar_steps):
    """(step, length, symbol) for each note started in a grid, held through `-`."""
    runs = []
    for bar_index, grid in enumerate(grid_bars):
        if len(grid) != bar_steps:
            raise ValueError(f"grid bar {bar_index + 1} {grid!r} is not {bar_steps} steps")
    flat = "".join(grid_bars)
    current = None
    for step, char in enumerate(flat + "."):
        if char == "-" and current is not None:
            current[1] += 1
            continue
        if current is not None:
            runs.append(tuple(current))
            current = None
        if char not in ".-":
            current = [step, 1, char]
    return runs


def bass(progression, grid_bars, octave=2, bar_steps=BAR_STEPS):
    """A bass line: R root, 3 third, 5 fifth, 7 seventh, O octave, L fifth below."""
    events = []
    for step, length, symbol in _grid_runs(grid_bars, bar_steps):
        chord = chord_at(progression, step)
        root = 12 * (octave + 1) + chord.root
        events.append(Event(step, length, (_bass_pitch(chord, symbol, root),)))
    return events


def arpeggio(progression, grid_bars, centre, bar_steps=BAR_STEPS):
    """Digits pick chord tones upwards from a close voicing near `centre`."""
    events = []
    for step, length, symbol in _grid_runs(grid_bars, bar_steps):
        tones = close_voicing(chord_at(progression, step), centre)
        index = int(symbol)
        pitch = tones[index % len(tones)] + 12 * (index // len(tones))
        events.append(Event(step, length, (pitch,)))
    return events


def pad(progression, grid_bars, centre, bar_steps=BAR_STEPS):
    """`X` plays the whole chord in a close voicing near `centre`."""
    return [Event(step, length, close_voicing(chord_at(progression, step), centre))
            for step, length, _ in _grid_runs(grid_bars, bar_steps)]


def power(progression, grid_bars, octave=3, bar_steps=BAR_STEPS):
    """`X` plays the chord root; the instrument stacks the fifth and octave on it."""
    return bass(progression, [g.replace("X", "R") for g in grid_bars], octave, bar_steps)


DRUM_VELOCITY = {"x": 0.75, "X": 1.0, "g": 0.4}


def hits(grid_bars, bar_steps=BAR_STEPS):
    """Drum grid: `x` hit, `X` accented hit, `g` ghost note."""
    return [Event(step, 1, (), velocity=DRUM_VELOCITY[symbol])
            for step, _, symbol in _grid_runs(grid_bars, bar_steps)]


def harmony(events, progression, min_gap=3):
    """A second voice under a melody: for each note, the highest tone of the
    chord sounding then that lies at least `min_gap` semitones below it."""
    out = []
    for event in events:
        chord = chord_at(progression, event.step)
        tones = [chord.root + interval for interval in chord.shape]
        moved = []
        for pitch in event.pitches:
            candidates = [t + 12 * octave for t in tones for octave in range(-1, 11)
                          if t + 12 * octave <= pitch - min_gap]
            moved.append(max(candidates))
        out.append(Event(event.step, event.length, tuple(moved), event.glide, event.velocity))
    return out
