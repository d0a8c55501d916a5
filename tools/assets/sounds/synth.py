"""A small chip-style synthesiser: oscillators, envelopes, noise, filters and echo.

Signals are numpy float arrays at SAMPLE_RATE, mono unless stated. Everything is
deterministic: the only noise source is a fixed linear-feedback shift register.
"""

import numpy as np
from scipy.signal import butter, lfilter

SAMPLE_RATE = 44100


def samples(seconds):
    return int(round(seconds * SAMPLE_RATE))


def midi_to_hz(midi):
    return 440.0 * 2.0 ** ((np.asarray(midi, dtype=float) - 69.0) / 12.0)


# --- oscillators -----------------------------------------------------------

def phase(freq, n, start=0.0):
    """Running phase in cycles for a frequency (scalar or per-sample array)."""
    step = np.broadcast_to(np.asarray(freq, dtype=float), (n,)) / SAMPLE_RATE
    return start + np.concatenate(([0.0], np.cumsum(step)[:-1])), step


def _blep(t, dt):
    """Polynomial band-limited step correction, removes most aliasing."""
    out = np.zeros_like(t)
    dt = np.maximum(dt, 1e-9)
    rising = t < dt
    x = t[rising] / dt[rising]
    out[rising] = x + x - x * x - 1.0
    falling = t > 1.0 - dt
    x = (t[falling] - 1.0) / dt[falling]
    out[falling] = x * x + x + x + 1.0
    return out


def pulse(freq, n, duty=0.5, start=0.0):
    """Pulse wave; duty may be a scalar or a per-sample array."""
    ph, dt = phase(freq, n, start)
    t = ph % 1.0
    duty = np.broadcast_to(np.asarray(duty, dtype=float), (n,))
    naive = np.where(t < duty, 1.0, -1.0)
    wave = naive + _blep(t, dt) - _blep((t - duty) % 1.0, dt)
    return wave - (2.0 * duty - 1.0)


def saw(freq, n, start=0.0):
    ph, dt = phase(freq, n, start)
    t = ph % 1.0
    return 2.0 * t - 1.0 - _blep(t, dt)


def triangle(freq, n, steps=0, start=0.0):
    """Triangle wave; steps > 0 quantises it to that many levels (old sound chips)."""
    ph, _ = phase(freq, n, start)
    t = ph % 1.0
    wave = 1.0 - 4.0 * np.abs(t - 0.5)
    if steps:
        wave = np.round((wave + 1.0) * (steps - 1) / 2.0) * 2.0 / (steps - 1) - 1.0
    return wave


def sine(freq, n, start=0.0):
    ph, _ = phase(freq, n, start)
    return np.sin(2.0 * np.pi * ph)


def _shift_register(length_bits, tap):
    """Sequence of a 15-bit feedback shift register, as +1/-1 values."""
    state = 1
    out = []
    period = (1 << length_bits) - 1
    for _ in range(period):
        out.append(1.0 if state & 1 else -1.0)
        feedback = (state ^ (state >> tap)) & 1
        state = (state >> 1) | (feedback << (length_bits - 1))
    return np.array(out)


NOISE_LONG = _shift_register(15, 1)   # hiss
NOISE_SHORT = _shift_register(7, 6)   # metallic buzz: a short period repeats audibly


def noise(clock, n, metallic=False, offset=0):
    """Shift-register noise stepped at `clock` Hz (scalar or per-sample array)."""
    table = NOISE_SHORT if metallic else NOISE_LONG
    ph, _ = phase(clock, n)
    return table[(ph.astype(np.int64) + offset) % len(table)]


def oscillator(wave, freq, n, duty=0.5, start=0.0):
    """One of the waves above by name: "pulse", "saw", "tri", "tri4" (a 16-step
    triangle), "sine", "noise" (hiss) or "buzz" (metallic noise)."""
    if wave == "pulse":
        return pulse(freq, n, duty, start)
    if wave == "saw":
        return saw(freq, n, start)
    if wave in ("tri", "tri4"):
        return triangle(freq, n, 16 if wave == "tri4" else 0, start)
    if wave == "sine":
        return sine(freq, n, start)
    if wave in ("noise", "buzz"):
        return noise(freq, n, metallic=wave == "buzz")
    raise ValueError(f"unknown wave {wave!r}")


# --- envelopes and curves --------------------------------------------------

def sweep(start, end, n, curve="exp"):
    """A value moving from start to end over n samples."""
    x = np.arange(n) / max(n - 1, 1)
    if curve == "exp" and start > 0 and end > 0:
        return start * (end / start) ** x
    return start + (end - start) * x


