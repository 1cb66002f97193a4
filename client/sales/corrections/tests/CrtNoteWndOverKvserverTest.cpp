// The correction note window against a real kvserver on 127.0.0.1, started as a new note: its
// search picks a saved VAT invoice from the invoices pick window, which fills the addressee and
// both corrected parties; typed with keys (the incorrect and the correct content) it saves with its
// number and reads back as typed. Empty contents ask two questions in order, and a No keeps the
// window open with everything typed and stores nothing, as does a date of issue the server refuses.
// The window drawn at 100 % and 200 %.
#include "client/sales/corrections/CrtNoteWnd.h"

#include "client/commons/factories/InvoiceFactory.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/invoicelists/windows/InvoicesPickWnd.h"
#include "client/invoicelists/windows/tests/InvoicesListFixture.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/corrections/CrtFrame.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "testsupport/client/InvoiceWindowHost.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Clientsales::TCrtNoteWnd;
using Gxdataspace::TCrtNote;
using SalesEditorTest::TWindowHostEditor;

// Every party gets the same country key 1, so parties made here differ only in name, address and
// NIP, the values the tests compare later.
void SetNoteParty(Gxdataspace::TCustomer& party, const char* name, const char* address, const char* nip)
{
    party.Prop<"name">().SetValue(name);
    party.Prop<"address">().SetValue(address);
    party.Prop<"nip">().SetValue(nip);
    party.Prop<"country">().SetValue(1u);
}

// One correction note window and one invoices pick window live side by side on the same recorded
// connection. Tests act on the first and reach the second through the search callback set in
// SetUp.
class CrtNoteWndOverKvserver : public InvoiceListsTest::InvoicesListWndOverKvserver
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        // The base goes first, because the server and settings used below are inherited from it.
        InvoicesListWndOverKvserver::SetUp();
        ClientTest::UseTestSeller(settings);
        window = std::make_unique<TCrtNoteWnd>(server.recorder, settings, nullptr);
        // The invoices pick window answers the search, as the window registry wires it.
        window->PickStoredDocument =
            [this](std::uint32_t kindFilter) -> std::optional<Clientsales::TStoredDocument> {
            // Noted before the pick window opens, so a test can check the filter even when the
            // pick is cancelled.
            pickedFilter = kindFilter;
            // The same pick window serves every search of a test, so kinds left from an earlier
            // search must go first.
            pick.DocumentKinds.clear();
            // Bit n of the filter stands for document kind n. A filter of 1u << 1, which is 2,
            // gives the set {1}; a filter of 0 leaves the set empty, which here means no
            // restriction. Bit 0 is not read.
            for (std::uint32_t kind = 1; kind <= 25; ++kind)
                if ((kindFilter & (1u << kind)) != 0)
                    pick.DocumentKinds.insert(kind);
            const std::optional<Clientinvoicelists::TPickedInvoice> picked = pick.PickInvoice(*window);
            if (!picked)
                return std::nullopt;
            return Clientsales::TStoredDocument{picked->kind, picked->id};
        };
    }

    // Stores the invoice that the searches pick and returns its id. Its issuer should turn up as
    // the corrected seller, its recipient as both the addressee and the corrected purchaser.
    std::uint32_t SaveSoldInvoice()
    {
        Gxdataspace::TRegularInvoice invoice;
        SetNoteParty(*invoice.GetIssuer(), "Orvanta Handel sp. z o.o.", "ul. Długa 1, 00-001 Warszawa",
                     "1234563218");
        SetNoteParty(*invoice.GetRecipient(), "Hurtownia „Żółw”", "ul. Łąkowa 5, 02-495 Warszawa",
                     "7251801126");
        return SaveInvoice(invoice, "FV/7/2026", false);
    }

    // Runs the note through the same factory call as any new invoice, with the host as its editor.
    // The host's drive function works on the window while this call is under way, so it must be
    // set before. The result is the stored id, or 0 when the note was given up.
    std::uint32_t NewNote(TWindowHostEditor& host)
    {
        Gxdataspace::TDocumentType kind = TCrtNote::Kind;
        return Clientcommons::NewInvoice(
            kind, false, nullptr, nullptr,
            {settings, host, ConnectionTest::Seed().Store(), {}, &Gxdataspace::Currencies(), 0});
    }

    // Enter on the invoice in the pick window once it shows.
    void PickOnceShown(std::uint32_t invoiceId)
    {
        // The click on the search button does not return until the pick window closes, so this has
        // to be queued before that click. The id is captured by value because the timer fires
        // after this function has returned.
        QTimer::singleShot(0, [this, invoiceId] {
            // A failed assertion here leaves only the lambda, not the test that queued it.
            ASSERT_TRUE(QTest::qWaitFor([this] { return pick.isVisible(); }));
            pick.Frame().SelectByKey(invoiceId);
            pick.Frame().List().setFocus();
            QTest::keyClick(&pick.Frame().List(), Qt::Key_Return);
        });
    }

    template <typename TChild> TChild& Part(const char* name) const
    {
        return GuiTest::Child<TChild>(*window, name);
    }
    // A widget of the corrected invoice's frame, whose names the number frame shares.
    template <typename TChild> TChild& Corrected(const char* name) const
    {
        // The lookup starts at the corrected invoice's frame, because a search for ESerialNo over
        // the whole window could find the note's own number instead.
        return GuiTest::Child<TChild>(window->CorrectedInvoiceFrame(), name);
    }
    // The cast to a reference throws std::bad_cast if the window holds another kind of document.
    TCrtNote& Shown() const { return dynamic_cast<TCrtNote&>(*window->Object()); }
    // Selects the present content first, so that typing replaces it instead of adding to it. The
    // two casts are needed because QLineEdit and QPlainTextEdit share no base class with
    // selectAll.
    static void TypeInto(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(edit))
            line->selectAll();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(edit))
            plain->selectAll();
        GuiTest::TypeText(edit, text);
    }

    // Declared before the window whose callback uses it, so it is destroyed after that window.
    Clientinvoicelists::TInvoicesPickWnd pick{server.recorder};
    std::unique_ptr<TCrtNoteWnd> window;
    // Starts with a value no test expects, since 0 is a real filter and could not be told from a
    // search that never called back.
    std::uint32_t pickedFilter = 0xffffffff;
};

