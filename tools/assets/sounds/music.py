"""Renders a song (tracks of note events and drum hits) to a stereo signal.

A looping song is rendered round a circle: sound that rings past the last bar
(releases, echoes, reverb) is folded back onto the first bars, so the end of
the file runs straight into its start without a click or a gap.
"""

from dataclasses import dataclass, field
from typing import Optional, Sequence, Tuple

import numpy as np

from . import synth
from .voice import Shot, render_shot

RING_OUT = 4.0   # seconds of release and echo kept after the last note


@dataclass(frozen=True)
class Instrument:
    wave: str = "pulse"                   # pulse, saw, tri, tri4, sine
    duty: float = 0.5
    duty_end: Optional[float] = None      # duty slides to this over duty_time
    duty_time: float = 0.2
    detune: Sequence[float] = (0.0,)      # unison copies, in cents, spread in stereo
    spread: float = 0.6
    attack: float = 0.005
    decay: float = 0.3
    sustain: float = 0.7
    release: float = 0.08
    legato: float = 0.9                   # part of the written length that sounds
    vibrato: Tuple[float, float, float] = (0.0, 5.5, 0.2)  # depth (semitones), rate, delay
    bend: Tuple[float, float] = (0.0, 0.03)  # start this many semitones off, slide in
    glide_time: float = 0.06
    stack: Sequence[int] = (0,)           # intervals played together (power chords)
    cutoff: Optional[float] = None        # low-pass, Hz
    pluck: float = 0.0                    # brightness above the cutoff fades this fast
    drive: float = 0.0                    # saturation
    sub: float = 0.0                      # a sine an octave below, this loud
    levels: int = 0                       # volume steps, 0 = smooth
    gain: float = 1.0


@dataclass(frozen=True)
class Echo:
    steps: float                          # delay in sixteenth notes
    feedback: float
    repeats: int = 4
    pingpong: bool = False
    darken: float = 3500.0


@dataclass
class Track:
    instrument: Instrument
    events: list
    gain: float = 1.0
    pan: float = 0.0
    echo: Optional[Echo] = None
    reverb: float = 0.0                   # send to the song's reverb


@dataclass
class DrumTrack:
    shot: Shot
    events: list
    gain: float = 1.0
    pan: float = 0.0
    reverb: float = 0.0


@dataclass
class Song:
    bpm: float
    bars: int
    tracks: Sequence[Track]
    drums: Sequence[DrumTrack] = field(default_factory=list)
    loop: bool = True
    reverb_size: float = 0.0              # 0 = no reverb, up to ~0.85
    peak: float = 0.66                    # music sits under the effects
    drive: float = 1.2                    # gentle master saturation, 0 = none

    @property
    def step_samples(self):
        return synth.SAMPLE_RATE * 60.0 / self.bpm / 4.0

    @property
    def length(self):
        return int(round(self.bars * 16 * self.step_samples))

    def at(self, step):
        return int(round(step * self.step_samples))


# --- one note --------------------------------------------------------------

def _frequency_path(inst, pitch, n, glide_from):
    t = np.arange(n) / synth.SAMPLE_RATE
    semis = np.full(n, float(pitch))
    if glide_from is not None:
        semis += (glide_from - pitch) * np.exp(-t / max(inst.glide_time / 3.0, 1e-4))
    depth, time = inst.bend
    if depth:
        semis += depth * np.exp(-t / max(time, 1e-4))
    vib_depth, vib_rate, vib_delay = inst.vibrato
    if vib_depth:
        ramp = np.clip((t - vib_delay) / 0.15, 0.0, 1.0)
        semis += vib_depth * ramp * np.sin(2 * np.pi * vib_rate * t)
    return synth.midi_to_hz(semis)


def _wave(inst, freq, n, start):
    duty = inst.duty
    if inst.wave == "pulse" and inst.duty_end is not None:
        ramp = np.clip(np.arange(n) / synth.samples(inst.duty_time), 0.0, 1.0)
        duty = inst.duty + (inst.duty_end - inst.duty) * ramp
    return synth.oscillator(inst.wave, freq, n, duty, start)


def _tone(inst, freq, n, env):
    """Unison copies of one oscillator as a stereo pair."""
    out = np.zeros((2, n))
    count = len(inst.detune)
    for index, cents in enumerate(inst.detune):
        copy = _wave(inst, freq * 2.0 ** (cents / 1200.0), n, start=(index * 0.37) % 1.0)
        side = 0.0 if count == 1 else inst.spread * (2.0 * index / (count - 1) - 1.0)
        out[0] += copy * np.sqrt((1.0 - side) / 2.0)
        out[1] += copy * np.sqrt((1.0 + side) / 2.0)
    out /= np.sqrt(count)
    if inst.sub:
        low = synth.sine(freq / 2.0, n) * inst.sub * np.sqrt(0.5)
        out += low
    if inst.cutoff:
        dark = synth.lowpass(out, inst.cutoff)
        if inst.pluck:
            bright = np.exp(-np.arange(n) / synth.samples(inst.pluck))
            out = dark + (out - dark) * bright
        else:
            out = dark
    out = out * env
    if inst.drive:
        out = np.tanh(out * inst.drive) / np.tanh(inst.drive)
    return out


