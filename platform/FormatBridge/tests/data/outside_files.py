"""Writes image files with programs other than Vistrand, and what each must read as.

    outside_files.py FOLDER GROUP      GROUP: tiff, common or dicom

Writers: tifffile, Pillow, libtiff's tiffcp, ImageMagick, pydicom and DCMTK's
img2dcm / dcmcrle / dcmcjpeg / dcmcjpls. Cases whose writer is missing are left
out. Prints a JSON list, one entry per file:
  file, page      the file and the page to read (TIFF)
  expect          a raw file of height x width x channels bytes the picture must
                  equal, or null when the file is damaged and must be refused
  width, height, channels, tolerance
  premultiplied   the expected bytes hold colour premultiplied by alpha
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib

import numpy as np

folder, group = sys.argv[1], sys.argv[2]
cases = []
rng = np.random.default_rng(89)
H, W = 37, 53  # odd sizes: edge tiles and strips are partial
CONVERT = '/usr/bin/convert-im6.q16' if os.path.exists('/usr/bin/convert-im6.q16') else None


def path(name):
    return os.path.join(folder, name)


def stretch(a):
    """The display picture of deep samples: minimum to 0, maximum to 255 over all channels."""
    a = a.astype(np.float64)
    lo, hi = a.min(), a.max()
    return np.round((a - lo) * 255.0 / (hi - lo)).astype(np.uint8)


def expect(name, pixels, tolerance=0, premultiplied=False, page=0):
    pixels = np.ascontiguousarray(pixels, dtype=np.uint8)
    if pixels.ndim == 2:
        pixels = pixels[:, :, None]
    raw = name + '.p%d.expect' % page
    pixels.tofile(path(raw))
    cases.append(dict(file=name, page=page, expect=raw, height=pixels.shape[0], width=pixels.shape[1],
                      channels=pixels.shape[2], tolerance=tolerance, premultiplied=premultiplied))


def refused(name, page=0):
    cases.append(dict(file=name, page=page, expect=None))


def run(*args):
    if shutil.which(args[0]) is None and not os.path.exists(args[0]):
        return False
    return subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def cut(source, name, fraction):
    """A copy of `source` cut off at `fraction` of its length."""
    data = open(path(source), 'rb').read()
    open(path(name), 'wb').write(data[:int(len(data) * fraction)])
    refused(name)


def scramble(source, name, start, length, seed=1):
    """A copy of `source` with `length` random bytes from `start` on."""
    data = bytearray(open(path(source), 'rb').read())
    noise = np.random.default_rng(seed).integers(0, 256, length, dtype=np.uint8).tobytes()
    data[start:start + length] = noise
    open(path(name), 'wb').write(bytes(data))
    refused(name)


grey8 = rng.integers(0, 256, (H, W), dtype=np.uint8)
rgb8 = rng.integers(0, 256, (H, W, 3), dtype=np.uint8)
grey16 = rng.integers(300, 60000, (H, W), dtype=np.uint16)
rgb16 = rng.integers(100, 65000, (H, W, 3), dtype=np.uint16)
alpha = rng.integers(0, 256, (H, W), dtype=np.uint8)
alpha[0, :8] = 0  # transparent pixels, whose colour premultiplying loses
alpha[1, :8] = 255
rgba8 = np.dstack([rgb8, alpha])


def premultiply(rgba):
    a = rgba[:, :, 3:4].astype(np.uint32)
    out = rgba.astype(np.uint32).copy()
    out[:, :, :3] = (out[:, :, :3] * a + 127) // 255
    return out.astype(np.uint8)


def tiff_group():
    import tifffile
    from PIL import Image

    def tw(name, data, **kw):
        tifffile.imwrite(path(name), data, **kw)
        return name

    expect(tw('grey8.tif', grey8), grey8)
    expect(tw('grey8_be.tif', grey8, byteorder='>'), grey8)
    expect(tw('grey8_deflate.tif', grey8, compression='zlib', rowsperstrip=5), grey8)
    expect(tw('miniswhite8.tif', grey8, photometric='miniswhite'), 255 - grey8)
    expect(tw('rgb8.tif', rgb8, photometric='rgb'), rgb8)
    expect(tw('rgb8_planar.tif', rgb8.transpose(2, 0, 1), photometric='rgb', planarconfig='separate'), rgb8)
    expect(tw('rgb8_tiled.tif', rgb8, photometric='rgb', tile=(16, 16)), rgb8)
    expect(tw('grey16.tif', grey16), stretch(grey16), 1)
    expect(tw('grey16_be_tiled.tif', grey16, byteorder='>', tile=(32, 16)), stretch(grey16), 1)
    expect(tw('rgb16_planar.tif', rgb16.transpose(2, 0, 1), photometric='rgb', planarconfig='separate'),
           stretch(rgb16), 1)
    expect(tw('grey16_bigtiff.tif', grey16, bigtiff=True), stretch(grey16), 1)
    expect(tw('rgb8_bigtiff_be.tif', rgb8, photometric='rgb', bigtiff=True, byteorder='>'), rgb8)
    f32 = (rng.standard_normal((H, W)) * 100).astype(np.float32)
    expect(tw('float32.tif', f32), stretch(f32), 1)
    expect(tw('float32_be.tif', f32, byteorder='>'), stretch(f32), 1)
    pal = rng.integers(0, 256, (3, 256), dtype=np.uint16) * 257
    index = rng.integers(0, 256, (H, W), dtype=np.uint8)
    expect(tw('palette8.tif', index, photometric='palette', colormap=pal),
           (pal[:, index] >> 8).transpose(1, 2, 0))
    # Unassociated alpha reads as stored, colour kept where alpha is 0;
    # associated alpha is stored premultiplied and reads so.
    expect(tw('rgba8.tif', rgba8, photometric='rgb', extrasamples=['unassalpha']), rgba8)
    expect(tw('rgba8_planar.tif', rgba8.transpose(2, 0, 1), photometric='rgb', planarconfig='separate',
              extrasamples=['unassalpha']), rgba8)
    expect(tw('greya8.tif', np.dstack([grey8, alpha]), photometric='minisblack', extrasamples=['unassalpha']),
           np.dstack([grey8, grey8, grey8, alpha]))
    expect(tw('rgba8_assoc.tif', premultiply(rgba8), photometric='rgb', extrasamples=['assocalpha']),
           premultiply(rgba8), premultiplied=True)
    # An extra sample of no stated meaning is not transparency: opaque grey.
    expect(tw('grey8_extra.tif', np.dstack([grey8, alpha]), photometric='minisblack', extrasamples=['unspecified']),
           np.dstack([grey8, grey8, grey8, np.full_like(grey8, 255)]))
    # Two pages of different sizes; the second is read.
    with tifffile.TiffWriter(path('pages.tif')) as t:
        t.write(grey8)
        t.write(rgb8[:20, :30], photometric='rgb')
    expect('pages.tif', rgb8[:20, :30], page=1)

    # libtiff's own writer: compressions, predictors, strips, tiles, byte order.
    for name, args, source, pixels, tol in [
        ('grey8_lzw.tif', ['-c', 'lzw'], 'grey8.tif', grey8, 0),
        ('rgb8_lzw_pred.tif', ['-c', 'lzw:2'], 'rgb8.tif', rgb8, 0),
        ('rgb8_packbits.tif', ['-c', 'packbits', '-r', '7'], 'rgb8.tif', rgb8, 0),
        ('rgb8_zip_planar_be.tif', ['-c', 'zip:2', '-p', 'separate', '-B'], 'rgb8.tif', rgb8, 0),
        ('grey16_lzw_pred_tiled.tif', ['-c', 'lzw:2', '-t', '-w', '16', '-l', '16'], 'grey16.tif',
         stretch(grey16), 1),
        ('rgb16_zip_pred_be.tif', ['-c', 'zip:2', '-B'], 'rgb16_planar.tif', stretch(rgb16), 1),
        ('float32_zip_pred3.tif', ['-c', 'zip:3'], 'float32.tif', stretch(f32), 1),
        ('rgba8_lzw_tiled.tif', ['-c', 'lzw', '-t', '-w', '32', '-l', '32'], 'rgba8.tif', rgba8, 0),
        ('grey8_bigtiff.tif', ['-8', '-c', 'zip'], 'grey8.tif', grey8, 0),
    ]:
        if run('tiffcp', *args, path(source), path(name)):
            expect(name, pixels, tol)

    # Pillow: bilevel, its compressions, RGBA.
    bits = (grey8 > 127)
    Image.fromarray(bits).save(path('bilevel.tif'))
    expect('bilevel.tif', bits.astype(np.uint8) * 255)
    if run('tiffcp', '-c', 'g4', path('bilevel.tif'), path('bilevel_g4.tif')):
        expect('bilevel_g4.tif', bits.astype(np.uint8) * 255)
    Image.fromarray(rgb8).save(path('pil_rgb_lzw.tif'), compression='tiff_lzw')
    expect('pil_rgb_lzw.tif', rgb8)
    Image.fromarray(grey8).save(path('pil_grey_packbits.tif'), compression='packbits')
    expect('pil_grey_packbits.tif', grey8)
    Image.fromarray(rgba8, 'RGBA').save(path('pil_rgba.tif'), compression='tiff_deflate')
    expect('pil_rgba.tif', rgba8)
    Image.fromarray(index, 'P').save(path('pil_palette.tif'))  # grey ramp palette
    expect('pil_palette.tif', np.dstack([index] * 3))
    if CONVERT:
        # ImageMagick: 16-bit RGB with alpha dropped, big-endian, Deflate.
        if run(CONVERT, path('rgb16_planar.tif'), '-endian', 'MSB', '-compress', 'Zip', path('im_rgb16.tif')):
            expect('im_rgb16.tif', stretch(rgb16), 1)

    # Damaged: cut-off and scrambled files.
    cut('grey8.tif', 'cut_grey8.tif', 0.6)
    cut('rgb8_tiled.tif', 'cut_rgb8_tiled.tif', 0.7)
    cut('rgb8_planar.tif', 'cut_rgb8_planar.tif', 0.8)  # the blue plane is missing
    cut('rgba8.tif', 'cut_rgba8.tif', 0.5)
    cut('palette8.tif', 'cut_palette8.tif', 0.9)
    cut('grey16.tif', 'cut_grey16.tif', 0.6)
    with tifffile.TiffWriter(path('pages_cut.tif')) as t:
        t.write(grey8)
        t.write(rgb8, photometric='rgb')
    size = os.path.getsize(path('pages_cut.tif'))
    data = open(path('pages_cut.tif'), 'rb').read()[:size - 500]
    open(path('pages_cut.tif'), 'wb').write(data)
    expect('pages_cut.tif', grey8, page=0)  # the first page is whole
    refused('pages_cut.tif', page=1)
    scramble('rgb8.tif', 'scrambled_rgb8.tif', 0, 64)
    scramble('bilevel.tif', 'scrambled_bilevel.tif', 0, 16)


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)


def write_png(name, pixels, bits):
    """A PNG written from the format's own description (filter 0 on every row)."""
    pixels = pixels if pixels.ndim == 3 else pixels[:, :, None]
    h, w, c = pixels.shape
    colour_type = {1: 0, 2: 4, 3: 2, 4: 6}[c]
    raw = pixels.astype('>u2' if bits == 16 else 'u1').tobytes()
    row = w * c * bits // 8
    body = b''.join(b'\0' + raw[y * row:(y + 1) * row] for y in range(h))
    out = b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, bits, colour_type, 0, 0, 0))
    out += png_chunk(b'IDAT', zlib.compress(body, 9)) + png_chunk(b'IEND', b'')
    open(path(name), 'wb').write(out)
    return name


