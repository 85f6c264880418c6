#!/usr/bin/python3
"""Cuts a face of an installed font down to the characters the game shows.

The windows' Chinese faces are large: reading their glyphs maps megabytes of
font file into the process. A subset with just the game's characters (every
non-ASCII character of its sources, printable ASCII, and the texts of Qt's
own buttons) is a few dozen kilobytes and goes into the program. It is renamed,
as the font's licence (SIL Open Font License 1.1) asks of a modified font;
its copyright and licence entries are kept.

Usage: subset_font.py FONT_FILE FACE_NAME NEW_FAMILY OUTPUT SOURCE_DIR...
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Qt's translated button texts that the game's message boxes show.
QT_TEXTS = "确定取消是否关闭"
ASCII = "".join(chr(code) for code in range(0x20, 0x7F))


def face(font_file, face_name):
    if not font_file.endswith((".ttc", ".otc")):
        return TTFont(font_file)
    for candidate in TTCollection(font_file).fonts:
        names = {candidate["name"].getDebugName(i) for i in (1, 4, 16)}
        if face_name in names:
            return candidate
    sys.exit(f"{font_file} has no face {face_name}")


def characters(source_dirs):
    found = set(ASCII + QT_TEXTS)
    for directory in source_dirs:
        for path in pathlib.Path(directory).rglob("*"):
            if path.suffix in (".cpp", ".h"):
                found.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
    return "".join(sorted(found))


def rename(font, family):
    style = font["name"].getDebugName(2) or "Regular"
    postscript = f"{family.replace(' ', '')}-{style.replace(' ', '')}"
    table = font["name"]
    table.names = [n for n in table.names if n.nameID not in (1, 3, 4, 6, 16, 17)]
    for name_id, text in ((1, family), (3, postscript), (4, f"{family} {style}"), (6, postscript)):
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)
    if "CFF " in font:
        font["CFF "].cff.fontNames = [postscript]


def main():
    font_file, face_name, family, output, *source_dirs = sys.argv[1:]
    font = face(font_file, face_name)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(source_dirs))
    subsetter.subset(font)
    rename(font, family)
    font.save(output)


if __name__ == "__main__":
    main()
