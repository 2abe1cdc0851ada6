"""SVG to PNG. An address "emoji:<UTF-8 in hex>" in the SVG stands for that glyph's picture."""

import base64
import functools
import re
import shutil
import tempfile
from pathlib import Path

from asset_build import fonts
from asset_build.outputs import Output, cached, digest_of, run, stamp_of
from asset_build.sheets import Sheet

EMOJI_ADDRESS = re.compile(r"emoji:([0-9a-f]+)")
EMOJI_STRIKE = 109  # the one pixel size at which the font holds its 136 x 128 bitmaps


@functools.cache
def _toolchain():
    programs = [shutil.which(name) or name for name in ("rsvg-convert", "pango-view")]
    files = programs + [fonts.file_of(fonts.DISPLAY), fonts.file_of(fonts.EMOJI)]
    return digest_of(Path(__file__).read_bytes(), *map(stamp_of, files))


def _draw_glyph(text, where):
    # pango-view runs its output through another program unless the name ends in ".png".
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        options = ["--no-display", "--pixels", "--margin=0", "--background=transparent"]
        font = f"--font={fonts.EMOJI} {EMOJI_STRIKE}"
        run(["pango-view", *options, font, f"--text={text}", f"--output={file.name}"], where)
        return Path(file.name).read_bytes()


def _draw(svg, where):
    def embed(match):
        text = bytes.fromhex(match[1]).decode()
        png = cached(digest_of(_toolchain(), text), lambda: _draw_glyph(text, where))
        return "data:image/png;base64," + base64.b64encode(png).decode()

    return run(["rsvg-convert"], where, EMOJI_ADDRESS.sub(embed, svg).encode())


def output_of(path, where, svg):
    digest = digest_of(_toolchain(), svg)
    return Output(path, where, digest, lambda: cached(digest, lambda: _draw(svg, where)))


def outputs(folder):
    shared_path = folder / "shared.xml"
    shared = Sheet(shared_path) if shared_path.is_file() else None
    sheets = (Sheet(path, shared) for path in sorted(folder.rglob("*.xml")))
    return [output_of(*picture) for sheet in sheets for picture in sheet.pictures()]
