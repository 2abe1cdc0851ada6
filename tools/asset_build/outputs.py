"""Outputs named by the digest of what they are made from, and the cache that keeps the slow ones."""

import hashlib
import os
import subprocess
import tempfile
from pathlib import Path
from typing import Callable, NamedTuple

from sources import SourceError


class Output(NamedTuple):
    path: str  # below the output folder
    where: str  # the source, for errors
    digest: str  # changes whenever the result would
    make: Callable[[], bytes]


def digest_of(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        hasher.update(len(data).to_bytes(8, "little") + data)
    return hasher.hexdigest()[:32]


def stamp_of(path):
    """Stands for the content of an installed program or font, which is too large to read each time."""
    status = os.stat(path)
    return f"{status.st_size}:{status.st_mtime_ns}"


def copy_of(source, path):
    data = source.read_bytes()
    return Output(path, str(source), digest_of(data), lambda: data)


def write_atomically(path, data):
    """Several builds may share the cache, and a running game may be reading the outputs."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def cached(digest, make):
    """The result of make(), kept under the user's cache folder for every later build folder."""
    home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    path = home / "pelmora" / "assets" / digest[:2] / digest
    if path.is_file():
        return path.read_bytes()
    data = make()
    try:
        write_atomically(path, data)
    except OSError:
        pass  # A read-only home only costs time.
    return data


def run(command, where, data=b""):
    """The standard output of a program that is fed `data`."""
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise SourceError(f"{where}: {command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
