"""Sound effects and music of the game, synthesised from the recipes in this package.

`generate(out_dir)` writes every file under `out_dir/Assets/Sounds/`.
"""

from pathlib import Path

from . import effects, encode, music
from .songs import ascent, dawn, fearless, summit, victory
from .voice import render_shot

MUSIC_KBPS = 128
RETRO_KBPS = 96

# name: (song maker, mono, loops)
_MUSIC = {
    "04-Victory.mp3": (victory.song, True, False),
    "03-Play-BGM.mp3": (ascent.song, False, True),
    "01-Main-Title.mp3": (summit.song, True, True),
    "02-Main-Title.mp3": (dawn.song, False, True),
    "Orvanto - The Only Thing They Fear Is You.mp3": (fearless.song, False, True),
}

EFFECT_FILES = list(effects.WAV_EFFECTS)
MUSIC_FILES = [(name, loops) for name, (_, _, loops) in _MUSIC.items()]


def generate(out_dir):
    folder = Path(out_dir) / "Assets" / "Sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, shot in effects.WAV_EFFECTS.items():
        encode.write_wav(folder / name, render_shot(shot))
    for name, (make_song, mono, _) in _MUSIC.items():
        signal = music.render(make_song())
        if mono:
            encode.write_mp3(folder / name, signal.mean(axis=0), RETRO_KBPS)
        else:
            encode.write_mp3(folder / name, signal, MUSIC_KBPS)
