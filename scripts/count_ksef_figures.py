#!/usr/bin/env python3
"""Counts how often the code narrows an object's save range and spells a KSeF status or mode by its
number.

Run from anywhere: python3 scripts/count_ksef_figures.py [--rev COMMIT] [--list]. Without --rev it
counts the checkout's tracked files, with it the files of that commit (read from git, so an older
commit needs no checkout of its own); --list names each use.
"""
import argparse
import pathlib
import re
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ('.cpp', '.h')

# Where a save range belongs: the data object's own definition of it.
RANGE_DEFINITION = ('shared/datacore/objects/BasicDataObject.',)
SET_SAVE_COLUMNS = re.compile(r'\bSetSaveColumns\(')

# A KSeF status or mode (ksef_status, ksef_mode and the server's KsefMode setting, which shares the
# mode's numbers) written as its number in a file that deals with KSeF: compared with or set to a
# number, picked by one (keys[status - 1], ? 2 : 3), named by a constant of its own, paired with its
# text key, or listed in a moves table.
KSEF_FILE = re.compile(r'ksef_status|ksef_mode|KsefStatus|KsefMode|ksefStatus|KsefLinkData')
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


def sources(rev):
    """(path, text) of every tracked C++ source, of the checkout or of the commit."""
    if rev is None:
        listing = ['git', 'ls-files']
    else:
        listing = ['git', 'ls-tree', '-r', '--name-only', rev]
    out = subprocess.run(listing, cwd=ROOT, capture_output=True, text=True, check=True)
    paths = [line for line in out.stdout.splitlines() if line.endswith(SOURCES)]
    if rev is None:
        return [(p, (ROOT / p).read_text(encoding='utf-8', errors='replace')) for p in paths]
    batch = subprocess.run(['git', 'cat-file', '--batch'], cwd=ROOT, capture_output=True, check=True,
                           input=''.join(f'{rev}:{p}\n' for p in paths).encode())
    data, at, texts = batch.stdout, 0, []
    for path in paths:
        header_end = data.index(b'\n', at)
        size = int(data[at:header_end].split()[2])
        texts.append((path, data[header_end + 1:header_end + 1 + size].decode('utf-8', errors='replace')))
        at = header_end + 1 + size + 1
    return texts


def is_test(path):
    return '/tests/' in path or path.split('/')[0] in ('testsupport', 'bench')


def is_window_code(path):
    """The client's code outside its Qt-free commons, and the manager's outside its database storage."""
    return (path.startswith('client/') and not path.startswith('client/commons/')) or \
        (path.startswith('manager/') and not path.startswith('manager/dbstorage/'))


def line_of(text, at):
    return text.count('\n', 0, at) + 1


def save_range_uses(files):
    return [(path, line_of(text, m.start())) for path, text in files if not path.startswith(RANGE_DEFINITION)
            for m in SET_SAVE_COLUMNS.finditer(re.sub(r'//[^\n]*', '', text))]


def ksef_numbers(files):
    found = []
    for path, text in files:
        if is_test(path) or not KSEF_FILE.search(text):
            continue
        code = re.sub(r'//[^\n]*', '', text)
        found += [(path, line_of(code, m.start()), ' '.join(m.group(0).split())) for m in KSEF_NUMBER.finditer(code)]
    return found


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--rev', help='count the files of this commit instead of the checkout')
    parser.add_argument('--list', action='store_true', help='name each use')
    args = parser.parse_args(argv)
    files = sources(args.rev)

    ranges = save_range_uses(files)
    windows = [(path, line) for path, line in ranges if is_window_code(path)]
    print(f'SetSaveColumns uses: {len(ranges)}, {len(windows)} of them in window code '
          f'(client/ outside client/commons, manager/ outside manager/dbstorage)')
    if args.list:
        for path, line in ranges:
            print(f'  {path}:{line}')

    spelt = ksef_numbers(files)
    print(f'KSeF status and mode values spelt by number in non-test sources: {len(spelt)}')
    if args.list:
        for path, line, use in spelt:
            print(f'  {path}:{line}: {use}')


if __name__ == '__main__':
    main()
