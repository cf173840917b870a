"""Reads an SPE file with imageio's SPE plug-in and prints what it sees as JSON.

Usage: read_spe_imageio.py FILE
"""
import json
import sys
import warnings

import numpy

# imageio 2.4 calls numpy.asscalar, which numpy 1.23 removed; give it back
# with its old meaning so the plug-in itself reads the file unchanged.
if not hasattr(numpy, "asscalar"):
    numpy.asscalar = lambda a: a.item()

import imageio  # noqa: E402


def main(path):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        reader = imageio.get_reader(path, format="SPE")
        frames = [reader.get_data(i) for i in range(reader.get_length())]
        meta = reader.get_meta_data()
    first = frames[0] if frames else numpy.zeros((0, 0), dtype=numpy.int32)
    report = {
        "width": int(first.shape[1]) if first.ndim == 2 else 0,
        "height": int(first.shape[0]) if first.ndim == 2 else 0,
        "frames": len(frames),
        "dtype": str(first.dtype),
        "exposure_sec": float(meta["exposure_sec"]),
        "detector_temp": float(meta["detector_temp"]),
        "file_header_ver": float(meta["file_header_ver"]),
        "adc_resolution": int(meta.get("adc_resolution", -1)),
        "date": str(meta.get("date", "")),
        "time_local": str(meta.get("time_local", "")),
        "time_utc": str(meta.get("time_utc", "")),
        "data": [f.ravel().tolist() for f in frames],
    }
    json.dump(report, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
