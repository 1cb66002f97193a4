#!/usr/bin/env python3
"""Checks every include of the code against the include order of docs/architecture.md.

The order is the fenced block marked `include-order` in that page; its form is described there.
Besides, no two folders of different rules may include each other, directly or around a ring,
each folder counted with everything inside it, and no client domain but the program's wiring
(client/app) includes another domain's document editors (the headers of windows on the document
editor base). Exit code 0 when every include keeps the order, 1 with one line per broken rule or
ring otherwise, 2 when the block itself cannot be read.
"""

import argparse
import os
import re
import sys

RULES_DOC = os.path.join("docs", "architecture.md")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".inc")
SKIPPED_FOLDERS = {"tests"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^Qt|^Q[A-Z][A-Za-z0-9]*(\.h)?$")
BLOCK = re.compile(r"^```include-order\s*$(.*?)^```\s*$", re.M | re.S)
# A class with its base list; the bases' names are taken without their namespaces.
CLASS_WITH_BASES = re.compile(r"\bclass\s+(\w+)(?:\s+final)?\s*:\s*([^{;]*)\{")
EDITOR_BASE = "TDocumentEditorBase"
# The client's folder that wires the domains' windows together may include any of them.
WIRING_DOMAINS = {"app"}


class RulesError(Exception):
    pass


def components(path):
    return [part for part in path.strip("/").split("/") if part]


def matched_prefix(pattern, path_parts):
    """The folders of path_parts that pattern names ('*' stands for one folder), or None."""
    if len(pattern) > len(path_parts):
        return None
    for want, have in zip(pattern, path_parts):
        if want != "*" and want != have:
            return None
    return path_parts[: len(pattern)]


class Entry:
    def __init__(self, key, qt, allowed, line):
        self.key = key
        self.pattern = components(key)
        self.qt = qt
        self.allowed = allowed
        self.line = line

    def specificity(self):
        return (len(self.pattern), sum(part != "*" for part in self.pattern))


class RingException:
    """An include allowed against the order; its reason stays in the page."""

    def __init__(self, source, target, line):
        self.source = components(source)
        self.target = components(target)
        self.text = f"{source} -> {target}"
        self.line = line
        self.used = False

    def covers(self, source_parts, target_parts):
        return (matched_prefix(self.source, source_parts) is not None
                and matched_prefix(self.target, target_parts) is not None)


class Rules:
    """The include-order block: entries (folder patterns and what they may include) and exceptions."""

    def __init__(self, text):
        found = BLOCK.search(text)
        if not found:
            raise RulesError("no ```include-order block")
        first_line = text[: found.start(1)].count("\n") + 1
        self.entries = {}
        self.exceptions = []
        for offset, raw in enumerate(found.group(1).splitlines()):
            line = raw.strip()
            number = first_line + offset
            if not line or line.startswith("#"):
                continue
            if line.startswith("exception "):
                self._add_exception(line[len("exception "):], number)
            else:
                self._add_entry(line, number)
        for entry in self.entries.values():
            for pattern in entry.allowed:
                if not any(matched_prefix(components(pattern), e.pattern) is not None
                           or matched_prefix(e.pattern, components(pattern)) is not None
                           for e in self.entries.values()):
                    raise RulesError(f"line {entry.line}: {pattern} names no folder of the order")
        self.tops = sorted({entry.pattern[0] for entry in self.entries.values()})
        self._closures = {}
        self._owners = {}

    def _add_entry(self, line, number):
        key, colon, rest = line.partition(":")
        if not colon:
            raise RulesError(f"line {number}: expected '<folder>: <folders it may include>'")
        key = key.strip()
        qt = key.endswith("(qt)")
        if qt:
            key = key[: -len("(qt)")].strip()
        if key in self.entries:
            raise RulesError(f"line {number}: {key} is listed twice")
        self.entries[key] = Entry(key, qt, rest.split(), number)

    def _add_exception(self, text, number):
        link, colon, reason = text.partition(":")
        source, arrow, target = link.partition("->")
        if not colon or not arrow or not reason.strip():
            raise RulesError(f"line {number}: expected 'exception <from> -> <to>: <reason>'")
        self.exceptions.append(RingException(source.strip(), target.strip(), number))

    def owner(self, path_parts):
        """The most specific entry naming a folder of the path, and that folder."""
        folder = tuple(path_parts[:-1])
        if folder not in self._owners:
            best = None
            for entry in self.entries.values():
                unit = matched_prefix(entry.pattern, list(folder))
                if unit is not None and (best is None or entry.specificity() > best[0].specificity()):
                    best = (entry, unit)
            self._owners[folder] = best
        return self._owners[folder]

    def _with_wider(self, entry):
        """The entry and the entries of the named folders around it (shared/datamodel for its folders)."""
        return [e for e in self.entries.values()
                if e is entry or (len(e.pattern) < len(entry.pattern) and "*" not in e.pattern
                                  and matched_prefix(e.pattern, entry.pattern) is not None)]

    def closure(self, entry):
        """Every pattern the entry may include: its own, its wider entries', and theirs, on down."""
        if entry.key in self._closures:
            return self._closures[entry.key]
        patterns = set()
        pending = self._with_wider(entry)
        seen = set()
        while pending:
            current = pending.pop()
            if current.key in seen:
                continue
            seen.add(current.key)
            for pattern in current.allowed:
                patterns.add(pattern)
                named = components(pattern)
                for named_entry in self.entries.values():
                    if matched_prefix(named, named_entry.pattern) is not None:
                        pending.extend(self._with_wider(named_entry))
        self._closures[entry.key] = [components(pattern) for pattern in sorted(patterns)]
        return self._closures[entry.key]


def source_files(root, rules):
    for folder, subfolders, files in (walked for top in rules.tops for walked in os.walk(os.path.join(root, top))):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED_FOLDERS and not d.startswith("."))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root)


