"""What the build-time generators share: reading XML so that an error can name its file and line."""

from pathlib import Path
from xml.parsers import expat

ROOT = Path(__file__).resolve().parent.parent


class SourceError(Exception):
    """A fault in a source file; the message starts with where it is."""


class Node:
    """An XML element. `content` holds its child nodes and its runs of text, in order."""

    def __init__(self, tag, attributes, where):
        self.tag = tag
        self.attributes = attributes
        self.where = where
        self.content = []

    def __getitem__(self, name):
        if name not in self.attributes:
            raise self.error(f"<{self.tag}> needs the attribute '{name}'")
        return self.attributes[name]

    def get(self, name, default=None):
        return self.attributes.get(name, default)

    def children(self, tag=None):
        return [each for each in self.content if isinstance(each, Node) and tag in (None, each.tag)]

    def text(self):
        return "".join(each for each in self.content if isinstance(each, str))

    def error(self, message):
        return SourceError(f"{self.where}: {message}")


def read_xml(path):
    """The root element of the file."""
    parser = expat.ParserCreate()
    parser.buffer_text = True
    document = Node("", {}, str(path))
    open_nodes = [document]

    def start(tag, attributes):
        node = Node(tag, attributes, f"{path}:{parser.CurrentLineNumber}")
        open_nodes[-1].content.append(node)
        open_nodes.append(node)

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda tag: open_nodes.pop()
    parser.CharacterDataHandler = lambda text: open_nodes[-1].content.append(text)
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise SourceError(f"{path}:{error.lineno}: {expat.ErrorString(error.code)}") from None
    return document.children()[0]
