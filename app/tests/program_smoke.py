#!/usr/bin/python3
"""Smoke test of the real Vistrand program under Xvfb (1920 x 1080) with a
fresh configuration: the first-run camera-type question is answered, the
splash shows, the main window opens with a live image of the default
simulated camera in its centre, the Capture button clicked through xdotool
writes a still that tifffile reads back, and SIGSEGV leaves exactly one
crash dump and ends the program by that signal. The next start, in German,
closes through the title bar's X and its question and ends with status 0.
Neither start prints anything on its standard output or standard error.
Screenshots and the program's log stay in the output folder for a person to
look at.

    program_smoke.py --program build/release/bin/Vistrand --out /tmp/smoke

Exits 77 (skipped) when xvfb-run, xdotool or ImageMagick's import are
missing."""
import argparse
import glob
import io
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
SCREEN = '1920x1080x24'
BACKGROUND = (68, 73, 86)      # the centre stack's colour
CAPTURE_RED = (224, 70, 47)    # the Capture button's icon
TOOLS = ('xvfb-run', 'xdotool', 'import')


def log(*parts):
    print('[smoke %6.1fs]' % (time.monotonic() - START), *parts, flush=True)


START = time.monotonic()


FAILURE_SHOT = []


def fail(message):
    log('FAIL:', message)
    if FAILURE_SHOT:
        try:
            screenshot(FAILURE_SHOT[0])
        except Exception:  # the display may be gone
            pass
    raise SystemExit(1)


def xdotool(*args, check=False):
    result = subprocess.run(['xdotool', *args], capture_output=True, text=True, timeout=20)
    if check and result.returncode != 0:
        fail('xdotool %s: %s' % (' '.join(args), result.stderr.strip()))
    return result.stdout.strip()


def windows(*query):
    out = xdotool('search', *query)
    return [w for w in out.split() if w]


def geometry(window):
    out = xdotool('getwindowgeometry', '--shell', window)
    values = dict(line.split('=', 1) for line in out.splitlines() if '=' in line)
    return int(values.get('X', 0)), int(values.get('Y', 0)), int(values.get('WIDTH', 0)), int(values.get('HEIGHT', 0))


def screenshot(path=None):
    import numpy
    from PIL import Image
    data = subprocess.run(['import', '-window', 'root', 'png:-'], capture_output=True, timeout=30).stdout
    image = Image.open(io.BytesIO(data)).convert('RGB')
    if path:
        image.save(path)
    return numpy.asarray(image)


def wait_for(what, condition, seconds, step=0.05):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    fail('no %s within %d s' % (what, seconds))


def alive(process):
    if process.poll() is not None:
        fail('the program ended early with %s' % process.returncode)


def differing_fraction(pixels, colour, tolerance=12):
    import numpy
    diff = numpy.abs(pixels.astype(int) - numpy.array(colour)).max(axis=2)
    return float((diff > tolerance).mean())


def find_colour(pixels, colour, box, tolerance=14):
    """Centre of the largest blob of `colour` inside box (x0, y0, x1, y1)."""
    import numpy
    from scipy import ndimage
    x0, y0, x1, y1 = box
    part = pixels[y0:y1, x0:x1].astype(int)
    mask = numpy.abs(part - numpy.array(colour)).max(axis=2) <= tolerance
    labels, count = ndimage.label(mask)
    if count == 0:
        return None
    sizes = ndimage.sum(mask, labels, range(1, count + 1))
    best = int(numpy.argmax(sizes)) + 1
    if sizes[best - 1] < 30:
        return None
    ys, xs = numpy.nonzero(labels == best)
    return x0 + int(xs.mean()), y0 + int(ys.mean())


def console(path):
    """What a start printed on its standard output and standard error."""
    with open(path, errors='replace') as f:
        return f.read()


def stills(home):
    return sorted(glob.glob(os.path.join(home, '**', '*.tif'), recursive=True))


