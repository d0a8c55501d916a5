"""The sound effects, one recipe each: layers of oscillators and noise with
their pitch sweeps and envelopes (see `voice.Layer`), plus echo and level."""

from .voice import Echo, Layer, Shot

# A block of packed snow cracks apart: a knock, a burst of grit, a few falling crumbs.
BLOCK_BREAK = Shot([
    Layer("noise", (12000.0, 2500.0), 0.30, decay=0.07, lowpass=(9000.0, 1400.0)),
    Layer("pulse", (520.0, 130.0), 0.12, duty=(0.5, 0.25), decay=0.05, gain=0.5),
    Layer("tri", (190.0, 60.0), 0.10, decay=0.04, gain=0.8),
    Layer("noise", (7000.0, 5000.0), 0.04, at=0.09, decay=0.012, gain=0.45),
    Layer("noise", (6000.0, 4000.0), 0.04, at=0.15, decay=0.012, gain=0.3),
    Layer("noise", (5000.0, 3500.0), 0.04, at=0.22, decay=0.012, gain=0.18),
], peak=0.8)

# An icicle snaps from the ceiling: a glassy crack and a falling whistle.
ICICLE_FALLING = Shot([
    Layer("noise", (44100.0, 44100.0), 0.10, decay=0.025, highpass=4000.0, gain=0.5),
    Layer("pulse", (2093.0, 2093.0), 0.24, notes=(0, 7, 12, 4, 9, 16), note_time=0.035,
          duty=(0.125, 0.125), decay=0.08, gain=0.22),
    Layer("sine", (2600.0, 650.0), 0.70, attack=0.01, decay=0.35, vibrato=(0.3, 18.0), gain=0.6),
], echo=Echo(0.09, 0.35, 3), peak=0.75)

# Jump: a quick rising sweep, kept short because it plays all the time.
JUMP = Shot([
    Layer("pulse", (220.0, 780.0), 0.17, duty=(0.25, 0.5), hold=0.04, decay=0.07),
    Layer("sine", (110.0, 300.0), 0.12, decay=0.05, gain=0.3),
], peak=0.65)

# The player is hurt: two falling tones a tritone apart, shaking, over a burst of noise.
PLAYER_HIT = Shot([
    Layer("pulse", (880.0, 110.0), 0.45, vibrato=(1.0, 28.0), decay=0.18),
    Layer("pulse", (622.0, 78.0), 0.45, duty=(0.25, 0.25), vibrato=(1.0, 28.0), decay=0.18,
          gain=0.6),
    Layer("noise", (6000.0, 1500.0), 0.15, decay=0.05, gain=0.6),
], peak=0.85)

# The walking enemy takes a hammer blow: a hollow bonk that wobbles.
MORSK_HIT = Shot([
    Layer("tri", (420.0, 70.0), 0.22, decay=0.08),
    Layer("pulse", (900.0, 300.0), 0.05, decay=0.015, gain=0.4),
    Layer("noise", (9000.0, 9000.0), 0.03, decay=0.008, gain=0.5),
    Layer("sine", (300.0, 200.0), 0.15, at=0.05, vibrato=(0.8, 20.0), decay=0.06, gain=0.3),
], peak=0.85)

# The flying bird is knocked down: a squawk up, a tumbling whistle down, loose feathers.
FLISS_HIT = Shot([
    Layer("pulse", (900.0, 1500.0), 0.08, curve="lin", duty=(0.25, 0.25),
          vibrato=(1.5, 35.0), decay=0.1, gain=0.7),
    Layer("pulse", (1500.0, 300.0), 0.35, at=0.08, duty=(0.125, 0.125),
          vibrato=(0.7, 22.0), decay=0.2, gain=0.6),
    Layer("noise", (15000.0, 15000.0), 0.2, bandpass=(5000.0, 2000.0), decay=0.06, gain=0.4),
], peak=0.85)

# An icicle fills a hole: ice crystallises upwards and settles with a thunk.
REBUILD = Shot([
    Layer("pulse", (659.0, 659.0), 0.24, notes=(0, 3, 7, 12, 15, 19), note_time=0.04,
          duty=(0.125, 0.125), decay=0.2, gain=0.6),
    Layer("tri", (130.0, 65.0), 0.12, at=0.22, decay=0.04, gain=0.8),
    Layer("noise", (4000.0, 3000.0), 0.05, at=0.22, decay=0.015, gain=0.3),
], echo=Echo(0.07, 0.3, 2), peak=0.75)

# A fruit is picked: a bright two-note blip.
PICK = Shot([
    Layer("noise", (20000.0, 20000.0), 0.02, decay=0.005, gain=0.3),
    Layer("pulse", (988.0, 988.0), 0.2, notes=(0, 5), note_time=0.06, decay=0.12),
    Layer("pulse", (1976.0, 1976.0), 0.2, notes=(0, 5), note_time=0.06, duty=(0.125, 0.125),
          decay=0.1, gain=0.3),
], echo=Echo(0.08, 0.35, 3), peak=0.7)

# The game is paused: three soft chimes stepping down and back.
PAUSE = Shot([
    Layer("pulse", (1318.5, 1318.5), 0.3, notes=(0, -5, 0), note_time=0.07, decay=0.12),
    Layer("sine", (659.25, 659.25), 0.3, notes=(0, -5, 0), note_time=0.07, decay=0.14, gain=0.6),
], echo=Echo(0.1, 0.3, 2), peak=0.65)

# The level scrolls away: wind rushing upwards and a climbing trill.
FLY = Shot([
    Layer("noise", (44100.0, 44100.0), 2.6, bandpass=(300.0, 5000.0), resonance=0.8,
          attack=0.5, hold=0.7, decay=0.35, gain=0.7),
    Layer("pulse", (392.0, 392.0), 2.2, duty=(0.25, 0.125),
          notes=(0, 4, 7, 12, 2, 5, 9, 14, 4, 7, 11, 16, 5, 9, 12, 17, 7, 11, 14, 19,
                 9, 12, 16, 21, 11, 14, 17, 23, 12, 16, 19, 24),
          note_time=0.06, attack=0.05, hold=1.0, decay=0.35, gain=0.55),
    Layer("sine", (200.0, 1600.0), 2.4, attack=0.4, hold=0.6, decay=0.4,
          vibrato=(0.2, 6.0), gain=0.3),
], echo=Echo(0.12, 0.4, 4), peak=0.8)

WAV_EFFECTS = {
    "04-Block_Break.wav": BLOCK_BREAK,
    "15-Icicle-Falling.wav": ICICLE_FALLING,
    "09-Jump.wav": JUMP,
    "10-Player-Hit.wav": PLAYER_HIT,
    "02-Morsk-Hit.wav": MORSK_HIT,
    "14-Fliss-Hit.wav": FLISS_HIT,
    "05-Rebuild.wav": REBUILD,
    "03-Pick-Vegetable.wav": PICK,
    "08-Pause.wav": PAUSE,
    "17-Fly.wav": FLY,
}
