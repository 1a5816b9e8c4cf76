#!/usr/bin/env python3
"""Writes src/net/drawn_characters.inc: the characters that a font of the game's lettering draws, as ranges.

Run it again whenever the fonts in src/engine/text/font.cpp change; the lettering tests say when it is due.
"""
import ctypes
import ctypes.util
import pathlib
import sys

FONTS = [
    "/usr/share/fonts/opentype/lemonada/Lemonada-Bold.otf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
    "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
]


def private_use(code):
    return 0xE000 <= code <= 0xF8FF or code >= 0xF0000


def main():
    # The characters that the lettering's shaper finds in each font's tables, as the game asks for them.
    hb = ctypes.CDLL(ctypes.util.find_library("harfbuzz"))
    hb.hb_blob_create_from_file.restype = ctypes.c_void_p
    hb.hb_face_create.restype = ctypes.c_void_p
    hb.hb_face_create.argtypes = [ctypes.c_void_p, ctypes.c_uint]
    hb.hb_set_create.restype = ctypes.c_void_p
    hb.hb_face_collect_unicodes.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    hb.hb_set_next.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_uint32)]
    drawn = set()
    for font in FONTS:
        if not pathlib.Path(font).exists():
            sys.exit(f"{font} is not installed")
        face = hb.hb_face_create(hb.hb_blob_create_from_file(font.encode()), 0)
        found = hb.hb_set_create()
        hb.hb_face_collect_unicodes(face, found)
        code = ctypes.c_uint32(0xFFFFFFFF)
        while hb.hb_set_next(found, ctypes.byref(code)):
            drawn.add(code.value)
    ranges = []
    for code in sorted(c for c in drawn if not private_use(c)):
        if ranges and ranges[-1][1] == code - 1:
            ranges[-1][1] = code
        else:
            ranges.append([code, code])
    out = pathlib.Path(__file__).resolve().parent.parent / "src/net/drawn_characters.inc"
    lines = ["// Made by tools/drawn_characters.py from the game's fonts: the first and last character of each range."]
    row = []
    for first, last in ranges:
        row.append(f"{{0x{first:X}, 0x{last:X}}},")
        if len(row) == 6:
            lines.append(" ".join(row))
            row = []
    if row:
        lines.append(" ".join(row))
    out.write_text("\n".join(lines) + "\n")
    print(f"{len(ranges)} ranges, {sum(l - f + 1 for f, l in ranges)} characters", file=sys.stderr)


main()