def inner(args):
    import numpy
    import tifffile
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    for old in glob.glob(os.path.join(out, '*')):
        if os.path.isfile(old):
            os.remove(old)
    program = os.path.abspath(args.program)
    FAILURE_SHOT.append(os.path.join(out, 'failure.png'))
    dump_folder = os.path.normpath(os.path.join(os.path.dirname(program), '..', 'dmp'))
    dumps_before = set(glob.glob(os.path.join(dump_folder, '*.dmp')))

    root = tempfile.mkdtemp(prefix='vistrand-smoke-')
    env = dict(os.environ)
    for key in ('HLCAM_SIM_CAMERAS', 'VISTRAND_SCREENSHOT_DIR'):
        env.pop(key, None)
    for name in ('home', 'config', 'data', 'cache', 'run'):
        os.makedirs(os.path.join(root, name), mode=0o700)
    env.update({
        'HOME': os.path.join(root, 'home'),
        'XDG_CONFIG_HOME': os.path.join(root, 'config'),
        'XDG_DATA_HOME': os.path.join(root, 'data'),
        'XDG_CACHE_HOME': os.path.join(root, 'cache'),
        'XDG_RUNTIME_DIR': os.path.join(root, 'run'),
        'QT_QPA_PLATFORM': 'xcb',
        # In the sanitizer tree the crash goes to the program's own handler.
        'ASAN_OPTIONS': 'detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0',
    })
    program_log = open(os.path.join(out, 'program.log'), 'w')
    process = subprocess.Popen([program], env=env, stdout=program_log, stderr=subprocess.STDOUT,
                               cwd=os.path.join(root, 'home'))
    try:
        # 1. The first-run question, answered with Set (the dialog's default button).
        # A sanitizer build starting while every core compiles or tests can
        # take over a minute to show it.
        dialog = wait_for('first-run dialog', lambda: alive(process) or windows('--onlyvisible', '--name',
                                                                              '^Select Camera Type$'), 150)[0]
        time.sleep(0.3)
        screenshot(os.path.join(out, 'first-run.png'))
        xdotool('windowfocus', '--sync', dialog)
        xdotool('key', 'Return')
        log('first-run dialog answered')

        # 2. The splash: a 560 x 315 window of the program.
        def splash():
            alive(process)
            for w in windows('--onlyvisible', '--class', 'Vistrand'):
                if geometry(w)[2:] in ((560, 315), (1120, 630)):
                    return w
            return None
        wait_for('splash', splash, 150, step=0.02)
        screenshot(os.path.join(out, 'splash.png'))
        log('splash shown')

        # 3. The main window, titled after the company settings.
        main = wait_for('main window', lambda: alive(process) or windows('--onlyvisible', '--name', '^Vistrand$'),
                        150)[0]
        wait_for('splash to go', lambda: not splash(), 30)
        x, y, w, h = geometry(main)
        log('main window %dx%d at %d,%d' % (w, h, x, y))
        if w < 1000 or h < 600:
            fail('the main window is %dx%d' % (w, h))

        # 4. A live image in the centre, unlike the centre's background.
        # The centre stack lies right of the left dock (380 pixels) and above
        # the bottom dock (250); the picture is centred in it.
        cx, cy = x + (380 + w) // 2, y + (40 + h - 250) // 2
        box = (cx - 40, cy - 40, cx + 40, cy + 40)

        def live():
            alive(process)
            pixels = screenshot()
            part = pixels[box[1]:box[3], box[0]:box[2]]
            return [pixels] if differing_fraction(part, BACKGROUND) > 0.9 else None
        wait_for('live image in the centre', live, 60, step=0.5)
        time.sleep(1.0)
        pixels = screenshot(os.path.join(out, 'main-window.png'))
        log('live image in the centre')

        # 5. Capture, clicked where its red icon is.
        button = find_colour(pixels, CAPTURE_RED, (x, y, x + w, y + h))
        if not button:
            fail('no Capture button on the screen')
        log('Capture button at %d,%d' % button)
        xdotool('mousemove', '--sync', str(button[0]), str(button[1]))
        xdotool('click', '1')
        home = env['HOME']
        files = wait_for('captured still', lambda: alive(process) or stills(home), 60, step=0.25)
        time.sleep(1.0)
        if len(stills(home)) > len(files) or process.poll() is None and find_colour(screenshot(), CAPTURE_RED, (x, y, x + w, y + h)) is None:
            xdotool('click', '1')  # a capture without a frame limit: stop it
        still = tifffile.imread(files[0])
        log('still %s: shape %s, %s, %d..%d' % (os.path.relpath(files[0], home), still.shape, still.dtype,
                                               int(still.min()), int(still.max())))
        if still.ndim < 2 or still.shape[0] < 16 or still.shape[1] < 16 or int(still.max()) == int(still.min()):
            fail('the captured still holds no picture')
        shutil.copy(files[0], os.path.join(out, 'captured.tif'))
        time.sleep(0.5)
        screenshot(os.path.join(out, 'after-capture.png'))
        program_log.flush()
        printed = console(program_log.name)
        if printed:
            fail('the start printed on the console:\n' + printed)
        log('nothing printed on the console')

        # 6. SIGSEGV: one dump named by the crash time, death by that signal.
        crash_time = time.time()
        process.send_signal(signal.SIGSEGV)
        try:
            code = process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail('the program did not end on SIGSEGV')
        if code != -signal.SIGSEGV:
            fail('the program ended with %s, not by SIGSEGV' % code)
        new = sorted(set(glob.glob(os.path.join(dump_folder, '*.dmp'))) - dumps_before)
        if len(new) != 1:
            fail('%d new dumps in %s' % (len(new), dump_folder))
        name = os.path.basename(new[0])
        if not re.fullmatch(r'\d{4}_\d\d_\d\d_\d\d_\d\d_\d\d\.dmp', name):
            fail('dump name %s' % name)
        stamp = time.mktime(time.strptime(name[:-4], '%Y_%m_%d_%H_%M_%S'))
        if abs(stamp - crash_time) > 5:
            fail('dump %s is not named by the crash time' % name)
        text = open(new[0], errors='replace').read()
        if 'errSignal: 11' not in text or 'maps:' not in text:
            fail('dump %s lacks the signal or the maps' % name)
        shutil.move(new[0], os.path.join(out, name))
        log('one dump %s; ended by SIGSEGV' % name)

        # 7. The next start, in German (stored as the language dialog stores
        # it), on the configuration the first left: no first-run question,
        # the crashed instance's lock taken over. The title bar's X asks, the
        # question's default button closes, and the program ends cleanly.
        with open(os.path.join(env['XDG_CONFIG_HOME'], 'Vistrand', 'language.ini'), 'w') as f:
            f.write('[General]\ncurrentLanguage=82\n')
        program_log.close()
        program_log = open(os.path.join(out, 'program-next-start.log'), 'w')
        process = subprocess.Popen([program], env=env, stdout=program_log, stderr=subprocess.STDOUT,
                                   cwd=os.path.join(root, 'home'))
        main = wait_for('main window of the next start',
                        lambda: alive(process) or windows('--onlyvisible', '--name', '^Vistrand$'), 150)[0]
        wait_for('splash to go', lambda: not splash(), 30)
        time.sleep(3.0)
        screenshot(os.path.join(out, 'next-start.png'))
        x, y, w, h = geometry(main)
        shown = set(windows('--onlyvisible', '--class', 'Vistrand'))
        xdotool('mousemove', '--sync', str(x + w - 18), str(y + 17))
        xdotool('click', '1')
        question = wait_for('close question', lambda: alive(process) or
                            sorted(set(windows('--onlyvisible', '--class', 'Vistrand')) - shown), 30)[0]
        time.sleep(0.3)
        screenshot(os.path.join(out, 'close-question.png'))
        xdotool('windowfocus', '--sync', question)
        xdotool('key', 'Return')
        try:
            code = process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            fail('the program did not end after the close question')
        if code != 0:
            fail('the closed program ended with %s' % code)
        program_log.flush()
        printed = console(program_log.name)
        if printed:
            fail('the next start printed on the console:\n' + printed)
        log('next start in German closed; nothing printed on the console')
        log('PASS; screenshots in', out)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        program_log.close()
        for found in glob.glob(os.path.join(root, '**', '*.log'), recursive=True):
            shutil.copy(found, os.path.join(out, 'app-' + os.path.basename(found)))
        shutil.rmtree(root, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--program', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--inner', action='store_true')
    args = parser.parse_args()
    if args.inner:
        inner(args)
        return
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print('SKIPPED: missing %s (scripts/install-deps installs them)' % ', '.join(missing))
        sys.exit(SKIP)
    if not os.access(args.program, os.X_OK):
        print('SKIPPED: no program at %s' % args.program)
        sys.exit(SKIP)
    command = ['xvfb-run', '-a', '-s', '-screen 0 ' + SCREEN, sys.executable, os.path.abspath(__file__),
               '--inner', '--program', args.program, '--out', args.out]
    try:
        sys.exit(subprocess.run(command, timeout=400).returncode)
    except subprocess.TimeoutExpired:
        print('FAIL: the smoke test ran over its time')
        sys.exit(1)


if __name__ == '__main__':
    main()
