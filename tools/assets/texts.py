#!/usr/bin/python3
"""Merges assets/text/<area>.txt into the resource messages.xml, and generates the headers that name its numbers.

texts.py --headers ASSETS_DIR OUT_DIR writes OUT_DIR/msg/<area>.h.
"""

import re
import sys
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from common import AssetError, Stamp, files_under

LINE_FORM = "number | Name | Persian | English | Arabic"


@dataclass
class Message:
    place: str
    number: int
    name: str
    persian: str
    english: str
    arabic: str


def parse_line(place, line):
    """The messages of one line: one, or as many as its range of numbers has."""
    fields = [field.strip() for field in line.split("|")]
    numbers = re.fullmatch(r"([0-9]+)(?:-([0-9]+))?", fields[0])
    if len(fields) != 5 or not numbers:
        raise AssetError(f"{place}: expected '{LINE_FORM}'")
    number, name, *texts = fields
    if name and not re.fullmatch(r"[A-Z][A-Za-z0-9]*", name):
        raise AssetError(f"{place}: the name '{name}' is not UpperCamel")
    if not all(texts):
        raise AssetError(f"{place}: message {number} has an empty text")
    if len({frozenset(re.findall(r"\{[0-9]+\}", text)) for text in texts}) != 1:
        raise AssetError(f"{place}: the languages of message {number} differ in their placeholders")
    texts = [text.replace("\\n", "\n").replace("\\s", " ") for text in texts]
    first, last = int(numbers[1]), int(numbers[2] or numbers[1])
    return [Message(place, number, name if number == first else "", *texts) for number in range(first, last + 1)]


def find_duplicates(messages):
    first_places = {}
    for message in messages:
        for key in filter(None, (str(message.number), message.name)):
            first = first_places.setdefault(key, message.place)
            if first != message.place:
                yield f"{message.place}: {key} is already used at {first}"


def read_areas(assets_dir):
    """Maps each area to its messages. Raises AssetError with every fault found."""
    areas, faults = {}, []
    for path in sorted(Path(assets_dir, "text").glob("*.txt")):
        messages = areas[path.stem] = []
        for index, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            try:
                messages += parse_line(f"{path}:{index}", line)
            except AssetError as fault:
                faults.append(str(fault))
    faults += find_duplicates(all_messages(areas))
    if faults:
        raise AssetError("\n".join(faults))
    return areas


def all_messages(areas):
    return [message for messages in areas.values() for message in messages]


def write_if_changed(path, content):
    """An untouched file keeps its date, so nothing that depends on it is rebuilt."""
    if path.exists() and path.read_text(encoding="utf-8") == content:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(content, encoding="utf-8")


def build(source, out):
    stamp = Stamp(out, "texts", [Path(__file__), *files_under(source / "text")])
    if not stamp.is_current():
        write_table(source, out / "messages.xml")
        stamp.save()


def write_table(assets_dir, out_file):
    root = ElementTree.Element("ArrayOfLang")
    for message in sorted(all_messages(read_areas(assets_dir)), key=lambda message: message.number):
        record = ElementTree.SubElement(root, "lang")
        columns = {"Id": str(message.number), "FA": message.persian, "AR": message.arabic, "EN": message.english}
        for tag, text in columns.items():
            ElementTree.SubElement(record, tag).text = text
    ElementTree.indent(root)
    xml = ElementTree.tostring(root, encoding="unicode")
    write_if_changed(out_file, f'<?xml version="1.0" encoding="utf-8"?>\n{xml}\n')


def write_headers(assets_dir, out_dir):
    for area, messages in read_areas(assets_dir).items():
        names = "".join(f"inline constexpr MessageId {m.name}{{{m.number}}};\n" for m in messages if m.name)
        write_if_changed(
            Path(out_dir, "msg", f"{area}.h"),
            f"// Generated from assets/text/{area}.txt.\n#pragma once\n\n"
            f'#include "ui/text/message_id.h"\n\nnamespace msg {{\n{names}}}  // namespace msg\n',
        )


def main():
    if len(sys.argv) != 4 or sys.argv[1] != "--headers":
        sys.exit("usage: texts.py --headers ASSETS_DIR OUT_DIR")
    try:
        write_headers(*sys.argv[2:])
    except AssetError as faults:
        sys.exit(str(faults))


if __name__ == "__main__":
    main()
