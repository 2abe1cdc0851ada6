"""Two real games on one real server. Takes the folder of the built programs as its argument."""

import json
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAMS = Path(sys.argv.pop(1))
PATIENCE_SECONDS = 60


class Player:
    """A running pelmora-drive."""

    def __init__(self, process):
        self.process = process

    def run(self, command):
        print(command, file=self.process.stdin, flush=True)
        reply = json.loads(self.process.stdout.readline())
        if not reply["ok"]:
            raise AssertionError(f"{command}: {reply['error']}")
        return reply

    def texts(self, view):
        """By widget path; empty while the view is closed."""
        if view not in self.run("views")["views"]:
            return {}
        return {widget["path"]: widget.get("text") for widget in self.run(f"tree {view}")["widgets"]}

    def await_text(self, view, text):
        """The server answers in real time, so the game's clock is kept from racing into its time-outs."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while text not in self.texts(view).values():
            if time.monotonic() > deadline:
                raise AssertionError(f"{view} does not show {text!r}, but {self.texts(view)}")
            self.run("step 0.1")
            time.sleep(0.02)
        self.run("step 0.5")

    def await_lobby(self):
        """Until the lobby is open and shows the player's code."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while "LoadingUI" in self.run("views")["views"] or not self.texts("WaterMaskUI").get("text_code"):
            if time.monotonic() > deadline:
                raise AssertionError(f"no lobby, but {self.run('views')['views']}")
            self.run("step 0.1")
            time.sleep(0.02)
        self.run("step 0.5")

    def enter_code(self, code):
        self.run("open 10117")  # UICtrlMsg::C_OpenReferralCodeUI
        self.await_text("ReferralCodeUI", "+ 1000")
        self.run("tap ReferralCodeUI/textp_InputCode")
        self.run(f"type {code}")
        self.run("tap ReferralCodeUI/btn_inviteGo")
        self.await_text("HugeWinUI", "×1000")
        self.run("tap HugeWinUI/com_reward/btn_get")
        self.await_text("BasicInfoUI", "2000")
        self.run("step 3")

    def check_in(self):
        self.run("open 10103")  # UICtrlMsg::C_OpenCheckInUI
        self.await_text("CheckInUI", "0/30")
        self.run("tap CheckInUI/com_bottomStatus/btn_get")
        self.await_text("CommonCongratulationUI", "You have Won 200 Diamonds")
        self.run("tap CommonCongratulationUI/btn_get")


class TwoPlayersTest(unittest.TestCase):
    def start(self, program, *options):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        command = [PROGRAMS / program, "--data-dir", folder, *options]
        process = self.enterContext(
            subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, encoding="utf-8")
        )
        self.addCleanup(process.kill)
        return process

    def test_they_invite_each_other_and_hear_each_other(self):
        server = self.start("pelmora-server", "--port", "0")
        url = server.stdout.readline().split()[-1]
        players = [Player(self.start("pelmora-drive", "--server", url, "--greeted")) for _ in range(2)]
        for player in players:
            player.await_lobby()
            player.run("step 2")
        codes = [player.texts("WaterMaskUI")["text_code"] for player in players]

        for player, other_code in zip(players, reversed(codes)):
            player.enter_code(other_code)
        for player in players:
            player.await_text("BasicInfoUI", "0.50")

        # A player without a nickname goes by the code.
        for player, other, code in zip(players, reversed(players), codes):
            player.check_in()
            for listener in (player, other):
                listener.await_text("BroadcastUI", f"Congratulations on {code} get $1 cash gift")

        for player in players:
            player.run("quit")
            self.assertEqual(player.process.wait(PATIENCE_SECONDS), 0)
        server.terminate()
        self.assertEqual(server.wait(PATIENCE_SECONDS), 0)


if __name__ == "__main__":
    unittest.main()
