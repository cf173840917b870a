#!/usr/bin/python3
"""Draws the program's icons (the "iconEx" resource folder, ":/icon.png" and
":/about.png") with Pillow. The output is committed; run this again only to
change the pictures:  app/iconEx/make-icons.py"""
import math
import os
from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 64
SS = 4  # supersampling
FONT = '/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf'

DARK = (60, 64, 72, 255)
WHITE = (255, 255, 255, 255)
TEAL = (44, 145, 153, 255)
BLUE = (38, 120, 200, 255)
RED = (224, 70, 47, 255)      # the capture button's colour
GREEN = (46, 160, 67, 255)
GREY = (150, 150, 150, 255)


def canvas():
    return Image.new('RGBA', (SIZE * SS, SIZE * SS), (0, 0, 0, 0))


def p(*v):
    return [x * SS for x in v]


def save(img, rel):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.resize((SIZE, SIZE), Image.LANCZOS).save(path)


def line(d, pts, color, w):
    d.line(p(*pts), fill=color, width=w * SS, joint='curve')


def arrow(d, direction, color=DARK, w=6):
    # a chevron pointing left/right/up/down
    shapes = {'left': (40, 14, 24, 32, 40, 50), 'right': (24, 14, 40, 32, 24, 50),
              'up': (14, 40, 32, 24, 50, 40), 'down': (14, 24, 32, 40, 50, 24)}
    line(d, shapes[direction], color, w)


def magnifier(d, sign, color=DARK, horizontal=False):
    d.ellipse(p(8, 8, 40, 40), outline=color, width=5 * SS)
    line(d, (36, 36, 56, 56), color, 7)
    if horizontal:
        line(d, (2, 60, 62, 60), color, 3)
    line(d, (16, 24, 32, 24), color, 4)
    if sign == '+':
        line(d, (24, 16, 24, 32), color, 4)


def text(d, s, color=DARK, size=30, y=32):
    font = ImageFont.truetype(FONT, size * SS)
    d.text((32 * SS, y * SS), s, fill=color, font=font, anchor='mm')


def badge(rel, label, color=DARK):
    img = canvas()
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(p(6, 6, 58, 58), radius=10 * SS, outline=color, width=4 * SS)
    text(d, label, color, 22 if len(label) > 2 else 28)
    save(img, rel)


def draw(rel, fn):
    img = canvas()
    fn(ImageDraw.Draw(img))
    save(img, rel)


def camera_body(d, color):
    d.rounded_rectangle(p(6, 18, 58, 52), radius=6 * SS, fill=color)
    d.rectangle(p(22, 12, 42, 20), fill=color)
    d.ellipse(p(21, 23, 43, 45), fill=WHITE)
    d.ellipse(p(26, 28, 38, 40), fill=color)


