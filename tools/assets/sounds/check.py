"""python3 -m sounds.check DIR: report on the files under DIR/Assets/Sounds/.

MP3s are decoded with libmpg123 the way the game decodes them (gapless, float),
so the lengths shown are what the game plays. For music the seam is measured:
the jump from the last sample back to the first, against the largest
sample-to-sample step inside the track.
"""

import ctypes
import sys
import wave
from pathlib import Path

import numpy as np

from . import EFFECT_FILES, MUSIC_FILES

_ADD_FLAGS = 2
_QUIET, _GAPLESS, _FORCE_FLOAT = 0x20, 0x40, 0x400
_ENC_FLOAT_32 = 0x200
_OK, _DONE, _NEW_FORMAT = 0, -12, -11


def _library():
    lib = ctypes.CDLL("libmpg123.so.0")
    handle, size, pointer = ctypes.c_void_p, ctypes.c_size_t, ctypes.c_void_p
    signatures = {
        "mpg123_init": ([], ctypes.c_int),
        "mpg123_new": ([ctypes.c_char_p, pointer], handle),
        "mpg123_param": ([handle, ctypes.c_int, ctypes.c_long, ctypes.c_double], ctypes.c_int),
        "mpg123_open": ([handle, ctypes.c_char_p], ctypes.c_int),
        "mpg123_getformat": ([handle, pointer, pointer, pointer], ctypes.c_int),
        "mpg123_format_none": ([handle], ctypes.c_int),
        "mpg123_format": ([handle, ctypes.c_long, ctypes.c_int, ctypes.c_int], ctypes.c_int),
        "mpg123_read": ([handle, pointer, size, ctypes.POINTER(size)], ctypes.c_int),
        "mpg123_close": ([handle], ctypes.c_int),
        "mpg123_delete": ([handle], None),
    }
    for name, (arguments, result) in signatures.items():
        function = getattr(lib, name)
        function.argtypes = arguments
        function.restype = result
    return lib


def decode_mp3(path):
    """(samples as channels x frames floats, sample rate)."""
    lib = _library()
    lib.mpg123_init()
    handle = lib.mpg123_new(None, None)
    lib.mpg123_param(handle, _ADD_FLAGS, _QUIET | _GAPLESS | _FORCE_FLOAT, 0.0)
    if lib.mpg123_open(handle, str(path).encode()) != _OK:
        raise OSError(f"cannot open {path}")
    rate, channels, encoding = ctypes.c_long(), ctypes.c_int(), ctypes.c_int()
    lib.mpg123_getformat(handle, ctypes.byref(rate), ctypes.byref(channels), ctypes.byref(encoding))
    lib.mpg123_format_none(handle)
    lib.mpg123_format(handle, rate, channels, _ENC_FLOAT_32)
    chunks = []
    buffer = ctypes.create_string_buffer(1 << 16)
    done = ctypes.c_size_t()
    while True:
        status = lib.mpg123_read(handle, buffer, len(buffer), ctypes.byref(done))
        chunks.append(buffer.raw[:done.value])
        if status not in (_OK, _NEW_FORMAT):
            break
    lib.mpg123_close(handle)
    lib.mpg123_delete(handle)
    if status != _DONE:
        raise OSError(f"{path}: decoder stopped with status {status}")
    frames = np.frombuffer(b"".join(chunks), dtype="<f4").reshape(-1, channels.value)
    return frames.T.astype(float), rate.value


def read_wav(path):
    with wave.open(str(path), "rb") as f:
        if f.getsampwidth() != 2:
            raise ValueError(f"{path}: not 16-bit PCM")
        data = np.frombuffer(f.readframes(f.getnframes()), dtype="<i2") / 32768.0
        return data.reshape(-1, f.getnchannels()).T, f.getframerate()


def seam(signal):
    """Jump across the loop point, and the largest step inside the track."""
    steps = np.abs(np.diff(signal, axis=-1)).max(axis=0)
    across = np.abs(signal[:, -1] - signal[:, 0]).max()
    return across, steps.max()


def _line(name, signal, rate):
    peak = np.abs(signal).max()
    rms = np.sqrt(np.mean(signal ** 2))
    return (f"{name:50s} {signal.shape[-1] / rate:7.3f} s  {signal.shape[0]} ch  "
            f"peak {20 * np.log10(peak):6.1f} dBFS  rms {20 * np.log10(rms):6.1f} dBFS")


def report(out_dir):
    folder = Path(out_dir) / "Assets" / "Sounds"
    problems = []
    for name in EFFECT_FILES:
        signal, rate = read_wav(folder / name)
        print(_line(name, signal, rate))
        if np.abs(signal).max() >= 0.999:
            problems.append(f"{name} clips")
    for name, looping in MUSIC_FILES:
        signal, rate = decode_mp3(folder / name)
        line = _line(name, signal, rate)
        if looping:
            across, largest = seam(signal)
            line += f"  seam {across:.4f} (largest step {largest:.4f})"
            if across > largest:
                problems.append(f"{name}: the loop point jumps")
        print(line)
        if np.abs(signal).max() >= 0.999:
            problems.append(f"{name} clips")
    for problem in problems:
        print("PROBLEM:", problem)
    return not problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: python3 -m sounds.check OUT_DIR")
    sys.exit(0 if report(sys.argv[1]) else 1)