def editor_headers(root, rules):
    """The client headers declaring a window on the document editor base, directly or through a
    base of their domain (the invoice editor base); the base's own header is no domain's editor."""
    declared = {}
    for path in source_files(root, rules):
        parts = components(path)
        if parts[0] != "client" or not path.endswith(".h"):
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            text = source.read()
        for found in CLASS_WITH_BASES.finditer(text):
            bases = {base.split()[-1].split("::")[-1] for base in found.group(2).split(",") if base.strip()}
            declared.setdefault(found.group(1), []).append((path, bases))
    editors = {EDITOR_BASE}
    grown = True
    while grown:
        grown = False
        for name, declarations in declared.items():
            if name not in editors and any(bases & editors for _, bases in declarations):
                editors.add(name)
                grown = True
    return {path for name in editors - {EDITOR_BASE} for path, _ in declared.get(name, [])}


def foreign_editor(parts, target, editors):
    """Whether a client domain's file includes the document editor of another domain."""
    return (len(parts) > 2 and len(target) > 2 and parts[0] == target[0] == "client"
            and parts[1] != target[1] and parts[1] not in WIRING_DOMAINS and "/".join(target) in editors)


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            found = INCLUDE.match(line)
            if found:
                yield number, found.group(1), found.group(2)


def ring_link(source_folder, target_folder):
    """The folder holding both, and the two folders inside it that the include links ('.' for its own files)."""
    common = 0
    while (common < len(source_folder) and common < len(target_folder)
           and source_folder[common] == target_folder[common]):
        common += 1
    def inner(folder):
        return folder[common] if common < len(folder) else "."
    return "/".join(source_folder[:common]), inner(source_folder), inner(target_folder)


def strongly_connected(links):
    """The groups of two or more nodes that reach each other through links {node: {node}}."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for following in sorted(links.get(node, ())):
            if following not in index:
                visit(following)
                low[node] = min(low[node], low[following])
            elif following in on_stack:
                low[node] = min(low[node], index[following])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(links):
        if node not in index:
            visit(node)
    return groups


def rings(crossings):
    """One line per ring of folders; crossings maps (holder, from, to) to its first include."""
    links = {}
    for holder, source, target in crossings:
        links.setdefault(holder, {}).setdefault(source, set()).add(target)
    problems = []
    for holder in sorted(links):
        for group in strongly_connected(links[holder]):
            def name(inner):
                return f"{holder}/{inner}".lstrip("/") if inner != "." else f"{holder} (its own files)"
            shown = "; ".join(crossings[(holder, source, target)]
                              for source in group for target in group
                              if (holder, source, target) in crossings)
            problems.append(f"ring of folders {', '.join(name(inner) for inner in group)}: {shown}")
    return problems


def check(root, rules):
    problems = []
    crossings = {}
    editors = editor_headers(root, rules)
    for path in source_files(root, rules):
        parts = components(path)
        owned = rules.owner(parts)
        if owned is None:
            problems.append(f"{path}: no rule of the include order covers its folder")
            continue
        entry, unit = owned
        for number, kind, name in includes(root, path):
            where = f"{path}:{number}"
            if kind == "<" and components(name)[0] not in rules.tops:
                if QT_HEADER.match(name) and not entry.qt:
                    problems.append(f"{where}: includes <{name}>, but {entry.key} is free of Qt")
                continue
            if "/" not in name:
                name = "/".join(parts[:-1] + [name])
            target = components(os.path.normpath(name))
            exception = next((e for e in rules.exceptions if e.covers(parts, target)), None)
            target_owner = rules.owner(target)
            if foreign_editor(parts, target, editors):
                if exception is not None:
                    exception.used = True
                else:
                    problems.append(f"{where}: includes {name}, a document editor of client/{target[1]}, "
                                    f"from client/{parts[1]}: only client/app wires another domain's editors")
            if exception is None and target_owner is not None and target_owner[1] != unit:
                crossings.setdefault(ring_link(parts[:-1], target[:-1]), f"{where} includes {name}")
            if target[: len(unit)] == unit:
                continue
            if any(matched_prefix(pattern, target) is not None for pattern in rules.closure(entry)):
                continue
            if exception is not None:
                exception.used = True
                continue
            target_key = target_owner[0].key if target_owner else "no folder of the order"
            problems.append(f"{where}: includes {name} ({target_key}), but the rule {entry.key} "
                            f"({RULES_DOC}:{entry.line}) allows only "
                            f"{' '.join(entry.allowed) or 'its own folder'} and what those may include")
    problems.extend(rings(crossings))
    for exception in rules.exceptions:
        if not exception.used:
            problems.append(f"{RULES_DOC}:{exception.line}: exception {exception.text} matches no include")
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the repository's root")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    try:
        with open(os.path.join(root, RULES_DOC), encoding="utf-8") as doc:
            rules = Rules(doc.read())
    except (OSError, RulesError) as error:
        print(f"{RULES_DOC}: {error}", file=sys.stderr)
        return 2
    problems = check(root, rules)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
