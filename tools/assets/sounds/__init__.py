"""Sound effects and music of the game, synthesised from the recipes in this package.

`generate(out_dir)` writes every file under `out_dir/Assets/Sounds/`.
"""

from pathlib import Path

from . import effects, encode, music
from .songs import summit
from .voice import render_shot

MUSIC_KBPS = 128
RETRO_KBPS = 96


def _music_files():
    """(file name, song, mono) for every music file."""
    return [
        ("01-Main-Title.mp3", summit.song(), True),
    ]


def generate(out_dir):
    folder = Path(out_dir) / "Assets" / "Sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, shot in effects.WAV_EFFECTS.items():
        encode.write_wav(folder / name, render_shot(shot))
    for name, song, mono in _music_files():
        signal = music.render(song)
        if mono:
            encode.write_mp3(folder / name, signal.mean(axis=0), RETRO_KBPS)
        else:
            encode.write_mp3(folder / name, signal, MUSIC_KBPS)
