"""What pelmora-server says about its options and its data folder. Takes the folder of the built programs."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAMS = Path(sys.argv.pop(1))
PATIENCE_SECONDS = 60


class ServerProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())

    def start(self, program, *options):
        command = [PROGRAMS / program, "--data-dir", self.folder, *options]
        process = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, encoding="utf-8"
        )
        self.addCleanup(process.wait, PATIENCE_SECONDS)
        self.addCleanup(process.kill)
        return process

    def serve(self, *options):
        """The address that the server announces once it listens."""
        line = self.start("pelmora-server", "--port", "0", *options).stdout.readline()
        self.assertRegex(line, "^Listening on ws://")
        return line.split()[-1]

    def refusal(self, program, *options):
        """What the program writes as it gives up."""
        _, errors = self.start(program, *options).communicate(timeout=PATIENCE_SECONDS)
        return errors

    def test_an_empty_data_folder_is_refused(self):
        command = [PROGRAMS / "pelmora-server", "--data-dir", "", "--port", "0"]
        result = subprocess.run(command, capture_output=True, encoding="utf-8", timeout=PATIENCE_SECONDS)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("--data-dir", result.stderr)

    def test_a_second_server_on_the_same_folder_is_refused(self):
        self.serve()
        self.assertIn("is in use by another server", self.refusal("pelmora-server", "--port", "0"))

    def test_a_second_game_on_the_same_folder_is_refused(self):
        game = self.start("pelmora-drive")
        print("views", file=game.stdin, flush=True)
        self.assertTrue(json.loads(game.stdout.readline())["ok"])
        self.assertIn("is in use by another game", self.refusal("pelmora-drive"))

    def test_a_host_name_is_resolved(self):
        self.assertIn("an IP address or a host name", self.refusal("pelmora-server", "--listen", "no such host"))
        self.assertRegex(self.serve("--listen", "localhost"), r"^ws://(127\.0\.0\.1|\[::1\]):\d+/crypts/$")


if __name__ == "__main__":
    unittest.main()
