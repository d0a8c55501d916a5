"""Writing WAV and MP3 files."""

import subprocess
import tempfile
import wave
from pathlib import Path

from . import synth


def write_wav(path, signal):
    """16-bit PCM, mono for a 1-D signal, else one channel per row."""
    channels = 1 if signal.ndim == 1 else signal.shape[0]
    with wave.open(str(path), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(synth.SAMPLE_RATE)
        out.writeframes(synth.to_pcm16(signal))


def write_mp3(path, signal, kbps):
    """Constant bit rate MP3 through lame, reproducible: no tags, no timestamps.

    lame's info frame records the encoder delay and padding, so a decoder that
    honours it (gapless decoding) returns exactly the samples given here; the
    music loops rely on it.
    """
    mono = signal.ndim == 1
    with tempfile.TemporaryDirectory() as scratch:
        source = Path(scratch) / "source.wav"
        write_wav(source, signal)
        command = ["lame", "--quiet", "--nohist", "-m", "m" if mono else "j",
                   "--cbr", "-b", str(kbps), "-q", "2", "--noreplaygain",
                   str(source), str(path)]
        subprocess.run(command, check=True)
