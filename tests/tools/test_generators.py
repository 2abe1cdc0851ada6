"""Runs the build-time generators on small source trees."""

import base64
import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
KEY, VECTOR = "0123456789abcdef", "fedcba9876543210"


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text, "utf-8")

    def run_tool(self, name, *options):
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.root / "cache")}
        command = [sys.executable, TOOLS / name, *options]
        return subprocess.run(command, cwd=self.root, env=environment, capture_output=True, text=True, check=False)

    def assert_fails_with(self, result, message):
        self.assertEqual(result.returncode, 1)
        self.assertIn(message, result.stderr)
        self.assertNotIn("Traceback", result.stderr)


class AssetBuildTest(GeneratorTest):
    def setUp(self):
        super().setUp()
        self.write("settings.json", json.dumps({"aes_key": KEY, "aes_iv": VECTOR}))
        self.write("assets/pictures/shared.xml", (TOOLS.parent / "assets/pictures/shared.xml").read_text("utf-8"))

    def build(self, *options):
        return self.run_tool("build_assets.py", "--assets=assets", "--out=out", "--settings=settings.json", *options)

    def write_sheet(self, table):
        self.write(
            "assets/pictures/cards.xml",
            f"""<sheet><table name="cards">id | symbol\n{table}</table><each table="cards"><folder name="Sprite/{{id}}">
            <picture name="bg" w="{{id*50}}" h="40"><panel><glyph text="{{symbol}}"/></panel></picture>
            </folder></each></sheet>""",
        )

    def test_remakes_only_what_changed_and_removes_what_went(self):
        self.write_sheet("1 | 🍒\n2 | 🍋\n3 | 🍇")
        self.assertEqual(self.build().returncode, 0)
        picture = self.root / "out/Sprite/2/bg.png"
        before = picture.read_bytes()
        self.assertEqual(struct.unpack(">II", before[16:24]), (100, 40))
        self.assertEqual(self.build().stdout, "")

        self.write_sheet("1 | 🍒\n2 | 🍉")
        self.assertEqual(self.build().stdout, "Built 1 assets\n")
        self.assertNotEqual(picture.read_bytes(), before)
        self.assertFalse((self.root / "out/Sprite/3").exists())

        picture.unlink()
        self.assertEqual(self.build().stdout, "Built 1 assets\n")

    def test_the_packer_packs_the_pictures_that_the_game_loads_and_a_new_one_packs_them_again(self):
        def write_packer(mark):
            self.write("packer", f"#!{sys.executable}\nimport sys\nsys.stdout.write('{mark}' + sys.stdin.read())")
            (self.root / "packer").chmod(0o755)

        self.write("assets/ui/kit/dot.png", "dot")
        self.write("assets/server/heads/a.png", "head")
        write_packer("1:")
        self.assertEqual(self.build("--packer=packer").returncode, 0)
        self.assertEqual((self.root / "out/UI/kit/dot.pixels").read_text(), "1:dot")
        self.assertEqual((self.root / "out/UI/kit/dot.png").read_text(), "dot")
        self.assertFalse((self.root / "out/server/heads/a.pixels").exists())
        self.assertEqual(self.build("--packer=packer").stdout, "")

        write_packer("2:")
        self.assertEqual(self.build("--packer=packer").stdout, "Built 1 assets\n")
        self.assertEqual((self.root / "out/UI/kit/dot.pixels").read_text(), "2:dot")

    def test_a_failed_build_leaves_nothing_stale_behind(self):
        self.write("assets/a.txt", "good")
        self.build()
        self.write("assets/a.txt", "bad")
        self.write("assets/b.svg", "<svg")
        self.assert_fails_with(self.build(), "b.svg")
        self.write("assets/a.txt", "good")
        (self.root / "assets/b.svg").unlink()
        self.build()
        self.assertEqual((self.root / "out/a.txt").read_text(), "good")

    def test_tables_decipher_with_the_key_which_is_kept_nowhere(self):
        self.write("assets/tables/Task.json", '[{"id": 1, "name": "Café"}]')
        self.build()
        cipher = base64.b64decode(next((self.root / "out/Data/Config").iterdir()).read_bytes())
        command = ["openssl", "aes-128-cbc", "-d", "-nopad", "-K", KEY.encode().hex(), "-iv", VECTOR.encode().hex()]
        plain = subprocess.run(command, input=cipher, capture_output=True, check=True).stdout
        self.assertEqual(json.loads(plain.rstrip(b"\0")), {"Task": [{"id": 1, "name": "Café"}]})
        for path in self.root.rglob("*"):
            if path.is_file() and path.name != "settings.json":
                self.assertNotIn(KEY.encode(), path.read_bytes(), path)

    def test_a_loop_lasts_exactly_its_beats(self):
        self.write(
            "assets/sounds/a.xml",
            """<sounds><voice name="v" partials="1:1:2" ring="0.4"/>
            <sound name="a" tempo="120" loop="true"><track voice="v">A4 - . C5+E5</track></sound></sounds>""",
        )
        self.build()
        with wave.open(str(self.root / "out/Audio/a.wav")) as sound:
            self.assertEqual(sound.getnframes(), 2 * sound.getframerate())

    def test_a_fault_names_its_source(self):
        picture = '<sheet><picture name="p" w="8" h="8">\n{}</picture></sheet>'.format
        for path, text, message in [
            ("assets/pictures/a.xml", picture("<panel>"), "a.xml:2: mismatched tag"),
            ("assets/pictures/a.xml", picture("<pannel/>"), "a.xml:2: <pannel> is neither"),
            ("assets/pictures/a.xml", picture('<panel colour="red"/>'), "a.xml:2: <panel> has no parameter 'colour'"),
            ("assets/pictures/a.xml", picture('<rect x="{left}"/>'), "a.xml:2: {left}: NameError"),
            ("assets/pictures/a.xml", picture('<panel palette="puce"/>'), "a.xml:2: in <panel>"),
            ("assets/pictures/a.xml", picture('</picture><picture name="p" w="8" h="8">'), "p.png is also made by"),
            ("assets/tables/Task.json", "[\n{]", "Task.json:2:"),
            ("settings.json", '{"aes_key": "short"}', "settings.json: 'aes_key' must be"),
        ]:
            with self.subTest(message):
                self.write(path, text)
                self.assert_fails_with(self.build(), message)
                (self.root / path).unlink()


