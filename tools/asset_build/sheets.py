"""Expands a sheet of pictures into plain SVG documents. assets/README.md describes the language."""

import functools
import math
import random
import re
from html import escape
from typing import NamedTuple

from asset_build.fonts import text_width
from sources import Node, SourceError, read_xml

EXPRESSION = re.compile(r"\{([^{}]+)\}")
NUMBER = re.compile(r"-?(0|[1-9]\d*)(\.\d+)?")
REFERENCE = re.compile(r"url\(#([\w-]+)\)")
SVG_ELEMENTS = frozenset(
    """circle clipPath defs ellipse filter g image line linearGradient marker mask path pattern polygon polyline
    radialGradient rect stop svg symbol text tspan use""".split()
)
PLACEMENT = {"x": 0, "y": 0, "rotate": 0, "scale": 1, "flip": 0, "opacity": 1, "effect": ""}
FUNCTIONS = {
    "__builtins__": {each.__name__: each for each in (abs, chr, int, len, max, min, ord, range, round, str)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "noise": lambda *seed: random.Random(repr(seed)).random(),
    "text_width": text_width,
    "emoji": lambda text: "emoji:" + text.encode().hex(),
}


class Picture(NamedTuple):
    path: str
    where: str
    svg: str


@functools.cache
def _compiled(expression):
    return compile(expression.strip(), "<expression>", "eval")


def _text_of(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def _typed(text):
    if not NUMBER.fullmatch(text):
        return text
    return float(text) if "." in text else int(text)


def _evaluate(expression, scope, node):
    try:
        return eval(_compiled(expression), scope)  # Sheets are part of the sources, like this file.
    except Exception as error:
        raise node.error(f"{{{expression}}}: {type(error).__name__}: {error}") from None


def _fill(text, scope, node):
    return EXPRESSION.sub(lambda match: _text_of(_evaluate(match[1], scope, node)), text)


def _value(text, scope, node):
    """Like _fill, but a number or a lone expression keeps its type."""
    match = EXPRESSION.fullmatch(text)
    return _evaluate(match[1], scope, node) if match else _typed(_fill(text, scope, node))


def _read_table(node):
    lines = [[cell.strip() for cell in line.split("|")] for line in node.text().splitlines() if line.strip()]
    for cells in lines[1:]:
        if len(cells) != len(lines[0]):
            raise node.error(f"the row '{' | '.join(cells)}' needs {len(lines[0])} cells")
    return [dict(zip(lines[0], map(_typed, cells))) for cells in lines[1:]]


def _placed(svg, x, y, rotate, scale, flip, opacity, effect):
    if x or y or rotate or flip or scale != 1:
        svg = f'<g transform="translate({x} {y}) rotate({rotate}) scale({-scale if flip else scale} {scale})">{svg}</g>'
    if effect:
        svg = f'<g filter="url(#{effect})">{svg}</g>'
    return svg if opacity == 1 else f'<g opacity="{opacity}">{svg}</g>'


class Sheet:
    """One file of pictures, which sees its own pieces, tables, palettes and defs and the shared sheet's."""

    def __init__(self, path, shared=None):
        self.root = read_xml(path)
        self.pieces = dict(shared.pieces if shared else {})
        self.tables = dict(shared.tables if shared else {})
        self.palettes = dict(shared.palettes if shared else {})
        self.defs = dict(shared.defs if shared else {})
        self.serial = 0
        self.functions = dict(FUNCTIONS)
        for shade in ("top", "bottom", "lip"):
            self.functions[shade] = lambda palette, shade=shade: self.palettes[palette][shade]

        self.pieces.update((node["name"], node) for node in self.root.children("piece"))
        self.tables.update((node["name"], _read_table(node)) for node in self.root.children("table"))
        for node in self.root.children("palette"):
            self.palettes[node["name"]] = node
            self.defs[node["name"]] = (
                f'<linearGradient id="{node["name"]}" x2="0" y2="1"><stop stop-color="{node["top"]}"/>'
                f'<stop offset="1" stop-color="{node["bottom"]}"/></linearGradient>'
            )
        for defs in self.root.children("defs"):
            self.defs.update((node["id"], self._element(node, self.functions)) for node in defs.children())

    def pictures(self):
        return self._pictures(self.root, self.functions, "")

    def _pictures(self, parent, scope, folder):
        for node in parent.children():
            if node.tag in ("piece", "table", "palette", "defs") or not self._is_wanted(node, scope):
                continue
            if node.tag == "folder":
                yield from self._pictures(node, scope, f"{folder}{_fill(node['name'], scope, node)}/")
            elif node.tag == "each":
                for row in self._rows(node, scope):
                    yield from self._pictures(node, row, folder)
            elif node.tag == "picture":
                yield Picture(f"{folder}{_fill(node['name'], scope, node)}.png", node.where, self._document(node, scope))
            else:
                raise node.error(f"<{node.tag}> is outside a picture")

    def _document(self, node, scope):
        width, height = (_value(node[side], scope, node) for side in "wh")
        self.serial = 0
        body = self._content(node, {**scope, "W": width, "H": height})
        # Only the defs in use go in, so that a new palette does not have every picture drawn again.
        defs = ""
        while missing := [name for name in REFERENCE.findall(body + defs) if f'id="{name}"' not in body + defs]:
            if missing[0] not in self.defs:
                raise node.error(f"there is no palette or def '{missing[0]}'")
            defs += self.defs[missing[0]]
        return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"><defs>{defs}</defs>{body}</svg>'

    def _is_wanted(self, node, scope):
        return "if" not in node.attributes or _value(node["if"], scope, node)

    def _rows(self, node, scope):
        """The scope of each turn of an <each>."""
        if "table" in node.attributes:
            if node["table"] not in self.tables:
                raise node.error(f"there is no table '{node['table']}'")
            rows = self.tables[node["table"]]
        else:
            columns = {}
            for name, text in node.attributes.items():
                if name != "if":
                    value = _value(text, scope, node)
                    is_list = not isinstance(value, (str, int, float))
                    columns[name] = value if is_list else map(_typed, str(value).split())
            rows = [dict(zip(columns, cells)) for cells in zip(*columns.values())]
        return [{**scope, "index": index, **row} for index, row in enumerate(rows)]

    def _content(self, node, scope):
        return "".join(
            self._element(each, scope) if isinstance(each, Node) else each.strip() and escape(_fill(each, scope, node))
            for each in node.content
        )

    def _element(self, node, scope):
        if not self._is_wanted(node, scope):
            return ""
        if node.tag == "each":
            return "".join(self._content(node, row) for row in self._rows(node, scope))
        if node.tag == "content":
            return scope.get("_content", "")
        if node.tag in self.pieces:
            return self._piece(node, scope)
        if node.tag not in SVG_ELEMENTS and not node.tag.startswith("fe"):
            raise node.error(f"<{node.tag}> is neither a piece nor SVG")
        attributes = "".join(
            f' {name}="{escape(_fill(text, scope, node))}"' for name, text in node.attributes.items() if name != "if"
        )
        return f"<{node.tag}{attributes}>{self._content(node, scope)}</{node.tag}>"

    def _piece(self, use, scope):
        piece = self.pieces[use.tag]
        self.serial += 1
        inner = {**self.functions, **PLACEMENT, "W": scope["W"], "H": scope["H"], "uid": f"piece{self.serial}"}
        given = {name: _value(text, scope, use) for name, text in use.attributes.items() if name != "if"}
        for name in given.keys() - piece.attributes.keys() - PLACEMENT.keys():
            raise use.error(f"<{use.tag}> has no parameter '{name}'")
        inner.update(given)
        inner["_content"] = self._content(use, scope)
        try:
            for name, default in piece.attributes.items():
                if name not in given:
                    inner[name] = _value(default, inner, piece)
            return _placed(self._content(piece, inner), *(inner[name] for name in PLACEMENT))
        except SourceError as error:
            raise use.error(f"in <{use.tag}>: {error}") from None
