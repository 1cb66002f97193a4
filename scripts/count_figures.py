#!/usr/bin/env python3
"""Counts the figures that say how far a change of the code's shape has come.

Run from anywhere: python3 scripts/count_figures.py [--root CHECKOUT] [BUILD_LOG]. With a log of a
clean build (ninja's output) it also counts the compiler's warnings in it; --root counts another
checkout (an older commit's worktree) with this script.
"""
import argparse
import pathlib
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_protocol_ids  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ('.cpp', '.h', '.ui', '.ini', '.txt', '.py', '.cmake')

DOCUMENT_KINDS = 'shared/datamodel/documents/DocumentKinds'
# A kind's own folders and files: what the accounting note's room holds; and where every kind is
# named: the protocol's enums and the kinds' tables.
ACCOUNTING_NOTE_FOLDERS = ('client/accountingdocs/accountingnotes/', 'client/printouts/accounting/',
                           'shared/datamodel/accounting/')
ACCOUNTING_NOTE_FILE = re.compile(r'^(?:Print)?AccountingNotes?[A-Z.]')
KIND_NAMES = ('shared/protocol/', 'client/commons/kinds/')

# The literals of the main commands that are no caption: command, window and menu names, pictures
# and shortcuts.
COMMAND_NAME = re.compile(r'^(?:(?:A|MM|TB)[A-Z0-9]\w*|pop[A-Z]\w*|\w+(?:Wnd|WndEx|ToolBar)|MainMenu)$')
PICTURE = re.compile(r'^[a-z]+$')
SHORTCUT = re.compile(r'^(?:(?:Ctrl|Shift|Alt)\+)*(?:[A-Z0-9]|F\d+)$')


def tracked(root):
    out = subprocess.run(['git', 'ls-files'], cwd=root, capture_output=True, text=True, check=True)
    return [root / line for line in out.stdout.splitlines() if line.endswith(SOURCES)]


def text(path):
    return path.read_text(encoding='utf-8', errors='replace')


def is_test(path, root):
    return '/tests/' in path.as_posix() or path.relative_to(root).parts[0] in ('testsupport', 'bench')


def read(root, relative):
    path = root / relative
    return text(path) if path.exists() else ''


def count(pattern, source):
    return len(re.findall(pattern, source, re.MULTILINE))


KIND_SETS = re.compile(r'\b(?:Kinds\(\s*\{[\d\s,]*\}\s*\)|Range\(\s*\d+\s*,\s*\d+\s*\))')
KIND_PREDICATE = re.compile(r'^bool (\w+)\(TDocumentType', re.MULTILINE)
KIND_TRAIT = re.compile(r'^\s*TKindTrait (\w+);', re.MULTILINE)
TRAIT_READ = re.compile(r'\bTraits\(')
QUERY_LOOKUP = re.compile(r'QueryIdToDocumentType\(unsigned queryId\)\s*\{(.*?)\n\}', re.DOTALL)
NUMBER_PAIR = re.compile(r'\{\s*\d+\s*,\s*\d+\s*\}')
# An enumerator or a constant of a kind's type set from a number.
NUMBERED_KIND = re.compile(r'^\s*(?:(?:static\s+|inline\s+)*constexpr\s+'
                           r'(?:std::uint32_t|unsigned|(?:Gxdataspace::)?TDocumentType)\s+)?'
                           r'\w*Kind\s*=\s*[1-9]\d*u?\s*[,;]', re.MULTILINE)