def adsr(gate, attack, decay, sustain, release):
    """Attack-decay-sustain envelope held for `gate` samples, then released.

    Returns gate + release samples. Decay is exponential towards the sustain level.
    """
    rel = samples(release)
    total = gate + rel
    t = np.arange(total) / SAMPLE_RATE
    att = max(attack, 1e-4)
    env = np.where(t < att, t / att,
                   sustain + (1.0 - sustain) * np.exp(-(t - att) / max(decay, 1e-4)))
    level_at_release = env[gate - 1] if gate > 0 else 0.0
    if rel:
        tail = level_at_release * (1.0 - np.arange(rel) / rel) ** 2
        env[gate:] = tail
    return env


def one_shot(n, attack, decay, hold=0.0):
    """Attack, optional hold, then exponential decay, faded to zero at the end."""
    t = np.arange(n) / SAMPLE_RATE
    att = max(attack, 1e-4)
    env = np.where(t < att, t / att, np.exp(-np.maximum(t - att - hold, 0.0) / max(decay, 1e-4)))
    fade = min(samples(0.004), n)
    env[n - fade:] *= np.linspace(1.0, 0.0, fade)
    return env


def quantise(env, levels):
    """Volume in a fixed number of steps, as a 4-bit volume register would give."""
    return np.round(env * (levels - 1)) / (levels - 1)


# --- filters ---------------------------------------------------------------

def lowpass(x, cutoff, order=2):
    b, a = butter(order, min(cutoff, SAMPLE_RATE * 0.45) / (SAMPLE_RATE / 2))
    return lfilter(b, a, x)


def highpass(x, cutoff, order=2):
    b, a = butter(order, cutoff / (SAMPLE_RATE / 2), btype="high")
    return lfilter(b, a, x)


def swept_filter(x, cutoff, resonance=0.5, mode="low"):
    """State-variable filter whose cutoff follows a per-sample array.

    A per-sample loop, meant for short effects only.
    """
    f = 2.0 * np.sin(np.pi * np.minimum(cutoff, SAMPLE_RATE / 6.0) / SAMPLE_RATE)
    damping = 2.0 * (1.0 - resonance) + 0.1
    low = band = 0.0
    out = np.empty_like(x)
    pick_low = mode == "low"
    for i, (sample, fi) in enumerate(zip(x.tolist(), f.tolist())):
        low += fi * band
        high = sample - low - damping * band
        band += fi * high
        out[i] = low if pick_low else band
    return out


# --- time shifts and echo --------------------------------------------------

def delayed(x, shift, circular):
    """x delayed by `shift` samples; a loop wraps round, a one-shot is padded."""
    if circular:
        return np.roll(x, shift, axis=-1)
    out = np.zeros_like(x)
    if shift < x.shape[-1]:
        out[..., shift:] = x[..., :x.shape[-1] - shift]
    return out


def echo(x, delay, feedback, repeats, circular, darken=3500.0, pingpong=False):
    """Repeats of x, each `delay` samples later, `feedback` quieter and a little
    darker; with `pingpong` a stereo signal's repeats swap sides each time."""
    def darker(signal):
        return lowpass(signal, darken, order=1)
    out = np.zeros_like(x)
    tap = x
    for repeat in range(repeats):
        moved = delayed(tap, delay, circular)
        tap = (circular_filter(moved, darker) if circular else darker(moved)) * feedback
        out += tap[::-1] if pingpong and repeat % 2 == 0 else tap
    return out


def comb(x, delay, gain):
    """Feedback comb filter, y[n] = x[n] + gain * y[n - delay], a block at a time."""
    y = x.copy()
    for start in range(delay, len(y), delay):
        end = min(start + delay, len(y))
        y[start:end] += gain * y[start - delay:end - delay]
    return y


def allpass(x, delay, gain):
    """Schroeder all-pass, y[n] = -gain * x[n] + x[n - delay] + gain * y[n - delay]."""
    y = np.zeros_like(x)
    head = min(delay, len(x))
    y[:head] = -gain * x[:head]
    for start in range(delay, len(x), delay):
        end = min(start + delay, len(x))
        y[start:end] = (-gain * x[start:end] + x[start - delay:end - delay]
                        + gain * y[start - delay:end - delay])
    return y


def circular_filter(x, fn):
    """Run a recursive filter over a loop so that its end flows into its start."""
    n = x.shape[-1]
    twice = np.concatenate((x, x), axis=-1)
    return fn(twice)[..., n:]


# --- output ----------------------------------------------------------------

def to_pcm16(x):
    """Float signal in [-1, 1] (mono, or channels x samples) to interleaved 16-bit bytes."""
    clipped = np.clip(x, -1.0, 1.0)
    ints = np.round(clipped * 32767.0).astype("<i2")
    if ints.ndim == 2:
        ints = ints.T.reshape(-1)
    return ints.tobytes()
