// The goods notes' parties from the customers dictionary, by keys, against a real kvserver: the
// supplier of a goods received note completed from a few typed letters of its name (Down, Enter),
// the recipient of a goods dispatched note picked with the "..." button's pick window (Tab, Space,
// Enter); the fields filled stay in the Tab chain; an Alt letter pressed in the filled NIP types
// nothing; the saved note holds the dictionary's name, address and NIP, and its first save says its
// number in the status bar of the main window the note opened over.
#include "NoteWindowFixture.h"

#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"
#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "testsupport/client/TabWalk.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QLabel>
#include <QToolButton>
#include <cstdio>

namespace {

using namespace Clientwarehouse;
using WarehouseDocumentsTest::TNoteWindowHost;

const QString SupplierName = QStringLiteral("Hurtownia Śrub „Gwint” sp. z o.o.");
const QString PurchaserName = QStringLiteral("Piekarnia „Żytnia” s.c.");

class NotePartiesOverKvserver : public WarehouseDocumentsTest::TNoteWindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SeedStock({"Śruba M8"}, 10));
        // relation: 2 supplier, 1 purchaser.
        SeedCustomer(SupplierName, "ul. Stalowa 3, 31-200 Kraków", "6762475897", 2);
        SeedCustomer(PurchaserName, "ul. Piekarska 1, 60-101 Poznań", "7791011327", 1);
        main.statusBar();
    }
    void TearDown() override { main.statusBar()->clearMessage(); }

    static void SeedCustomer(const QString& name, const char* address, const char* nip, std::uint32_t relation)
    {
        Gxdataspace::TCustomer customer;
        customer.Prop<"name">().SetValue(name.toStdString());
        customer.Prop<"address">().SetValue(address);
        customer.Prop<"nip">().SetValue(nip);
        customer.Prop<"relation">().SetValue(relation);
        ASSERT_GT(ConnectionTest::Seed().Save(customer, {.dictionaryParam = 0}), 0u);
    }

    // Tab to the window's Save and Space on it; Yes to saving the note without goods; the window
    // closes saved.
    static void SaveByKeys(QWidget& window)
    {
        QPushButton& save = GuiTest::Child<QPushButton>(window, "BSave");
        ASSERT_TRUE(GuiTest::TabTo(save));
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window.isVisible());
    }

    // The parties' pick as the main window makes it: the customer editor adds through it.
    Clientdictionaries::TCustomerWnd customerEditor{server.recorder};
    Clientdictionaries::TCustomersListViewWnd customersView;
    Clientdictionaries::TCustomersPickWnd customersPick{server.recorder, customerEditor, customersView};
    QMainWindow main;
};

