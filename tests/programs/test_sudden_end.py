"""Kills the real pelmora-drive, whose path is the first argument, at random moments of its start and of play."""

import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

DRIVE = sys.argv.pop(1)
KILLS = 200 if "PELMORA_LONG" in os.environ else 4
# Then the next player begins, so that first starts are hit too and nobody runs out of cards.
KILLS_PER_PLAYER = 4
STARTING_DIAMONDS = 1000
CHECK_IN = 10103
PAGES = ("BasicInfoUI", "MainUI", "DailyScratchPageUI", "WaterMaskUI", "BroadcastUI")


class Killed(Exception):
    pass


class Game:
    """One process. After `fuse` more commands it is killed, a random few milliseconds into the next."""

    def __init__(self, folder, dice):
        self.dice, self.fuse = dice, None
        self.log = tempfile.TemporaryFile("w+")
        command = [DRIVE, "--data-dir", folder, "--seed", str(dice.randrange(10**6))]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, bufsize=0)

    def __enter__(self):
        return self

    def __exit__(self, kind, *_):
        with self.process, self.log:
            self.process.kill()
            status = self.process.wait()
            self.log.seek(0)
            log = self.log.read()
        assert status == -signal.SIGKILL and not re.search("^(error|exception)", log, re.M), f"{status}\n{log}"
        return kind is Killed

    def kill_after(self, seconds):
        threading.Timer(seconds, self.process.kill).start()

    def ask(self, command, unless=None):
        """The reply, which must be ok unless its error holds `unless`."""
        if self.fuse is not None:
            self.fuse -= 1
            if self.fuse == 0:
                self.kill_after(self.dice.uniform(0, 0.02))
        try:
            self.process.stdin.write(command.encode() + b"\n")
        except BrokenPipeError:
            raise Killed from None
        line = self.process.stdout.readline()
        if not line.endswith(b"\n"):
            raise Killed
        reply = json.loads(line)
        assert reply["ok"] or (unless and unless in reply["error"]), f"{command}: {reply}"
        return reply

    def views(self):
        return self.ask("views")["views"]

    def widgets(self, view):
        return {widget["path"]: widget for widget in self.ask(f"tree {view}")["widgets"]}

    def pop_ups(self):
        return [view for view in self.views() if view not in PAGES]

    def step_until(self, condition):
        for _ in range(60):
            if condition():
                return
            self.ask("step 0.25")
        raise AssertionError(f"waited in vain with {self.views()}")


class Player:
    """Plays, and keeps the books: `sure` diamonds were answered, and `unsure` more were asked for."""

    def __init__(self, folder):
        self.folder, self.identity = folder, None
        self.sure, self.unsure = STARTING_DIAMONDS, 0

    def arrive(self, game):
        game.ask("step 2")
        assert "MainUI" in game.views()
        identity = next(call[1] for call in game.ask("calls")["calls"] if call[0] == "sendUID")
        assert self.identity in (None, identity), "another player"
        self.identity = identity
        diamonds = int(game.widgets("BasicInfoUI")["com_Info/text_diamond"]["text"])
        assert diamonds in (self.sure, self.sure + self.unsure), f"{diamonds}, not {self.sure} + {self.unsure}"
        self.sure, self.unsure = diamonds, 0

    def earn(self, game, button, diamonds):
        self.unsure = diamonds
        game.ask(f"tap {button}")
        game.step_until(lambda: button.split("/")[0] not in game.views())
        game.ask("step 0.1")
        self.sure, self.unsure = self.sure + diamonds, 0

    def play(self, game):
        self.close_pop_ups(game)
        game.ask(f"open {CHECK_IN}")
        game.ask("step 0.5")
        shown = game.widgets("CheckInUI")
        if shown["com_bottomStatus/btn_get"]["enabled"]:
            reward = int(shown["com_bottomStatus/text_todayReward"]["text"].lstrip("×"))
            self.earn(game, "CheckInUI/com_bottomStatus/btn_get", reward)
        while True:
            self.close_pop_ups(game)
            self.scratch(game)

    def scratch(self, game):
        game.step_until(lambda: "DailyScratchPageUI" not in game.views())
        game.ask("step 0.5")
        game.ask("tap MainUI/list_main/0/item_bg")
        game.ask("step 0.5")
        game.ask("down 30 500")
        for y in range(500, 1250, 75):
            for command in (f"move 30 {y}", "step 0", f"move 690 {y}", "step 0"):
                game.ask(command)
        game.ask("up")
        game.step_until(game.pop_ups)
        game.ask("step 0.5")
        if "HugeWinUI" in game.views():
            shown = game.widgets("HugeWinUI")
            prize = re.search(r"(\d+) Diamonds", shown["com_reward/text_content"]["text"])
            button = "btn_get" if "com_reward/btn_get" in shown else "btn_play"
            self.earn(game, f"HugeWinUI/com_reward/{button}", int(prize[1]) if prize else 0)

    def close_pop_ups(self, game):
        for _ in range(10):
            others = game.pop_ups()
            if not others:
                return
            buttons = [path for path in game.widgets(others[-1]) if re.search("btn_(close|get|ok)$", path)]
            if buttons:
                # While it comes in, a pop-up covers its own buttons.
                button = min(buttons, key=lambda path: not path.endswith("close"))
                game.ask(f"tap {others[-1]}/{button}", unless="is covered by")
            game.ask("step 1")
        raise AssertionError(f"{others} stay open")


class SuddenEndTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_every_start_finds_the_same_player_with_every_answered_gain(self):
        dice = random.Random(1)
        start_seconds, earned = 0.3, 0
        for number in range(KILLS // KILLS_PER_PLAYER):
            player = Player(self.root / str(number))
            for _ in range(KILLS_PER_PLAYER):
                with Game(player.folder, dice) as game:
                    if dice.random() < 0.35:
                        game.kill_after(dice.uniform(0, start_seconds))
                    else:
                        game.fuse = dice.choice([dice.randint(5, 25), dice.randint(60, 200)])
                    player.arrive(game)
                    player.play(game)
            began = time.monotonic()
            with Game(player.folder, dice) as game:
                player.arrive(game)
            start_seconds = time.monotonic() - began
            earned += player.sure - STARTING_DIAMONDS
        print(f"{KILLS} kills, {earned} diamonds earned and kept")
        self.assertGreater(earned, 0)

    def test_a_data_folder_that_cannot_be_written_is_named_in_one_line(self):
        (self.root / "file").touch()
        (self.root / "taken/server/accounts.sqlite").mkdir(parents=True)
        for folder in (self.root / "file/below", "/proc", self.root / "taken"):
            with self.subTest(folder):
                result = subprocess.run([DRIVE, "--data-dir", folder], input="", capture_output=True, text=True)
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertRegex(result.stderr, rf"\Aerror: .*{re.escape(str(folder))}.*\n\Z")


if __name__ == "__main__":
    unittest.main()