NUMBER_TEXT_PAIR = re.compile(r'\{\s*\d+u?\s*,\s*"')
KIND_ROW_WITH_FACTORY = re.compile(r'\bDoc\(\s*Kind::')
KIND_ROW_WITH_CAPTIONS = re.compile(r'\{\s*Kind::\w+\s*,\s*"')
KIND_NAMED = re.compile(r'\bKind::\w+')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def kind_figures(root, code):
    """The figures of what a kind is, spelt outside the kinds' tables."""
    sources = [f for f in code if f.suffix in ('.cpp', '.h')]
    kinds_cpp = read(root, DOCUMENT_KINDS + '.cpp')
    print(f'kind sets by number (Kinds()/Range() calls) in {DOCUMENT_KINDS}.cpp: '
          f'{len(KIND_SETS.findall(kinds_cpp))}')

    predicates = KIND_PREDICATE.findall(read(root, DOCUMENT_KINDS + '.h'))
    calls = {}
    if predicates:
        call = re.compile(r'\b(?:' + '|'.join(predicates) + r')\s*\(')
        for f in sources:
            if not f.relative_to(root).as_posix().startswith(DOCUMENT_KINDS) and call.search(text(f)):
                calls[f] = len(call.findall(text(f)))
    print(f'yes/no questions of a kind answered by kind sets: {len(predicates)}; '
          f'their calls: {sum(calls.values())} in {len(calls)} files')

    traits = KIND_TRAIT.findall(read(root, 'shared/protocol/DocumentKindTable.h'))
    readers = [f for f in sources if TRAIT_READ.search(text(f))]
    print(f'yes/no traits in the kinds\' rows: {len(traits)}; read in {len(readers)} files')

    lookup = QUERY_LOOKUP.search(kinds_cpp)
    print(f'number pairs in QueryIdToDocumentType: {len(NUMBER_PAIR.findall(lookup.group(1))) if lookup else 0}')
    bounds = read(root, 'server/business/bounds/DocumentBounds.h')
    everywhere = sum(len(NUMBERED_KIND.findall(text(f))) for f in sources)
    print(f'numbered kinds (...Kind = N) in DocumentBounds.h: {len(NUMBERED_KIND.findall(bounds))}; '
          f'in all non-test sources: {everywhere}')
    caption = read(root, 'client/sales/rules/InvoiceCaption.cpp')
    print(f'{{N, "..."}} pairs in InvoiceCaption.cpp: {len(NUMBER_TEXT_PAIR.findall(caption))}')

    documents = read(root, 'client/dictionaries/rules/ListDocuments.cpp')
    print(f'kind rows stating a factory and a department in ListDocuments.cpp: '
          f'{len(KIND_ROW_WITH_FACTORY.findall(documents))}; kinds named there: {len(KIND_NAMED.findall(documents))}')
    commands = read(root, 'client/app/mainwindow/MainCommands.cpp')
    print(f'invoice kind rows with captions of their own in MainCommands.cpp: '
          f'{len(KIND_ROW_WITH_CAPTIONS.findall(commands))}; kinds named there: {len(KIND_NAMED.findall(commands))}')
    literals = [literal for line in commands.splitlines() if not line.startswith('#include')
                for literal in LITERAL.findall(line)]
    captions = [literal for literal in literals
                if literal and not (COMMAND_NAME.match(literal) or PICTURE.match(literal) or SHORTCUT.match(literal))]
    print(f'literal captions in MainCommands.cpp: {len(captions)}')


# The targets of the sales domain, and the app, which links them all.
SALES_TARGET = re.compile(r'^(?:kvclientapp|clientsales\w*)$')
CMAKE_CALL = re.compile(r'^\s*(kv_add_\w+|target_link_libraries)\((.*?)\)', re.MULTILINE | re.DOTALL)
CMAKE_KEYWORD = re.compile(r'^[A-Z][A-Z_]+$')


