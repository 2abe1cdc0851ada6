"""What pelmora-server and the programs beside it say of their options, their data folder and faulty game data. Takes
the folder of the built programs."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

PROGRAMS = Path(sys.argv.pop(1))
ROOT = Path(__file__).resolve().parents[2]
PATIENCE_SECONDS = 60


class ServerProgramTest(unittest.TestCase):
    GAMES_AND_SERVER = ("pelmora-server", "pelmora", "pelmora-drive")

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())

    def start(self, program, *options):
        folder = [] if "--data-dir" in options else ["--data-dir", self.folder]
        command = [PROGRAMS / program, *folder, *options]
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

    def usage_error(self, program, *options):
        """What the program says of its options as it refuses them before it starts."""
        command = [PROGRAMS / program, *options]
        result = subprocess.run(command, capture_output=True, encoding="utf-8", timeout=PATIENCE_SECONDS)
        self.assertNotEqual(result.returncode, 0, command)
        return result.stderr.splitlines()[0]

    def test_an_empty_data_folder_is_refused_by_each_program_in_the_same_words(self):
        refusals = {program: self.usage_error(program, "--data-dir", "") for program in self.GAMES_AND_SERVER}
        self.assertEqual(set(refusals.values()), {"--data-dir: a folder is needed, or nothing would outlast the program"})

    def test_a_faulty_number_names_the_range_it_takes(self):
        cases = [
            ("pelmora-server", ("--port", "70000"), "--port: '70000' is not a port from 0 to 65535"),
            ("pelmora-server", ("--port", "-1"), "--port: '-1' is not a port from 0 to 65535"),
            ("pelmora-server", ("--port", "80x"), "--port: '80x' is not a port from 0 to 65535"),
            ("pelmora-drive", ("--size", "1x1"), "'1x1' is not WIDTHxHEIGHT with sides from 64 to 4096"),
            ("pelmora-preview", ("--size", "1x1", "common/x", "x.png"), "'1x1' is not WIDTHxHEIGHT with sides from 64 to 4096"),
            ("pelmora-preview", ("--size", "720", "common/x", "x.png"), "'720' is not WIDTHxHEIGHT with sides from 64 to 4096"),
        ]
        for program, options, words in cases:
            with self.subTest(program=program, options=options):
                self.assertIn(words, self.usage_error(program, *options))

    def test_a_second_server_on_the_same_folder_is_refused_naming_the_first(self):
        first = self.start("pelmora-server", "--port", "0")
        self.assertRegex(first.stdout.readline(), "^Listening on ws://")
        self.assertIn(f"is in use by another server, that of pelmora-server (process {first.pid})",
                      self.refusal("pelmora-server", "--port", "0"))

    def test_a_second_game_on_the_same_folder_is_refused_naming_the_first(self):
        game = self.start("pelmora-drive")
        print("views", file=game.stdin, flush=True)
        self.assertTrue(json.loads(game.stdout.readline())["ok"])
        for program in ("pelmora-drive", "pelmora"):
            self.assertIn(f"is in use by another game, pelmora-drive (process {game.pid})", self.refusal(program))
        self.assertIn(f"is in use by another server, that of pelmora-drive (process {game.pid})",
                      self.refusal("pelmora-server", "--data-dir", f"{self.folder}/server", "--port", "0"))

    def test_accounts_that_cannot_be_opened_end_each_game_with_one_line(self):
        Path(self.folder, "server", "accounts.sqlite").mkdir(parents=True)
        for program in ("pelmora-drive", "pelmora"):
            with self.subTest(program=program), mock.patch.dict(os.environ, {"SDL_VIDEODRIVER": "dummy"}):
                errors = self.refusal(program)
                self.assertRegex(errors, r"\Aerror: The accounts database .*: unable to open database file\n\Z")

    def test_a_game_on_a_folder_that_a_server_holds_names_that_server(self):
        server = self.start("pelmora-server", "--data-dir", f"{self.folder}/server", "--port", "0")
        self.assertRegex(server.stdout.readline(), "^Listening on ws://")
        refusal = self.refusal("pelmora-drive")
        self.assertIn(f"/server is in use by pelmora-server (process {server.pid})", refusal)
        self.assertNotIn("another game", refusal)

    def test_what_listening_beyond_this_machine_opens_is_said(self):
        result = subprocess.run(
            [PROGRAMS / "pelmora-server", "--help"], capture_output=True, encoding="utf-8", timeout=PATIENCE_SECONDS
        )
        self.assertRegex(" ".join(result.stdout.split()), "replay")
        process = self.start("pelmora-server", "--port", "0", "--listen", "localhost")
        self.assertRegex(process.stdout.readline(), "^Listening on ws://")
        process.terminate()
        _, errors = process.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(errors, "")

    def test_a_host_name_is_resolved(self):
        self.assertIn("an IP address or a host name", self.refusal("pelmora-server", "--listen", "no such host"))
        self.assertRegex(self.serve("--listen", "localhost"), r"^ws://(127\.0\.0\.1|\[::1\]):\d+/crypts/$")

    def test_the_asset_build_refuses_tables_that_the_game_could_not_read_naming_file_table_row_and_field(self):
        tables = Path(self.folder, "assets/tables")
        shutil.copytree(ROOT / "assets/tables", tables)
        rows = json.loads((tables / "DailyScratch.json").read_text())
        rows[1]["rewardDiamonds"] = "many"
        (tables / "DailyScratch.json").write_text(json.dumps(rows))
        Path(self.folder, "settings.json").write_text(json.dumps({"aes_key": "0123456789abcdef", "aes_iv": "0" * 16}))
        command = [sys.executable, ROOT / "tools/build_assets.py", f"--assets={self.folder}/assets", f"--out={self.folder}/out",
                   f"--settings={self.folder}/settings.json", f"--tables-checker={PROGRAMS / 'pelmora-tables'}"]
        result = subprocess.run(command, capture_output=True, encoding="utf-8", timeout=PATIENCE_SECONDS)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"{tables / 'DailyScratch.json'}: DailyScratch, row 2: rewardDiamonds: ", result.stderr)
        self.assertFalse(Path(self.folder, "out/Data/Config").exists())


if __name__ == "__main__":
    unittest.main()
