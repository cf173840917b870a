#!/usr/bin/python3
"""Reads a ".hvr" raw sequence with numpy alone and prints what it holds as
one JSON object: the frame count, each frame's size, sample size and
channels, the camera frame indices, the time stamps and intervals (ms) and
whether the frames' pixels differ from one another.

    hvr_frames.py PATH

Each frame is a 1024-byte record (little-endian: record size u16 at 8,
width u16 at 12, height u16 at 14, bytes per row u32 at 16, channels u8 at
22, bytes per sample u8 at 23, frame index u32 at 28, image size u32 at 32,
time stamp f64 at 320, interval f64 at 328) followed by the pixels. Exits 1
when the file ends inside a frame."""
import json
import sys

import numpy


def main(path):
    data = numpy.fromfile(path, dtype=numpy.uint8)
    at = 0
    frames = []
    while at < data.size:
        record = data[at:at + 1024]
        if record.size < 1024:
            print(json.dumps({"error": "cut-off record at %d" % at}))
            return 1
        header = int(record[8:10].view("<u2")[0])
        width, height = (int(v) for v in record[12:16].view("<u2"))
        channels, sample = int(record[22]), int(record[23])
        index = int(record[28:32].view("<u4")[0])
        size = int(record[32:36].view("<u4")[0])
        stamp, interval = (float(v) for v in record[320:336].view("<f8"))
        pixels = data[at + header:at + header + size]
        if pixels.size < size:
            print(json.dumps({"error": "cut-off pixels of frame %d" % len(frames)}))
            return 1
        frames.append({"width": width, "height": height, "channels": channels, "sampleBytes": sample,
                       "index": index, "timeStamp": stamp, "interval": interval,
                       "sum": int(pixels.astype(numpy.uint64).sum())})
        at += header + size
    sums = set(f["sum"] for f in frames)
    print(json.dumps({
        "frames": len(frames),
        "sizes": sorted(set("%dx%d" % (f["width"], f["height"]) for f in frames)),
        "sampleBytes": sorted(set(f["sampleBytes"] for f in frames)),
        "indices": [f["index"] for f in frames],
        "timeStamps": [f["timeStamp"] for f in frames],
        "intervals": [f["interval"] for f in frames],
        "pixelsDiffer": len(sums) > 1,
    }))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
