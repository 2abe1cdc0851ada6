#!/usr/bin/env python3
"""Builds the game's resources from assets/. assets/README.md says what becomes of each source."""

import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from asset_build import fonts, pictures, sounds, tables
from asset_build.outputs import Output, copy_of, digest_of, run, write_atomically
from sources import ROOT, SourceError

MANIFEST = ".manifest.json"
RECIPE_FOLDERS = ("pictures", "sounds", "tables")
PICTURE_SUFFIXES = (".png", ".jpg", ".jpeg")


def files_below(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file() and path.suffix != ".md")


def plain_outputs(assets):
    """What is no recipe keeps its path: an SVG file is drawn, anything else copied."""
    for source in files_below(assets):
        top, *rest = source.relative_to(assets).parts
        if top in RECIPE_FOLDERS:
            continue
        path = Path("UI" if top == "ui" else top, *rest)
        if source.suffix == ".svg":
            yield pictures.output_of(str(path.with_suffix(".png")), str(source), source.read_text("utf-8"))
        else:
            yield copy_of(source, str(path))


def packed_outputs(outputs, packer):
    """Packed pixels beside each picture that the game loads; the local server's pictures go out as they are."""
    packer_digest = digest_of(packer.read_bytes())
    for output in outputs:
        if output.path.endswith(PICTURE_SUFFIXES) and not output.path.startswith("server/"):
            yield Output(
                str(Path(output.path).with_suffix(".pixels")),
                output.where,
                digest_of(packer_digest, output.digest),
                lambda picture=output: run([str(packer)], picture.where, picture.make()),
            )


def plan(assets, settings, packer, checker=None):
    """Every output, by path."""
    made = [
        *sounds.outputs(assets / "sounds"),
        *pictures.outputs(assets / "pictures"),
        *tables.outputs(assets / "tables", settings, checker),
        *fonts.outputs(),
        *plain_outputs(assets),
    ]
    outputs = {}
    for output in (*made, *(packed_outputs(made, packer) if packer else ())):
        if output.path in outputs:
            raise SourceError(f"{output.where}: {output.path} is also made by {outputs[output.path].where}")
        outputs[output.path] = output
    return outputs


def read_manifest(out):
    """The digest of the last build's sources, and those of its outputs by path."""
    try:
        manifest = json.loads((out / MANIFEST).read_bytes())
        return manifest["sources"], manifest["outputs"]
    except (OSError, ValueError, KeyError):
        return None, {}


def write_manifest(out, sources, digests):
    write_atomically(out / MANIFEST, json.dumps({"sources": sources, "outputs": digests}, indent=0).encode())


def remove(out, path):
    (out / path).unlink(missing_ok=True)
    for folder in (out / parent for parent in Path(path).parents[:-1]):
        if folder.is_dir() and not any(folder.iterdir()):
            folder.rmdir()


def build(assets, out, settings, packer=None, checker=None):
    """Brings `out` up to date and returns the number of files that took."""
    inputs = [settings, *files_below(assets), *sorted((ROOT / "tools").rglob("*.py"))]
    inputs += [program for program in (packer, checker) if program]
    sources = digest_of(*(part for path in inputs for part in (path, path.read_bytes())))
    built_sources, built = read_manifest(out)
    present = {path: digest for path, digest in built.items() if (out / path).is_file()}
    if sources == built_sources and present == built:
        return 0

    outputs = plan(assets, settings, packer, checker)
    for path in built.keys() - outputs.keys():
        remove(out, path)
    due = [output for path, output in outputs.items() if present.get(path) != output.digest]
    digests = {path: output.digest for path, output in outputs.items()}
    # Should this build fail halfway, the next one must not trust what it was about to replace.
    write_manifest(out, None, digests | {output.path: None for output in due})
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda output: write_atomically(out / output.path, output.make()), due))
    write_manifest(out, sources, digests)
    return len(due)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to build into")
    parser.add_argument("--settings", type=Path, required=True, help="the settings file, for the tables' key")
    parser.add_argument("--assets", type=Path, default=ROOT / "assets", help="the folder of sources")
    parser.add_argument("--packer", type=Path, help="the program that packs a picture's pixels; without it, none are")
    parser.add_argument("--tables-checker", type=Path, help="the program that checks the tables as the game reads them")
    options = parser.parse_args()
    try:
        packer = options.packer and options.packer.resolve()
        checker = options.tables_checker and options.tables_checker.resolve()
        count = build(options.assets.resolve(), options.out, options.settings.resolve(), packer, checker)
    except SourceError as error:
        sys.exit(f"error: {error}")
    except OSError as error:
        sys.exit(f"error: {error.filename}: {error.strerror}")
    if count:
        print(f"Built {count} assets")


if __name__ == "__main__":
    main()