def sales_links(cmake):
    """The sales targets a CMakeLists' libraries and test programs link: (in code, in tests)."""
    cmake = re.sub(r'#.*', '', cmake)
    links = {False: 0, True: 0}
    for function, arguments in CMAKE_CALL.findall(cmake):
        words = arguments.split()
        if not words:
            continue
        in_tests = function == 'target_link_libraries' and words[0].endswith('_tests')
        keyword = ''
        for word in words[1:]:
            if CMAKE_KEYWORD.match(word):
                keyword = word
            elif SALES_TARGET.match(word) and keyword != 'PARTS':
                links[in_tests or keyword == 'TEST_LIBS'] += 1
    return links[False], links[True]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', type=pathlib.Path, default=ROOT, help='the checkout to count')
    parser.add_argument('log', nargs='?', help="a clean build's log")
    args = parser.parse_args()
    root = args.root.resolve()
    files = tracked(root)
    code = [f for f in files if not is_test(f, root)]
    tests = [f for f in files if '/tests/' in f.as_posix() and f.suffix == '.cpp']

    this_script = pathlib.Path(__file__).resolve().relative_to(ROOT).as_posix()
    naming = [f for f in code if re.search(r'accounting_?note', text(f), re.IGNORECASE)
              and f.relative_to(root).as_posix() != this_script]
    folders = {f.parent for f in naming}
    print(f'non-test files naming the accounting note: {len(naming)} in {len(folders)} folders')
    outside = [f for f in naming
               if not f.relative_to(root).as_posix().startswith(ACCOUNTING_NOTE_FOLDERS)
               and not ACCOUNTING_NOTE_FILE.match(f.name)]
    beyond_tables = [f for f in outside if not f.relative_to(root).as_posix().startswith(KIND_NAMES)]
    print(f'  of them outside its own folders and files: {len(outside)}; '
          f'outside the kinds\' enums and tables too: {len(beyond_tables)}')

    numbered = sum(len(re.findall(r'^\s*case \d+u?:', text(f), re.MULTILINE))
                   for f in code if f.suffix in ('.cpp', '.h'))
    print(f'case labels by number in non-test sources: {numbered}')

    connection = {'shared/datacore/requests/DatabaseClient.cpp', 'shared/datacore/requests/DatabaseClient.h'}
    senders = [f for f in code
               if f.relative_to(root).as_posix().startswith('shared/')
               and f.relative_to(root).as_posix() not in connection
               and f.suffix == '.cpp' and 'DbClient()' in text(f)]
    print(f'shared files sending through DbClient(): {len(senders)}')
    for f in senders:
        print(f'  {f.relative_to(root)}')

    warehouse = [f for f in files if f.relative_to(root).as_posix().startswith('client/warehouse/')
                 and f.suffix in ('.cpp', '.h', '.ui')]
    sales = re.compile(r'^#include "client/sales/|<header>client/sales/', re.MULTILINE)
    code_includes = sum(len(sales.findall(text(f))) for f in warehouse if not is_test(f, root))
    test_includes = sum(len(sales.findall(text(f))) for f in warehouse if is_test(f, root))
    print(f'includes of client/sales in client/warehouse: {code_includes} in code, {test_includes} in tests')
    app = re.compile(r'^#include "client/app/', re.MULTILINE)
    app_code = sum(len(app.findall(text(f))) for f in warehouse if not is_test(f, root))
    app_tests = sum(len(app.findall(text(f))) for f in warehouse if is_test(f, root))
    print(f'includes of client/app in client/warehouse: {app_code} in code, {app_tests} in tests')
    code_links, test_links = sales_links(read(root, 'client/warehouse/CMakeLists.txt'))
    print(f'links of client/warehouse to kvclientapp or a sales target: {code_links} in code, {test_links} in tests')
    model = re.compile(r'^#include "shared/datamodel/sales/', re.MULTILINE)
    model_code = sum(len(model.findall(text(f))) for f in warehouse if not is_test(f, root))
    model_tests = sum(len(model.findall(text(f))) for f in warehouse if is_test(f, root))
    print(f'includes of the shared sales data model in client/warehouse: {model_code} in code, {model_tests} in tests')

    waits = sum(len(re.findall(r'QTest::qWait\(', text(f))) for f in tests)
    sleeps = sum(len(re.findall(r'sleep_for\(', text(f))) for f in tests)
    print(f'fixed waits in tests: {waits} qWait, {sleeps} sleep_for')

    kind_figures(root, code)
    problems = check_protocol_ids.check(str(root))
    print(f'ids and kinds by number that scripts/check_protocol_ids.py lists: {len(problems)}')

    if args.log:
        log = pathlib.Path(args.log).read_text(encoding='utf-8', errors='replace')
        warnings = re.findall(r'^\S+:\d+:\d+: warning: .*\[(-W[^\]=]+)', log, re.MULTILINE)
        print(f'compiler warnings in {args.log}: {len(warnings)}')


if __name__ == '__main__':
    main()
