#!/usr/bin/env python3
"""Lists every protocol id that the client's code or tests write as a number.

Queries, column ids, document kinds and object types have names (shared/protocol,
shared/fieldnames, the data model's classes), checked at compile time; a number in their place
drifts unseen when the server renumbers. Flagged are constants named as such ids and set from
number literals (`constexpr std::uint32_t ListQuery = 16;`, `HiddenColumns[] = {421, 432}`), and
number literals handed where such an id goes (`SetQueryId(17)`, `KeyColumn = 461`,
`GetQueryId(), 25u`, `documentType == 7`), numbered labels of a switch on a document kind or an
object type (`switch (documentKind) { case 17: ...`), names paired with numbers in a table of
kinds (`NewDocumentActions[] = {{"ANewVAT", 1}, ...}`, `kinds[] = {{"ANewVAT", "VAT", 1}, ...}`,
`for (const auto& [name, kind] : {...})`, `{1, "CrtVAT"}` in a table iterated as
`[kind, key] : keys`), sets of kinds by number (`Kinds({1, 2, 5})`, `In(kind, Range(18, 21))`),
kinds numbered as enumerators or constants (`enum ... { OrderKind = 23, KindVat = 1, ...}`,
`static constexpr std::uint32_t Kind = 23;`, `constexpr std::uint32_t KindVatInvoice = 1;`) and a
kind compared with a number (`vatDate = kind == 1 || ...`):
the kinds' tables (shared/protocol/DocumentKindTable.h and the client's) hold what a kind is.
Widget positions (`int` columns of a grid) and counts are no protocol ids. The server, the
manager, the shared code, the tests' support and the benchmarks define or stand in for the ids, so
only the kinds' rules (switches, tables, sets, enumerators, constants and comparisons) are checked
there. The files of OTHER_KINDS name kinds of something else `Kind...` or `kind`: no document
kinds. Exit code 0 when none is left, 1 with one line per id otherwise.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
# Every rule holds in FOLDERS, the kinds' rules in KIND_FOLDERS too: together every folder of the
# project's own sources (the vendored ones define no kinds).
FOLDERS = ("client",)
KIND_FOLDERS = ("bench", "firewall", "manager", "server", "shared", "testsupport")
VENDORED = ("third_party",)
# Files whose `Kind...` constants and enumerators or `kind` are kinds of something else, with what
# they are.
OTHER_KINDS = {
    os.path.join("client", "ksef", "api", "InvoiceQueries.h"): "the bits of KSeF's own invoice kinds",
    os.path.join("shared", "datacore", "undo", "Undo.h"): "the kinds of an undo action",
    os.path.join("server", "registers", "vatregister", "tests", "VatRegisterClientTest.cpp"):
        "the kinds of number the VAT register is searched by",
    os.path.join("testsupport", "xmlschema", "XsdTestBinding.h"): "the type ids of a test schema",
}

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
# A constant or enumerator named `Kind...` (KindVatInvoice).
NAMED_KIND = r"Kind[A-Z]\w*"
# A set of kinds by number: a kind set's builder handed numbers, or a range of numbers on a line that
# names a kind; (what, pattern, what the line names).
KIND_RULES = [
    ("a kind constant by number",
     re.compile(rf"\bconst(?:expr)?\s+{ID_TYPE}\s+(\w*Kind)\s*=\s*{NUMBER}\s*;"), re.compile("")),
    ("a kind set by number", re.compile(rf"\b(\w*Kinds)\s*\(\s*\{{\s*{NUMBER}\s*[,}}]"), re.compile("")),
    ("a kind set by number", re.compile(rf"\b(Range)\s*\(\s*{ANY_NUMBER}\s*,\s*{NUMBER}\s*\)"),
     re.compile(r"\b(?:[Kk]inds?|\w*Kinds\s*\()")),
]
# The rules that read a `Kind...` name or a `kind` as a document kind, which the files of
# OTHER_KINDS skip.
DOCUMENT_KIND_RULES = [
    ("a kind constant by number",
     re.compile(rf"\bconst(?:expr)?\s+{ID_TYPE}\s+({NAMED_KIND})\s*=\s*{NUMBER}\s*;"), re.compile("")),
    ("a kind compared with a number", re.compile(rf"\b(kind)\s*[!=]=\s*{NUMBER}(?![\w.'])"), re.compile("")),
]
COMMENT = re.compile(r"//.*$")

# Blocks whose numbers are kinds or type ids: the body of a switch on a document kind or an object
# type, and a braced table named for kinds or documents, or iterated as kinds.
KIND_SWITCH = re.compile(r"\bswitch\s*\(([^;{]*?(?:[Dd]ocument_?(?:[Tt]ype|[Kk]ind)|\b[Kk]ind\b|[Tt]ype_?[Ii]d)"
                         r"[^;{]*?)\)\s*\{")
KIND_TABLE = re.compile(r"(?:\b(\w*(?:[Kk]ind|Document)s?\w*)\s*\[\d*\]\s*=\s*|\[\s*\w+\s*,\s*(kind)\s*\]\s*:\s*)\{")
NAMES_AND_NUMBER = re.compile(rf"\{{\s*(?:\"[^\"]*\"\s*,\s*)+{NUMBER}\s*\}}")
# A table iterated as kinds, braced in place or named (`for (const auto& [kind, key] : keys)`), whose
# pairs are kinds by number either way round.
KIND_ITERATION = re.compile(r"\[\s*(?:\w+\s*,\s*kind|kind\s*,\s*\w+)\s*\]\s*:\s*(?:(\{)|(\w+)\s*\))")
NUMBER_AND_NAME = re.compile(rf"\{{\s*{NUMBER}\s*,\s*\"")
# An enumeration, whose enumerators named as kinds take no number.
ENUMERATION = re.compile(r"\benum\b(?:\s+(?:class|struct))?(?:\s+(\w+))?\s*(?::\s*[\w:]+\s*)?\{")
BLOCK_RULES = [
    ("a kind or type switch by number", KIND_SWITCH, re.compile(rf"\bcase\s+{NUMBER}\s*:")),
    ("a kind table by number", KIND_TABLE, NAMES_AND_NUMBER),
    ("a kind enumerator by number", ENUMERATION, re.compile(rf"\b\w*Kind\s*=\s*{NUMBER}\s*[,}}]")),
]
DOCUMENT_KIND_BLOCK_RULES = [
    ("a kind enumerator by number", ENUMERATION, re.compile(rf"\b{NAMED_KIND}\s*=\s*{NUMBER}\s*[,}}]")),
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


def numbers_in_block(code, body_start, what, name, number):
    """(line number, what, name) of every match of number in the block that starts at body_start."""
    return [(code.count("\n", 0, match.start()) + 1, what, name)
            for match in number.finditer(code, body_start, block_end(code, body_start))]


def block_problems_in(code, document_kinds=True):
    """(line number, what, name) of every number in a kind's switch, table or enumeration; with
    document_kinds False not of the enumerators named `Kind...`."""
    found = []
    for what, opening, number in BLOCK_RULES + (DOCUMENT_KIND_BLOCK_RULES if document_kinds else []):
        for block in opening.finditer(code):
            name = " ".join(next((group for group in block.groups() if group), "enum").split())
            found.extend(numbers_in_block(code, block.end(), what, name, number))
    for iteration in KIND_ITERATION.finditer(code):
        inline, table = iteration.groups()
        starts = ([iteration.end()] if inline else
                  [definition.end() for definition in
                   re.finditer(rf"\b{table}\s*(?:\[\d*\]\s*)?(?:=\s*)?\{{", code[:iteration.start()])])
        for start in starts:
            found.extend(numbers_in_block(code, start, "a kind table by number", table or "kind", NUMBER_AND_NAME))
    return found


def sources(root):
    """(path, whether every rule holds there) of every source in the checked folders."""
    for folder, every_rule in [(folder, True) for folder in FOLDERS] + [(folder, False) for folder in KIND_FOLDERS]:
        for directory, subfolders, files in os.walk(os.path.join(root, folder)):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(directory, name), every_rule


def problems_in(text, every_rule=True, document_kinds=True):
    """(line number, what, name) of every numbered id in one source text; with every_rule False
    only those of the kinds' rules, with document_kinds False none of DOCUMENT_KIND_RULES."""
    found = []
    lines = [COMMENT.sub("", line) for line in text.splitlines()]
    for number, code in enumerate(lines, start=1):
        rules = [(what, pattern, None) for what, pattern in RULES] if every_rule else []
        # A kind's constant is an id's constant too where every rule holds: listed once.
        starts = set()
        kind_rules = KIND_RULES + (DOCUMENT_KIND_RULES if document_kinds else [])
        for what, pattern, names in kind_rules + rules:
            if names is None or names.search(code):
                for match in pattern.finditer(code):
                    if match.start() not in starts:
                        starts.add(match.start())
                        found.append((number, what, match.group(1)))
    found.extend(block_problems_in("\n".join(lines), document_kinds))
    return sorted(found)


def check(root):
    problems = []
    for path, every_rule in sources(root):
        with open(path, encoding="utf-8", errors="replace") as source:
            text = source.read()
        relative = os.path.relpath(path, root)
        for number, what, name in problems_in(text, every_rule, relative not in OTHER_KINDS):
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
