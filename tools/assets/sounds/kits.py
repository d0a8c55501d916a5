"""Drum kits: each drum is a one-shot made of synth layers."""

from .music import DrumTrack
from .notation import hits
from .voice import Layer, Shot

# An old console's drums: a 4-bit stepped triangle thump and shift-register noise,
# both with 16-step volume.
RETRO = {
    "kick": Shot([
        Layer("tri4", (170.0, 45.0), 0.14, decay=0.07, levels=16),
        Layer("noise", (3000.0, 900.0), 0.03, decay=0.01, levels=16, gain=0.35),
    ]),
    "snare": Shot([
        Layer("noise", (9000.0, 5500.0), 0.17, decay=0.05, levels=16),
        Layer("tri4", (230.0, 140.0), 0.05, decay=0.02, levels=16, gain=0.5),
    ]),
    "hat": Shot([Layer("noise", (40000.0, 40000.0), 0.04, decay=0.012, levels=16)]),
    "open": Shot([Layer("noise", (36000.0, 36000.0), 0.2, decay=0.07, levels=16)]),
    "crash": Shot([Layer("noise", (26000.0, 18000.0), 0.9, decay=0.3, levels=16)]),
}

# Fuller drums for the newer tracks, still built from the same oscillators.
MODERN = {
    "kick": Shot([
        Layer("sine", (160.0, 42.0), 0.36, decay=0.16),
        Layer("tri", (320.0, 60.0), 0.04, decay=0.012, gain=0.35),
        Layer("noise", (44100.0, 44100.0), 0.012, decay=0.003, highpass=2000.0, gain=0.35),
    ]),
    "snare": Shot([
        Layer("noise", (44100.0, 44100.0), 0.26, decay=0.075, highpass=1200.0),
        Layer("tri", (200.0, 165.0), 0.11, decay=0.04, gain=0.8),
    ]),
    "hat": Shot([Layer("noise", (44100.0, 44100.0), 0.05, decay=0.014, highpass=7500.0)]),
    "open": Shot([Layer("noise", (44100.0, 44100.0), 0.32, decay=0.11, highpass=6500.0)]),
    "crash": Shot([
        Layer("noise", (44100.0, 44100.0), 1.8, decay=0.55, highpass=4500.0),
        Layer("buzz", (11000.0, 9000.0), 1.0, decay=0.3, highpass=3000.0, gain=0.25),
    ]),
    "tom": Shot([Layer("sine", (190.0, 105.0), 0.32, decay=0.12),
                 Layer("noise", (20000.0, 20000.0), 0.02, decay=0.005, gain=0.2)]),
}


def drum_tracks(kit, grids, mix):
    """One track per drum named in `mix`, which maps a drum to (gain, pan, reverb send)."""
    return [DrumTrack(kit[name], hits(grids[name]), gain, pan, reverb)
            for name, (gain, pan, reverb) in mix.items()]