class BindingsTest(GeneratorTest):
    def generate(self, *options):
        return self.run_tool("generate_bindings.py", "--root=.", *options)

    def write_package(self, children):
        self.write(
            "assets/ui/Kit/package.xml",
            '<package><component name="base" kind="button"/><component name="ok" extends="base"/></package>',
        )
        self.write(
            "assets/ui/Shop/package.xml",
            f'<package id="12345678" uses="Kit"><component name="com_shop" id="a">\n{children}</component></package>',
        )

    def test_check_fails_until_the_classes_follow_the_package(self):
        self.write_package('<controller name="cont_ErrText" pages="no hasErr"/><group><use name="b" index="7" src="ok"/></group>')
        self.assert_fails_with(self.generate("--check"), "Shop/bindings.h")
        self.generate()
        self.assertEqual(self.generate("--check").returncode, 0)
        header = (self.root / "app/ui_bindings/Shop/bindings.h").read_text()
        for expected in ("Ref<platform::Button> b;", "Errtext_hasErr = 1;", '"ui://12345678a"'):
            self.assertIn(expected, header)

        self.write_package('<use name="b" index="8" src="ok"/>')
        self.assert_fails_with(self.generate("--check"), "Shop/bindings.cpp")

    def test_a_fault_names_its_source(self):
        for children, message in [
            ('<text name="a" index="1"/><text name="b" index="1"/>', "package.xml:2: the index '1' is taken"),
            ('<use name="a" index="1" src="gone"/>', "package.xml:2: there is no component 'gone'"),
            ('<text name="a-b" index="1"/>', "package.xml:2: 'a-b' cannot be a C++ name"),
        ]:
            with self.subTest(message):
                self.write_package(children)
                self.assert_fails_with(self.generate(), message)


if __name__ == "__main__":
    unittest.main()
