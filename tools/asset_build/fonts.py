"""The installed faces behind the game's font resources, and how wide they set a text."""

import functools
import struct
from pathlib import Path

from asset_build.outputs import copy_of, run
from sources import SourceError

DISPLAY = "League Spartan:style=ExtraBold"
EMOJI = "Noto Color Emoji"
RESOURCES = {
    "DynamicFont/CarterOne.otf": DISPLAY,
    "DynamicFont/Impact.otf": "Bebas Neue:style=Bold",
    "DynamicFont/Fallback.ttf": "DejaVu Sans:style=Bold:width=100",
    "DynamicFont/EastAsian.ttc": "WenQuanYi Micro Hei",
}


@functools.cache
def file_of(pattern):
    files = run(["fc-list", "--format=%{file}\n", pattern], pattern).decode().splitlines()
    if not files:
        raise SourceError(f"the font '{pattern}' is not installed; packages.txt names its package")
    return Path(min(files))


def outputs():
    return [copy_of(file_of(pattern), path) for path, pattern in RESOURCES.items()]


@functools.cache
def _display_advances():
    """Maps each character of the display face to its advance in ems."""
    data = file_of(DISPLAY).read_bytes()

    def word(offset):
        return struct.unpack_from(">H", data, offset)[0]

    tables = dict(struct.unpack_from(">4s4xI", data, 12 + 16 * i) for i in range(word(4)))
    em = word(tables[b"head"] + 18)
    last_metric = word(tables[b"hhea"] + 34) - 1
    cmap = tables[b"cmap"]
    subtables = (cmap + struct.unpack_from(">I", data, cmap + 8 + 8 * i)[0] for i in range(word(cmap + 2)))
    segments = next(offset for offset in subtables if word(offset) == 4)  # format 4: ranges of 16-bit codes
    stride = word(segments + 6)
    advances = {}
    for end in range(segments + 14, segments + 14 + stride - 2, 2):
        first, delta, indirect = (word(end + 2 + stride * column) for column in (1, 2, 3))
        for code in range(first, word(end) + 1):
            base = word(end + 2 + stride * 3 + indirect + 2 * (code - first)) if indirect else code
            glyph = (base + delta) & 0xFFFF
            advances[chr(code)] = word(tables[b"hmtx"] + 4 * min(glyph, last_metric)) / em
    return advances


def text_width(text):
    """In ems of the display face, without kerning."""
    advances = _display_advances()
    return sum(advances.get(character, 0.7) for character in str(text))
