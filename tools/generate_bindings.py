#!/usr/bin/env python3
"""Writes the typed classes of app/ui_bindings from the UI packages of assets/ui."""

import argparse
import re
import sys
from pathlib import Path
from typing import NamedTuple

from sources import ROOT, SourceError, read_xml

COMPONENT_CLASSES = {"panel": "Panel", "button": "Button", "progress": "ProgressBar"}
CHILD_CLASSES = {
    "image": "Image",
    "loader": "Loader",
    "shape": "Shape",
    "text": "TextField",
    "richtext": "RichTextField",
    "input": "TextInput",
    "group": "Group",
    "list": "List",
}
SHARED_HEADERS = {"Loader": "image", "RichTextField": "text_field"}
PAGED_PREFIX = "cont_"  # only controllers named like this get page constants


def snake_case(name):
    return re.sub(r"(?<=[a-z])(?=[A-Z])", "_", name).lower()


def identifier(node, text):
    if not re.fullmatch(r"[A-Za-z_]\w*", text, re.ASCII):
        raise node.error(f"'{text}' cannot be a C++ name")
    return text


class Field(NamedTuple):
    type: str
    name: str
    value: str


class Package:
    def __init__(self, folder, packages):
        self.name = folder.name
        self.packages = packages
        roots = [read_xml(path) for path in sorted(folder.glob("*.xml"))]
        self.id = next((root["id"] for root in roots if root.get("id")), None)
        self.uses = [name for root in roots for name in root.get("uses", "").split()]
        self.items = {(node.tag, node["name"]): node for root in roots for node in root.children()}
        bound = (node for node in self.items.values() if node.tag == "component" and node.get("id"))
        self.bound = sorted(bound, key=lambda node: node["id"])
        if self.bound and not self.id:
            raise self.bound[0].error("a component with an id needs a package with an id")

    def find(self, tag, name, user):
        """The package and node of an item, looked up as the toolkit does."""
        places = [self.name, *self.uses]
        if name.startswith("ui://"):
            place, _, name = name.removeprefix("ui://").partition("/")
            places = [place]
        for package in (self.packages[place] for place in places if place in self.packages):
            if (tag, name) in package.items:
                return package, package.items[tag, name]
        raise user.error(f"there is no {tag} '{name}'")

    def attribute(self, node, name):
        """The node's own value, else that of its last style to have one."""
        value = node.get(name)
        for style in reversed(node.get("style", "").split()):
            package, definition = self.find("style", style, node)
            value = value or package.attribute(definition, name)
        return value

    def base_class(self, component):
        kind, parent = self.attribute(component, "kind"), self.attribute(component, "extends")
        if parent and not kind:
            package, definition = self.find("component", parent, component)
            return package.base_class(definition)
        if (kind or "panel") not in COMPONENT_CLASSES:
            raise component.error(f"there is no kind '{kind}'")
        return "platform::" + COMPONENT_CLASSES[kind or "panel"]

    def child_class(self, child):
        if child.tag in CHILD_CLASSES:
            return "platform::" + CHILD_CLASSES[child.tag]
        if child.tag != "use":
            raise child.error(f"<{child.tag}> cannot be bound")
        package, component = self.find("component", self.attribute(child, "src") or child["src"], child)
        # Qualified, because a field often has the name of its class.
        return f"{self.name}::{component['name']}" if component in self.bound else package.base_class(component)


def bound_children(parent):
    for child in parent.children():
        if child.get("index") is not None:
            yield child
        if child.tag == "group":
            yield from bound_children(child)


def fields_of(package, component):
    def numbered(tag):
        kind = tag.capitalize()
        for index, node in enumerate(component.children(tag)):
            if node.get("bind") != "false":
                yield Field(f"platform::{kind}", identifier(node, node["name"]), f"{kind}At({index})")

    children = {}
    for child in bound_children(component):
        if not child["index"].isdecimal() or int(child["index"]) in children:
            raise child.error(f"the index '{child['index']}' is taken or no number")
        index, kind = int(child["index"]), package.child_class(child)
        children[index] = Field(kind, identifier(child, child["name"]), f"ChildAt({index}).Cast<{kind}>()")
    return [*numbered("controller"), *(children[index] for index in sorted(children)), *numbered("transition")]


