// A fiscal receipt drawn from a saved goods dispatched note through the main window's windows over
// a real kvserver: the note opened from the inventory documents list, its draw menu reached by keys,
// "Paragon fiskalny" chosen and the question on the differing calculation method answered; the
// main window's fiscal receipt window opens on a receipt of the note's rows that names the note as
// its inventory parent, and its save stores that receipt, after which the note draws nothing more.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/commons/requests/ServerChecks.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "client/sales/fiscalreceipt/FiscalReceiptWnd.h"
#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"
#include "client/warehouse/lists/InventoryDocumentsListWnd.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace FiscalReceiptFromNoteTesting {

using namespace Velmocommons;
using Gxdataspace::TFiscalReceipt;
using Gxdataspace::TGoodsDispatchedNote;

// Both the name the product is seeded with and the one expected in the receipt's rows.
const char* const Product = "Wkręt 4x40";

class FiscalReceiptFromNote : public MainWindowOverKvserver::TMainWindowOverKvserver
{
protected:
    void BeforeLogIn() override
    {
        ClientTest::UseTestSeller(settings);
    }

    // A note in PLN of 3 of a fiscal product to a named recipient, numbered and saved; its id.
    std::uint32_t SaveNote()
    {
        // The product is saved before the note is built, so that the row assigned from it below
        // refers to a stored product.
        Gxdataspace::TProduct product;
        product.Prop<"name">().SetValue(Product);
        product.Prop<"unit_type">().SetValue("szt.");
        product.Prop<"tax_rate">().SetValue(23.0);
        product.Prop<"calc_by">().SetValue(1u);
        product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(200000));
        product.Prop<"fiscal">().SetValue(true);
        product.Prop<"fiscal_name">().SetValue("WKRET 4X40");
        // Comes after the tax rate, the calculation method and the net price are set, as the
        // dependent price is worked out from them.
        product.RecalculateDependentPrice();
        ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        // The note is built inside the callback because its preparation needs the factory context
        // that Make hands over; the id returned by the lambda becomes the result of SaveNote.
        return mainWindow.Registry().Documents().Make(mainWindow, [&](const Clientcommons::TFactoryContext& context) {
            TGoodsDispatchedNote note;
            note.Header<"document_type">().SetValue(TGoodsDispatchedNote::Kind);
            Clientcommons::PrepareGoodsDispatchedNote(note, nullptr, nullptr, context);
            // The number and the recipient are set after the preparation, so these values stand
            // whatever it filled in.
            note.Header<"serial_no">().SetValue("WZ/7/2026");
            note.GetRecipient()->Prop<"name">().SetValue("Hurtownia „Żółw” sp. z o.o.");
            note.GetRecipient()->Prop<"address">().SetValue("ul. Łąkowa 5, 02-495 Warszawa");
            auto* row = static_cast<Gxdataspace::TGoodsDispatchedNoteRecord*>(note.GetNoteRecords()->AddNew());
            row->GetProduct()->Assign(product, false);
            row->SetQuantity(3);
            row->SetInserted(true);
            return static_cast<std::uint32_t>(ConnectionTest::Seed().Save(note));
        });
    }

    // The list from the main window's command, shown in the multi-window view.
    Clientwarehouse::TInventoryDocumentsListWnd& OpenList()
    {
        // The action gives back no window, so the list is looked for by type among the windows of
        // the multi-window view.
        mainWindow.Action("AInventoryDocumentsList")->trigger();
        for (TListWindow* window : xdi.Windows())
            if (auto* list = dynamic_cast<Clientwarehouse::TInventoryDocumentsListWnd*>(window))
                return *list;
        // The method returns a reference and so can neither return null nor use ASSERT; googletest
        // reports the exception as a failure of the test.
        throw std::logic_error("the inventory documents list did not open");
    }

    // Tab to the note's draw button, Space, Down to the fiscal receipt and Enter.
    static void ChooseFiscalReceipt(QWidget& noteWindow)
    {
        auto& button = GuiTest::Child<QPushButton>(noteWindow, "BDrawInvoice");
        // Checked first because Tab passes over a disabled button, which would make the next check
        // fail for a less obvious reason.
        ASSERT_TRUE(button.isEnabled());
        ASSERT_TRUE(GuiTest::TabTo(button));
        QTest::keyClick(&button, Qt::Key_Space);
        // The popup may become active only after the key press has been handled, so it is waited
        // for before the menu is used.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const QString item = QStringLiteral("popDrawFiscalReceipt");
        // A menu just opened may have no active action, hence the null test before the name is
        // read. The limit of eight steps ends the loop if the item is missing or cannot be
        // reached, and the two checks after it then report that.
        for (int step = 0; step < 8 && (menu->activeAction() == nullptr || menu->activeAction()->objectName() != item);
             ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_NE(menu->activeAction(), nullptr);
        ASSERT_EQ(menu->activeAction()->objectName(), item);
        // The question and the receipt window follow from this key, so their answers must already
        // be queued when this method is called.
        QTest::keyClick(menu, Qt::Key_Return);
    }
};

