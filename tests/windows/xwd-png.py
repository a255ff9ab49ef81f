#!/usr/bin/env python3
"""Reads X window dumps (xwd -id WINDOW) of TrueColor windows, 24 or 32 bits per pixel.

  xwd-png.py pixel DUMP X Y                       the colour at X,Y as #rrggbb
  xwd-png.py png OUT.png DUMP [DUMP DX DY]...     the first window with the others laid over
                                                  it at DX,DY (a box on its main window)

Each window is dumped on its own: under Wine without a window manager the screen's own
pixels hold a box's first, black frame, while the box's window holds what it shows.
"""
import struct
import sys
import zlib


def load(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height, byte_order = fields[0], fields[4], fields[5], fields[7]
    bits_per_pixel, bytes_per_line, ncolors = fields[11], fields[12], fields[19]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"xwd-png.py: {bits_per_pixel} bits per pixel; 24 or 32 expected")
    step = bits_per_pixel // 8
    pixels = data[header_size + 12 * ncolors:]
    if len(pixels) < bytes_per_line * height:
        sys.exit(f"xwd-png.py: {path} is cut short")
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line: y * bytes_per_line + step * width]
        if byte_order == 0:  # LSBFirst: B G R (X)
            row = [(line[i + 2], line[i + 1], line[i]) for i in range(0, len(line), step)]
        else:
            row = [tuple(line[i + step - 3: i + step]) for i in range(0, len(line), step)]
        rows.append(row)
    return rows


def write_png(path, rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    open(path, "wb").write(b"\x89PNG\r\n\x1a\n" +
                           chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if sys.argv[1] == "pixel":
        rows = load(sys.argv[2])
        print("#%02x%02x%02x" % rows[int(sys.argv[4])][int(sys.argv[3])])
        return
    out, base, rest = sys.argv[2], load(sys.argv[3]), sys.argv[4:]
    for i in range(0, len(rest) - 2, 3):
        over, dx, dy = load(rest[i]), int(rest[i + 1]), int(rest[i + 2])
        for y, row in enumerate(over):
            for x, px in enumerate(row):
                if 0 <= y + dy < len(base) and 0 <= x + dx < len(base[0]):
                    base[y + dy][x + dx] = px
    write_png(out, base)


main()
