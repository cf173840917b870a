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

    # the mode and edit buttons under the measuring tools
    def pointer(c):
        def f(d):
            d.polygon(p(16, 6, 16, 50, 27, 40, 35, 58, 43, 54, 35, 37, 50, 37), fill=c)
        return f
    draw('measuretool/select.png', pointer(DARK))
    draw('measuretool/nonSelect.png', highlighted(pointer(TEAL)))

    def erase(d):
        d.rectangle(p(6, 14, 40, 44), outline=DARK, width=4 * SS)
        line(d, (34, 34, 58, 58), RED, 6)
        line(d, (58, 34, 34, 58), RED, 6)
    draw('measuretool/delete.png', erase)

    def undelete(d):
        d.arc(p(14, 16, 56, 58), 200, 120, fill=DARK, width=5 * SS)
        d.polygon(p(4, 30, 22, 24, 20, 44), fill=DARK)
    draw('measuretool/undelete.png', undelete)

    def clear_all(d):
        d.rectangle(p(14, 18, 50, 58), outline=DARK, width=4 * SS)
        line(d, (8, 14, 56, 14), DARK, 4)
        line(d, (26, 8, 38, 8), DARK, 4)
        for x in (24, 32, 40):
            line(d, (x, 26, x, 50), DARK, 3)
    draw('measuretool/clearAll.png', clear_all)

    def combined(d):
        d.rectangle(p(6, 8, 36, 38), outline=DARK, width=4 * SS)
        d.ellipse(p(26, 26, 58, 58), outline=TEAL, width=4 * SS)
        line(d, (31, 33, 36, 28), DARK, 3)
    draw('measuretool/combined.png', combined)

    # the report pane's picture of its one layout: a page with the image on
    # top and the text rows under it (drawn larger: the pane scales it)
    page = Image.new('RGBA', (128 * SS, 128 * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(page)
    q = lambda *v: [x * 2 * SS for x in v]
    d.rectangle(q(12, 4, 52, 60), fill=WHITE, outline=DARK, width=2 * SS)
    d.rectangle(q(17, 9, 47, 29), fill=(205, 232, 235, 255), outline=TEAL, width=2 * SS)
    d.polygon(q(19, 27, 27, 17, 33, 23, 37, 19, 45, 27), fill=TEAL)
    for y in (35, 41, 47):
        d.line(q(17, y, 47, y), fill=GREY, width=3 * SS)
    d.line(q(17, 53, 36, 53), fill=GREY, width=3 * SS)
    os.makedirs(os.path.join(HERE, 'report'), exist_ok=True)
    page.resize((128, 128), Image.LANCZOS).save(os.path.join(HERE, 'report/Report.png'))

    # measuring tools, by tool number: the plain icon and the highlighted one
    # of the chosen tool ("...Checked")
    def dot(d, x, y, color, r=4):
        d.ellipse(p(x - r, y - r, x + r, y + r), fill=color)

    def ring(d, box, color, w=4):
        d.ellipse(p(*box), outline=color, width=w * SS)

    def calibration(c):
        def f(d):
            line(d, (6, 40, 58, 40), c, 4)
            for x in range(8, 58, 8):
                line(d, (x, 40, x, 32 if (x // 8) % 2 else 26), c, 3)
            line(d, (6, 50, 58, 50), c, 3)
            d.polygon(p(6, 50, 14, 45, 14, 55), fill=c)
            d.polygon(p(58, 50, 50, 45, 50, 55), fill=c)
        return f

    def point(c):
        def f(d):
            line(d, (32, 6, 32, 22), c, 3)
            line(d, (32, 42, 32, 58), c, 3)
            line(d, (6, 32, 22, 32), c, 3)
            line(d, (42, 32, 58, 32), c, 3)
            dot(d, 32, 32, c, 7)
        return f

    def straight(c):
        def f(d):
            line(d, (12, 52, 52, 12), c, 4)
            dot(d, 12, 52, c, 6)
            dot(d, 52, 12, c, 6)
        return f

    def parallel(c):
        def f(d):
            line(d, (6, 40, 40, 6), c, 4)
            line(d, (24, 58, 58, 24), c, 4)
            line(d, (23, 23, 41, 41), c, 2)
        return f

    def perpendicular(c):
        def f(d):
            line(d, (8, 54, 58, 54), c, 4)
            line(d, (30, 54, 30, 8), c, 4)
            line(d, (30, 42, 42, 42, 42, 54), c, 3)
        return f

    def polyline(c):
        pts = (6, 50, 20, 18, 36, 42, 50, 12, 58, 30)
        def f(d):
            line(d, pts, c, 4)
            for i in range(0, len(pts), 2):
                dot(d, pts[i], pts[i + 1], c, 4)
        return f

    def rectangle(c):
        return lambda d: d.rectangle(p(8, 14, 56, 50), outline=c, width=4 * SS)

    def polygon(c):
        return lambda d: d.polygon(p(32, 6, 58, 26, 48, 56, 16, 56, 6, 26), outline=c, width=4 * SS)

    def radius_circle(c):
        def f(d):
            ring(d, (6, 6, 58, 58), c)
            dot(d, 32, 32, c, 4)
            line(d, (32, 32, 52, 14), c, 3)
        return f

    def three_point_circle(c):
        def f(d):
            ring(d, (8, 8, 56, 56), c, 3)
            for a in (200, 320, 80):
                x = 32 + 24 * math.cos(math.radians(a))
                y = 32 + 24 * math.sin(math.radians(a))
                dot(d, x, y, c, 6)
        return f

    def diameter_circle(c):
        def f(d):
            ring(d, (6, 6, 58, 58), c)
            line(d, (10, 44, 54, 20), c, 3)
            dot(d, 10, 44, c, 5)
            dot(d, 54, 20, c, 5)
        return f

    def concentric(c):
        def f(d):
            ring(d, (4, 4, 60, 60), c)
            ring(d, (18, 18, 46, 46), c)
            dot(d, 32, 32, c, 3)
        return f

    def arc(c):
        def f(d):
            d.arc(p(8, 14, 56, 62), 190, 350, fill=c, width=4 * SS)
            dot(d, 9, 34, c, 5)
            dot(d, 55, 34, c, 5)
            dot(d, 32, 14, c, 5)
        return f

    def three_point_angle(c):
        def f(d):
            line(d, (56, 54, 8, 54, 44, 10), c, 4)
            d.arc(p(-12, 34, 28, 74), 290, 360, fill=c, width=3 * SS)
            dot(d, 8, 54, c, 5)
        return f

    def four_point_angle(c):
        def f(d):
            line(d, (22, 54, 58, 54), c, 4)
            line(d, (14, 42, 36, 8), c, 4)
            line(d, (6, 54, 20, 54), c, 2)
            line(d, (6, 54, 14, 42), c, 2)
            d.arc(p(-16, 32, 28, 76), 295, 360, fill=c, width=3 * SS)
        return f

    def double_circle(c, points):
        def f(d):
            ring(d, (4, 14, 30, 40), c, 3)
            ring(d, (34, 24, 60, 50), c, 3)
            line(d, (17, 27, 47, 37), c, 3)
            if points:
                for cx, cy in ((17, 27), (47, 37)):
                    for a in (120, 240, 0):
                        dot(d, cx + 13 * math.cos(math.radians(a)), cy + 13 * math.sin(math.radians(a)), c, 3)
            else:
                for x, y in ((4, 27), (30, 27), (34, 37), (60, 37)):
                    dot(d, x, y, c, 3)
        return f

    def ellipse(c):
        return lambda d: ring(d, (4, 16, 60, 48), c)

    def arrow_tool(c):
        def f(d):
            line(d, (8, 56, 44, 20), c, 5)
            d.polygon(p(56, 8, 52, 32, 32, 12), fill=c)
        return f

    def text_tool(c):
        return lambda d: text(d, 'T', c, 44, 34)

    def h_shape(c):
        def f(d):
            line(d, (10, 8, 10, 56), c, 4)
            line(d, (54, 8, 54, 56), c, 4)
            line(d, (10, 32, 54, 32), c, 3)
            d.polygon(p(12, 32, 20, 27, 20, 37), fill=c)
            d.polygon(p(52, 32, 44, 27, 44, 37), fill=c)
        return f

    def point_to_line(c):
        def f(d):
            line(d, (6, 50, 58, 50), c, 4)
            dot(d, 32, 12, c, 6)
            for y in range(16, 48, 8):
                line(d, (32, y, 32, y + 4), c, 3)
            dot(d, 10, 50, c, 4)
            dot(d, 54, 50, c, 4)
        return f

    def multi_point_line(c):
        def f(d):
            line(d, (6, 46, 58, 18), c, 3)
            for x in (6, 19, 32, 45, 58):
                dot(d, x, 46 - (x - 6) * 28 / 52.0, c, 5)
        return f

    def pen(c):
        def f(d):
            pts = []
            for i in range(21):
                x = 6 + i * 2.2
                pts += [x, 46 + 8 * math.sin(i / 3.0)]
            line(d, pts, c, 3)
            d.polygon(p(46, 30, 58, 18, 62, 22, 50, 34), fill=c)
            d.polygon(p(46, 30, 50, 34, 43, 37), fill=c)
        return f

    def roundness(c):
        def f(d):
            pts = []
            for i in range(41):
                a = 2 * math.pi * i / 40
                r = 22 + 3 * math.sin(5 * a)
                pts += [32 + r * math.cos(a), 32 + r * math.sin(a)]
            line(d, pts, c, 3)
            for i in range(0, 24, 2):
                d.arc(p(8, 8, 56, 56), i * 15, i * 15 + 8, fill=c, width=2 * SS)
            dot(d, 32, 32, c, 3)
        return f

    tools = (calibration, point, straight, parallel, perpendicular, polyline, rectangle, polygon,
             radius_circle, three_point_circle, diameter_circle, concentric, arc, three_point_angle,
             four_point_angle, lambda c: double_circle(c, False), lambda c: double_circle(c, True), ellipse,
             arrow_tool, text_tool, h_shape, point_to_line, multi_point_line, pen, roundness)
    for number, fn in enumerate(tools):
        draw('measure/%d.png' % number, fn(DARK))
        draw('measure/%dChecked.png' % number, highlighted(fn(TEAL)))


if __name__ == '__main__':
    main()