TEST_F(NotePartiesOverKvserver, AReceivedNotesSupplierCompletesFromTypedLettersAndIsStored)
{
    TGoodsReceivedNoteWnd window(server.recorder, settings, *pick, &customersPick, &main);
    TNoteWindowHost host(window);
    std::uint32_t savedId = 0;
    host.drive = [&] {
        auto& supplier = GuiTest::Child<Clientdictionaries::TCustomerFrame>(window, "SupplierFrame");
        ASSERT_TRUE(GuiTest::TabTo(GuiTest::Child<QLineEdit>(supplier, "EName")));
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(supplier, "EName"), QStringLiteral("gwint"));
        QAbstractItemView* popup = GuiTest::Child<QLineEdit>(supplier, "EName").completer()->popup();
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); })) << "no completion shown";
        // Only the supplier: the purchaser is not of the supplier's range.
        EXPECT_EQ(GuiTest::Child<QLineEdit>(supplier, "EName").completer()->completionCount(), 1);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        EXPECT_EQ(GuiTest::Child<QLineEdit>(supplier, "EName").text(), SupplierName);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(supplier, "ENIP").text(), QStringLiteral("6762475897"));
        EXPECT_EQ(GuiTest::Child<QPlainTextEdit>(supplier, "MAddress").toPlainText(), QStringLiteral("ul. Stalowa 3, 31-200 Kraków"));
        // The NIP is the next field Tab gives after the name's own buttons and the address.
        ASSERT_TRUE(GuiTest::TabTo(GuiTest::Child<QLineEdit>(supplier, "ENIP")));
        QTest::keyClick(&GuiTest::Child<QLineEdit>(supplier, "ENIP"), Qt::Key_End);
        QTest::keyClick(&GuiTest::Child<QLineEdit>(supplier, "ENIP"), Qt::Key_Q, Qt::AltModifier);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(supplier, "ENIP").text(), QStringLiteral("6762475897"));
        ASSERT_NO_FATAL_FAILURE(SaveByKeys(window));
        savedId = window.Object()->GetId();
    };
    EXPECT_EQ(Clientcommons::NewGoodsReceivedNote(Gxdataspace::TGoodsReceivedNote::Kind, nullptr, nullptr, Context(host)),
              savedId);
    ASSERT_GT(savedId, 0u);
    Gxdataspace::TGoodsReceivedNote stored;
    stored.SetId(savedId);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetSupplier()->Prop<"name">().GetValue(), SupplierName.toStdString());
    EXPECT_EQ(stored.GetSupplier()->Prop<"nip">().GetValue(), "6762475897");
    EXPECT_EQ(stored.GetSupplier()->Prop<"address">().GetValue(), "ul. Stalowa 3, 31-200 Kraków");
    const std::string number = stored.Header<"serial_no">().GetValue();
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(main.statusBar()->currentMessage(), QString::fromStdString("Zapisano dokument " + number + "."));
}

TEST_F(NotePartiesOverKvserver, ADispatchedNotesRecipientIsPickedByTheButtonAndIsStored)
{
    TGoodsDispatchedNoteWnd window(server.recorder, settings, *pick, &customersPick, &main);
    TNoteWindowHost host(window);
    std::uint32_t savedId = 0;
    host.drive = [&] {
        auto& recipient = GuiTest::Child<Clientdictionaries::TCustomerFrame>(window, "RecipientFrame");
        const GuiTest::TTabRound round = GuiTest::PressTabRound(*window.focusWidget());
        EXPECT_EQ(GuiTest::UnreachedStops(window, round), std::vector<QWidget*>{})
            << GuiTest::WidgetPaths(GuiTest::UnreachedStops(window, round)).toStdString();
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto* found = modal.findChild<Clientdictionaries::TCustomersPickWnd*>();
            ASSERT_NE(found, nullptr);
            // Purchasers only: the one purchaser is the list's first row.
            ASSERT_EQ(found->Frame().GetRecordCount(), 1);
            ASSERT_TRUE(GuiTest::TabTo(found->Frame().List()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }});
        ASSERT_TRUE(GuiTest::TabTo(GuiTest::Child<QToolButton>(recipient, "SBName")));
        QTest::keyClick(&GuiTest::Child<QToolButton>(recipient, "SBName"), Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        EXPECT_EQ(GuiTest::Child<QLineEdit>(recipient, "EName").text(), PurchaserName);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(recipient, "ENIP").text(), QStringLiteral("7791011327"));
        ASSERT_NO_FATAL_FAILURE(SaveByKeys(window));
        savedId = window.Object()->GetId();
    };
    EXPECT_EQ(Clientcommons::NewGoodsDispatchedNote(Gxdataspace::TGoodsDispatchedNote::Kind, nullptr, nullptr,
                                                    Context(host)),
              savedId);
    ASSERT_GT(savedId, 0u);
    Gxdataspace::TGoodsDispatchedNote stored;
    stored.SetId(savedId);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetRecipient()->Prop<"name">().GetValue(), PurchaserName.toStdString());
    EXPECT_EQ(stored.GetRecipient()->Prop<"nip">().GetValue(), "7791011327");
}

} // namespace
