"""The committed business schema scripts are what their writer makes of the data model and the
catalog today: re-running it changes nothing."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "schema"))

import write_schema_scripts  # noqa: E402


class WriteSchemaScriptsTest(unittest.TestCase):
    def test_the_committed_scripts_are_current(self):
        for path, text in write_schema_scripts.scripts().items():
            with open(path, encoding="utf-8", newline="") as committed:
                self.assertEqual(committed.read(), text, path)

    def test_a_column_of_the_data_model_reaches_its_script(self):
        tables = write_schema_scripts.read_catalog()
        self.assertIn((2422, "dictionary_ref"), tables["tb_orderitemtoproductlinks"][1])
        self.assertIn((2817, "`default`"), tables["tb_bankaccounts"][1])


if __name__ == "__main__":
    unittest.main()
