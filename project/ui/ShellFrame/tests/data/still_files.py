#!/usr/bin/python3
"""Files for the still image view's tests, written and checked by programs
other than the one under test.

  still_files.py hvr PATH FRAMES WIDTH HEIGHT
      a mono 8-bit ".hvr" raw sequence: 1024-byte frame records followed by
      the pixels; every pixel of frame n holds n * 10 except the top-left
      one, which holds n
  still_files.py tiffpages PATH PAGES WIDTH HEIGHT
      a multi-page grey 16-bit TIFF (tifffile); page n holds n * 1000 + x
  still_files.py picture PATH WIDTH HEIGHT
      an RGB PNG with no symmetry (imageio): red = x, green = y, blue = x ^ y
  still_files.py compare OPENED OTHER RELATION [X Y W H]
      reads both files with imageio and checks OTHER against OPENED:
      same, rot90cw, rot90ccw, fliph, flipv or crop X Y W H; prints what
      differs and exits 1 when they do not match
"""
import struct
import sys

import numpy


def write_hvr(path, frames, width, height):
    with open(path, "wb") as out:
        for n in range(frames):
            record = bytearray(1024)
            step = width
            struct.pack_into("<H", record, 8, 1024)          # record size
            struct.pack_into("<HH", record, 12, width, height)
            struct.pack_into("<I", record, 16, step)         # bytes per row
            struct.pack_into("<B", record, 20, 8)            # bits per sample
            struct.pack_into("<BB", record, 22, 1, 1)        # channels, bytes per sample
            struct.pack_into("<I", record, 28, n)            # frame index
            struct.pack_into("<I", record, 32, step * height)
            struct.pack_into("<I", record, 36, 1)
            struct.pack_into("<f", record, 820, -1.0)
            struct.pack_into("<i", record, 828, -1)
            struct.pack_into("<ff", record, 832, -1.0, -1.0)
            struct.pack_into("<B", record, 840, 8)
            struct.pack_into("<f", record, 852, -1.0)
            pixels = numpy.full((height, width), (n * 10) & 0xFF, numpy.uint8)
            pixels[0, 0] = n
            out.write(bytes(record))
            out.write(pixels.tobytes())


def write_tiff_pages(path, pages, width, height):
    import tifffile
    x = numpy.arange(width, dtype=numpy.uint16)
    stack = numpy.stack([numpy.tile(x + n * 1000, (height, 1)) for n in range(pages)])
    tifffile.imwrite(path, stack, photometric="minisblack")


def write_picture(path, width, height):
    import imageio
    y, x = numpy.mgrid[0:height, 0:width]
    picture = numpy.dstack([x, y, x ^ y]).astype(numpy.uint8)
    imageio.imwrite(path, picture)


def read(path):
    import imageio
    return numpy.asarray(imageio.imread(path))


def compare(opened, other, relation, args):
    a = read(opened)
    b = read(other)
    if relation == "same":
        want = a
    elif relation == "rot90cw":
        want = numpy.rot90(a, k=-1)
    elif relation == "rot90ccw":
        want = numpy.rot90(a, k=1)
    elif relation == "fliph":
        want = a[:, ::-1]
    elif relation == "flipv":
        want = a[::-1]
    elif relation == "crop":
        x, y, w, h = (int(v) for v in args)
        want = a[y:y + h, x:x + w]
    else:
        print("unknown relation " + relation)
        return 2
    # A view grab carries an alpha channel or drops a grey image's channel
    # axis; compare the colour samples only.
    if b.ndim == 3 and b.shape[2] == 4:
        b = b[:, :, :3]
    if want.ndim == 3 and want.shape[2] == 4:
        want = want[:, :, :3]
    if want.shape != b.shape:
        print("shape %s, wanted %s" % (b.shape, want.shape))
        return 1
    if not numpy.array_equal(want, b):
        diff = numpy.argwhere(want != b)
        print("%d samples differ, first at %s" % (len(diff), diff[0].tolist()))
        return 1
    print("match %s" % (b.shape,))
    return 0


def main(argv):
    command = argv[1]
    if command == "hvr":
        write_hvr(argv[2], int(argv[3]), int(argv[4]), int(argv[5]))
    elif command == "tiffpages":
        write_tiff_pages(argv[2], int(argv[3]), int(argv[4]), int(argv[5]))
    elif command == "picture":
        write_picture(argv[2], int(argv[3]), int(argv[4]))
    elif command == "compare":
        return compare(argv[2], argv[3], argv[4], argv[5:])
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
