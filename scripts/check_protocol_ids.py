#!/usr/bin/env python3
"""Lists every protocol id that the client's code or tests write as a number.

Queries, column ids, document kinds and object types have names (shared/protocol,
shared/fieldnames, the data model's classes), checked at compile time; a number in their place
drifts unseen when the server renumbers. Flagged are constants named as such ids and set from
number literals (`constexpr std::uint32_t ListQuery = 16;`, `HiddenColumns[] = {421, 432}`), and
number literals handed where such an id goes (`SetQueryId(17)`, `KeyColumn = 461`,
`GetQueryId(), 25u`, `documentType == 7`), numbered labels of a switch on a document kind or an
object type (`switch (documentKind) { case 17: ...`), and names paired with numbers in a table of
kinds (`NewDocumentActions[] = {{"ANewVAT", 1}, ...}`, `kinds[] = {{"ANewVAT", "VAT", 1}, ...}`,
`for (const auto& [name, kind] : {...})`):
the kinds' tables (shared/protocol/DocumentKindTable.h and the client's) hold what a kind is.
Widget positions (`int` columns of a grid) and counts are no protocol ids. The server, the
manager and the shared code define the ids, so only their kinds' switches and tables are checked
there. Exit code 0 when none is left, 1 with one line per id otherwise.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
# Every rule holds in FOLDERS, the switches' and tables' rules in BLOCK_FOLDERS too.
FOLDERS = ("client",)
BLOCK_FOLDERS = ("manager", "server", "shared")

# 0 stands for "none" or "any" wherever an id goes, so it is no id.
NUMBER = r"(?:[1-9]\d*|0\d+)[uUlL]*"
ANY_NUMBER = r"\d+[uUlL]*"
# A number or a braced list of numbers (of pairs too) of which one at least is not 0.
NUMBERS = (rf"\{{?\s*(?:\{{?\s*{ANY_NUMBER}\s*,?\s*\}}?\s*,?\s*)*(?<!\d){NUMBER}"
           rf"(?:\s*,?\s*\}}?\s*,?\s*\{{?\s*{ANY_NUMBER})*\s*\}}?\s*\}}?")
# The integer types ids are held in; a plain `int` is a widget position or a count unless its name
# says it is a document kind.
ID_TYPE = (r"(?:unsigned|std::u?int(?:16|32|64)_t|(?:Gxdataspace::)?TDocumentType"
           r"|std::pair<[^>]*>|std::array<(?!int\b)[^>]*>)")
ID_NAME = r"\w*(?:Query|Queries|Column|Columns|Kind|Kinds|Type|Types|TypeId|Field|Fields)"
DOCUMENT_KIND_NAME = r"(?:Kinds?[A-Z]\w*|\w*(?:Invoice|Document)(?:Kind|Type)s?)"
# `= value;`, `= {values};` or `{values};`; a list may mix names and numbers.
INIT = r"\s*(?:\[\d*\])?\s*(?:=\s*|(?=\{))"
LIST_WITH_A_NUMBER = rf"\{{[^;]*?[{{,]\s*{NUMBER}\s*[,}}][^;]*\}}"

RULES = [
    ("a constant id set from a number",
     re.compile(rf"\bconst(?:expr)?\s+{ID_TYPE}\s+({ID_NAME}){INIT}(?:{NUMBERS}|{LIST_WITH_A_NUMBER})\s*;")),
    ("a document kind set from a number",
     re.compile(rf"\bconst(?:expr)?\s+int\s+({DOCUMENT_KIND_NAME}){INIT}(?:{NUMBERS}|{LIST_WITH_A_NUMBER})\s*;")),
    ("a query by number", re.compile(rf"\b(SetQueryId)\s*\(\s*{NUMBER}\s*\)")),
    ("a query by number", re.compile(rf"\b(GetQueryId)\s*\(\s*\)\s*,\s*{NUMBER}\b")),
    ("a column by number",
     re.compile(rf"(?<!int )\b(KeyColumn|CaptionColumn|IndexOfColumn|SetKeyColumn|SetCaptionColumn)\s*(?:=|\()\s*{NUMBER}\b")),
    ("an object type by number", re.compile(rf"\b(ObjectTypeId|FObjectType|SetObjectType)\s*(?:=|\()\s*{NUMBER}\b")),
    ("a document kind by number",
     re.compile(rf"\b((?:d|D)ocumentType(?:\(\))?|(?:Get)?DocumentKind\(\))\s*[!=]=\s*{NUMBER}\b")),
]
COMMENT = re.compile(r"//.*$")

# Blocks whose numbers are kinds or type ids: the body of a switch on a document kind or an object
# type, and a braced table named for kinds or documents, or iterated as kinds.
KIND_SWITCH = re.compile(r"\bswitch\s*\(([^;{]*?(?:[Dd]ocument_?(?:[Tt]ype|[Kk]ind)|\b[Kk]ind\b|[Tt]ype_?[Ii]d)"
                         r"[^;{]*?)\)\s*\{")
KIND_TABLE = re.compile(r"(?:\b(\w*(?:[Kk]ind|Document)s?\w*)\s*\[\d*\]\s*=\s*|\[\s*\w+\s*,\s*(kind)\s*\]\s*:\s*)\{")
BLOCK_RULES = [
    ("a kind or type switch by number", KIND_SWITCH, re.compile(rf"\bcase\s+{NUMBER}\s*:")),
    ("a kind table by number", KIND_TABLE, re.compile(rf"\{{\s*(?:\"[^\"]*\"\s*,\s*)+{NUMBER}\s*\}}")),
]


def block_end(code, start):
    """The index after the brace that closes the one before start."""
    depth = 1
    at = start
    while depth and at < len(code):
        if code[at] == "{":
            depth += 1
        elif code[at] == "}":
            depth -= 1
        at += 1
    return at


def block_problems_in(code):
    """(line number, what, name) of every number in a kind's switch or table."""
    found = []
    for what, opening, number in BLOCK_RULES:
        for block in opening.finditer(code):
            name = " ".join(next(group for group in block.groups() if group).split())
            body_start = block.end()
            for match in number.finditer(code, body_start, block_end(code, body_start)):
                found.append((code.count("\n", 0, match.start()) + 1, what, name))
    return found


def sources(root):
    """(path, whether every rule holds there) of every source in the checked folders."""
    for folder, every_rule in [(folder, True) for folder in FOLDERS] + [(folder, False) for folder in BLOCK_FOLDERS]:
        for directory, subfolders, files in os.walk(os.path.join(root, folder)):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(directory, name), every_rule


def problems_in(text, every_rule=True):
    """(line number, what, name) of every numbered id in one source text; with every_rule False
    only those in the kinds' switches and tables."""
    found = []
    lines = [COMMENT.sub("", line) for line in text.splitlines()]
    if every_rule:
        for number, code in enumerate(lines, start=1):
            for what, pattern in RULES:
                for match in pattern.finditer(code):
                    found.append((number, what, match.group(1)))
    found.extend(block_problems_in("\n".join(lines)))
    return sorted(found)


def check(root):
    problems = []
    for path, every_rule in sources(root):
        with open(path, encoding="utf-8", errors="replace") as source:
            text = source.read()
        relative = os.path.relpath(path, root)
        for number, what, name in problems_in(text, every_rule):
            problems.append(f"{relative}:{number}: {what} ({name}): write its name")
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the repository's root")
    args = parser.parse_args(argv)
    problems = check(os.path.abspath(args.root))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
