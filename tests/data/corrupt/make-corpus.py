#!/usr/bin/env python3
"""Writes the corrupt-picture corpus beside this script: small files that are
truncated, claim huge or negative sizes, have bad depths, broken compressed
data or hostile entry counts. Every one must be refused by the loader, except
the "readable-" ones: damaged or hostile pictures that the decoder still reads
and that must convert in bounded time.
Run again after changing a case; the files are kept in the repository."""
import os
import struct
import zlib

here = os.path.dirname(os.path.abspath(__file__))


def put(name, data):
    with open(os.path.join(here, name), 'wb') as f:
        f.write(data)


# --- BMP -------------------------------------------------------------------
def bmp(width, height, bpp=24, planes=1, compression=0, offset=None, colours=0, pixels=b'', size=None,
        palette=None):
    header_size = 14 + 40
    palette = colours if palette is None else palette
    off = header_size + 4 * palette if offset is None else offset
    info = struct.pack('<IiiHHIIiiII', 40, width, height, planes, bpp, compression, len(pixels), 2835, 2835,
                       colours, 0)
    body = info + b'\0\0\0\0' * palette + pixels
    total = 14 + len(body) if size is None else size
    return b'BM' + struct.pack('<IHHI', total, 0, 0, off) + body


put('bmp-truncated-header.bmp', bmp(4, 4, pixels=b'\x00' * 48)[:20])
put('bmp-huge.bmp', bmp(100000, 100000, pixels=b'\xff' * 64))
put('bmp-negative-width.bmp', bmp(-4, 4, pixels=b'\x00' * 48))
put('bmp-zero-size.bmp', bmp(0, 0))
put('bmp-bad-depth.bmp', bmp(4, 4, bpp=7, pixels=b'\x00' * 48))
put('bmp-zero-planes-depth.bmp', bmp(4, 4, bpp=0, planes=0, pixels=b'\x00' * 48))
put('readable-bmp-offset-past-end.bmp', bmp(4, 4, offset=0x7fffffff, pixels=b'\x00' * 48))
put('bmp-huge-palette.bmp', bmp(4, 4, bpp=8, colours=0x40000000, palette=0, pixels=b'\0' * 16))
put('readable-bmp-rle8-broken.bmp', bmp(4, 4, bpp=8, compression=1, colours=2, pixels=b'\x00\x02\xff\xff\x04'))
put('readable-bmp-rle4-broken.bmp', bmp(4, 4, bpp=4, compression=2, colours=2, pixels=b'\x00\x03\x10'))
put('bmp-bitfields-no-masks.bmp', bmp(4, 4, bpp=16, compression=3, size=20))


# --- PNG -------------------------------------------------------------------
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)


SIG = b'\x89PNG\r\n\x1a\n'


def png(width, height, depth=8, colour=2, rows=None, crc_ok=True, idat=None):
    ihdr = struct.pack('>IIBBBBB', width, height, depth, colour, 0, 0, 0)
    if idat is None:
        raw = rows if rows is not None else b''
        idat = zlib.compress(raw, 9)
    out = SIG + chunk(b'IHDR', ihdr) + chunk(b'IDAT', idat) + chunk(b'IEND', b'')
    if not crc_ok:
        out = out[:29] + b'\0\0\0\0' + out[33:]
    return out