def page_constants(component):
    for node in component.children("controller"):
        if node["name"].startswith(PAGED_PREFIX) and node.get("bind") != "false":
            prefix = node["name"].removeprefix(PAGED_PREFIX).capitalize()
            for index, page in enumerate(node["pages"].replace("+", "_").split()):
                yield f"    static constexpr int {identifier(node, f'{prefix}_{page}')} = {index};"


def declaration(package, component):
    name = identifier(component, component["name"])
    return [
        f"class {name} : public {package.base_class(component)} {{",
        "public:",
        *(f"    platform::Ref<{field.type}> {field.name};" for field in fields_of(package, component)),
        "",
        f'    static constexpr const char* URL = "ui://{package.id}{component["id"]}";',
        *page_constants(component),
        "",
        f"    static platform::Ref<{name}> CreateInstance();",
        "    void OnConstructed() override;",
        "};",
        "",
    ]


def definition(package, component):
    name = component["name"]
    return [
        f"platform::Ref<{name}> {name}::CreateInstance() {{",
        f'    return platform::Package::Create("{package.name}", "{name}").Cast<{name}>();',
        "}",
        "",
        f"void {name}::OnConstructed() {{",
        f"    {package.base_class(component)}::OnConstructed();",
        *(f"    {field.name} = {field.value};" for field in fields_of(package, component)),
        "}",
        "",
    ]


def toolkit_includes(package):
    types = {package.base_class(component) for component in package.bound}
    types |= {field.type for component in package.bound for field in fields_of(package, component)}
    classes = (each.removeprefix("platform::") for each in types if each.startswith("platform::"))
    return sorted({f'#include "platform/toolkit/{SHARED_HEADERS.get(each, snake_case(each))}.h"' for each in classes})


def files_of(package):
    """The package's header and source, by path below app/ui_bindings."""
    names = [component["name"] for component in package.bound]
    stem = f"{package.name}/bindings"
    banner = [f"// Generated from assets/ui/{package.name} by tools/generate_bindings.py. Do not edit.", "// clang-format off"]
    opening, closing = ["", f"namespace UI::{package.name} {{", ""], [f"}}  // namespace UI::{package.name}", ""]
    header = [
        *banner,
        "#pragma once",
        "",
        *toolkit_includes(package),
        *opening,
        f"class {package.name}Binder {{",
        "public:",
        "    /// Has the toolkit build this package's components as the classes below.",
        "    static void BindAll();",
        "};",
        "",
        *(f"class {name};" for name in names),
        "",
        *(line for component in package.bound for line in declaration(package, component)),
        *closing,
    ]
    source = [
        *banner,
        f'#include "app/ui_bindings/{stem}.h"',
        "",
        '#include "platform/toolkit/package.h"',
        *opening,
        f"void {package.name}Binder::BindAll() {{",
        *(f"    platform::WidgetFactory::Register<{name}>({name}::URL);" for name in names),
        "}",
        "",
        *(line for component in package.bound for line in definition(package, component)),
        *closing,
    ]
    return {f"{stem}.h": "\n".join(header), f"{stem}.cpp": "\n".join(source)}


def differences(root):
    """Each file of app/ui_bindings that is not as it should be, with its text, or None if it should go."""
    packages = {}
    for folder in sorted(path for path in (root / "assets" / "ui").iterdir() if path.is_dir()):
        packages[folder.name] = Package(folder, packages)
    out = root / "app" / "ui_bindings"
    wanted = dict.fromkeys(out.glob("*/bindings.*"))
    for package in packages.values():
        if package.bound:
            wanted.update((out / path, text) for path, text in files_of(package).items())
    return {path: text for path, text in wanted.items() if not path.is_file() or path.read_text("utf-8") != text}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a class is out of date")
    parser.add_argument("--root", type=Path, default=ROOT, help="the folder that holds assets/ and app/")
    options = parser.parse_args()
    try:
        stale = differences(options.root)
    except SourceError as error:
        sys.exit(f"error: {error}")
    if options.check and stale:
        sys.exit("error: out of date; run tools/generate_bindings.py:\n  " + "\n  ".join(map(str, stale)))
    for path, text in stale.items():
        if text is None:
            path.unlink()
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, "utf-8")


if __name__ == "__main__":
    main()