TEST_F(CrtNoteWndOverKvserver, APickedInvoiceFillsTheNoteWhichIsStoredAsTyped)
{
    const std::uint32_t invoiceId = SaveSoldInvoice();
    TWindowHostEditor host(*window);
    std::string shownNumber;
    // Captures by reference; the locals it uses outlive the NewNote call that runs it.
    host.drive = [&] {
        EXPECT_FALSE(Part<QWidget>("DuplicateFrame").isVisible()) << "not a duplicate";
        EXPECT_TRUE(Part<QWidget>("DateOfSaleFrame").isVisible()) << "a note shows the sale date";
        EXPECT_FALSE(Part<QWidget>("EKsefNo").isVisible());
        PickOnceShown(invoiceId);
        QTest::mouseClick(&Corrected<QToolButton>("SBSearch"), Qt::LeftButton);
        EXPECT_EQ(pickedFilter, 0u) << "no corrected kind yet: every kind";
        EXPECT_EQ(Corrected<QLineEdit>("ESerialNo").text(), QStringLiteral("FV/7/2026"));
        EXPECT_EQ(Part<QLineEdit>("ECISellerName").text(), QStringLiteral("Orvanta Handel sp. z o.o."));
        EXPECT_EQ(Part<QLineEdit>("ECIPurchaserNIP").text(), QStringLiteral("7251801126"));
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("RecipientFrame"), "EName").text(),
                  QStringLiteral("Hurtownia „Żółw”"));
        TypeInto(&Part<QPlainTextEdit>("MIncorrect"), QStringLiteral("Nabywca: ul. Łąkowa 50"));
        TypeInto(&Part<QPlainTextEdit>("MCorrected"), QStringLiteral("Nabywca: ul. Łąkowa 5 – lokal 2"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("CrtNoteWnd")));
        // Read before the save closes the window, to be compared with the number in the store.
        shownNumber = Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo();
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    settings.SeqNoMode = 2;
    const std::uint32_t id = NewNote(host);
    ASSERT_GT(id, 0u);

    // A fresh object loaded by id, so the checks below see what the store holds and not what the
    // window still has in memory.
    TCrtNote stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Header<"serial_no">().GetValue(), shownNumber);
    EXPECT_EQ(stored.Header<"document_type">().GetValue(), 4u);
    EXPECT_EQ(stored.Corrected<"ci_serial_no">().GetValue(), "FV/7/2026");
    // This stored kind is what narrows the search of the reopened note further down: kind 1 gives
    // the filter 1u << 1.
    EXPECT_EQ(stored.Corrected<"ci_type">().GetValue(), 1u);
    EXPECT_EQ(stored.GetRecipient()->Prop<"name">().GetValue(), "Hurtownia „Żółw”");
    EXPECT_EQ(stored.GetCorrectedSeller()->Prop<"name">().GetValue(), "Orvanta Handel sp. z o.o.");
    EXPECT_EQ(stored.GetCorrectedSeller()->Prop<"nip">().GetValue(), "1234563218");
    EXPECT_EQ(stored.GetCorrectedPurchaser()->Prop<"name">().GetValue(), "Hurtownia „Żółw”");
    EXPECT_EQ(stored.GetIncorrectDataProperty()->GetValue(), "Nabywca: ul. Łąkowa 50");
    EXPECT_EQ(stored.GetCorrectedDataProperty()->GetValue(), "Nabywca: ul. Łąkowa 5 – lokal 2");

    // Opened again by its id the note shows what was stored; the search lists VAT invoices only,
    // and a cancelled one keeps the reference.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        EXPECT_EQ(Part<QPlainTextEdit>("MIncorrect").toPlainText(), QStringLiteral("Nabywca: ul. Łąkowa 50"));
        EXPECT_EQ(Part<QLineEdit>("ECIPurchaserName").text(), QStringLiteral("Hurtownia „Żółw”"));
        // Queued before the click for the same reason as in PickOnceShown, but it leaves the list
        // with Escape, so the callback returns nullopt.
        QTimer::singleShot(0, [this] {
            ASSERT_TRUE(QTest::qWaitFor([this] { return pick.isVisible(); }));
            QTest::keyClick(&pick.Frame().List(), Qt::Key_Escape);
        });
        QTest::mouseClick(&Corrected<QToolButton>("SBSearch"), Qt::LeftButton);
        EXPECT_EQ(pickedFilter, 1u << 1);
        EXPECT_EQ(Corrected<QLineEdit>("ESerialNo").text(), QStringLiteral("FV/7/2026"));
        // With nothing changed, Escape closes the note without a question, so no further answer is
        // queued.
        Corrected<QLineEdit>("ESerialNo").setFocus();
        QTest::keyClick(&Corrected<QLineEdit>("ESerialNo"), Qt::Key_Escape);
    }});
    EXPECT_FALSE(window->EditObject(area, id)) << "closed without a save";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(CrtNoteWndOverKvserver, EmptyContentsAskInOrderAndANoStoresNothing)
{
    const std::uint32_t invoiceId = SaveSoldInvoice();
    TWindowHostEditor host(*window);
    host.drive = [&] {
        PickOnceShown(invoiceId);
        QTest::mouseClick(&Corrected<QToolButton>("SBSearch"), Qt::LeftButton);
        TypeInto(&GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
                 QStringLiteral("NK/1/2026"));
        QString incorrect;
        QString corrected;
        // The answers are used in order: Yes to the first question lets the save go on to the
        // second, where No stops it. Each string receives the text of its box.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, incorrect),
                               GuiTest::PressAndKeep(QMessageBox::No, corrected)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(incorrect.contains(QStringLiteral("treści korygowanej"))) << incorrect.toStdString();
        EXPECT_TRUE(corrected.contains(QStringLiteral("treści prawidłowej"))) << corrected.toStdString();
        EXPECT_TRUE(window->isVisible());
        // An id of 0 shows that the object in the window was never stored.
        EXPECT_EQ(Shown().GetId(), 0u);
        EXPECT_EQ(Corrected<QLineEdit>("ESerialNo").text(), QStringLiteral("FV/7/2026"));
        // Typed input makes the window ask before it closes, so the answer must be queued before
        // reject.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    Clientinvoicelists::TInvoicesListWnd& list = *OpenList();
    list.SetViewKind(0);
    // Counted after the invoice was saved and before the note is started, so only a stored note
    // could change the number.
    const int listed = list.Frame().GetRecordCount();
    settings.SeqNoMode = 0;
    EXPECT_EQ(NewNote(host), 0u);
    // Without reading the list again the count would stay the same even if a note had been stored.
    list.Refresh();
    EXPECT_EQ(list.Frame().GetRecordCount(), listed) << "no note stored";
}

TEST_F(CrtNoteWndOverKvserver, ARefusedDateOfIssueKeepsTheNoteOpenAndStoresNothing)
{
    ClientTest::TRefusingDates refusing(server.recorder);
    // Replaces the window from SetUp by one whose requests go through the refusing connection. It
    // has no search callback, so this test picks no invoice.
    window = std::make_unique<TCrtNoteWnd>(refusing, settings, nullptr);
    TWindowHostEditor host(*window);
    host.drive = [&] {
        // The correct content stays empty, yet the first box is the refusal: the date is checked
        // before the question about that content.
        TypeInto(&Part<QPlainTextEdit>("MIncorrect"), QStringLiteral("Nabywca: Hurtownia Zółw"));
        QString error;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(error, QString::fromUtf8(ClientTest::DateRefusal));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Shown().GetId(), 0u);
        EXPECT_EQ(Part<QPlainTextEdit>("MIncorrect").toPlainText(), QStringLiteral("Nabywca: Hurtownia Zółw"));
        // Stops here if nothing was asked, since the next line reads the first request.
        ASSERT_EQ(refusing.asked.size(), 1u);
        EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(refusing.asked[0], "documenttype"), "4");
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewNote(host), 0u);
    // The window uses the refusing connection, a local that ends with this test, while the fixture
    // would keep the window longer. It is therefore destroyed here first.
    window.reset();
}

} // namespace
