"""The documents' commands for pelmora-drive and pelmora-preview, run as they are written.

Takes the folder of the built programs as its argument. A command runs in a folder of its own, with the programs on
the PATH and in place of `build/release/bin/`, and with its data folder under that folder.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAMS = Path(sys.argv.pop(1)).resolve()
ROOT = Path(__file__).resolve().parents[2]
DOCUMENTS = ("README.md", "assets/README.md", "assets/ui/README.md")
SHOWN = re.compile(r"pelmora-(drive|preview)\b")


def commands(document):
    """The lines of shell blocks, and the inline code, that run one of the two programs."""
    text = (ROOT / document).read_text()
    lines = [line for block in re.findall(r"^```sh\n(.*?)^```", text, re.S | re.M) for line in block.splitlines()]
    lines += re.findall(r"`(pelmora-preview [^`]+)`", text)
    return [line for line in lines if SHOWN.search(line)]


def pictures(command):
    """The PNG files that a command says it writes."""
    return re.findall(r"[\w./-]+\.png", command)


class DocumentsTest(unittest.TestCase):
    def test_every_command_works_as_written(self):
        found = {document: commands(document) for document in DOCUMENTS}
        self.assertTrue(all(found.values()), f"no command found in some of {found}")
        for document, lines in found.items():
            for line in lines:
                with self.subTest(document=document, command=line), tempfile.TemporaryDirectory() as folder:
                    command = line.replace("build/release/bin/", f"{PROGRAMS}/")
                    command = command.replace("/tmp/demo", f"{folder}/demo")
                    environment = dict(os.environ, PATH=f"{PROGRAMS}:{os.environ['PATH']}")
                    run = subprocess.run(command, shell=True, cwd=folder, env=environment, capture_output=True,
                                         text=True, timeout=300)
                    self.assertEqual(run.returncode, 0, run.stderr)
                    if "pelmora-drive" in line:
                        replies = [json.loads(reply) for reply in run.stdout.splitlines()]
                        self.assertTrue(replies and all(reply["ok"] for reply in replies), run.stdout)
                    for picture in pictures(line):
                        self.assertTrue((Path(folder) / picture).read_bytes().startswith(b"\x89PNG"), picture)

    def test_every_file_named_is_there(self):
        named = re.compile(r"`((?:assets|server|app|platform|framework|tools|tests|programs)/[\w./-]+\.\w+)`")
        for document in (*DOCUMENTS, "server/README.md", "assets/templates/README.md", "ARCHITECTURE.md"):
            for path in named.findall((ROOT / document).read_text()):
                with self.subTest(document=document, path=path):
                    # A path counts from the root, the document's folder or, in a table of assets, from assets/.
                    places = (ROOT, (ROOT / document).parent, ROOT / "assets")
                    self.assertTrue(any((place / path).exists() for place in places))

    def test_every_option_of_the_server_is_listed(self):
        shown = subprocess.run([PROGRAMS / "pelmora-server", "--help"], capture_output=True, text=True, check=True)
        listed = next(line for line in (ROOT / "README.md").read_text().splitlines() if line.startswith("| `pelmora-server`"))
        for option in sorted(set(re.findall(r"^\s+(--[a-z-]+)", shown.stdout, re.M)) - {"--help"}):
            self.assertIn(f"`{option}`", listed)


if __name__ == "__main__":
    unittest.main()
