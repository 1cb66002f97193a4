#!/usr/bin/env python3
"""Checks that the client reaches the server only through a window's connection.

The data core's process-wide connection (`DbClient()`, `GetDbClient()`, `SetDbClient`) belongs to
the connection layer (client/connection) and to the application's start-up (client/app/startup),
which registers it; any other client source, tests included, that names it is listed. Exit code 0
when none does, 1 with one line per use otherwise.
"""

import argparse
import os
import re
import sys

CLIENT = "client"
ALLOWED = ("client/connection/", "client/app/startup/")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inc")
USE = re.compile(r"\b(?:Get|Set)?DbClient\b")
LINE_COMMENT = re.compile(r"//.*$")


def uses(root):
    for folder, subfolders, files in os.walk(os.path.join(root, CLIENT)):
        subfolders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            if path.startswith(ALLOWED):
                continue
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    found = USE.search(LINE_COMMENT.sub("", line))
                    if found:
                        yield f"{path}:{number}: names {found.group(0)}; send through the window's " \
                              f"connection (Clientcommons::TObjectStore) instead"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the repository's root")
    args = parser.parse_args(argv)
    problems = list(uses(os.path.abspath(args.root)))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
