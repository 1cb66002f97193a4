"""Tests of count_ksef_figures.py: the KSeF status and mode written as numbers are counted in the
shapes the code once had them, names and other numbers are not; a save range's uses are counted
outside its own definition, window code apart; an old commit reads as its checkout does."""

import os
import subprocess
import sys
import unittest

SCRIPTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, SCRIPTS)

import count_ksef_figures  # noqa: E402

KSEF_FILE = 'client/sales/rules/Rules.cpp'

# A line of a file that deals with KSeF, and how many statuses or modes it spells by number.
CASES = [
    ('    if (status != 0 && status != 2 && status != 5)', 3),
    ('    return keys[status - 1];', 1),
    ('    data.Prop<"ksef_mode">().SetValue(production ? 3 : 2);', 1),
    ('    invoice.InvoiceData<"ksef_status">().SetValue(4u);', 1),
    ('constexpr std::uint32_t StatusOffline = 2;', 1),
    ('    {1, "KSEFSTATUS_SENT_ONLINE"},', 1),
    ('constexpr TStatusMove SealedMoves[] = {{1, 4}, {1, 5}};', 1),
    ('    if (invoice.KsefStatus() == Protocol::TKsefStatus::Offline)', 0),
    ('    invoice.SetKsefMode(Protocol::TKsefMode::Demo);', 0),
    ('    InvoiceData<"ksef_status_code">().SetValue(0);', 0),
    ('    // status == 2 once meant offline', 0),
]


class KsefNumbersTest(unittest.TestCase):
    def test_each_shape_is_counted_and_names_are_not(self):
        for line, spelt in CASES:
            with self.subTest(line=line):
                text = 'Protocol::TKsefStatus status;\n' + line + '\n'
                self.assertEqual(len(count_ksef_figures.ksef_numbers([(KSEF_FILE, text)])), spelt)

    def test_tests_and_files_without_ksef_are_not_counted(self):
        line = '    if (status != 0)\n'
        self.assertEqual(count_ksef_figures.ksef_numbers(
            [('client/sales/rules/tests/RulesTest.cpp', 'ksef_status\n' + line),
             ('client/warehouse/Stock.cpp', line)]), [])


class SaveRangeTest(unittest.TestCase):
    def test_uses_outside_the_definition_and_window_code(self):
        files = [('shared/datacore/objects/BasicDataObject.cpp', 'void T::SetSaveColumns(const R& r)\n'),
                 ('client/sales/Wnd.cpp', 'x;\n    FObject->SetSaveColumns(range);\n'),
                 ('client/commons/store/Copy.cpp', '    copy->SetSaveColumns(range);\n'),
                 ('server/business/Stock.cpp', '    stock.SetSaveColumns(columns); // SetSaveColumns(\n')]
        uses = count_ksef_figures.save_range_uses(files)
        self.assertEqual(uses, [('client/sales/Wnd.cpp', 2), ('client/commons/store/Copy.cpp', 1),
                                ('server/business/Stock.cpp', 1)])
        self.assertEqual([path for path, _ in uses if count_ksef_figures.is_window_code(path)],
                         ['client/sales/Wnd.cpp'])


class RevisionTest(unittest.TestCase):
    def test_a_commit_reads_as_git_holds_its_sources(self):
        def git(*args):
            return subprocess.run(['git', *args], cwd=count_ksef_figures.ROOT, capture_output=True, text=True,
                                  check=True).stdout
        head = git('rev-parse', 'HEAD').strip()
        files = dict(count_ksef_figures.sources(head))
        self.assertNotIn('scripts/count_ksef_figures.py', files, 'only C++ sources are read')
        self.assertEqual(files['shared/protocol/KsefStatus.h'], git('show', f'{head}:shared/protocol/KsefStatus.h'))


if __name__ == '__main__':
    unittest.main()
