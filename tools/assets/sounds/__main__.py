"""python3 -m sounds OUT_DIR: write Assets/Sounds/ under OUT_DIR."""

import sys

from . import generate

if len(sys.argv) != 2:
    sys.exit("usage: python3 -m sounds OUT_DIR")
generate(sys.argv[1])
