"""Tests of the binding generator: its tables agree with the official files, its committed output is
current, and a difference the tables do not list is found."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "bindings"))

import write_bindings  # noqa: E402

TABLE = os.path.join(os.path.dirname(os.path.abspath(write_bindings.__file__)), "edeclaration.table")


def read_changed(old, new):
    """The table with one text replaced, read from a temporary copy."""
    with open(TABLE, encoding="utf-8") as source:
        text = source.read()
    assert old in text, old
    with tempfile.NamedTemporaryFile("w", suffix=".table", encoding="utf-8", delete=False) as copy:
        copy.write(text.replace(old, new, 1))
    try:
        return write_bindings.read_table(copy.name)
    finally:
        os.remove(copy.name)


def differences(tables):
    lists, namespaces, _ = tables
    found = write_bindings.check_lists(lists)
    for ns in namespaces.values():
        if ns.xsd is not None:
            found += write_bindings.check_namespace(ns, lists)
    return found


class WriteBindingsTest(unittest.TestCase):
    def test_the_tables_agree_with_the_official_files(self):
        self.assertEqual(differences(write_bindings.read_table(TABLE)), [])

    def test_the_committed_output_is_current(self):
        files = write_bindings.generated_files(*write_bindings.read_table(TABLE))
        committed = [os.path.join(folder, name) for folder in write_bindings.OUTPUT_FOLDERS
                     for name in os.listdir(os.path.join(write_bindings.OUTPUT, folder))]
        self.assertEqual(sorted(files), sorted(committed))
        for name, text in files.items():
            with open(os.path.join(write_bindings.OUTPUT, name), encoding="utf-8", newline="") as committed:
                self.assertEqual(committed.read(), text, name)

    def test_an_unlisted_difference_fails(self):
        cases = [
            ("value 129 TeDZnakowy token MinLength=1 MaxLength=240", "value 129 TeDZnakowy token MinLength=1 MaxLength=241",
             "TeDZnakowy MaxLength"),
            ("MaxValue=date:2050-12-31", "MaxValue=date:2030-12-31", "eDElem_v10_0E TeDData MaxValue"),
            ("value 133 TeDNaturalny nonNegativeInteger", "value 133 TeDNaturalny integer", "TeDNaturalny base"),
            ("DE NE NG", "NE DE NG", "list CountryCodesV13"),
            ("0224 URZĄD SKARBOWY WROCŁAW-FABRYCZNA", "0224 URZĄD SKARBOWY WROCŁAW", "list TaxOffices"),
            ("deviation eDElem_v10_0E TeDRok base", "# deviation", "TeDRok base"),
        ]
        for old, new, expected in cases:
            found = differences(read_changed(old, new))
            self.assertTrue(any(expected in line for line in found), (expected, found))

    def test_a_missing_official_file_fails(self):
        with self.assertRaises(write_bindings.TableError):
            read_changed("from-xsd=fa3/bazowe/KodyKrajow_v10-0E.xsd", "from-xsd=fa3/bazowe/KodyKrajow_v99-0E.xsd")


if __name__ == "__main__":
    unittest.main()
