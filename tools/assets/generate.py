#!/usr/bin/python3
"""Makes the game's whole asset tree: every image, the pixel font, the
contact sheet of docs/, and the sounds and music.

    python3 tools/assets/generate.py            # writes into the repository
    python3 tools/assets/generate.py --check    # rebuilds in a temporary folder
                                                # and compares byte for byte

Everything is deterministic: the same sources give the same files.
"""
import argparse
import filecmp
import importlib
import importlib.util
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DEBIAN_PYTHON = "/usr/bin/python3"


def _ensure_fonttools():
    """The font needs python3-fonttools, which Debian installs for the
    system interpreter; another python3 first on PATH is swapped for it."""
    try:
        import fontTools  # noqa: F401
    except ImportError:
        if os.path.exists(DEBIAN_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON):
            os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON] + sys.argv)
        sys.exit("python3-fonttools is missing: apt-get install python3-fonttools")


_ensure_fonttools()
sys.path.insert(0, HERE)

import catalog  # noqa: E402
import contact_sheet  # noqa: E402
from font import otf  # noqa: E402

FONT_PATH = "Assets/Fonts/Pixel_QTX.otf"
CONTACT_SHEET_PATH = "docs/contact-sheet.png"
# Folders whose every file the generator owns; --check also reports strays.
OWNED_DIRS = ["Assets/Sprites", "Assets/Fonts", "Assets/Sounds"]


def _write(out_dir, rel, data):
    path = os.path.join(out_dir, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def _generate_sounds(out_dir):
    """The sounds and music come from the package tools/assets/sounds."""
    if importlib.util.find_spec("sounds") is None:
        print("tools/assets/sounds is not there yet: sounds and music skipped")
        return
    sounds = importlib.import_module("sounds")
    if not hasattr(sounds, "generate"):
        print("tools/assets/sounds has no generate(out_dir) yet: sounds and music skipped")
        return
    sounds.generate(out_dir)


def generate(out_dir):
    images = catalog.all_images()
    for rel, img in images.items():
        _write(out_dir, rel, img.to_png())
    font_path = os.path.join(out_dir, FONT_PATH)
    os.makedirs(os.path.dirname(font_path), exist_ok=True)
    otf.build(font_path)
    _write(out_dir, CONTACT_SHEET_PATH, contact_sheet.build(images).to_png())
    _generate_sounds(out_dir)
    print(f"{len(images)} images, the font and the contact sheet written under {out_dir}")


def _files_under(base, dirs):
    found = set()
    for d in dirs:
        for folder, _, names in os.walk(os.path.join(base, d)):
            for name in names:
                found.add(os.path.relpath(os.path.join(folder, name), base))
    return found


def check():
    """Regenerates into a temporary folder; returns the differences."""
    with tempfile.TemporaryDirectory() as tmp:
        generate(tmp)
        made = _files_under(tmp, OWNED_DIRS) | {CONTACT_SHEET_PATH}
        committed = _files_under(ROOT, OWNED_DIRS)
        problems = [f"missing: {p}" for p in sorted(made) if not os.path.exists(os.path.join(ROOT, p))]
        problems += [f"differs: {p}" for p in sorted(made) if os.path.exists(os.path.join(ROOT, p))
                     and not filecmp.cmp(os.path.join(tmp, p), os.path.join(ROOT, p), shallow=False)]
        problems += [f"not made by the generator: {p}" for p in sorted(committed - made)]
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare a fresh build with the committed files")
    parser.add_argument("--out", default=ROOT, help="folder to write into (default: the repository)")
    args = parser.parse_args()
    if not args.check:
        generate(args.out)
        return 0
    problems = check()
    for p in problems:
        print(p)
    print("the committed assets match the generator" if not problems else f"{len(problems)} differences")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
