"""A small synthesiser: turns the recipes of assets/sounds into mono WAV files."""

import array
import io
import math
import random
import re
import wave
from operator import add
from pathlib import Path

from asset_build.outputs import Output, cached, digest_of
from sources import read_xml

RATE = 44100
RELEASE = 0.06  # seconds over which a note fades at its end, so that it never clicks
NOTE = re.compile(r"([A-G])([#b]?)(\d)")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "": 0, "#": 1, "b": -1}


def _number(node, name, default):
    return float(node.get(name, default))


def _frequency(note, track):
    match = NOTE.fullmatch(note)
    if not match:
        raise track.error(f"'{note}' is not a note")
    return 440 * 2 ** ((SEMITONES[match[1]] + SEMITONES[match[2]] - 9) / 12 + int(match[3]) - 4)


def _tone(voice, frequency, times):
    """Sine partials, each dying away at its own rate; `bend` starts them off pitch, as a drum does."""
    bend, settle = _number(voice, "bend", 0), 40
    phases = [math.tau * frequency * (t + bend * (1 - math.exp(-settle * t)) / settle) for t in times]
    samples = [0.0] * len(times)
    for partial in voice["partials"].split():
        ratio, level, decay = map(float, partial.split(":"))
        if frequency * ratio < RATE / 2:
            samples = [
                sample + level * math.exp(-decay * t) * math.sin(ratio * phase)
                for sample, t, phase in zip(samples, times, phases)
            ]
    return samples


def _noise(voice, frequency, times):
    """White noise through a band-pass filter centred on the note."""
    source = random.Random(frequency)
    tuning = 2 * math.sin(math.pi * min(frequency, RATE / 7) / RATE)
    decay = _number(voice, "noise", 0)
    low = band = 0.0
    samples = []
    for t in times:
        low += tuning * band
        band += tuning * (source.uniform(-1, 1) - low - 0.8 * band)
        samples.append(band * math.exp(-decay * t))
    return samples


def _note(voice, frequency, seconds, gain):
    length = seconds + _number(voice, "ring", 0)
    times = [i / RATE for i in range(int(length * RATE))]
    attack = _number(voice, "attack", 0.003)
    release = min(_number(voice, "release", RELEASE), length / 2)
    samples = (_noise if "noise" in voice.attributes else _tone)(voice, frequency, times)
    return [gain * sample * min(1, t / attack, (length - t) / release) for sample, t in zip(samples, times)]


def _mix(into, start, samples):
    end = start + len(samples)
    into.extend([0.0] * (end - len(into)))
    into[start:end] = map(add, into[start:end], samples)


def _play(track, voices, beat, into):
    """Mixes the track in and returns its length in seconds."""
    if track["voice"] not in voices:
        raise track.error(f"there is no voice '{track['voice']}'")
    step = beat * _number(track, "step", 1)
    steps = track.text().replace("|", " ").split() * int(track.get("repeat", 1))
    notes = {}
    for position, chord in enumerate(steps):
        if chord in ".-":
            continue
        held = 1
        while steps[position + held : position + held + 1] == ["-"]:
            held += 1
        for note in chord.split("+"):
            if (note, held) not in notes:
                frequency = _frequency(note, track)
                notes[note, held] = _note(voices[track["voice"]], frequency, held * step, _number(track, "gain", 1))
            _mix(into, round(position * step * RATE), notes[note, held])
    return len(steps) * step


def _synthesise(sound, voices):
    beat = 60 / _number(sound, "tempo", 120)
    samples = []
    seconds = max(_play(track, voices, beat, samples) for track in sound.children("track"))
    if "echo" in sound.attributes:
        beats, level = map(float, sound["echo"].split())
        _mix(samples, round(beats * beat * RATE), [level * sample for sample in samples])
    if sound.get("loop") == "true":
        # What rings past the end sounds over the start, so the joint cannot be heard.
        length = round(seconds * RATE)
        samples, tail = samples[:length] + [0.0] * (length - len(samples)), samples[length:]
        _mix(samples, 0, tail)
    gain = 32767 * _number(sound, "peak", 0.6) / max(map(abs, samples))
    result = io.BytesIO()
    with wave.open(result, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", [int(gain * sample) for sample in samples]).tobytes())
    return result.getvalue()


def _output_of(sound, voices, recipes_digest):
    def make():
        try:
            return _synthesise(sound, voices)
        except (ValueError, ZeroDivisionError) as error:
            raise sound.error(f"faulty recipe: {error}") from None

    digest = digest_of(recipes_digest, sound["name"])
    return Output(f"Audio/{sound['name']}.wav", sound.where, digest, lambda: cached(digest, make))


def outputs(folder):
    for path in sorted(folder.glob("*.xml")):
        recipes = read_xml(path)
        voices = {voice["name"]: voice for voice in recipes.children("voice")}
        digest = digest_of(Path(__file__).read_bytes(), path.read_bytes())
        yield from (_output_of(sound, voices, digest) for sound in recipes.children("sound"))
