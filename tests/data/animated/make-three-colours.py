#!/usr/bin/env python3
"""Writes three-colours.gif: an 8 x 4 GIF of three frames, all red, all
green, all blue, each shown for 20 ms, looping forever.

The picture data is stored without real compression: a clear code before
every second pixel keeps every code 3 bits wide, which any decoder reads."""

import struct
import sys


def lzw_uncompressed(pixels, min_code_size=2):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    codes = []
    for i, p in enumerate(pixels):
        if i % 2 == 0:
            codes.append(clear)
        codes.append(p)
    codes.append(end)
    bits, nbits, out = 0, 0, bytearray()
    for code in codes:
        bits |= code << nbits
        nbits += min_code_size + 1
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    return bytes(out) + b"\x00"


def main(path):
    width, height = 8, 4
    palette = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (0, 0, 0)]
    gif = bytearray(b"GIF89a")
    gif += struct.pack("<HHBBB", width, height, 0xF1, 0, 0)  # global table of 4
    for r, g, b in palette:
        gif += bytes((r, g, b))
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", 0) + b"\x00"
    for colour in range(3):
        gif += b"\x21\xF9\x04\x04" + struct.pack("<H", 2) + b"\x00\x00"  # keep, 20 ms
        gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        gif += b"\x02" + sub_blocks(lzw_uncompressed([colour] * (width * height)))
    gif += b"\x3B"
    with open(path, "wb") as f:
        f.write(gif)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "three-colours.gif")