TEST_F(FiscalReceiptFromNote, TheReceiptWindowOpensFilledFromTheNoteAndStoresItsReceipt)
{
    const std::uint32_t noteId = SaveNote();
    ASSERT_GT(noteId, 0u);
    auto& list = OpenList();
    // Selecting by a key that is not listed would leave no single row selected, so the count below
    // shows that the note is there, and Enter later opens this very row.
    list.Frame().SelectByKey(noteId);
    ASSERT_EQ(list.Frame().GetSelectedCount(), 1) << "the saved note is listed";

    // Filled by the answers while the windows are open and checked once they have closed, when
    // their widgets and objects can no longer be relied on.
    QString question;
    std::vector<std::string> shownRows;
    std::vector<double> shownQuantities;
    std::uint32_t shownParentId = 0;
    std::uint32_t shownParentType = 0;
    std::uint32_t savedId = 0;
    bool closedBySave = false;
    const GuiTest::TModalAction saveReceipt = [&](QWidget& modal) {
        auto* window = dynamic_cast<Clientsales::TFiscalReceiptWnd*>(&modal);
        // A window of another type gives a null receipt as well, so one check covers both a wrong
        // window and a wrong object in it.
        auto* receipt = window != nullptr ? dynamic_cast<TFiscalReceipt*>(window->Object()) : nullptr;
        if (receipt == nullptr) {
            ADD_FAILURE() << "not the fiscal receipt window: " << modal.metaObject()->className();
            // Closing the unexpected window lets its modal loop end, so the test fails instead of
            // hanging.
            modal.close();
            return;
        }
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("FiscalReceiptWnd_fromnote")));
        receipt->GetRecords()->ForEachActiveRecord([&](const Gxdataspace::TRegInvoiceRecordBase& record) {
            shownRows.push_back(record.GetProduct()->Prop<"name">().GetValue());
            shownQuantities.push_back(record.GetQuantity());
        });
        // The id and the type name the parent together; both are read before the save, so they
        // show what the window was filled with, not what the server returned.
        shownParentId = receipt->InvoiceData<"inventory_parent_id">().GetValue();
        shownParentType = receipt->InvoiceData<"inventory_parent_type">().GetValue();
        auto& save = GuiTest::Child<QPushButton>(modal, "BSave");
        ASSERT_TRUE(GuiTest::TabTo(save));
        QTest::keyClick(&save, Qt::Key_Space);
        // Read after the save, from the window's own object, which has its id once the receipt is
        // stored; 0 would mean that nothing was saved and stops the test later.
        savedId = receipt->GetId();
        closedBySave = !modal.isVisible();
    };
    bool drawnOff = false;
    // The outer answer drives the note window and queues the inner ones for what opens over it.
    // The order is fixed: first the question, answered Yes with its text kept, then the receipt
    // window.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        if (dynamic_cast<Clientwarehouse::TGoodsDispatchedNoteWnd*>(&modal) == nullptr) {
            ADD_FAILURE() << "not the note window: " << modal.metaObject()->className();
            modal.close();
            return;
        }
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // Answered from inside this answer: both are modal over the note window.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, question), saveReceipt});
        ChooseFiscalReceipt(modal);
        // An ASSERT that fails in ChooseFiscalReceipt leaves only that method, so this check is
        // what shows here that the question or the receipt window never came.
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // Has to be read before Esc closes the note window, and after the receipt's save, which is
        // what turns the button off.
        drawnOff = !GuiTest::Child<QPushButton>(modal, "BDrawInvoice").isEnabled();
        QTest::keyClick(&GuiTest::Child<QPushButton>(modal, "BCancel"), Qt::Key_Escape);
    }});
    list.Frame().List().setFocus();
    // Enter opens the selected note and returns only when its modal window has closed, so all the
    // values above are settled from here on.
    QTest::keyClick(&list.Frame().List(), Qt::Key_Return);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());

    // Only the beginning of the question is compared, so the rest of its wording may change
    // without failing the test.
    EXPECT_TRUE(question.startsWith(QStringLiteral("Metoda obliczeń wybrana dla tego dokumentu WZ"))) << question.toStdString();
    EXPECT_EQ(shownRows, std::vector<std::string>{Product});
    EXPECT_EQ(shownQuantities, std::vector<double>{3});
    EXPECT_EQ(shownParentId, noteId);
    EXPECT_EQ(shownParentType, TGoodsDispatchedNote::Kind);
    ASSERT_GT(savedId, 0u);
    EXPECT_TRUE(closedBySave);
    EXPECT_TRUE(drawnOff) << "a note is drawn from once";

    // Loaded into a new object through the seed store, so the checks below see what the server
    // keeps and not what the window held in memory.
    TFiscalReceipt stored;
    stored.SetId(savedId);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Header<"document_type">().GetValue(), TFiscalReceipt::Kind);
    EXPECT_EQ(stored.InvoiceData<"inventory_parent_id">().GetValue(), noteId);
    EXPECT_EQ(stored.InvoiceData<"inventory_parent_type">().GetValue(), TGoodsDispatchedNote::Kind);
    std::vector<std::pair<std::string, double>> storedRows;
    stored.GetRecords()->ForEachActiveRecord([&](const Gxdataspace::TRegInvoiceRecordBase& record) {
        storedRows.emplace_back(record.GetProduct()->Prop<"name">().GetValue(), record.GetQuantity());
    });
    // One pair per stored row: exactly one row, of the seeded product with quantity 3, so a
    // doubled or dropped row fails as well.
    EXPECT_EQ(storedRows, (std::vector<std::pair<std::string, double>>{{Product, 3}}));
    EXPECT_TRUE(Clientcommons::CheckDocumentOnServer(server.connection, TGoodsDispatchedNote::Kind, noteId));
}

} // namespace FiscalReceiptFromNoteTesting
