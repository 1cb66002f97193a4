"""Tests of check_includes.py: the real tree keeps the order; planted includes that break it or make
a ring of folders fail."""

import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

SCRIPTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(SCRIPTS)
sys.path.insert(0, SCRIPTS)

import check_includes  # noqa: E402

DOC = os.path.join("docs", "architecture.md")

# Planted files: path, its include, and the rule line named in the failure (None: allowed).
PLANTED = [
    ("shared/datamodel/documents/BaseKind.h", '"shared/datamodel/invoices/VatLine.h"', "shared/datamodel/documents"),
    ("shared/datamodel/documents/Neighbour.h", '"BaseKind.h"', None),
    ("shared/datamodel/sales/SaleKind.h", '"shared/datamodel/documents/BasicDocument.h"', None),
    ("shared/foundation/text/Upward.cpp", '"server/framework/db/Sqlite.h"', "shared/foundation"),
    ("shared/foundation/dates/Angled.cpp", "<server/host/KvServer.h>", "shared/foundation"),
    ("shared/datacore/objects/Support.cpp", '"testsupport/TestFiles.h"', "shared/datacore"),
    ("server/registers/vies/Model.cpp", '"shared/datamodel/core/TableObject.h"', "server/registers"),
    ("server/business/stock/Uses.cpp", '"shared/datamodel/sales/SaleKind.h"', None),
    ("server/host/Gui.cpp", "<QString>", "server/host"),
    ("client/commons/Widget.h", "<QWidget>", "client/commons"),
    ("client/commons/Rows.h", '"shared/datamodel/sales/SaleKind.h"', None),
    ("client/framework/Lists.h", '"client/listcontrols/Grid.h"', "client/framework"),
    ("client/listcontrols/Grid.h", '"client/framework/Form.h"', None),
    ("client/invoices/Window.h", '"client/listcontrols/Grid.h"', None),
    ("client/invoices/Dialog.h", "<QDialog>", None),
    ("client/invoices/Customers.h", '"client/customers/Picker.h"', "client/*"),
    ("client/app/Main.cpp", '"client/invoices/Window.h"', None),
]


def run_check(root):
    errors = io.StringIO()
    with contextlib.redirect_stderr(errors):
        code = check_includes.main(["--root", root])
    return code, errors.getvalue()


