"""Tests of check_connection_use.py: the real sources are clean; planted uses of the process-wide
connection outside the connection layer and the start-up (in the client) or outside the connection's
own files (in the shared code) fail, and so do the sending methods' names
anywhere in the checked folders, and a narrowed save range in the client's windows and tests or the
manager's; the same words in a comment, or the connection in its own folders, pass."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

SCRIPTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(SCRIPTS)
sys.path.insert(0, SCRIPTS)

import check_connection_use  # noqa: E402

# Planted files: path, a line of it, and whether the check refuses it.
PLANTED = [
    ("client/dictionaries/products/Window.cpp", "    Datacore::DbClient().Execute(reply, &request);", True),
    ("client/framework/results/Frame.h", "    auto& client = Datacore::GetDbClient();", True),
    ("client/sales/editor/tests/EditorTest.cpp", "    previous = Datacore::SetDbClient(&recorder);", True),
    ("client/commons/store/Store.cpp", "    Datacore::DbClient ().ExecuteText();", True),
    ("client/framework/forms/Notes.h", "// Nothing here reaches DbClient(): the store sends.", False),
    ("client/connection/session/Session.cpp", "    Datacore::SetDbClient(&client);", False),
    ("client/app/startup/Startup.cpp", "    previous = Datacore::SetDbClient(&FConnection.Client());", False),
    ("client/app/mainwindow/MainWindow.cpp", "    FStore.Load(*FObject, mode); // was DbClient", False),
    ("client/sales/editor/InvoiceWnd.cpp", "    FObject->LoadFromServer(0);", True),
    ("client/commons/related/Related.cpp", "    order.SaveToServer(std::nullopt, 1);", True),
    ("client/sales/editor/tests/EditorTest.cpp", "    invoice.UpdateOnServer();", True),
    ("client/objectwindows/lists/List.cpp", "    if (Datacore::QueryObjectStatus(type, id))", True),
    ("manager/backups/BackupWnd.cpp", "    backup.DeleteOnServer();", True),
    ("manager/backups/BackupWnd.cpp", "    Datacore::DbClient().Execute(reply, &request);", False),
    ("client/app/startup/Startup.cpp", "    settings.LoadFromServer(0);", True),
    ("client/connection/session/tests/ObjectsTest.cpp", "    user.SaveToServer();", True),
    ("shared/datamodel/fiscalreceipts/FiscalReceipt.cpp", "    invoice.LoadFromServer(0);", True),
    ("shared/datacore/requests/DataObjectRequests.h", "void SendObjectIdsRequest(unsigned typeId);", True),
    ("bench/products/PriceListBench.cpp", "    list.UnlockOnServer();", True),
    ("testsupport/client/Seed.h", "    return object.SaveToServer();", True),
    ("shared/datacore/requests/DataObjectRequests.cpp", "    Datacore::DbClient().Execute(reply);", True),
    ("shared/datamodel/warehouse/tests/StockTakingTest.cpp", "    Datacore::DbClient().ExecuteText();", True),
    ("shared/datacore/requests/DatabaseClient.cpp", "    return *SetDbClient(nullptr);", False),
    ("shared/datacore/requests/tests/DatabaseClientTest.cpp", "    EXPECT_EQ(&DbClient(), &client);", False),
    ("shared/datacore/requests/SelectQuery.h", "// Sent by the store, never through DbClient().", False),
    ("server/business/Objects.cpp", "    object.SaveToServer();", False),
    ("client/sales/editor/InvoiceWnd.h", "// Loads through the store, not LoadFromServer.", False),
    ("client/sales/fiscalreceipt/FiscalReceiptWnd.cpp", "    FDocument->SetSaveColumns(link);", True),
    ("client/objectwindows/editwindows/ObjectBaseWndEx.cpp", "    FObject->SetSkipSaveColumns(range);", True),
    ("client/settings/dialog/tests/DialogTest.cpp", "    user.SetSaveColumns(scope);", True),
    ("manager/windows/ManagerMainWindow.cpp", "    settings.SetSaveColumns(all);", True),
    ("client/commons/store/ObjectStore.cpp", "    object.SetSaveColumns(range);", False),
    ("manager/dbstorage/tests/TreesTest.cpp", "    note.SetSaveColumns(all);", False),
    ("server/business/checks/Stock.cpp", "    stock.SetSaveColumns(columns);", False),
    ("client/ksef/operations/Store.cpp", "// Never SetSaveColumns: the store takes the columns.", False),
]


def run_check(root):
    errors = io.StringIO()
    with contextlib.redirect_stderr(errors):
        code = check_connection_use.main(["--root", root])
    return code, errors.getvalue()


class CheckConnectionUseTest(unittest.TestCase):
    def test_the_client_sends_only_through_its_connections(self):
        code, errors = run_check(ROOT)
        self.assertEqual(code, 0, errors)

    def test_planted_uses(self):
        for path, line, refused in PLANTED:
            with self.subTest(path=path), tempfile.TemporaryDirectory() as root:
                os.makedirs(os.path.join(root, os.path.dirname(path)))
                with open(os.path.join(root, path), "w", encoding="utf-8") as source:
                    source.write("#include <string>\n" + line + "\n")
                code, errors = run_check(root)
                self.assertEqual(code, 1 if refused else 0, errors)
                if refused:
                    self.assertIn(f"{path}:2:", errors)


if __name__ == "__main__":
    unittest.main()
