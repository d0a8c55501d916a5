"""One synthesised sound event, described by parameters: the building block of
the sound effects and of the drum kits."""

from dataclasses import dataclass
from typing import Optional, Sequence, Tuple

import numpy as np

from . import synth


@dataclass(frozen=True)
class Layer:
    """A single oscillator or noise source with its own pitch path and envelope.

    wave: "pulse", "saw", "tri", "tri4" (4-bit stepped triangle), "sine",
          "noise" (hiss) or "buzz" (short-period metallic noise).
    freq: (start, end) in Hz; for noise it is the shift-register clock.
    notes: semitone steps above freq[0], each held `note_time` seconds
           (a fast arpeggio); when given, the sweep is ignored.
    """
    wave: str
    freq: Tuple[float, float]
    dur: float
    at: float = 0.0
    curve: str = "exp"
    notes: Sequence[float] = ()
    note_time: float = 0.05
    duty: Tuple[float, float] = (0.5, 0.5)
    vibrato: Tuple[float, float] = (0.0, 0.0)   # depth in semitones, rate in Hz
    attack: float = 0.002
    hold: float = 0.0
    decay: float = 10.0
    lowpass: Optional[Tuple[float, float]] = None   # swept cutoff, Hz
    bandpass: Optional[Tuple[float, float]] = None  # swept centre, Hz
    resonance: float = 0.3
    highpass: Optional[float] = None
    levels: int = 0                                 # volume steps, 0 = smooth
    gain: float = 1.0


@dataclass(frozen=True)
class Echo:
    delay: float
    feedback: float
    repeats: int = 4
    darken: float = 3500.0


@dataclass(frozen=True)
class Shot:
    """A whole one-shot sound: layers mixed, optional echo, scaled to a peak."""
    layers: Sequence[Layer]
    echo: Optional[Echo] = None
    peak: float = 0.89


def _pitch_path(layer, n):
    if layer.notes:
        step = synth.samples(layer.note_time)
        index = np.minimum(np.arange(n) // max(step, 1), len(layer.notes) - 1)
        semis = np.asarray(layer.notes, dtype=float)[index]
        freq = layer.freq[0] * 2.0 ** (semis / 12.0)
    else:
        freq = synth.sweep(layer.freq[0], layer.freq[1], n, layer.curve)
    depth, rate = layer.vibrato
    if depth:
        t = np.arange(n) / synth.SAMPLE_RATE
        freq = freq * 2.0 ** (depth * np.sin(2 * np.pi * rate * t) / 12.0)
    return freq


def render_layer(layer):
    n = synth.samples(layer.dur)
    freq = _pitch_path(layer, n)
    duty = synth.sweep(layer.duty[0], layer.duty[1], n, "lin")
    signal = synth.oscillator(layer.wave, freq, n, duty)
    if layer.lowpass:
        cutoff = synth.sweep(layer.lowpass[0], layer.lowpass[1], n)
        signal = synth.swept_filter(signal, cutoff, layer.resonance, "low")
    if layer.bandpass:
        centre = synth.sweep(layer.bandpass[0], layer.bandpass[1], n)
        signal = synth.swept_filter(signal, centre, layer.resonance, "band") * 2.0
    if layer.highpass:
        signal = synth.highpass(signal, layer.highpass)
    env = synth.one_shot(n, layer.attack, layer.decay, layer.hold)
    if layer.levels:
        env = synth.quantise(env, layer.levels)
    return signal * env * layer.gain


def render_dry(layers, tail=0.0):
    """Mix the layers at their start times, without echo or scaling."""
    length = max(synth.samples(layer.at + layer.dur) for layer in layers) + synth.samples(tail)
    out = np.zeros(length)
    for layer in layers:
        start = synth.samples(layer.at)
        sound = render_layer(layer)
        out[start:start + len(sound)] += sound
    return out


def render_shot(shot):
    """The finished one-shot, echo included, its peak scaled to shot.peak."""
    tail = shot.echo.delay * shot.echo.repeats if shot.echo else 0.0
    out = render_dry(shot.layers, tail)
    if shot.echo:
        e = shot.echo
        out = out + synth.echo(out, synth.samples(e.delay), e.feedback, e.repeats,
                               circular=False, darken=e.darken)
    out = synth.highpass(out, 25.0, order=1)   # no DC offset, no click at the end
    fade = synth.samples(0.01)
    out[-fade:] *= np.linspace(1.0, 0.0, fade)
    return out * (shot.peak / max(np.max(np.abs(out)), 1e-9))