def flat_rows(width, height, depth=1):
    row = b'\0' + b'\0' * ((width * depth + 7) // 8)
    return row * height


put('png-signature-only.png', SIG)
put('png-truncated-ihdr.png', png(4, 4, rows=flat_rows(4, 4, 24))[:20])
put('png-zero-width.png', png(0, 4, rows=b'\0' * 4))
put('png-huge-declared.png', png(1000000, 1000000, depth=1, colour=0, rows=flat_rows(64, 1)))
put('png-bad-ihdr-crc.png', png(4, 4, rows=flat_rows(4, 4, 24), crc_ok=False))
put('png-bad-depth.png', png(4, 4, depth=7, rows=flat_rows(4, 4, 24)))
put('png-broken-zlib.png', png(4, 4, idat=b'\x78\x9c\xff\xff\xff\xff'))
put('png-no-idat.png', SIG + chunk(b'IHDR', struct.pack('>IIBBBBB', 4, 4, 8, 2, 0, 0, 0)) + chunk(b'IEND', b''))
# 30000 x 30000 one-bit gray: 110 MB of rows in a few hundred KB, over the
# loader's allocation limit once expanded to 32-bit pixels.
put('png-decompression-bomb.png', png(30000, 30000, depth=1, colour=0, rows=flat_rows(30000, 30000)))


# --- GIF -------------------------------------------------------------------
def gif_frame(w=1, h=1, data=b'\x02\x02\x44\x01\x00'):
    return b'\x2c' + struct.pack('<HHHHB', 0, 0, w, h, 0) + data


def gif(width, height, frames, trailer=True):
    head = b'GIF89a' + struct.pack('<HHBBB', width, height, 0x80, 0, 0) + b'\xff\0\0\0\xff\0'
    return head + b''.join(frames) + (b'\x3b' if trailer else b'')


put('gif-header-only.gif', b'GIF89a')
put('gif-truncated-screen.gif', gif(1, 1, [])[:9])
put('gif-no-frames.gif', gif(1, 1, []))
put('gif-huge-screen.gif', gif(65535, 65535, [gif_frame(65535, 65535, b'\x02\x02\x44\x01\x00')]))
put('readable-gif-broken-lzw.gif', gif(4, 4, [gif_frame(4, 4, b'\x0b\x02\xff\xff\x00')]))
put('gif-zero-size.gif', gif(0, 0, [gif_frame(0, 0)]))
put('gif-bad-code-size.gif', gif(1, 1, [gif_frame(1, 1, b'\x0f\x02\x44\x01\x00')]))


# --- JPEG ------------------------------------------------------------------
put('jpg-soi-only.jpg', b'\xff\xd8\xff')
put('jpg-huge-sof.jpg', b'\xff\xd8\xff\xc0\x00\x11\x08\xff\xff\xff\xff\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01'
    b'\xff\xd9')
put('jpg-zero-sof.jpg', b'\xff\xd8\xff\xc0\x00\x11\x08\x00\x00\x00\x00\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01'
    b'\xff\xd9')
put('jpg-garbage.jpg', b'\xff\xd8\xff\xe0' + bytes(range(256)) * 2)


# --- ICO -------------------------------------------------------------------
def ico(entries, bodies, count=None, kind=1):
    n = len(entries) if count is None else count
    out = struct.pack('<HHH', 0, kind, n)
    offset = 6 + 16 * len(entries)
    offsets = []
    for body in bodies:
        offsets.append(offset)
        offset += len(body)
    for (size, body_index) in entries:
        d = 0 if size >= 256 else size
        out += struct.pack('<BBBBHHII', d, d, 0, 0, 1, 32, len(bodies[body_index]), offsets[body_index])
    return out + b''.join(bodies)


put('ico-header-only.ico', struct.pack('<HHH', 0, 1, 1))
put('ico-65535-entries-truncated.ico', struct.pack('<HHH', 0, 1, 65535) + b'\x10\x10\0\0\1\0\x20\0' * 64)
put('ico-offsets-past-end.ico', struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', 16, 16, 0, 0, 1, 32,
                                                                            1000, 0x7fffff00))
put('ico-huge-png-entry.ico', ico([(0, 0)], [png(1000000, 1000000, depth=1, colour=0, rows=flat_rows(8, 1))]))
# ico-png-entry-4g-by-4g.ico (a PNG entry claiming 4294967295 x 4294967295
# pixels) was found by the picture fuzz target and is kept as found.
put('ico-zero-entries.ico', struct.pack('<HHH', 0, 1, 0))
# 200 entries of a 4000 x 4000 picture sharing one body: only the largest
# entry may be decoded.
put('readable-ico-200-large-entries.ico', ico([(0, 0)] * 200, [png(4000, 4000, depth=1, colour=0,
                                                                   rows=flat_rows(4000, 4000))]))
put('ico-bad-dib-entry.ico', ico([(16, 0)], [struct.pack('<IiiHHI', 40, 16, 32, 1, 5, 0) + b'\0' * 30]))


# --- not pictures ----------------------------------------------------------
put('empty.png', b'')
put('text-named-png.png', b'This is not a picture at all.\n')
put('random-bytes.bmp', bytes((i * 131 + 7) % 256 for i in range(512)))
