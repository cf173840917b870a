#!/usr/bin/python3
"""Runs case_runner_probe as ctest runs a group of cases (a filter, the
number of cases ctest listed, a time limit per case) and checks that every
case that failed, hung, ended the program or did not run is reported as a
failure, and that passing runs pass.

    case_runner_check.py PROBE"""
import os
import subprocess
import sys

# filter, cases ctest listed, seconds per case, passes, text the output must hold
CASES = [
    ('Probe.Passes:Probe.DeathTestEndingWithZero', 2, 30, True, ''),
    ('Probe.EndsTheProgram:Probe.Passes', 2, 30, False, 'the program ended in Probe.EndsTheProgram'),
    ('Probe.EndsTheProgram', 1, 30, False, 'the program ended in Probe.EndsTheProgram'),
    ('Probe.Passes', 2, 30, False, 'ctest listed 2 cases for this run'),
    ('Probe.Hangs:Probe.Passes', 2, 5, False, 'Probe.Hangs is still running after 5 s'),
    ('Apart.FirstSeesAFreshProcess:Apart.SecondSeesAFreshProcess:Probe.Passes', 3, 30, True, ''),
    ('Apart.*', 4, 30, False, '[  FAILED  ] Apart.Fails'),
    ('Apart.EndsTheProgram:Apart.FirstSeesAFreshProcess', 2, 30, False, '[  FAILED  ] Apart.EndsTheProgram'),
    ('Threads.CountedInTheFirstCase:Threads.AsManyInTheNextCase', 2, 30, True, ''),
]


# In the sanitizer tree: the report (UBSan's or ASan's, whichever sees the
# read first) holds the function, its file and line.
SANITIZED = [
    ('Sanitized.ReadsPastItsBlock', 1, 30, False, 'Sanitized_ReadsPastItsBlock_Test::TestBody()'),
    ('Sanitized.ReadsPastItsBlock', 1, 30, False, 'case_runner_probe.cpp:'),
]


def main():
    probe = sys.argv[1]
    wrong = 0
    listing = subprocess.run([probe, '--gtest_list_tests'], stdout=subprocess.PIPE, timeout=120).stdout.decode()
    cases = CASES + (SANITIZED if 'Sanitized.' in listing else [])
    for pattern, listed, seconds, passes, text in cases:
        environment = dict(os.environ, VISTRAND_EXPECT_CASES=str(listed), VISTRAND_CASE_TIMEOUT=str(seconds))
        try:
            run = subprocess.run([probe, '--gtest_filter=' + pattern], env=environment, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, timeout=120)
        except subprocess.TimeoutExpired:
            print('FAIL %s: still running after 120 s' % pattern)
            wrong += 1
            continue
        output = run.stdout.decode(errors='replace')
        problems = []
        if (run.returncode == 0) != passes:
            problems.append('exit status %d, expected %s' % (run.returncode, 'success' if passes else 'failure'))
        if text and text not in output:
            problems.append('the output lacks "%s"' % text)
        if problems:
            wrong += 1
            print('FAIL %s: %s\n%s' % (pattern, '; '.join(problems), output))
        else:
            print('ok   %s' % pattern)
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
