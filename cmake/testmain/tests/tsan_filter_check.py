#!/usr/bin/python3
"""Runs tsan_filter_probe in each of its modes and checks which races the
ThreadSanitizer tree's test support reports: a race made wholly inside Qt, or
wholly inside OpenCV and oneTBB on oneTBB's workers, is dropped (and is
reported when the filter is off, so the race is real); one with an access
made by our code, or OpenCV's code racing on two threads of ours, is
reported; what a blocking queued call made is seen by its caller, and what
a thread did before it started a function on Qt's thread pool is seen there.

    tsan_filter_check.py PROBE"""
import os
import subprocess
import sys

RACE = 'WARNING: ThreadSanitizer: data race'

# mode, environment added, reported (None: either), text the report must
# hold, texts the output must not hold
CASES = [
    ('qt-internal', {}, False, ''),
    ('qt-internal', {'VISTRAND_TSAN_ALL_REPORTS': '1'}, True, 'libQt5Core'),
    ('qt-refcount', {}, False, ''),
    ('qt-refcount', {'VISTRAND_TSAN_ALL_REPORTS': '1'}, True, 'QString::operator='),
    ('ours-in-slot', {}, True, 'Touch'),
    ('ours-in-slot', {}, True, 'tsan_filter_probe.cpp:'),
    ('ours-vs-qt', {}, True, 'OursVersusQt'),
    ('blocking-call', {}, False, ''),
    ('dbus-error', {}, False, ''),
    ('cv-pool', {}, False, ''),
    ('cv-pool', {'VISTRAND_TSAN_ALL_REPORTS': '1'}, True, 'libopencv_core'),
    ('ours-on-mat', {}, True, 'OursOnMat'),
    ('cv-two-threads', {}, True, 'libopencv_core'),
    ('qt-pool', {}, False, ''),
    # Qt's pool may still race on its own lists under its lock (Qt's code on
    # both sides, dropped above); the hand-over of a function and its records
    # from the starting thread is ordered.
    ('qt-pool', {'VISTRAND_TSAN_ALL_REPORTS': '1'}, None, '', ('QRunnable::create', 'enqueueTask')),
    ('ours-in-pool', {}, True, 'OursInPool'),
]


def main():
    probe = sys.argv[1]
    wrong = 0
    for mode, added, reported, text, *absent in CASES:
        environment = dict(os.environ, **added)
        environment.pop('TSAN_OPTIONS', None)
        environment.setdefault('QT_QPA_PLATFORM', 'offscreen')
        run = subprocess.run([probe, mode], env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             timeout=120)
        output = run.stdout.decode(errors='replace')
        problems = []
        if reported is not None and (RACE in output) != reported:
            problems.append('race %s' % ('not reported' if reported else 'reported'))
        if reported is not None and (run.returncode != 0) != reported:
            problems.append('exit status %d' % run.returncode)
        if text and text not in output:
            problems.append('report without %r' % text)
        for unwanted in absent[0] if absent else ():
            if unwanted in output:
                problems.append('report with %r' % unwanted)
        name = mode + (' ' + ' '.join('%s=%s' % kv for kv in added.items()) if added else '')
        if problems:
            wrong += 1
            print('FAIL %s: %s\n%s' % (name, ', '.join(problems), output))
        else:
            print('ok   %s' % name)
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
