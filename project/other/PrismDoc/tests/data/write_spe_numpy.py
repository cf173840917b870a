"""Writes an SPE file as another program does, with numpy, and prints the
values that a reader of 32-bit integers should hand out, as JSON.

Usage: write_spe_numpy.py FILE DATATYPE VERSION
  DATATYPE  the header's data type: 0 float32, 1 int32, 2 int16, 3 uint16,
            5 float64, 6 uint8, 8 uint32 (any other number is written as given,
            with 4-byte values)
  VERSION   2 (a 2.x header, no footer) or 3 (a 3.0 header whose XML footer
            gives a frame stride with an 8-byte time stamp behind each frame)
"""
import json
import struct
import sys

import numpy

TYPES = {0: "<f4", 1: "<i4", 2: "<i2", 3: "<u2", 5: "<f8", 6: "u1", 8: "<u4"}
# Values at the ends of each type's range and inside it (no halves, so that
# every rounding rule agrees).
VALUES = {
    0: [0.0, 1.25, -3.75, 123456.7, -2.5e10, 3.0e10, 17.9, -0.2],
    1: [0, -2147483648, 2147483647, 5, -7, 65536, 1, 2],
    2: [0, -32768, 32767, -1, 1000, -1000, 2, 3],
    3: [0, 65535, 32768, 40000, 1, 12345, 2, 3],
    5: [0.0, 1.25, -3.75, 1.0e12, -1.0e12, 0.4, 99.6, -99.6],
    6: [0, 255, 128, 1, 200, 17, 2, 3],
    8: [0, 4294967295, 2147483648, 2147483647, 1, 70000, 2, 3],
}
WIDTH, HEIGHT, FRAMES = 4, 2, 2


def main(path, datatype, version):
    dtype = numpy.dtype(TYPES.get(datatype, "<i4"))
    base = numpy.array(VALUES.get(datatype, VALUES[1]), dtype=numpy.float64)
    frames = []
    for f in range(FRAMES):
        v = base if f == 0 else base[::-1]
        frames.append(v.astype(dtype).reshape(HEIGHT, WIDTH))

    header = bytearray(4100)
    struct.pack_into("<H", header, 6, WIDTH)      # xDimDet
    struct.pack_into("<H", header, 18, HEIGHT)    # yDimDet
    struct.pack_into("<H", header, 42, WIDTH)     # xdim
    struct.pack_into("<h", header, 108, datatype)
    struct.pack_into("<H", header, 656, HEIGHT)   # ydim
    struct.pack_into("<i", header, 1446, FRAMES)  # NumFrames
    struct.pack_into("<f", header, 1992, 3.0 if version == 3 else 2.2)
    struct.pack_into("<i", header, 2996, 0x01234567)
    struct.pack_into("<h", header, 4098, 0x5555)

    body = bytearray()
    stamp = 8 if version == 3 else 0
    for f, frame in enumerate(frames):
        body += frame.tobytes()
        body += struct.pack("<q", 1000 + f) if stamp else b""
    stride = WIDTH * HEIGHT * dtype.itemsize + stamp
    footer = b""
    if version == 3:
        struct.pack_into("<Q", header, 678, 4100 + len(body))
        footer = (
            '<?xml version="1.0" encoding="utf-8"?>'
            '<SpeFormat version="3.0" xmlns="http://www.princetoninstruments.com/spe/2009">'
            '<DataFormat><DataBlock type="Frame" count="%d" pixelFormat="%s" size="%d" stride="%d">'
            '<DataBlock type="Region" count="1" width="%d" height="%d" size="%d" stride="%d"/>'
            "</DataBlock></DataFormat>"
            '<MetaFormat><MetaBlock type="TimeStamp" id="1" bitDepth="64"/></MetaFormat>'
            "</SpeFormat>"
            % (FRAMES, dtype.name, WIDTH * HEIGHT * dtype.itemsize, stride, WIDTH, HEIGHT,
               WIDTH * HEIGHT * dtype.itemsize, WIDTH * HEIGHT * dtype.itemsize)
        ).encode()
    with open(path, "wb") as out:
        out.write(bytes(header) + bytes(body) + footer)

    expected = []
    for frame in frames:
        v = numpy.clip(numpy.round(frame.astype(numpy.float64)), -2.0 ** 31, 2.0 ** 31 - 1)
        expected.append([int(x) for x in v.ravel()])
    json.dump({"width": WIDTH, "height": HEIGHT, "frames": expected}, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
