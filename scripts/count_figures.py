#!/usr/bin/env python3
"""Counts the figures that say how far a change of the code's shape has come.

Run from anywhere: python3 scripts/count_figures.py [BUILD_LOG]. With a log of a clean build
(ninja's output) it also counts the compiler's warnings in it.
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ('.cpp', '.h', '.ui', '.ini', '.txt', '.py', '.cmake')


def tracked():
    out = subprocess.run(['git', 'ls-files'], cwd=ROOT, capture_output=True, text=True, check=True)
    return [ROOT / line for line in out.stdout.splitlines() if line.endswith(SOURCES)]


def text(path):
    return path.read_text(encoding='utf-8', errors='replace')


def is_test(path):
    return '/tests/' in path.as_posix() or path.relative_to(ROOT).parts[0] in ('testsupport', 'bench')


def main():
    files = tracked()
    code = [f for f in files if not is_test(f)]
    tests = [f for f in files if '/tests/' in f.as_posix() and f.suffix == '.cpp']

    naming = [f for f in code if re.search(r'accounting_?note', text(f), re.IGNORECASE)]
    folders = {f.parent for f in naming}
    print(f'non-test files naming the accounting note: {len(naming)} in {len(folders)} folders')

    numbered = sum(len(re.findall(r'^\s*case \d+u?:', text(f), re.MULTILINE))
                   for f in code if f.suffix in ('.cpp', '.h'))
    print(f'case labels by number in non-test sources: {numbered}')

    connection = {'shared/datacore/requests/DatabaseClient.cpp', 'shared/datacore/requests/DatabaseClient.h'}
    senders = [f for f in code
               if f.relative_to(ROOT).as_posix().startswith('shared/')
               and f.relative_to(ROOT).as_posix() not in connection
               and f.suffix == '.cpp' and 'DbClient()' in text(f)]
    print(f'shared files sending through DbClient(): {len(senders)}')
    for f in senders:
        print(f'  {f.relative_to(ROOT)}')

    warehouse = [f for f in files if f.relative_to(ROOT).as_posix().startswith('client/warehouse/')
                 and f.suffix in ('.cpp', '.h', '.ui')]
    sales = re.compile(r'^#include "client/sales/|<header>client/sales/', re.MULTILINE)
    code_includes = sum(len(sales.findall(text(f))) for f in warehouse if not is_test(f))
    test_includes = sum(len(sales.findall(text(f))) for f in warehouse if is_test(f))
    print(f'includes of client/sales in client/warehouse: {code_includes} in code, {test_includes} in tests')

    waits = sum(len(re.findall(r'QTest::qWait\(', text(f))) for f in tests)
    sleeps = sum(len(re.findall(r'sleep_for\(', text(f))) for f in tests)
    print(f'fixed waits in tests: {waits} qWait, {sleeps} sleep_for')

    if len(sys.argv) > 1:
        log = pathlib.Path(sys.argv[1]).read_text(encoding='utf-8', errors='replace')
        warnings = re.findall(r'^\S+:\d+:\d+: warning: .*\[(-W[^\]=]+)', log, re.MULTILINE)
        print(f'compiler warnings in {sys.argv[1]}: {len(warnings)}')


if __name__ == '__main__':
    main()
