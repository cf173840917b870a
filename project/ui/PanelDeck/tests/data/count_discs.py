# Writes the counting test picture and prints what it holds as JSON.
#
# usage: count_discs.py OUT.tif
#
# A 1024 x 1024 8-bit picture, noisy dark background (about 30), with bright
# discs (about 200): 25 small discs (radius 9 to 11) and 25 large ones (20 to
# 24), all separate and well inside; 5 pairs of touching discs (radius 18,
# centres 34 apart); 3 discs cut by the border. The JSON holds the discs and
# scikit-image's answer on the same picture: the Otsu level, and the regions
# of the mask above it, labelled with 8-connectivity, without those touching
# the border (area and centre of each).
import json
import sys

import numpy as np
import tifffile
from skimage.filters import threshold_otsu
from skimage.measure import label, regionprops
from skimage.segmentation import clear_border

SIZE = 1024
rng = np.random.default_rng(68)
yy, xx = np.mgrid[0:SIZE, 0:SIZE]

shapes = []  # (x, y, bounding radius) of everything placed, for spacing


def free(x, y, r):
    return all((x - px) ** 2 + (y - py) ** 2 > (r + pr + 8) ** 2 for px, py, pr in shapes)


def place(r):
    for _ in range(100000):
        x = int(rng.integers(r + 12, SIZE - r - 12))
        y = int(rng.integers(r + 12, SIZE - r - 12))
        if free(x, y, r):
            shapes.append((x, y, r))
            return x, y
    raise SystemExit("no room")


border = [(6, 300, 15), (SIZE - 4, 640, 15), (500, SIZE - 7, 15)]
for x, y, r in border:
    shapes.append((x, y, r))

pairs = []
for _ in range(5):
    x, y = place(18 + 17)  # the pair's bounding circle
    shapes.pop()
    shapes.append((x, y, 36))
    pairs.append([(x - 17, y, 18), (x + 17, y, 18)])

separate = []
for r in [int(v) for v in rng.integers(9, 12, 25)] + [int(v) for v in rng.choice([20, 22, 24], 25)]:
    x, y = place(r)
    separate.append((x, y, r))

picture = rng.normal(30, 4, (SIZE, SIZE))
mask = np.zeros((SIZE, SIZE), bool)
for x, y, r in separate + [d for p in pairs for d in p] + border:
    mask |= (xx - x) ** 2 + (yy - y) ** 2 <= r * r
picture[mask] = rng.normal(200, 5, int(mask.sum()))
picture = np.clip(np.rint(picture), 0, 255).astype(np.uint8)
tifffile.imwrite(sys.argv[1], picture)

level = threshold_otsu(picture)
labels = clear_border(label(picture > level, connectivity=2))
regions = [{"area": int(p.area), "x": float(p.centroid[1]), "y": float(p.centroid[0])} for p in regionprops(labels)]
print(json.dumps({
    "separate": separate,
    "pairs": pairs,
    "border": border,
    "otsu": float(level),
    "regions": regions,
}))