def common_group():
    from PIL import Image
    Image.fromarray(grey8).save(path('grey8.png'))
    expect('grey8.png', grey8)
    Image.fromarray(rgb8).save(path('rgb8.png'))
    expect('rgb8.png', rgb8)
    Image.fromarray(rgba8, 'RGBA').save(path('rgba8.png'))
    expect('rgba8.png', rgba8)
    index = rng.integers(0, 16, (H, W), dtype=np.uint8)
    pal = rng.integers(0, 256, (16, 3), dtype=np.uint8)
    p = Image.fromarray(index, 'P')
    p.putpalette(pal.ravel().tolist())
    p.save(path('palette.png'))
    expect('palette.png', pal[index])
    Image.fromarray(grey16.astype(np.int32), 'I').convert('I;16').save(path('grey16.png'))
    expect('grey16.png', stretch(np.asarray(Image.open(path('grey16.png')))), 1)
    alpha16 = rng.integers(0, 65536, (H, W), dtype=np.uint16)
    expect(write_png('rgb16.png', rgb16, 16), stretch(rgb16), 1)
    expect(write_png('rgba16.png', np.dstack([rgb16, alpha16]), 16),
           np.dstack([stretch(rgb16), np.round(alpha16 / 257.0).astype(np.uint8)]), 1)
    expect(write_png('grey16_own.png', grey16, 16), stretch(grey16), 1)
    if CONVERT:
        for name, args in [('im_interlaced_rgb8.png', ['-interlace', 'PNG']),
                           ('im_interlaced_rgb16.png', ['-interlace', 'PNG', '-depth', '16'])]:
            source = 'rgb8.png' if 'rgb8' in name else 'rgb16.png'
            if run(CONVERT, path(source), *args, path(name)):
                expect(name, rgb8 if source == 'rgb8.png' else stretch(rgb16), 1 if '16' in name else 0)
        if run(CONVERT, path('rgb16.png'), '-depth', '16', path('im_rgb16.png')):
            expect('im_rgb16.png', stretch(rgb16), 1)

    smooth = np.clip(np.add.outer(np.arange(H) * 4, np.arange(W) * 3) + rng.integers(0, 20, (H, W)), 0, 255)
    smooth_rgb = np.dstack([smooth, 255 - smooth, smooth // 2]).astype(np.uint8)
    for name, kw in [('base.jpg', {}), ('progressive.jpg', {'progressive': True})]:
        Image.fromarray(smooth_rgb).save(path(name), quality=90, **kw)
        expect(name, np.asarray(Image.open(path(name)).convert('RGB')), 1)
    Image.fromarray(smooth.astype(np.uint8)).save(path('grey.jpg'), quality=90)
    expect('grey.jpg', np.asarray(Image.open(path('grey.jpg'))), 1)

    Image.fromarray(rgb8).save(path('rgb24.bmp'))
    expect('rgb24.bmp', rgb8)
    p.save(path('palette8.bmp'))
    expect('palette8.bmp', pal[index])
    Image.fromarray(grey8 > 127).save(path('bilevel.bmp'))
    expect('bilevel.bmp', np.dstack([(grey8 > 127).astype(np.uint8) * 255] * 3))
    if CONVERT and run(CONVERT, path('palette8.bmp'), '-compress', 'RLE', 'BMP3:' + path('im_rle8.bmp')):
        expect('im_rle8.bmp', pal[index])
    if CONVERT and run(CONVERT, path('rgba8.png'), 'BMP3:' + path('im_rgb24.bmp')):
        expect('im_rgb24.bmp', rgb8)

    cut('rgb8.png', 'cut_rgb8.png', 0.7)
    cut('grey16.png', 'cut_grey16.png', 0.5)
    cut('base.jpg', 'cut_base.jpg', 0.7)
    cut('progressive.jpg', 'cut_progressive.jpg', 0.6)
    cut('grey.jpg', 'cut_grey.jpg', 0.9)
    cut('rgb24.bmp', 'cut_rgb24.bmp', 0.8)
    cut('palette8.bmp', 'cut_palette8.bmp', 0.9)
    cut('bilevel.bmp', 'cut_bilevel.bmp', 0.7)
    scramble('rgb8.png', 'scrambled_rgb8.png', 200, 50)  # inside the pixel data: its checksum fails
    scramble('base.jpg', 'scrambled_base.jpg', 2, 40)
    scramble('rgb24.bmp', 'scrambled_rgb24.bmp', 0, 30)


def dicom_group():
    import pydicom
    from pydicom.dataset import Dataset, FileMetaDataset
    from pydicom.uid import ExplicitVRLittleEndian, generate_uid

    def write(name, pixels, photometric='MONOCHROME2', signed=False, bits_stored=None, frames=1, planar=None,
              slope=None, intercept=None):
        meta = FileMetaDataset()
        meta.MediaStorageSOPClassUID = '1.2.840.10008.5.1.4.1.1.7'
        meta.MediaStorageSOPInstanceUID = generate_uid()
        meta.TransferSyntaxUID = ExplicitVRLittleEndian
        ds = Dataset()
        ds.file_meta = meta
        ds.SOPClassUID = meta.MediaStorageSOPClassUID
        ds.SOPInstanceUID = meta.MediaStorageSOPInstanceUID
        ds.Modality = 'OT'
        ds.PatientName = 'Outside^Test'
        ds.PatientID = '89'
        ds.StudyInstanceUID = generate_uid()
        ds.SeriesInstanceUID = generate_uid()
        colour = photometric == 'RGB'
        ds.SamplesPerPixel = 3 if colour else 1
        ds.PhotometricInterpretation = photometric
        if colour:
            ds.PlanarConfiguration = planar or 0
        shape = pixels.shape
        ds.Rows, ds.Columns = (shape[1], shape[2]) if frames > 1 else (shape[0], shape[1])
        if frames > 1:
            ds.NumberOfFrames = frames
        bits = pixels.dtype.itemsize * 8
        ds.BitsAllocated = bits
        ds.BitsStored = bits_stored or bits
        ds.HighBit = ds.BitsStored - 1
        ds.PixelRepresentation = 1 if signed else 0
        if slope is not None:
            ds.RescaleSlope = slope
            ds.RescaleIntercept = intercept
        data = pixels
        if colour and planar == 1:
            data = pixels.transpose(2, 0, 1)
        ds.PixelData = np.ascontiguousarray(data).astype(pixels.dtype.newbyteorder('<')).tobytes()
        ds.save_as(path(name), write_like_original=False)
        return name

    mono12 = rng.integers(40, 4000, (H, W), dtype=np.uint16)
    expect(write('mono2_12.dcm', mono12, bits_stored=12), stretch(mono12), 1)
    expect(write('mono1_8.dcm', grey8, photometric='MONOCHROME1'), 255 - stretch(grey8), 1)
    expect(write('mono1_16.dcm', grey16, photometric='MONOCHROME1'), 255 - stretch(grey16), 1)
    signed = rng.integers(-3000, 3000, (H, W), dtype=np.int16)
    expect(write('signed_rescale.dcm', signed, signed=True, slope=2, intercept=-1024), stretch(signed), 1)
    frames = rng.integers(0, 65535, (3, H, W), dtype=np.uint16)
    expect(write('frames.dcm', frames, frames=3), stretch(frames[0]), 1)
    expect(write('rgb.dcm', rgb8, photometric='RGB'), rgb8)
    expect(write('rgb_planar.dcm', rgb8, photometric='RGB', planar=1), rgb8)
    expect(write('grey8.dcm', grey8), stretch(grey8), 1)

    def tool(program, args, source, name, pixels, tol):
        if run(program, *args, path(source), path(name)):
            expect(name, pixels, tol)
            return True
        return False

    tool('dcmcrle', [], 'mono2_12.dcm', 'rle_mono.dcm', stretch(mono12), 1)
    tool('dcmcrle', [], 'rgb_planar.dcm', 'rle_rgb.dcm', rgb8, 0)
    tool('dcmcjpeg', ['+e1'], 'mono2_12.dcm', 'jpeg_lossless.dcm', stretch(mono12), 1)
    tool('dcmcjpeg', ['+e1'], 'rgb.dcm', 'jpeg_lossless_rgb.dcm', rgb8, 0)
    tool('dcmcjpls', [], 'mono1_16.dcm', 'jpegls_mono1.dcm', 255 - stretch(grey16), 1)
    tool('dcmcjpls', [], 'rgb.dcm', 'jpegls_rgb.dcm', rgb8, 0)
    # Baseline JPEG is lossy: what DCMTK's own decompressing tool makes of it.
    if run('dcmcjpeg', '+eb', path('grey8.dcm'), path('jpeg_base.dcm')) and \
            run('dcmdjpeg', path('jpeg_base.dcm'), path('jpeg_base_plain.dcm')):
        plain = pydicom.dcmread(path('jpeg_base_plain.dcm')).pixel_array
        expect('jpeg_base.dcm', stretch(plain), 1)
    if run('img2dcm', '-i', 'BMP', path_bmp(rgb8), path('img2dcm_rgb.dcm')):
        expect('img2dcm_rgb.dcm', rgb8)

    cut('mono2_12.dcm', 'cut_mono2.dcm', 0.7)
    cut('rgb_planar.dcm', 'cut_rgb_planar.dcm', 0.9)
    cut('frames.dcm', 'cut_frames.dcm', 0.2)  # the first frame is cut too
    for name in ['rle_mono.dcm', 'jpeg_lossless.dcm', 'jpegls_rgb.dcm']:
        if os.path.exists(path(name)):
            cut(name, 'cut_' + name, 0.6)
    scramble('rgb.dcm', 'scrambled_rgb.dcm', 128, 100)


def path_bmp(pixels):
    from PIL import Image
    Image.fromarray(pixels).save(path('source.bmp'))
    return path('source.bmp')


{'tiff': tiff_group, 'common': common_group, 'dicom': dicom_group}[group]()
print(json.dumps(cases))
