"""Tests of the binding generator: its tables agree with the official files, its committed output is
current, and a difference the tables do not list is found."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "bindings"))

import write_bindings  # noqa: E402

TABLES = os.path.dirname(os.path.abspath(write_bindings.__file__))


def read_changed(old, new):
    """The tables with one text replaced, read from temporary copies."""
    folder = tempfile.mkdtemp()
    changed = False
    try:
        model = write_bindings.Model()
        for name in write_bindings.TABLES:
            with open(os.path.join(TABLES, name), encoding="utf-8") as source:
                text = source.read()
            changed = changed or old in text
            with open(os.path.join(folder, name), "w", encoding="utf-8") as copy:
                copy.write(text.replace(old, new, 1))
            write_bindings.read_table(os.path.join(folder, name), model)
        assert changed, old
        return model
    finally:
        shutil.rmtree(folder)


class WriteBindingsTest(unittest.TestCase):
    def test_the_tables_agree_with_the_official_files(self):
        self.assertEqual(write_bindings.check(write_bindings.read_tables()), [])

    def test_the_committed_output_is_current(self):
        files = write_bindings.generated_files(write_bindings.read_tables())
        folders = {os.path.dirname(name) for name in files}
        committed = [folder + "/" + name for folder in folders
                     for name in os.listdir(os.path.join(write_bindings.REPOSITORY, folder))
                     if os.path.isfile(os.path.join(write_bindings.REPOSITORY, folder, name))]
        self.assertEqual(sorted(files), sorted(committed))
        for name, text in files.items():
            with open(os.path.join(write_bindings.REPOSITORY, name), encoding="utf-8", newline="") as committed:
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
            ("child Ulica Ulica element eDElem_v10_0E.TeDUlica optional", "child Ulica Ulica element eDElem_v10_0E.TeDUlica",
             "TAdres children"),
            ("child Opis Opis element eDElem_v10_0E.TeDZnakowy", "child Opis Opis element eDElem_v10_0E.TeDTekstowy",
             "TWiersz children"),
            ("min=1 max=100", "min=1 max=10", "TDeklaracja children"),
            ("child rodzaj Rodzaj attribute eDElem_v10_0E.TeDWybor1_2", "child rodzaj Rodzaj attribute eDElem_v10_0E.TeDWybor1_2 optional",
             "TAdres attributes"),
            ("choice Nip Osoba", "choice Nip Adres", "TPodmiot choices"),
            ("= Procedures - I_42 I_63", "= Procedures - I_42", "TKsefFa_OznaczenieProceduryZ Enumeration"),
            ("deviation KsefFa_v3_0 TKsefFa_Kwotowy Pattern", "# deviation", "TKsefFa_Kwotowy Pattern"),
            ("MinValue=date:2016-07-01", "MinValue=date:2016-01-01", "TKsefFa_Data MinValue"),
            ("value 317 TKsefFa_NIPIdWew TKsefFa_Znakowy20", "value 317 TKsefFa_NIPIdWew TKsefFa_Znakowy", "TKsefFa_NIPIdWew base"),
            ("multiplied TKsefFa_FakturaStopkaInformacje min=0 max=3", "multiplied TKsefFa_FakturaStopkaInformacje min=0 max=1",
             "TKsefFa_FakturaStopka children"),
            ("child OpisLadunku OpisLadunku element KsefFa_v3_0.TKsefFa_Ladunek",
             "child OpisLadunku OpisLadunku element KsefFa_v3_0.TKsefFa_Znakowy",
             "TKsefFa_FakturaFaWarunkiTransakcjiTransport children"),
            ("choice ZwolnienieOpcje P_19N", "choice P_19N ZwolnienieOpcje", "TKsefFa_FakturaAdnotacjeZwolnienie choices"),
            ("MK VAT_RR WEW", "MK WEW VAT_RR", "TJpkV7_DowoduZakupu Enumeration"),
            ("MinValue=date:2016-01-01 xsd=TDataTP", "MinValue=date:2017-01-01 xsd=TDataTP", "TJpkV7_DataTP MinValue"),
            ("deviation-element TJpkV7_JPK Podmiot1", "# deviation-element", "TJpkV7_JPK children"),
            ("child IMP IMP element eDStruct_v12_0E.TeDWybor1 optional", "child IMP IMP element eDStruct_v12_0E.TeDWybor1",
             "TJpkV7_ZakupWiersz children"),
            # A class name repeated in the units of three versions is compared with each version's file.
            ("child MPP MPP element eDElem_v6_0E.TeDWybor1 optional\n", "", "TJpkV7_SprzedazWiersz children"),
            ("6.5 7\n", "7\n", "TKsefFaRr_StawkaPodatku Enumeration"),
            ("RachunekBankowy1 multiplied TKsefFaRr_RachunekBankowy min=0 max=3",
             "RachunekBankowy1 multiplied TKsefFaRr_RachunekBankowy min=0 max=4", "TKsefFaRr_FakturaRRPlatnosc children"),
        ]
        for old, new, expected in cases:
            found = write_bindings.check(read_changed(old, new))
            self.assertTrue(any(expected in line for line in found), (expected, found))

    def test_a_missing_official_file_fails(self):
        with self.assertRaises(write_bindings.TableError):
            read_changed("from-xsd=fa3/bazowe/KodyKrajow_v10-0E.xsd", "from-xsd=fa3/bazowe/KodyKrajow_v99-0E.xsd")


if __name__ == "__main__":
    unittest.main()
