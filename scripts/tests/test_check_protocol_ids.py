"""Tests of check_protocol_ids.py: the client writes no numbered id, no program numbers a kind's
switch, table, set or enumerator; planted ones are listed."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(SCRIPTS)
sys.path.insert(0, SCRIPTS)

import check_protocol_ids  # noqa: E402

# A line of code and the name the check reports in it (None: no protocol id).
CASES = [
    ("constexpr std::uint32_t ListKeyColumn = 461;", "ListKeyColumn"),
    ("constexpr std::uint32_t DictionaryQuery = 17;", "DictionaryQuery"),
    ("inline constexpr std::uint32_t HiddenColumns[] = {421, 432, 2545};", "HiddenColumns"),
    ("constexpr std::pair<std::uint32_t, std::uint32_t> PriceColumns[] = {{466, 470}, {1515, 1516}};", "PriceColumns"),
    ("constexpr std::uint32_t HiddenColumns[] = {CustomerIdColumn, 432, PayerColumn};", "HiddenColumns"),
    ("constexpr std::array<std::uint32_t, 4> ComboKinds{1, 2, 6, 8};", "ComboKinds"),
    ("constexpr int KindsWithoutContacts[] = {8, 10, 20, 21};", "KindsWithoutContacts"),
    ("constexpr Gxdataspace::TDocumentType InternalInvoice = 8;", None),
    ("constexpr Gxdataspace::TDocumentType InternalKind = 8;", "InternalKind"),
    ("constexpr std::uint16_t RegularInvoiceType = 28;", "RegularInvoiceType"),
    ("constexpr int KindVatRr = 3;", "KindVatRr"),
    ("constexpr int VatInvoiceKind = 1;", "VatInvoiceKind"),
    ("constexpr std::uint32_t KindVatInvoice = 1;", "KindVatInvoice"),
    ("inline constexpr std::uint32_t KindRemittance = 13;", "KindRemittance"),
    ("    facts.rrItem = kind == 3;", "kind"),
    ("    return facts.kind != 10u ? items : 0;", "kind"),
    ("    Query.SetQueryId(17);", "SetQueryId"),
    ("    EXPECT_EQ(pick.Query.GetQueryId(), 35u);", "GetQueryId"),
    ("    frame.KeyColumn = 461;", "KeyColumn"),
    ("    const int at = result.IndexOfColumn(1793);", "IndexOfColumn"),
    ("    ObjectTypeId = 17;", "ObjectTypeId"),
    ("    EXPECT_EQ(c.documentType == 7 ? 1 : 2, 1);", "documentType"),
    ("    if (invoice.DocumentKind() == 4)", "DocumentKind()"),
    # Names, the "none" 0, widget positions, counts and other protocols' codes are no ids.
    ("constexpr std::uint32_t ListKeyColumn = Fieldnames::ColumnId<TProduct, \"id\">();", None),
    ("    Query.SetQueryId(Protocol::Code(Protocol::TPredefinedQuery::Users));", None),
    ("    std::uint32_t KeyColumn = 0;", None),
    ("    std::uint16_t FObjectType = 0;", None),
    ("constexpr std::uint32_t AnyInvoiceType = 0;", None),
    ("    static constexpr int KeyColumn = 1;", None),
    ("inline constexpr int GridColumnKinds = 14;", None),
    ("constexpr std::array<int, 6> PaymentAmountTypes = {0, 1, 3, 2, 15, 14};", None),
    ("constexpr std::uint32_t RowCount = 461;", None),
    ("constexpr std::uint32_t HiddenColumns[] = {CustomerIdColumn, PayerColumn};", None),
    ("    frame.KeyColumn = 461; // a comment naming SetQueryId(17)", "KeyColumn"),
    ("    // Query.SetQueryId(17);", None),
    # Sets of kinds by number; ranges of other things and sets by name are none.
    ("constexpr std::uint32_t SaleWithOrder = Kinds({1, 2, 5, 6, 23});", "Kinds"),
    ("bool IsInventoryDocumentType(TDocumentType kind) { return In(kind, Range(18, 21)); }", "Range"),
    ("constexpr std::uint32_t Sale = InvoiceKinds({4});", "InvoiceKinds"),
    ("constexpr std::uint32_t Sale = Kinds({Kind::Vat, Kind::VatMp});", None),
    ("INSTANTIATE_TEST_SUITE_P(EveryOlderTag, GxSchemaOlderDatabase, testing::Range(1, 20));", None),
    # A class's kind by number, listed once although it is an id's constant too; by name none.
    ("    static constexpr std::uint32_t CorrectionKind = 19;", "CorrectionKind"),
    ("    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::Order);", None),
    ("inline constexpr int CustomerRecordKind = 1;", None),
    ("    box->setRange(1, 3); // the kind of box", None),
    ("constexpr std::uint32_t KindVatInvoice = Protocol::Code(Protocol::TDocumentKind::Vat);", None),
    ("    facts.rrItem = kind == Protocol::TDocumentKind::VatRr;", None),
    ("    if (kind == 0 || kind == 'A' || kind != 'b')", None),
    ("    const bool first = kindCount == 1;", None),
    ("    {\"LOCALIZATION\", \"GUILanguage\", &S::GUILanguage, Range(0, 1, 0)},", None),
]

# A block of code and the names the check reports in it, one per numbered label or pair.
BLOCK_CASES = [
    ("switch (documentKind) {\ncase 17: return \"AccountingNoteIssuer\";\ncase 18:\n    return \"\";\n"
     "default: return \"\";\n}", ["documentKind", "documentKind"]),
    ("switch (itemTypeId) {\ncase 27:\n    if (x) { y(); }\ncase 34:\n    break;\n}", ["itemTypeId", "itemTypeId"]),
    ("switch (invoice.DocumentKind()) {\ncase 4: break;\n}", ["invoice.DocumentKind()"]),
    ("constexpr std::pair<const char*, std::uint32_t> NewDocumentActions[] = {\n"
     "    {\"ANewVAT\", 1}, {\"ANewVATMP\", 2},\n};", ["NewDocumentActions", "NewDocumentActions"]),
    ("for (const auto& [name, kind] : {std::pair{\"popDrawVAT\", 1u}, std::pair{\"popDrawMP\", 2u}})",
     ["kind", "kind"]),
    ("static constexpr TKind kinds[] = {\n    {\"ANewVAT\", \"ADuplicateVAT\", \"Faktura VAT\", 1},\n    {},\n};",
     ["kinds"]),
    # Names, other switches and tables of other numbers are no kinds.
    ("switch (static_cast<Protocol::TDocumentKind>(DocumentKind())) {\ncase Protocol::TDocumentKind::Vat: break;\n}",
     []),
    ("switch (columnType) {\ncase 1: break;\n}\nswitch (kind) {\ncase TKind::Expiry: break;\n}", []),
    ("switch (documentKind) {\ncase 0: break;\n}", []),
    ("constexpr std::pair<const char*, int> PrintActions[] = {{\"APrintOrg\", 1}, {\"APrintCopy\", 2}};", []),
    ("constexpr std::pair<const char*, std::uint32_t> NewActions[] = {{\"AAddNewDraft\", 1}};", []),
    ("constexpr std::pair<const char*, Kind> NewDocumentActions[] = {{\"ANewVAT\", Kind::Vat}};", []),
    ("switch (kind) {\n// case 3: the old numbering\ncase Kind::VatRr: break;\n}", []),
    # Sets, enumerators and pairs of a table iterated as kinds.
    ("return In(kind, Kinds({4}) | Range(10, 15) | Range(18, 22));", ["Kinds", "Range", "Range"]),
    ("enum TDocumentKindFilter : std::uint32_t {\n    InterestNoteKind = 16,\n    OrderKind = 23,\n"
     "    InvoiceKinds = Fieldnames::ComputedFieldId<\"invoice_kinds\">(),\n};",
     ["TDocumentKindFilter", "TDocumentKindFilter"]),
    ("enum class TNote { Kind = 17 };", ["TNote"]),
    ("enum TKind : std::uint32_t {\n    KindVat = 1,\n    KindMargin = 9,\n};", ["TKind", "TKind"]),
    ("constexpr std::array<std::pair<std::uint32_t, const char*>, 2> keys{{{1, \"CrtVAT\"}, {9, \"CrtMargin\"}}};\n"
     "for (const auto& [kind, key] : keys) {\n    if (kind == correctedKind) return key;\n}", ["keys", "keys"]),
    ("for (const auto& [kind, key] : {std::pair{1u, \"CrtVAT\"}, std::pair{2u, \"CrtVATMP\"}}) {}", ["kind", "kind"]),
    # Other enumerations, the "none" 0, other tables of numbers and texts are none.
    ("enum class TXsdKind { XsdKindElement = 1, XsdKindAttribute = 2 };", []),
    ("enum TCalc { SalaryKind = 0, Other = 1 };", []),
    ("constexpr std::pair<int, const char*> Transports[] = {{1, \"Car\"}, {2, \"Boat\"}};", []),
    ("constexpr std::pair<int, const char*> keys[] = {{1, \"A\"}};\nfor (const auto& [code, key] : keys) {}", []),
    ("for (const auto& [kind, key] : {std::pair{Kind::Vat, \"CrtVAT\"}}) {}", []),
]


class CheckProtocolIdsTest(unittest.TestCase):
    def test_the_client_writes_no_numbered_id(self):
        self.assertEqual(check_protocol_ids.check(ROOT), [])

    def test_planted_lines(self):
        for line, name in CASES:
            with self.subTest(line=line):
                found = [found_name for _, _, found_name in check_protocol_ids.problems_in(line)]
                self.assertEqual(found, [name] if name else [])

    def test_planted_blocks(self):
        for text, names in BLOCK_CASES:
            with self.subTest(text=text):
                self.assertEqual([name for _, _, name in check_protocol_ids.problems_in(text)], names)

    def test_a_numbered_label_is_listed_at_its_line(self):
        text = "int f(unsigned kind)\n{\n    switch (kind) {\n    case 17:\n        return 1;\n    }\n}\n"
        self.assertEqual(check_protocol_ids.problems_in(text), [(4, "a kind or type switch by number", "kind")])

    def test_a_planted_file_is_listed_with_its_line_and_the_exit_code_fails(self):
        with tempfile.TemporaryDirectory() as root:
            folder = os.path.join(root, "client", "dictionaries")
            os.makedirs(folder)
            with open(os.path.join(folder, "Planted.cpp"), "w", encoding="utf-8") as planted:
                planted.write("#include <cstdint>\n\nconstexpr std::uint32_t UsersQuery = 2;\n")
            with open(os.path.join(root, "Outside.cpp"), "w", encoding="utf-8") as outside:
                outside.write("constexpr std::uint32_t UsersQuery = 2;\n")
            self.assertEqual(check_protocol_ids.check(root),
                             [os.path.join("client", "dictionaries", "Planted.cpp")
                              + ":3: a constant id set from a number (UsersQuery): write its name"])
            self.assertEqual(check_protocol_ids.main(["--root", root]), 1)

    def test_the_other_programs_are_checked_for_numbered_kinds_only(self):
        with tempfile.TemporaryDirectory() as root:
            for folder in check_protocol_ids.KIND_FOLDERS:
                os.makedirs(os.path.join(root, folder, "documents"))
                with open(os.path.join(root, folder, "documents", "Planted.cpp"), "w", encoding="utf-8") as planted:
                    planted.write("constexpr std::uint16_t TypeId = 28;\n"
                                  "bool Regular(unsigned kind)\n{\n    switch (kind) {\n    case 6:\n"
                                  "        return true;\n    }\n    return false;\n}\n")
            self.assertEqual(check_protocol_ids.check(root),
                             [os.path.join(folder, "documents", "Planted.cpp")
                              + ":5: a kind or type switch by number (kind): write its name"
                              for folder in check_protocol_ids.KIND_FOLDERS])

    def test_every_program_is_checked_for_kind_sets_enumerators_and_pairs(self):
        planted = ("enum TFilter : std::uint32_t {\n    OrderKind = 23,\n};\n"
                   "constexpr std::uint32_t Sale = Kinds({1, 2, 5, 6});\n"
                   "const char* Key(std::uint32_t wanted)\n{\n"
                   "    constexpr std::pair<std::uint32_t, const char*> keys[] = {{1, \"CrtVAT\"}};\n"
                   "    for (const auto& [kind, key] : keys)\n        if (kind == wanted)\n            return key;\n"
                   "    return nullptr;\n}\n"
                   "static constexpr std::uint32_t Kind = 23;\n")
        with tempfile.TemporaryDirectory() as root:
            folders = check_protocol_ids.FOLDERS + check_protocol_ids.KIND_FOLDERS
            for folder in folders:
                os.makedirs(os.path.join(root, folder, "kinds"))
                with open(os.path.join(root, folder, "kinds", "Planted.cpp"), "w", encoding="utf-8") as source:
                    source.write(planted)
            expected = []
            for folder in folders:
                at = os.path.join(folder, "kinds", "Planted.cpp")
                expected += [f"{at}:2: a kind enumerator by number (TFilter): write its name",
                             f"{at}:4: a kind set by number (Kinds): write its name",
                             f"{at}:7: a kind table by number (keys): write its name",
                             f"{at}:13: a kind constant by number (Kind): write its name"]
            self.assertEqual(check_protocol_ids.check(root), expected)
            self.assertEqual(check_protocol_ids.main(["--root", root]), 1)

    def test_the_files_of_other_kinds_are_checked_for_all_but_document_kinds(self):
        with tempfile.TemporaryDirectory() as root:
            for path in check_protocol_ids.OTHER_KINDS:
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as planted:
                    planted.write("enum TKsefInvoiceKind : std::uint8_t\n{\n    KindVat = 1,\n};\n"
                                  "static constexpr std::int32_t KindRemovedItem = 1;\n"
                                  "bool Nip(int kind) { return kind == 1; }\n"
                                  "int Pick(unsigned kind)\n{\n    switch (kind) {\n    case 17:\n"
                                  "        return 1;\n    }\n    return 0;\n}\n")
            self.assertEqual(sorted(check_protocol_ids.check(root)),
                             sorted(path + ":10: a kind or type switch by number (kind): write its name"
                                    for path in check_protocol_ids.OTHER_KINDS))

    def test_every_folder_of_the_projects_sources_is_checked(self):
        checked = set(check_protocol_ids.FOLDERS + check_protocol_ids.KIND_FOLDERS + check_protocol_ids.VENDORED)
        tracked = subprocess.run(["git", "ls-files", "*.h", "*.hpp", "*.cpp"], cwd=ROOT, capture_output=True,
                                 text=True, check=True).stdout.split()
        folders = {path.split("/")[0] for path in tracked if "/" in path}
        self.assertEqual(folders - checked, set())


if __name__ == "__main__":
    unittest.main()
