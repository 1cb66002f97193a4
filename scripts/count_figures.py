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


def is_save_range_core(path):
    rel = path.relative_to(ROOT).as_posix()
    return rel.startswith(('shared/datacore/', 'client/commons/store/'))


# A KSeF status or mode (ksef_status, ksef_mode and the server's KsefMode setting, which shares the
# mode's numbers) written as its number in a file that deals with KSeF: compared with or set to a
# number, picked by one (keys[status - 1], ? 2 : 3), named by a constant of its own, paired with its
# text key, or listed in a moves table.
KSEF_NUMBER = re.compile('|'.join((
    r'\b(?:\w*[sS]tatus|\w*[mM]ode|ksef_(?:status|mode)">\(\)\.GetValue\(\))\s*(?:==|!=|<=|>=|<|>)\s*[0-5]u?\b',
    r'\b(?:\w*[sS]tatus|\w*[mM]ode)\s*-\s*1\]',
    r'ksef_(?:status|mode)">\(\)\.SetValue\(\s*(?:static_cast<[\w:]+>\()?[^;]*?\?\s*[0-5]u?\s*:\s*[0-5]u?\b',
    r'ksef_(?:status|mode)">\(\)\.SetValue\(\s*[0-5]u?\s*\)',
    r'\bKsefMode\s*==\s*[0-5]\s*\?\s*[0-5]\s*:\s*[0-5]',
    r'constexpr\s+[\w:]+\s+\w*(?:Status|Ksef|Stored|Server)\w*\s*=\s*[0-5]\s*;',
    r'\{\s*[0-5]\s*,\s*"KSEF(?:STATUS|MODE)_',
    r'Moves\[\]\s*=\s*\{\s*\{\s*[0-5]\s*,',
)))


def ksef_numbers(source):
    if not re.search(r'ksef_status|ksef_mode|KsefStatus|KsefMode|ksefStatus|KsefLinkData', source):
        return []
    code = re.sub(r'//[^\n]*', '', source)
    return [f'{code.count(chr(10), 0, m.start()) + 1}: {" ".join(m.group(0).split())}'
            for m in KSEF_NUMBER.finditer(code)]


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

    narrowing = [(f, n) for f in files if f.suffix in ('.cpp', '.h') and not is_save_range_core(f)
                 for n in [len(re.findall(r'\bSetSaveColumns\(', text(f)))] if n]
    windows = [(f, n) for f, n in narrowing if f.relative_to(ROOT).parts[0] in ('client', 'manager')]
    print(f'uses of SetSaveColumns outside the object store and the data core: {sum(n for _, n in narrowing)}'
          f' ({sum(n for _, n in windows)} in client/ and manager/)')
    for f, n in windows:
        print(f'  {f.relative_to(ROOT)}: {n}')

    spelt = [(f, line) for f in code if f.suffix in ('.cpp', '.h') for line in ksef_numbers(text(f))]
    print(f'ksef_status and ksef_mode values spelt by number in non-test sources: {len(spelt)}')
    for f, line in spelt:
        print(f'  {f.relative_to(ROOT)}: {line}')

    waits = sum(len(re.findall(r'QTest::qWait\(', text(f))) for f in tests)
    sleeps = sum(len(re.findall(r'sleep_for\(', text(f))) for f in tests)
    print(f'fixed waits in tests: {waits} qWait, {sleeps} sleep_for')

    if len(sys.argv) > 1:
        log = pathlib.Path(sys.argv[1]).read_text(encoding='utf-8', errors='replace')
        warnings = re.findall(r'^\S+:\d+:\d+: warning: .*\[(-W[^\]=]+)', log, re.MULTILINE)
        print(f'compiler warnings in {sys.argv[1]}: {len(warnings)}')


if __name__ == '__main__':
    main()
