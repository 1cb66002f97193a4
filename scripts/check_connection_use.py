#!/usr/bin/env python3
"""Checks that the client and the manager reach the server only through a window's connection.

The data core's process-wide connection (`DbClient()`, `GetDbClient()`, `SetDbClient`) belongs to
the connection layer (client/connection) and to the application's start-up (client/app/startup),
which registers it; any other client source, tests included, that names it is listed, and so is any
shared source but the connection's own (shared/datacore/requests/DatabaseClient.*, with its test):
the shared code sends through the sender or loader its caller hands in. The object
store is the only sender of data objects: they build their requests and take the replies, and the
names of the sending methods they once had (`SaveToServer`, `LoadFromServer`, ...) are refused in
every source of the client, the manager, the shared code, the benchmarks and the test support.
An object's own save range is the data core's and the server's: no source of the client but its
Qt-free commons (where the store lives), tests included, and none of the manager but its database
storage sets it (`SetSaveColumns`, `SetSkipSaveColumns`); a partial store passes its columns with
the call (`TObjectStore::UpdateColumns`).
Exit code 0 when nothing is listed, 1 with one line per use otherwise.
"""

import argparse
import os
import re
import sys
from dataclasses import dataclass

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inc")
LINE_COMMENT = re.compile(r"//.*$")
SEND_ADVICE = "send through the window's connection (Clientcommons::TObjectStore) instead"
COLUMNS_ADVICE = "pass the columns with the call (Clientcommons::TObjectStore::UpdateColumns) instead"


@dataclass(frozen=True)
class Rule:
    folders: tuple
    allowed: tuple
    use: re.Pattern
    advice: str = SEND_ADVICE


DB_CLIENT = re.compile(r"\b(?:Get|Set)?DbClient\b")

RULES = (
    Rule(("client",), ("client/connection/", "client/app/startup/"), DB_CLIENT),
    Rule(("shared",), ("shared/datacore/requests/DatabaseClient.", "shared/datacore/requests/tests/DatabaseClientTest."),
         DB_CLIENT),
    Rule(("client", "manager", "shared", "bench", "testsupport"), (),
         re.compile(r"\b(?:SaveToServer|UpdateOnServer|LoadFromServer|UnlockOnServer|DeleteOnServer"
                    r"|QueryObjectStatus|SendObjectIdsRequest)\b")),
    Rule(("client", "manager"), ("client/commons/", "manager/dbstorage/"),
         re.compile(r"\bSet(?:Skip)?SaveColumns\b"), COLUMNS_ADVICE),
)


def sources(root, folder):
    for parent, subfolders, files in os.walk(os.path.join(root, folder)):
        subfolders.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(parent, name), root).replace(os.sep, "/")


def uses(root):
    for rule in RULES:
        for folder in rule.folders:
            for path in sources(root, folder):
                if path.startswith(rule.allowed):
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        found = rule.use.search(LINE_COMMENT.sub("", line))
                        if found:
                            yield f"{path}:{number}: names {found.group(0)}; {rule.advice}"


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