def main():
    # the logo: a lens in a teal square
    def logo(d):
        d.rounded_rectangle(p(2, 2, 62, 62), radius=12 * SS, fill=TEAL)
        d.ellipse(p(14, 14, 50, 50), outline=WHITE, width=5 * SS)
        d.ellipse(p(25, 25, 39, 39), fill=WHITE)
    draw('../rc/icon.png', logo)
    img = canvas()
    logo(ImageDraw.Draw(img))
    img.resize((128, 128), Image.LANCZOS).save(os.path.join(HERE, '../rc/about.png'))

    # title bar (white on the teal bar)
    draw('titlebar/minimize.png', lambda d: line(d, (16, 44, 48, 44), WHITE, 4))
    draw('titlebar/maximize.png', lambda d: d.rectangle(p(16, 16, 48, 48), outline=WHITE, width=4 * SS))

    def restore(d):
        d.rectangle(p(22, 14, 50, 42), outline=WHITE, width=4 * SS)
        d.rectangle(p(14, 22, 42, 50), fill=TEAL, outline=WHITE, width=4 * SS)
    draw('titlebar/restore.png', restore)
    draw('titlebar/close.png', lambda d: (line(d, (16, 16, 48, 48), WHITE, 4), line(d, (48, 16, 16, 48), WHITE, 4)))
    draw('titlebar/dropdown.png', lambda d: d.polygon(p(14, 24, 50, 24, 32, 44), fill=WHITE))

    def frozen(d):
        for a in range(3):
            t = a * math.pi / 3
            line(d, (32 - 24 * math.cos(t), 32 - 24 * math.sin(t), 32 + 24 * math.cos(t), 32 + 24 * math.sin(t)),
                 WHITE, 5)
    draw('titlebar/frozen.png', frozen)
    draw('titlebar/device.png', lambda d: camera_body(d, WHITE) or d.ellipse(p(26, 28, 38, 40), fill=TEAL))

    def update(d):
        d.arc(p(12, 12, 52, 52), 30, 330, fill=WHITE, width=5 * SS)
        d.polygon(p(44, 8, 56, 22, 40, 24), fill=WHITE)
    draw('titlebar/updatedevice.png', update)

    def config(d):
        for a in range(8):
            t = a * math.pi / 4
            line(d, (32, 32, 32 + 26 * math.cos(t), 32 + 26 * math.sin(t)), WHITE, 8)
        d.ellipse(p(14, 14, 50, 50), fill=WHITE)
        d.ellipse(p(25, 25, 39, 39), fill=TEAL)
    draw('titlebar/config.png', config)

    def info(d):
        d.ellipse(p(6, 6, 58, 58), outline=WHITE, width=4 * SS)
        text(d, 'i', WHITE, 34, 34)
    draw('titlebar/info.png', info)
    # edge buttons of the centre stack (dark on light grey)
    for name in ('left', 'right', 'top'):
        draw('titlebar/%s.png' % name, lambda d, n=name: arrow(d, {'top': 'up'}.get(n, n)))
    draw('titlebar/bottom.png', lambda d: arrow(d, 'down'))

    def analysis(d):
        for i, h in enumerate((20, 34, 26, 44)):
            d.rectangle(p(10 + i * 12, 54 - h, 18 + i * 12, 54), fill=BLUE)
    draw('titlebar/analysis.png', analysis)

    # live and capture
    draw('pane/live.png', lambda d: d.polygon(p(18, 10, 54, 32, 18, 54), fill=GREEN))
    draw('pane/liveChecked.png', lambda d: (d.rectangle(p(14, 12, 28, 52), fill=RED), d.rectangle(p(36, 12, 50, 52), fill=RED)))

    def capture(d):
        d.ellipse(p(4, 4, 60, 60), outline=DARK, width=5 * SS)
        d.ellipse(p(14, 14, 50, 50), fill=RED)
    draw('pane/capture.png', capture)

    def capture_checked(d):
        d.ellipse(p(4, 4, 60, 60), outline=DARK, width=5 * SS)
        d.rounded_rectangle(p(19, 19, 45, 45), radius=4 * SS, fill=DARK)
    draw('pane/captureChecked.png', capture_checked)
    draw('pane/camera.png', lambda d: camera_body(d, DARK))

    def copy(d):
        d.rectangle(p(8, 8, 40, 40), outline=DARK, width=4 * SS)
        d.rectangle(p(24, 24, 56, 56), fill=WHITE, outline=BLUE, width=4 * SS)
        line(d, (40, 31, 40, 49), BLUE, 4)
        line(d, (31, 40, 49, 40), BLUE, 4)
    draw('pane/newImageCopy.png', copy)

    # view tool bar
    dm = 'displayMenu/'
    draw(dm + 'show.png', lambda d: arrow(d, 'down', w=8))
    draw(dm + 'hide.png', lambda d: arrow(d, 'up', w=8))
    draw(dm + 'zoomIn.png', lambda d: magnifier(d, '+'))
    draw(dm + 'zoomOut.png', lambda d: magnifier(d, '-'))
    draw(dm + '1vs1.png', lambda d: text(d, '1:1', DARK, 26))

    def fit(d):
        for x, y, dx, dy in ((8, 8, 1, 1), (56, 8, -1, 1), (8, 56, 1, -1), (56, 56, -1, -1)):
            line(d, (x, y + 14 * dy, x, y, x + 14 * dx, y), DARK, 5)
    draw(dm + 'fit.png', fit)
    draw(dm + 'blackBackground.png', lambda d: d.rectangle(p(8, 12, 56, 52), fill=(0, 0, 0, 255), outline=GREY, width=3 * SS))

    def full(d):
        fit(d)
        d.rectangle(p(22, 22, 42, 42), fill=DARK)
    draw(dm + 'fullScreen.png', full)

    def hflip(d):
        line(d, (32, 6, 32, 58), GREY, 3)
        d.polygon(p(26, 14, 26, 50, 6, 50), fill=DARK)
        d.polygon(p(38, 14, 38, 50, 58, 50), outline=DARK, width=3 * SS)
    draw(dm + 'HorizontalFlip.png', hflip)

    def vflip(d):
        line(d, (6, 32, 58, 32), GREY, 3)
        d.polygon(p(14, 26, 50, 26, 50, 6), fill=DARK)
        d.polygon(p(14, 38, 50, 38, 50, 58), outline=DARK, width=3 * SS)
    draw(dm + 'VerticalFlip.png', vflip)

    def rotate(d):
        d.arc(p(10, 10, 54, 54), 200, 90, fill=DARK, width=5 * SS)
        d.polygon(p(4, 22, 20, 22, 12, 36), fill=DARK)
    draw(dm + 'Rotate90.png', rotate)

    def disk(d):
        d.rounded_rectangle(p(8, 8, 56, 56), radius=4 * SS, fill=DARK)
        d.rectangle(p(18, 8, 46, 24), fill=WHITE)
        d.rectangle(p(16, 36, 48, 56), fill=(200, 200, 200, 255))
    draw(dm + 'saveAs.png', disk)

    def crop(d):
        line(d, (16, 4, 16, 48, 60, 48), DARK, 5)
        line(d, (4, 16, 48, 16, 48, 60), DARK, 5)
    draw(dm + 'crop.png', crop)
    badge(dm + 'imageInfo.png', 'i')
    draw(dm + 'closeCompare.png', lambda d: (d.rectangle(p(6, 14, 30, 50), outline=DARK, width=3 * SS),
                                             d.rectangle(p(34, 14, 58, 50), outline=DARK, width=3 * SS),
                                             line(d, (40, 24, 52, 40), RED, 4), line(d, (52, 24, 40, 40), RED, 4)))

    # spectrum zoom column
    sm = 'displaymode/'
    badge(sm + 'zoomAuto.png', 'A', BLUE)
    badge(sm + 'zoomAutoClose.png', 'A', GREY)
    draw(sm + 'horizontalZoomIn.png', lambda d: magnifier(d, '+', horizontal=True))
    draw(sm + 'horizontalZoomOut.png', lambda d: magnifier(d, '-', horizontal=True))
    draw(sm + 'zoomIn.png', lambda d: magnifier(d, '+'))
    draw(sm + 'zoomOut.png', lambda d: magnifier(d, '-'))
    draw(sm + 'reset.png', rotate)

    # the view buttons of the display mode pane: the plain icon and the
    # highlighted one of the chosen view ("...Checked")
    def axes(d, color):
        line(d, (8, 6, 8, 56, 60, 56), color, 4)

    def peak_curve(d, color, dy=0, x0=12, x1=58, height=36, width=4):
        pts = []
        for i in range(25):
            x = x0 + i * (x1 - x0) / 24.0
            u = (x - x0) / (x1 - x0)
            y = 50 + dy - height * math.exp(-((u - 0.48) / 0.15) ** 2) - height / 6 * math.exp(-((u - 0.83) / 0.09) ** 2)
            pts += [x, y]
        line(d, pts, color, width)

    def general(color):
        def f(d):
            d.rectangle(p(6, 10, 58, 54), outline=color, width=4 * SS)
            d.polygon(p(10, 50, 26, 28, 36, 40, 44, 32, 54, 50), fill=color)
            d.ellipse(p(40, 16, 50, 26), fill=color)
        return f

    def physics(color):
        def f(d):
            d.rectangle(p(6, 6, 44, 44), outline=color, width=4 * SS)
            line(d, (25, 14, 25, 36), color, 3)
            line(d, (14, 25, 36, 25), color, 3)
            line(d, (6, 58, 14, 58, 22, 50, 28, 58, 44, 58), color, 3)
            line(d, (58, 6, 58, 14, 50, 22, 58, 28, 58, 44), color, 3)
        return f

    def curve2d(color, labelled):
        def f(d):
            axes(d, color)
            peak_curve(d, color)
            if labelled:
                d.polygon(p(28, 4, 40, 4, 34, 11), fill=RED)
        return f

    def curve3d(color):
        def f(d):
            line(d, (8, 4, 8, 56, 60, 56), color, 4)
            for k in range(3):
                peak_curve(d, color, -14 * (2 - k), 12 + 8 * (2 - k), 44 + 8 * (2 - k), 18, 3)
        return f

    def highlighted(fn):
        def f(d):
            d.rounded_rectangle(p(0, 0, 63, 63), radius=8 * SS, fill=(205, 232, 235, 255))
            fn(d)
        return f

    for name, fn in (('General', general), ('Physics', physics), ('2DWithPeak', lambda c: curve2d(c, True)),
                     ('2D', lambda c: curve2d(c, False)), ('3D', curve3d)):
        draw(sm + 'view%s.png' % name, fn(DARK))
        draw(sm + 'view%sChecked.png' % name, highlighted(fn(TEAL)))

    # check boxes and radio buttons
    def box(fill, mark, disabled=False):
        def f(d):
            d.rectangle(p(4, 4, 60, 60), fill=(240, 240, 240, 255) if disabled else WHITE,
                        outline=GREY if disabled else DARK, width=5 * SS)
            if mark == 'check':
                line(d, (14, 32, 27, 46, 50, 18), GREY if disabled else TEAL, 9)
            elif mark == 'partial':
                d.rectangle(p(16, 16, 48, 48), fill=TEAL)
        return f
    draw('other/checkboxOff.png', box(WHITE, None))
    draw('other/checkboxOn.png', box(WHITE, 'check'))
    draw('other/checkboxPartial.png', box(WHITE, 'partial'))
    draw('other/checkboxOffDisabled.png', box(WHITE, None, True))
    draw('other/checkboxOnDisabled.png', box(WHITE, 'check', True))
    draw('other/radioOff.png', lambda d: d.ellipse(p(4, 4, 60, 60), fill=WHITE, outline=DARK, width=5 * SS))
    draw('other/radioOn.png', lambda d: (d.ellipse(p(4, 4, 60, 60), fill=WHITE, outline=DARK, width=5 * SS),
                                         d.ellipse(p(18, 18, 46, 46), fill=TEAL)))

    def exit_full(d):
        for x, y, dx, dy in ((26, 26, -1, -1), (38, 26, 1, -1), (26, 38, -1, 1), (38, 38, 1, 1)):
            line(d, (x + 14 * dx, y, x, y, x, y + 14 * dy), DARK, 5)
    draw('other/exitFullScreen.png', exit_full)
    draw('other/return.png', lambda d: (d.arc(p(14, 14, 54, 54), 270, 90, fill=DARK, width=5 * SS),
                                        line(d, (34, 14, 14, 14), DARK, 5), d.polygon(p(8, 14, 20, 4, 20, 24), fill=DARK)))
    badge('other/dpi.png', 'DPI')
    badge('other/csv.png', 'CSV')
    badge('other/BatchProcessing.png', 'B')

    # menus and the file tree
    for name, label in (('about', 'i'), ('help', '?'), ('preferences', 'A')):
        badge('infoMenu/%s.png' % name, label, TEAL)
    for name, label in (('delete', 'X'), ('Load', 'L'), ('Rename', 'R'), ('SaveCalibration', 'S'),
                        ('SelectAll', 'All'), ('DeselectAll', '-'), ('close', 'x'), ('closeall', 'xx'),
                        ('compare', '||'), ('save', 'S')):
        badge('otherMenu/%s.png' % name, label)
    for name, label in (('Open', 'O'), ('copy', 'C'), ('import', 'I'), ('large', 'L'), ('medium', 'M'),
                        ('small', 'S'), ('newfolder', '+'), ('paste', 'P')):
        badge('fileSystem/%s.png' % name, label, BLUE)

    def folder(d):
        d.polygon(p(6, 16, 26, 16, 32, 22, 58, 22, 58, 52, 6, 52), fill=(230, 180, 60, 255))
    draw('fileSystem/folder.png', folder)
    draw('config/horizontal.png', lambda d: (line(d, (6, 32, 58, 32), DARK, 4), arrow(d, 'right')))
    draw('config/vertical.png', lambda d: (line(d, (32, 6, 32, 58), DARK, 4), arrow(d, 'down')))

    # measuring tools, by tool number
    for number in range(25):
        badge('measure/%d.png' % number, str(number), BLUE)


if __name__ == '__main__':
    main()
