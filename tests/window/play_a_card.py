#!/usr/bin/env python3
"""Plays one daily card in the real window, with xdotool as the hand, and finds the prize after a restart.

It needs the release build and a display of its own: xvfb-run tests/window/play_a_card.py
"""
import json
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BIN = Path(__file__).resolve().parents[2] / "build/release/bin"
SCREEN_WIDTH = 720
PATIENCE_SECONDS = 30
STROKE = [(90, 597), (630, 597), (630, 793), (90, 793), (90, 989), (630, 989)]
CLOSE_REFERRAL = "ReferralCodeUI/btn_close"
FIRST_CARD = "MainUI/list_main/0"
COLLECT = "HugeWinUI/com_reward/btn_get"


def drive(data, commands, seed=1):
    """The replies and the log of one run of pelmora-drive."""
    run = subprocess.run([BIN / "pelmora-drive", "--verbose", "--data-dir", data, "--seed", str(seed)],
                         input="\n".join(commands), capture_output=True, text=True, check=True)
    return [json.loads(line) for line in run.stdout.splitlines()], run.stderr


def balance_in(log):
    return int(re.findall(r'"basic":\{.*?"credit":(\d+)', log)[-1])


def rehearse(data, seed):
    """Scratches a card without claiming it, so that the server holds its prize for the real play.

    Returns the balance to expect and where to click, or nothing when that seed's prize is not diamonds to collect.
    """
    targets = [CLOSE_REFERRAL, FIRST_CARD, COLLECT]
    look = [f"tree {target.split('/')[0]}" for target in targets]
    rub = [command for x, y in STROKE for command in (f"move {x} {y}", "step 0.5")]
    replies, log = drive(data, ["step 3", look[0], f"tap {CLOSE_REFERRAL}", "step 1", look[1], f"tap {FIRST_CARD}",
                                "step 1", "down {} {}".format(*STROKE[0]), *rub, "up", "step 3", look[2]], seed)
    award = json.loads(re.search(r'^\{.*"S2C_scratcher"\}$', log, re.M)[0])["data"]["award"]
    # A prize without any ad is claimed as soon as it shows.
    if award["type"] != "credit" or award["is_video"] or not award["is_interstitial"]:
        return None
    centres = {}
    for target, tree in zip(targets, (reply["widgets"] for reply in replies if "widgets" in reply)):
        x, y, width, height = next(w["rect"] for w in tree if w["path"] == target.split("/", 1)[1])
        centres[target] = (x + width / 2, y + height / 2)
    return balance_in(log) + award["amount"], centres


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True, check=True,
                          timeout=PATIENCE_SECONDS).stdout


def play(data, centres):
    log = data / "window.log"

    def await_line(text, then_settle):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while text not in log.read_text(errors="replace"):
            if time.monotonic() > deadline or game.poll() is not None:
                sys.exit(f"{log.read_text(errors='replace')}\nThe game never logged {text!r}")
            time.sleep(0.1)
        time.sleep(then_settle)

    def move(x, y):
        xdotool("mousemove", "--window", window, round(x * scale), round(y * scale), "sleep", 0.3)

    def click(target):
        move(*centres[target])
        xdotool("mousedown", 1, "sleep", 0.1, "mouseup", 1, "sleep", 1)

    with log.open("w") as output:
        game = subprocess.Popen([BIN / "pelmora", "--verbose", "--data-dir", data], stderr=output)
    try:
        await_line("[MainScene]ShowScene", then_settle=1)
        window = xdotool("search", "--sync", "--name", "^Pelmora$").split()[0]
        scale = int(re.search(r"WIDTH=(\d+)", xdotool("getwindowgeometry", "--shell", window))[1]) / SCREEN_WIDTH

        click(CLOSE_REFERRAL)
        click(FIRST_CARD)
        await_line("S2C_scratcher", then_settle=0)
        move(*STROKE[0])
        xdotool("mousedown", 1)
        for point in STROKE:
            move(*point)
        xdotool("sleep", 0.5, "mouseup", 1, "sleep", 4)
        click(COLLECT)
        await_line("S2C_get_scratcher_award", then_settle=0.5)
    finally:
        game.terminate()
    if game.wait(PATIENCE_SECONDS) != 0 or "\nexception:" in log.read_text(errors="replace"):
        sys.exit(f"{log.read_text(errors='replace')}\nThe game did not end cleanly: status {game.returncode}")


def main():
    for seed in range(1, 200):
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder)
            if rehearsal := rehearse(data, seed):
                expected, centres = rehearsal
                play(data, centres)
                balance = balance_in(drive(data, ["step 3"])[1])
                if balance != expected:
                    sys.exit(f"The balance is {balance} after the restart, not {expected}")
                print(f"Played a card in the window; the balance is {balance} after a restart")
                return
    sys.exit("No seed gave diamonds to collect")


if __name__ == "__main__":
    main()