def rule_line(doc_text, key):
    block = doc_text[doc_text.index("```include-order"):]
    offset = doc_text[: doc_text.index("```include-order")].count("\n") + 1
    for number, line in enumerate(block.splitlines()):
        if line.split(":")[0].replace("(qt)", "").strip() == key:
            return offset + number
    raise AssertionError(f"no rule {key}")


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tree)
        os.makedirs(os.path.join(self.tree, "docs"))
        shutil.copy(os.path.join(ROOT, DOC), os.path.join(self.tree, DOC))
        with open(os.path.join(ROOT, DOC), encoding="utf-8") as doc:
            self.doc = doc.read()

    def plant(self, path, include):
        full = os.path.join(self.tree, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as source:
            source.write(f"#pragma once\n\n#include {include}\n")

    def test_the_real_tree_keeps_the_order(self):
        self.assertEqual(run_check(ROOT), (0, ""))

    def test_a_broken_rule_names_the_file_the_line_and_the_rule(self):
        for path, include, _ in PLANTED:
            self.plant(path, include)
        code, errors = run_check(self.tree)
        self.assertEqual(code, 1)
        for path, include, rule in PLANTED:
            with self.subTest(path=path):
                lines = [line for line in errors.splitlines() if line.startswith(path + ":")]
                if rule is None:
                    self.assertEqual(lines, [])
                    continue
                self.assertEqual(len(lines), 1, errors)
                if include.startswith("<Q"):
                    self.assertEqual(lines[0], f"{path}:3: includes {include}, but {rule} is free of Qt")
                else:
                    shown = include.strip('<>"')
                    self.assertTrue(lines[0].startswith(f"{path}:3: includes {shown} "), lines[0])
                    self.assertIn(f"the rule {rule} ({DOC}:{rule_line(self.doc, rule)})", lines[0])

    def test_a_folder_outside_every_rule_fails(self):
        self.plant("shared/newarea/Thing.h", '"shared/foundation/text/StrUtils.h"')
        code, errors = run_check(self.tree)
        self.assertEqual(code, 1)
        self.assertIn("shared/newarea/Thing.h: no rule of the include order covers its folder", errors)

    def test_an_exception_no_include_uses_fails(self):
        # The temporary tree lacks the includes the real exceptions allow.
        code, errors = run_check(self.tree)
        self.assertEqual(code, 1)
        self.assertIn("exception shared/datamodel/sales/RegularInvoice.cpp -> shared/datamodel/fiscalreceipts "
                      "matches no include", errors)

    def test_a_page_without_the_block_cannot_be_checked(self):
        with open(os.path.join(self.tree, DOC), "w", encoding="utf-8") as doc:
            doc.write("# Architecture\n")
        code, errors = run_check(self.tree)
        self.assertEqual(code, 2)
        self.assertIn("no ```include-order block", errors)

    def test_folders_that_include_each_other_are_a_ring(self):
        # Every include keeps this order; the rings come from what a folder holds.
        order = "\n".join([
            "shared/base:",
            "shared/lower: shared/base",
            "shared/upper: shared/lower",
            "shared/base/kinds: shared/upper",
            "shared/own:",
            "shared/own/kind: shared/own",
            "shared/unit:",
            "shared/allowed: shared/upper",
            "exception shared/allowed/Late.h -> shared/allowed/later: a planted known ring",
            "shared/allowed/later: shared/allowed",
        ])
        cases = [
            # planted files (path, include), the ring reported (None: no ring)
            ([("shared/lower/Low.h", '"shared/base/Base.h"'), ("shared/upper/Up.h", '"shared/lower/Low.h"'),
              ("shared/base/kinds/Kind.h", '"shared/upper/Up.h"')],
             "ring of folders shared/base, shared/lower, shared/upper: "
             "shared/base/kinds/Kind.h:3 includes shared/upper/Up.h; shared/lower/Low.h:3 includes "
             "shared/base/Base.h; shared/upper/Up.h:3 includes shared/lower/Low.h"),
            ([("shared/own/Base.h", '"shared/own/kind/Kind.h"'), ("shared/own/kind/Kind.h", '"shared/own/Base.h"')],
             "ring of folders shared/own (its own files), shared/own/kind: "
             "shared/own/Base.h:3 includes shared/own/kind/Kind.h; shared/own/kind/Kind.h:3 includes shared/own/Base.h"),
            ([("shared/unit/one/A.h", '"shared/unit/two/B.h"'), ("shared/unit/two/B.h", '"shared/unit/one/A.h"')], None),
            ([("shared/allowed/Late.h", '"shared/allowed/later/Later.h"'),
              ("shared/allowed/later/Later.h", '"shared/allowed/Late.h"')], None),
        ]
        for planted, ring in cases:
            with self.subTest(ring=ring, planted=planted[0][0]):
                shutil.rmtree(os.path.join(self.tree, "shared"), ignore_errors=True)
                with open(os.path.join(self.tree, DOC), "w", encoding="utf-8") as doc:
                    doc.write(f"```include-order\n{order}\n```\n")
                for path, include in planted:
                    self.plant(path, include)
                code, errors = run_check(self.tree)
                found = [line for line in errors.splitlines() if line.startswith("ring of folders")]
                self.assertEqual(found, [ring] if ring else [], errors)
                if ring:
                    self.assertEqual(code, 1)
                self.assertNotIn("but the rule", errors)

    def write(self, path, text):
        full = os.path.join(self.tree, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as source:
            source.write(text)

    def test_a_domain_including_another_domains_document_editor_fails(self):
        # The base, an editor base of sales, a window on it and a dialog that is no editor.
        self.write("client/documents/editor/DocumentEditorBase.h",
                   "namespace Clientdocuments {\nclass TDocumentEditorBase : public Velmocommons::TObjectBaseWnd\n{\n};\n}\n")
        self.write("client/sales/editor/InvoiceBaseWnd.h",
                   "class TInvoiceBaseWnd : public Clientdocuments::TDocumentEditorBase,\n"
                   "                        public TPaymentDocumentHost\n{\n};\n")
        self.write("client/sales/editor/RegularInvoiceWnd.h", "class TRegularInvoiceWnd final : public TInvoiceBaseWnd\n{\n};\n")
        self.write("client/sales/editor/AdvancedInvoiceWnd.h", "class TAdvancedInvoiceWnd : public QDialog\n{\n};\n")
        known = "client/warehouse/supplies/Known.cpp"
        with open(os.path.join(self.tree, DOC), encoding="utf-8") as doc:
            text = doc.read()
        with open(os.path.join(self.tree, DOC), "w", encoding="utf-8") as doc:
            doc.write(text.replace("```include-order\n", "```include-order\n"
                                   f"exception {known} -> client/sales/editor: a planted known include\n", 1))
        cases = [
            # path, its include, refused
            ("client/warehouse/orders/Opens.cpp", "client/sales/editor/RegularInvoiceWnd.h", True),
            ("client/warehouse/orders/Stands.h", "client/sales/editor/InvoiceBaseWnd.h", True),
            ("client/warehouse/orders/Options.h", "client/sales/editor/AdvancedInvoiceWnd.h", False),
            ("client/warehouse/documents/Note.h", "client/documents/editor/DocumentEditorBase.h", False),
            ("client/sales/fiscalreceipt/Receipt.h", "client/sales/editor/InvoiceBaseWnd.h", False),
            ("client/app/mainwindow/Wiring.cpp", "client/sales/editor/RegularInvoiceWnd.h", False),
            ("client/warehouse/orders/tests/OpensTest.cpp", "client/sales/editor/RegularInvoiceWnd.h", False),
            (known, "client/sales/editor/RegularInvoiceWnd.h", False),
        ]
        for path, include, _ in cases:
            self.plant(path, f'"{include}"')
        _, errors = run_check(self.tree)
        self.assertNotIn(f"exception {known} -> client/sales/editor", errors)
        for path, include, refused in cases:
            with self.subTest(path=path):
                lines = [line for line in errors.splitlines() if line.startswith(path + ":") and "document editor" in line]
                expected = [f"{path}:3: includes {include}, a document editor of client/sales, from "
                            f"client/{path.split('/')[1]}: only client/app wires another domain's editors"]
                self.assertEqual(lines, expected if refused else [], errors)

    def test_tests_folders_are_not_checked(self):
        self.plant("shared/foundation/text/tests/UsesServer.cpp", '"server/host/KvServer.h"')
        _, errors = run_check(self.tree)
        self.assertNotIn("UsesServer.cpp", errors)


if __name__ == "__main__":
    unittest.main()