def render_note(inst, pitch, gate, velocity=1.0, glide_from=None):
    """One note held for `gate` samples plus its release, as (2, samples)."""
    env = synth.adsr(gate, inst.attack, inst.decay, inst.sustain, inst.release)
    if inst.levels:
        env = synth.quantise(env, inst.levels)
    n = len(env)
    out = np.zeros((2, n))
    for interval in inst.stack:
        freq = _frequency_path(inst, pitch + interval, n, glide_from)
        out += _tone(inst, freq, n, env)
    return out * velocity * inst.gain / np.sqrt(len(inst.stack))


# --- tracks ----------------------------------------------------------------

def _pan(signal, pan):
    left = np.cos((pan + 1.0) * np.pi / 4.0) * np.sqrt(2.0)
    right = np.sin((pan + 1.0) * np.pi / 4.0) * np.sqrt(2.0)
    return signal * np.array([[left], [right]])


def _place(buffer, start, sound):
    end = min(start + sound.shape[-1], buffer.shape[-1])
    buffer[..., start:end] += sound[..., :end - start]


def _render_track(song, track, buffer_length):
    buffer = np.zeros((2, buffer_length))
    previous = None
    for event in track.events:
        gate = max(int(song.at(event.length) * track.instrument.legato), 1)
        glide_from = previous if event.glide else None
        for pitch in event.pitches:
            note = render_note(track.instrument, pitch, gate, event.velocity, glide_from)
            _place(buffer, song.at(event.step), note)
        previous = event.pitches[-1] if event.pitches else previous
    return _pan(buffer, track.pan) * track.gain


def _render_drums(song, drum, buffer_length):
    buffer = np.zeros(buffer_length)
    sample = render_shot(drum.shot)
    for event in drum.events:
        _place(buffer, song.at(event.step), sample * event.velocity)
    return _pan(buffer[np.newaxis, :], drum.pan) * drum.gain


def _fold(song, buffer):
    """A loop gets its ring-out added to its start; a one-shot keeps it."""
    if not song.loop:
        return buffer
    length = song.length
    out = buffer[:, :length].copy()
    tail = buffer[:, length:]
    while tail.shape[-1]:
        part = tail[:, :length]
        out[:, :part.shape[-1]] += part
        tail = tail[:, length:]
    return out


def _echo(song, signal, echo):
    return synth.echo(signal, song.at(echo.steps), echo.feedback, echo.repeats,
                      circular=song.loop, darken=echo.darken, pingpong=echo.pingpong)


def _loop_safe(song, signal, fn):
    """Apply a recursive filter so that, in a loop, its state carries over the seam."""
    return synth.circular_filter(signal, fn) if song.loop else fn(signal)


# --- reverb: feedback combs and all-passes ----------------------------------

COMB_DELAYS = (1201, 1327, 1453, 1559)
ALLPASS_DELAYS = (389, 127)


def _reverb_channel(x, size, offset):
    wet = sum(synth.comb(x, d + offset, size) for d in COMB_DELAYS) / len(COMB_DELAYS)
    for d in ALLPASS_DELAYS:
        wet = synth.allpass(wet, d + offset // 3, 0.6)
    return synth.lowpass(synth.highpass(wet, 180.0), 5500.0)


def _reverb(song, send):
    def run(signal):
        return np.stack([_reverb_channel(signal[0], song.reverb_size, 0),
                         _reverb_channel(signal[1], song.reverb_size, 23)])
    return _loop_safe(song, send, run)


# --- the whole song --------------------------------------------------------

def render(song):
    """The finished song as (2, samples) floats, peak at song.peak."""
    extra = 0 if song.loop else synth.samples(RING_OUT)
    buffer_length = song.length + synth.samples(RING_OUT)
    mix = np.zeros((2, song.length + extra))
    send = np.zeros_like(mix)
    for track in song.tracks:
        signal = _fold(song, _render_track(song, track, buffer_length))[:, :mix.shape[-1]]
        if track.echo:
            signal = signal + _echo(song, signal, track.echo)
        mix += signal
        send += signal * track.reverb
    for drum in song.drums:
        signal = _fold(song, _render_drums(song, drum, buffer_length))[:, :mix.shape[-1]]
        mix += signal
        send += signal * drum.reverb
    if song.reverb_size:
        mix += _reverb(song, send)
    return _master(song, mix)


def _master(song, mix):
    mix = _loop_safe(song, mix, lambda x: synth.highpass(x, 25.0, order=1))
    mix /= max(np.max(np.abs(mix)), 1e-9)
    if song.drive:
        mix = np.tanh(mix * song.drive) / np.tanh(song.drive)
    if not song.loop:
        mix = _trim_silence(mix)
    return mix * song.peak / max(np.max(np.abs(mix)), 1e-9)


def _trim_silence(mix, floor=1e-4):
    loud = np.nonzero(np.max(np.abs(mix), axis=0) > floor)[0]
    end = loud[-1] + 1 if len(loud) else mix.shape[-1]
    out = mix[:, :end].copy()
    fade = min(synth.samples(0.02), end)
    out[:, end - fade:] *= np.linspace(1.0, 0.0, fade)
    return out
