// The accounting note window against a real kvserver on 127.0.0.1, started as a new note with the
// company's defaults: typed with keys (number, a recipient with Polish letters, cash in 7 days and
// three rows) it is stored and reads back as typed with the sums the data model gives. A refused
// save (a row amount that is no number, a recipient without address answered No) keeps the
// window open with everything typed and stores nothing. Esc in the rows' grid keeps the window.
// The advanced dialog's headers choice stays for the next note. Saved as a signed PDF and sent by
// e-mail (to the fake SMTP server), the note is saved first and the address goes into its recipient.
// Windows drawn at 100 % and 200 %.
#include "client/accountingdocs/accountingnotes/AccountingNoteAdvancedWnd.h"
#include "client/accountingdocs/accountingnotes/AccountingNoteHeadersFrame.h"
#include "client/accountingdocs/accountingnotes/AccountingNoteRecordsFrame.h"
#include "client/accountingdocs/accountingnotes/AccountingNoteWindows.h"
#include "client/accountingdocs/accountingnotes/AccountingNoteWnd.h"
#include "client/accountingdocs/paymentdocs/NotePaymentsWnd.h"
#include "client/accountingdocs/paymentdocs/PaymentWnd.h"
#include "client/commons/email/RememberedSecrets.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/documents/frames/PaymentTimingFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/render/printing/Printing.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/FakeSmtpAccount.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/OutputModals.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/SettingsTestFolder.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/ksef/TestPkcs12.h"
#include "testsupport/mail/FakeSmtpServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using Clientaccountingdocs::TAccountingNoteRecordsFrame;
using Clientaccountingdocs::TAccountingNoteWnd;
using Gxdataspace::TAccountingNote;
using Velmocommons::Currency;

// Each test gets its own window over a recorder that keeps the requests sent to the server, so a
// test can check what the window shows as well as what was sent. The window is modal: a test
// queues a handler with AnswerModals, calls NewAccountingNote, and the handler types and clicks
// while that call is still blocked. Checks after the call see the closed window and the store.
class AccountingNoteWndOverKvserver : public ClientTest::TKvServerSettingsTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base would leave just the base's SetUp; the macro ends this one
        // too, before it uses a server that is not there.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerSettingsTest::SetUp());
        // The amounts in words name the currencies of this server's dictionary.
        Gxdataspace::ReloadCurrencies();
        // Gives the company a seller, which the first test finds again as the stored note's
        // issuer.
        ClientTest::UseTestSeller(settings);
        // Typed numbers; the company's terms are a transfer in 14 days, which the test changes.
        settings.SeqNoMode = 0;
        settings.PaymentMode = 1;
        settings.PaymentTiming = 1;
        settings.PaymentTimingCount = 14;
        // Made last, when the settings hold the defaults that a new note starts from.
        window =
            std::make_unique<TAccountingNoteWnd>(server.recorder, settings, currencies, payment, nullptr);
    }

    template <typename TChild> TChild& Part(const char* name) const
    {
        return GuiTest::Child<TChild>(*window, name);
    }
    TAccountingNoteRecordsFrame& Records() const { return window->RecordsFrame(); }
    Listcontrols::TSmartListView& Grid() const { return Records().ListView(); }
    // A cast to a reference throws std::bad_cast when the window holds another kind of object, so
    // a wrong type ends the test at once.
    TAccountingNote& Shown() const { return dynamic_cast<TAccountingNote&>(*window->Object()); }

    // Selects the old content first, so that the typed text replaces it instead of being added to
    // it. The two casts pick the edit's real type; for another widget nothing is selected.
    static void TypeInto(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(edit))
            line->selectAll();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(edit))
            plain->selectAll();
        GuiTest::TypeText(edit, text);
    }
    // Types the text into the grid's cell and confirms it with Enter.
    void TypeCell(int row, int column, const QString& text) const
    {
        // Key events need an active window, and a message box closed just before may have taken
        // the activation away.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        Grid().Items().Select(Grid().Items().GetItems(row), column);
        Grid().setFocus();
        // The first character opens the cell's editor, which takes the focus; the remaining ones
        // are typed into it and Enter confirms them.
        GuiTest::TypeText(&Grid(), text.left(1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        GuiTest::TypeText(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // The address is the one part that varies: the tests of a refused or questioned recipient pass
    // an empty one, with name and NIP still filled.
    void TypeRecipient(const QString& address) const
    {
        auto& recipient = Part<Clientdictionaries::TCustomerFrame>("RecipientFrame");
        TypeInto(&GuiTest::Child<QLineEdit>(recipient, "EName"), QStringLiteral("Hurtownia „Żółw” Śląsk"));
        TypeInto(&GuiTest::Child<QPlainTextEdit>(recipient, "MAddress"), address);
        TypeInto(&GuiTest::Child<QLineEdit>(recipient, "ENIP"), QStringLiteral("7251801126"));
    }
    // Cash, 7 days, chosen with keys.
    void TypeCashInSevenDays() const
    {
        // Home picks the first payment form, which is stored as cash. The day count is selected
        // before typing, otherwise the 7 would join the company's 14, and Tab leaves the box so
        // that its edit is finished.
        auto& terms = Part<Clientdocuments::TPaymentTermsFrame>("PaymentTermsFrame");
        GuiTest::Child<QComboBox>(terms, "CBPaymentMode").setFocus();
        QTest::keyClick(&GuiTest::Child<QComboBox>(terms, "CBPaymentMode"), Qt::Key_Home);
        GuiTest::Child<QSpinBox>(terms, "EPaymentTimingCounter").setFocus();
        GuiTest::Child<QSpinBox>(terms, "EPaymentTimingCounter").selectAll();
        QTest::keyClicks(&GuiTest::Child<QSpinBox>(terms, "EPaymentTimingCounter"), QStringLiteral("7"));
        QTest::keyClick(&GuiTest::Child<QSpinBox>(terms, "EPaymentTimingCounter"), Qt::Key_Tab);
    }
    // A new note already has one row, so two clicks on BAdd make three. The amounts round to
    // debits of 1 234,50 and 2,68 and a credit of 0,01, which gives the sums 1 237,18 and 0,01
    // that several tests expect.
    void TypeThreeRows() const
    {
        TypeCell(0, TAccountingNoteRecordsFrame::TitleColumn, QStringLiteral("Refaktura – czynsz za lokal"));
        TypeCell(0, TAccountingNoteRecordsFrame::DebitColumn, QStringLiteral("1234,5"));
        QTest::mouseClick(Records().BAdd, Qt::LeftButton);
        TypeCell(1, TAccountingNoteRecordsFrame::TitleColumn, QStringLiteral("Zaliczka na poczet usług"));
        TypeCell(1, TAccountingNoteRecordsFrame::CreditColumn, QStringLiteral("0.005"));
        QTest::mouseClick(Records().BAdd, Qt::LeftButton);
        TypeCell(2, TAccountingNoteRecordsFrame::TitleColumn, QStringLiteral("Opłata za media – źródło"));
        TypeCell(2, TAccountingNoteRecordsFrame::DebitColumn, QStringLiteral("2.675"));
    }
    // The requests of an action on a note sent since the first-th request.
    std::vector<Datacore::TRequest> NoteRequests(Protocol::TAction action, std::size_t first = 0) const
    {
        // Fields hold numbers as decimal text, hence the comparison with to_string. A test that
        // notes the number of requests so far and passes it as first sees just what was sent
        // later; a first at the end of the list gives an empty result.
        std::vector<Datacore::TRequest> found;
        for (std::size_t i = first; i < server.recorder.requests.size(); ++i) {
            const Datacore::TRequest& request = server.recorder.requests[i];
            if (ClientTest::TLoggedInKvServer::Field(request, "action") == std::to_string(action) &&
                ClientTest::TLoggedInKvServer::Field(request, "objecttype") ==
                    std::to_string(TAccountingNote::TypeId))
                found.push_back(request);
        }
        return found;
    }
    // Number, recipient, terms and rows of a note that prints.
    void TypePrintableNote(const QString& number) const
    {
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            number);
        TypeRecipient(QStringLiteral("ul. Źródlana 5, 90-001 Łódź"));
        TypeCashInSevenDays();
        TypeThreeRows();
    }
    static QString FlatPdfText(const QString& path)
    {
        // Text taken from a PDF breaks wherever the layout does, so runs of white space become one
        // space and a table row can be compared as a single line. Without a text the result is
        // empty, which the tests notice as a missing part.
        const std::optional<QString> text = GuiTest::PdfText(path);
        return text.has_value()
                   ? QString(*text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "))
                   : QString();
    }
    std::size_t StoredNotes() const
    {
        // Counts the insert and update requests sent for accounting notes, not the rows in the
        // database; 0 therefore means that the window did not even try to save.
        std::size_t saves = 0;
        for (const Datacore::TRequest& request : server.recorder.requests) {
            const std::string action = ClientTest::TLoggedInKvServer::Field(request, "action");
            const bool save = action == std::to_string(Protocol::ActionInsertObject) ||
                              action == std::to_string(Protocol::ActionUpdateObject);
            if (save && ClientTest::TLoggedInKvServer::Field(request, "objecttype") ==
                            std::to_string(TAccountingNote::TypeId))
                ++saves;
        }
        return saves;
    }

    // Declared before the window, which is given these three, so that they are destroyed after it.
    Companysettings::TMySettings settings;
    Clientdictionaries::TCurrencySelectWnd currencies;
    Clientaccountingdocs::TPaymentWnd payment{false};
    std::unique_ptr<TAccountingNoteWnd> window;
};

TEST_F(AccountingNoteWndOverKvserver, ANoteTypedWithKeysIsStoredAndReadsBackAsTyped)
{
    // The handler runs inside the modal loop of NewAccountingNote further below. An ASSERT in it
    // leaves just the handler, so the checks after the call still run.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        EXPECT_EQ(Records().GetItemCount(), 1) << "a new note has one empty row";
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            QStringLiteral("NK/7/2026"));
        TypeRecipient(QStringLiteral("ul. Źródlana 5, 90-001 Łódź"));
        TypeCashInSevenDays();
        TypeThreeRows();
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("AccountingNoteWnd")));
        // Save closes the window, which ends the modal loop and lets NewAccountingNote return the
        // new id.
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    }});
    const std::uint32_t id = Clientaccountingdocs::NewAccountingNote(*window);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_GT(id, 0u);
    EXPECT_EQ(StoredNotes(), 1u) << "one insert, read back only after a save that keeps the window";

    // A new object is loaded by id, so the comparison reads what the server stored and not what
    // the window still holds in memory.
    TAccountingNote stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Header<"serial_no">().GetValue(), "NK/7/2026");
    EXPECT_EQ(stored.Header<"document_type">().GetValue(), Gxdataspace::KindAccountingNote);
    EXPECT_EQ(stored.GetRecipient()->Prop<"name">().GetValue(), "Hurtownia „Żółw” Śląsk");
    EXPECT_EQ(stored.GetRecipient()->Prop<"address">().GetValue(), "ul. Źródlana 5, 90-001 Łódź");
    EXPECT_EQ(stored.GetRecipient()->Prop<"nip">().GetValue(), "7251801126");
    EXPECT_EQ(stored.GetIssuer()->Prop<"name">().GetValue(), "Orvanta Handel sp. z o.o.");
    const Gxdataspace::TPaymentTerms& terms = *stored.GetPaymentTerms();
    EXPECT_EQ(terms.Prop<"mode">().GetValue(), Gxdataspace::PaymentFormCash);
    EXPECT_EQ(terms.Prop<"timing">().GetValue(), 1u);
    // The 7 typed by the test, not the 14 of the company's settings, while the timing stays as the
    // settings gave it.
    EXPECT_EQ(terms.Prop<"counter">().GetValue(), 7);
    const Gxdataspace::TAccountingNoteRecordsList& records = *stored.GetRecords();
    ASSERT_EQ(records.GetItemCount(), 3);
    // Debit and credit in ten-thousandths: "1234,5" is 12345000, "0.005" is rounded to 0,01 and
    // stored as 100, "2.675" is rounded to 2,68 and stored as 26800. The rounding is thus part of
    // the stored value, not just of its display.
    const std::tuple<const char*, std::int64_t, std::int64_t> expected[] = {
        {"Refaktura – czynsz za lokal", 12345000, 0},
        {"Zaliczka na poczet usług", 0, 100},
        {"Opłata za media – źródło", 26800, 0},
    };
    for (int row = 0; row < 3; ++row) {
        const auto& [title, debit, credit] = expected[row];
        EXPECT_EQ(records.GetItem(row)->Prop<"title">().GetValue(), title);
        EXPECT_EQ(records.GetItem(row)->Prop<"debit">().GetValue(), Currency::FromScaled(debit)) << row;
        EXPECT_EQ(records.GetItem(row)->Prop<"credit">().GetValue(), Currency::FromScaled(credit)) << row;
    }
    // 12345000 + 0 + 26800; the middle row has a credit alone.
    EXPECT_EQ(records.GetDebitTotal(), Currency::FromScaled(12371800));
    EXPECT_EQ(records.GetCreditTotal(), Currency::FromScaled(100));

    // Opened again by its id the note shows what was stored; Esc in the grid keeps the window.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        EXPECT_EQ(Records().GetItemCount(), 3);
        EXPECT_EQ(Grid().Items().GetItems(1).GetValues(TAccountingNoteRecordsFrame::CreditColumn).toString(),
                  QStringLiteral("0,01"));
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        Grid().setFocus();
        QTest::keyClick(&Grid(), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible()) << "Esc stays the grid's";
        // From a button the same key reaches the window and closes it. Nothing was changed, so no
        // question about typed input is expected.
        Part<QPushButton>("BAdvanced").setFocus();
        QTest::keyClick(&Part<QPushButton>("BAdvanced"), Qt::Key_Escape);
    }});
    QWidget caller;
    // EditObject reports whether something was saved, so closing with Esc gives false.
    EXPECT_FALSE(window->EditObject(caller, id)) << "closed without a save";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(AccountingNoteWndOverKvserver, ARowAmountThatIsNoNumberKeepsTheWindowOpenAndStoresNothing)
{
    GuiTest::AnswerModals({[&](QWidget&) {
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            QStringLiteral("NK/8/2026"));
        TypeRecipient(QStringLiteral("ul. Źródlana 5, 90-001 Łódź"));
        TypeCell(0, TAccountingNoteRecordsFrame::TitleColumn, QStringLiteral("Kara umowna"));
        // Starts like a valid amount, so a reader that stops at the first bad character would
        // store 12,30 instead of refusing it.
        TypeCell(0, TAccountingNoteRecordsFrame::DebitColumn, QStringLiteral("12,3x"));
        QString error;
        // Queued from inside the outer handler, for the message box that the next click opens on
        // top of the note window.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(error.contains(QStringLiteral("12,3x"))) << error.toStdString();
        EXPECT_TRUE(window->isVisible());
        // An id of 0 marks a note the server has not stored yet.
        EXPECT_EQ(Shown().GetId(), 0u);
        EXPECT_EQ(Grid().Items().GetItems(0).GetValues(TAccountingNoteRecordsFrame::DebitColumn).toString(),
                  QStringLiteral("12,3x"));
        EXPECT_EQ(
            GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("RecipientFrame"), "EName")
                .text(),
            QStringLiteral("Hurtownia „Żółw” Śląsk"));
        // The window still holds typed input, so closing it asks first; the queued answer gives
        // the input up and the modal loop can end.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }});
    // Closing without a save gives 0 instead of an id.
    EXPECT_EQ(Clientaccountingdocs::NewAccountingNote(*window), 0u);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(StoredNotes(), 0u);
}

TEST_F(AccountingNoteWndOverKvserver, ARecipientWithoutAddressIsAskedAboutAndANoStoresNothing)
{
    GuiTest::AnswerModals({[&](QWidget&) {
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            QStringLiteral("NK/9/2026"));
        // Name and NIP are typed but the address stays empty, which leads to a question here and
        // not to a refusal.
        TypeRecipient(QString());
        TypeCell(0, TAccountingNoteRecordsFrame::TitleColumn, QStringLiteral("Kara umowna"));
        QString question;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // Compared with the translation of the same key, so a reworded text does not break the
        // test, while another message would.
        EXPECT_EQ(question, QString::fromStdString(
                                Velmocommons::GTL_LngStr("ACCOUNTINGNOTEWND", "RecipientBlanksPrompt")));
        // After No the window must be as it was: open, unsaved and with the typed title still in
        // its row.
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Shown().GetId(), 0u);
        EXPECT_EQ(Grid().Items().GetItems(0).GetValues(TAccountingNoteRecordsFrame::TitleColumn).toString(),
                  QStringLiteral("Kara umowna"));
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }});
    EXPECT_EQ(Clientaccountingdocs::NewAccountingNote(*window), 0u);
    EXPECT_EQ(StoredNotes(), 0u);
}

TEST_F(AccountingNoteWndOverKvserver, TheHeadersChoiceStaysForTheNextNoteAndCancelChangesNothing)
{
    // The same advanced window is used for both notes below, which is how its headers choice can
    // outlast the first one.
    Clientaccountingdocs::TAccountingNoteAdvancedWnd& advanced = window->AdvancedWnd();
    EXPECT_EQ(advanced.HeadersFrame().GetHeaders(), 1) << "original at first";
    // Down moves the box from entry 0 to entry 1, and GetHeaders then gives 2: the mode is the
    // entry's index plus 1. Space on BOK confirms the choice.
    const auto chooseCopy = [&](QWidget& modal) {
        ASSERT_EQ(&modal, &advanced);
        EXPECT_FALSE(GuiTest::Child<QWidget>(advanced, "CBRenderCurrencyRecalc").isVisible())
            << "no recalculation: nothing of it shows";
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(advanced, QStringLiteral("AccountingNoteAdvancedWnd")));
        QComboBox& headers = GuiTest::Child<QComboBox>(advanced.HeadersFrame(), "CBAccountingNoteHeaders");
        headers.setFocus();
        QTest::keyClick(&headers, Qt::Key_Down);
        QTest::keyClick(&GuiTest::Child<QPushButton>(advanced, "BOK"), Qt::Key_Space);
    };
    // Opened for the second note, the box must still stand at copy. Leaving through BCancel must
    // change neither that choice nor the note's language.
    const auto cancelLanguage = [&](QWidget& modal) {
        ASSERT_EQ(&modal, &advanced);
        QComboBox& headers = GuiTest::Child<QComboBox>(advanced.HeadersFrame(), "CBAccountingNoteHeaders");
        EXPECT_EQ(headers.currentIndex(), 1) << "copy, as left";
        QTest::keyClick(&GuiTest::Child<QPushButton>(advanced, "BCancel"), Qt::Key_Space);
    };
    const std::uint32_t language = 0;
    GuiTest::AnswerModals({[&](QWidget&) {
        // Queued within the outer handler, because the advanced window opens on top of the note
        // window and needs its own answer.
        GuiTest::AnswerModals({chooseCopy});
        QTest::mouseClick(&Part<QPushButton>("BAdvanced"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
    }});
    Clientaccountingdocs::NewAccountingNote(*window);
    EXPECT_EQ(advanced.HeadersFrame().GetHeaders(), 2);
    GuiTest::AnswerModals({[&](QWidget&) {
        GuiTest::AnswerModals({cancelLanguage});
        QTest::mouseClick(&Part<QPushButton>("BAdvanced"), Qt::LeftButton);
        EXPECT_EQ(Shown().Header<"language">().GetValue(), language);
        // Closed with no answer queued for a discard question, since the cancelled dialog left the
        // note unchanged.
        window->reject();
    }});
    Clientaccountingdocs::NewAccountingNote(*window);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(advanced.HeadersFrame().GetHeaders(), 2) << "a new note keeps the choice";
}

TEST_F(AccountingNoteWndOverKvserver, APrintSavesTheNoteKeepsItsLockAndPrintsTheChosenHeader)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("nota.pdf"));
    GuiTest::TQuietProgress progress;
    // The pointer is to a local object, so it is set back to nullptr after the run, before the
    // object goes out of scope.
    Docoutput::SetJobProgress(&progress);
    // Sends the print job to a file in the temporary folder, where its text can be read back.
    GuiTest::UsePdfPrinter(printed);
    // Mode 2 is the copy alone; the PDF must then say "kopia" and must not contain "oryginał".
    window->AdvancedWnd().HeadersFrame().SetHeaders(2);
    std::size_t beforeSave = 0;
    GuiTest::AnswerModals({[&](QWidget&) {
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            QStringLiteral("NK/11/2026"));
        TypeRecipient(QStringLiteral("ul. Źródlana 5, 90-001 Łódź"));
        TypeCashInSevenDays();
        TypeThreeRows();
        QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
        EXPECT_TRUE(window->isVisible()) << "printing keeps the window open";
        // Printing stores the note before it makes the printout, so the id is set although Save
        // has not been clicked yet.
        EXPECT_NE(Shown().GetId(), 0u) << "saved before printing";
        EXPECT_TRUE(window->Printed());
        EXPECT_TRUE(window->StrictChecks());
        // The user goes on editing after the print, so the server's lock on the note must not be
        // given up here.
        EXPECT_EQ(NoteRequests(Protocol::ActionUnlockObjects).size(), 0u)
            << "the lock stays while the window does";
        ASSERT_EQ(NoteRequests(Protocol::ActionLoadObject).size(), 1u) << "read back for editing";
        // Marks the end of the requests made by printing, so that the search for updates below
        // finds just those of the Save click.
        beforeSave = server.recorder.requests.size();
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    }});
    const std::uint32_t id = Clientaccountingdocs::NewAccountingNote(*window);
    Docoutput::SetJobProgress(nullptr);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_GT(id, 0u);
    const std::vector<Datacore::TRequest> updates = NoteRequests(Protocol::ActionUpdateObject, beforeSave);
    ASSERT_EQ(updates.size(), 1u) << "Save updates the printed note";
    // The lock is released by a field of the update itself, in the same request that stores the
    // note.
    EXPECT_TRUE(std::ranges::any_of(updates[0].Fields(), [](const auto& field) {
        return field.first == "dismiss";
    })) << "and lets its lock go";

    const QString flat = FlatPdfText(printed);
    // Stops here when there is no printout, instead of reporting each missing part on its own.
    ASSERT_FALSE(flat.isEmpty());
    // The parts cover the title, the header kind, the recipient, a table row, both sums and the
    // terms. 1 234,50 + 2,68 gives the 1 237,18 that is also spelled out in words, and the 7 days
    // are the typed ones.
    for (const char* part :
         {"NOTA KSIĘGOWA nr NK/11/2026", "kopia", "Hurtownia „Żółw” Śląsk",
          "Refaktura – czynsz za lokal 1 234,50 0,00",
          "Razem obciążenia: 1 237,18 zł (tysiąc dwieście trzydzieści siedem złotych 18/100)",
          "Razem uznania: 0,01 zł", "Sposób i termin rozliczenia noty: Płatność gotówką, 7 dni"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(part))) << part << "\n" << flat.toStdString();
    EXPECT_FALSE(flat.contains(QStringLiteral("oryginał"))) << "the copy only";
}

TEST_F(AccountingNoteWndOverKvserver, APrintOfANoteWithoutRecipientAddressIsRefusedAndSaveThenAsks)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("nota.pdf"));
    GuiTest::TQuietProgress progress;
    Docoutput::SetJobProgress(&progress);
    GuiTest::UsePdfPrinter(printed);
    GuiTest::AnswerModals({[&](QWidget&) {
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            QStringLiteral("NK/12/2026"));
        // With an empty address the same note meets two different rules: a print is refused with a
        // message that has just to be confirmed, a save asks and leaves the decision to the user.
        TypeRecipient(QString());
        TypeCell(0, TAccountingNoteRecordsFrame::TitleColumn, QStringLiteral("Kara umowna"));
        QString error;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
        QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(error, QString::fromStdString(
                             Velmocommons::GTL_LngStr("ACCOUNTINGNOTEWND", "RecipientBlanksWarn")));
        EXPECT_FALSE(window->Printed());
        // The check comes before the save that belongs to printing, so a refused print leaves no
        // half-finished note on the server.
        EXPECT_EQ(Shown().GetId(), 0u) << "nothing saved";
        QString question;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(question, QString::fromStdString(
                                Velmocommons::GTL_LngStr("ACCOUNTINGNOTEWND", "RecipientBlanksPrompt")));
        EXPECT_TRUE(window->isVisible());
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        window->reject();
    }});
    EXPECT_EQ(Clientaccountingdocs::NewAccountingNote(*window), 0u);
    Docoutput::SetJobProgress(nullptr);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(StoredNotes(), 0u);
    // The file would exist if a job had reached the PDF printer, even with an empty page.
    EXPECT_FALSE(QFile::exists(printed)) << "nothing printed";
}

TEST_F(AccountingNoteWndOverKvserver, AFullPaymentInThePaymentsWindowRecordsTheRemainingAmount)
{
    // Makes the new note start with its payment information switched off, so the test can tick the
    // box itself and see BFullPayment become available.
    settings.StorePaymentInformation = false;
    Clientaccountingdocs::TNotePaymentsWnd& payments = window->PaymentsWnd();
    const auto pay = [&](QWidget& modal) {
        ASSERT_EQ(&modal, &payments);
        ASSERT_TRUE(GuiTest::ActivateWindow(payments));
        auto& keep = GuiTest::Child<QCheckBox>(payments, "CBStorePaymentInformation");
        EXPECT_FALSE(keep.isChecked());
        EXPECT_FALSE(GuiTest::Child<QPushButton>(payments, "BFullPayment").isEnabled()) << "nothing kept yet";
        QTest::mouseClick(&keep, Qt::LeftButton);
        EXPECT_TRUE(keep.isChecked());
        // One click records a payment of whatever remains, here debits less credits: 1 237,18 -
        // 0,01 = 1 237,17.
        QTest::mouseClick(&GuiTest::Child<QPushButton>(payments, "BFullPayment"), Qt::LeftButton);
        EXPECT_EQ(Shown().GetPayments()->GetAmountDue(), Currency()) << "nothing remains";
        EXPECT_TRUE(
            GuiTest::Child<QLabel>(payments, "LRemainingAmount").text().contains(QStringLiteral("0,00 zł")))
            << GuiTest::Child<QLabel>(payments, "LRemainingAmount").text().toStdString();
        QCoreApplication::processEvents();
        EXPECT_TRUE(GuiTest::SaveScreenshots(payments, QStringLiteral("AccountingNotePaymentsWnd")));
        // Unticking asks first, and No keeps the payment.
        QString question;
        // The box stands for stored payments, so clearing it would drop them; the answer No must
        // leave both the tick and the single payment in place.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        QTest::mouseClick(&keep, Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(question.isEmpty());
        EXPECT_TRUE(keep.isChecked());
        EXPECT_EQ(Shown().GetPayments()->GetItemCount(), 1);
        QTest::keyClick(&GuiTest::Child<QPushButton>(payments, "BOK"), Qt::Key_Space);
    };
    GuiTest::AnswerModals({[&](QWidget&) {
        TypeInto(
            &GuiTest::Child<QLineEdit>(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame"), "ESerialNo"),
            QStringLiteral("NK/13/2026"));
        TypeRecipient(QStringLiteral("ul. Źródlana 5, 90-001 Łódź"));
        TypeThreeRows();
        // The handler for the payments window is queued after the rows are typed, because the
        // amount due comes from them.
        GuiTest::AnswerModals({pay});
        QTest::mouseClick(&Part<QPushButton>("BPayments"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    }});
    const std::uint32_t id = Clientaccountingdocs::NewAccountingNote(*window);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_GT(id, 0u);
    TAccountingNote stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    // Both the switch and the payment must reach the server with the note's own save; the payments
    // window's OK alone changes just the note in memory.
    EXPECT_TRUE(stored.GetAccountingNoteData()->Prop<"store_payment_information">().GetValue());
    ASSERT_EQ(stored.GetPayments()->GetItemCount(), 1);
    // 12371700 is 12371800 debited less 100 credited, in ten-thousandths.
    EXPECT_EQ(stored.GetPayments()->GetItem(0)->Prop<"amount">().GetValue(), Currency::FromScaled(12371700))
        << "1 237,18 debited less 0,01 credited";
    EXPECT_EQ(stored.GetPayments()->GetAmountDue(), Currency());
}

TEST_F(AccountingNoteWndOverKvserver, ThePdfMenuOffersPlainAndSignedPdfAndEmail)
{
    QStringList shown;
    GuiTest::AnswerModals({[&](QWidget&) {
        QMenu* menu = Part<QToolButton>("BPDF").menu();
        ASSERT_NE(menu, nullptr);
        // Separators become "-" and the keyboard mnemonics are removed, so the comparison covers
        // the texts, their order and the grouping.
        for (const QAction* action : menu->actions())
            shown << (action->isSeparator() ? QStringLiteral("-") : GuiTest::WithoutMnemonic(action->text()));
        // The note was not touched, so it closes without a question.
        window->reject();
    }});
    EXPECT_EQ(Clientaccountingdocs::NewAccountingNote(*window), 0u);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Zapisz jako PDF..."),
                                  QStringLiteral("Zapisz jako podpisany PDF..."), QStringLiteral("-"),
                                  QStringLiteral("Wyślij pocztą e-mail...")}));
}

TEST_F(AccountingNoteWndOverKvserver, SaveAsSignedPdfSavesTheNoteFirstAndSignsItWithTheNamedCertificate)
{
    // No progress window: its modality would meet the answers to the signature window.
    GuiTest::TQuietProgress progress;
    Docoutput::SetJobProgress(&progress);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString certificate = folder.filePath(QStringLiteral("podpis firmowy.p12"));
    const QString password = QStringLiteral("Tajne hasło ż");
    // The stream is a temporary that closes at the end of this statement, so the certificate file
    // is complete before the signature window reads it. The space in its name and the Polish
    // letter in the password are part of what is tested.
    std::ofstream(certificate.toStdString(), std::ios::binary) << KsefTest::MakePkcs12(
        KsefTest::SharedTestCa().IssueClient(KsefTest::TKeyKind::Rsa2048, "Jan Kowalski", 92),
        password.toStdString());
    const QString chosen = folder.filePath(QStringLiteral("nota podpisana.pdf"));
    // A password remembered from an earlier test would keep the password window from opening and
    // leave its queued answer unused; the call after the run does the same for the tests that
    // follow.
    Clientcommons::RememberedSecrets().ForgetAll();
    // Keeps the finished PDF from being opened in a viewer on the machine that runs the test.
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    GuiTest::AnswerModals({[&](QWidget&) {
        TypePrintableNote(QStringLiteral("NK/21/2026"));
        // The answers are used in the order of the windows: the certificate and reason, the file
        // to write, then the password.
        GuiTest::AnswerModals({GuiTest::SignWith(certificate, QStringLiteral("Nota – zażółć")),
                               GuiTest::ChooseFile(chosen), GuiTest::TypePassword(password)});
        // Triggers the menu's action directly, since an open popup menu would need an answer of
        // its own.
        Part<QAction>("popSaveAsSignedPdf").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_NE(Shown().GetId(), 0u) << "saved before its printout";
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    }});
    EXPECT_GT(Clientaccountingdocs::NewAccountingNote(*window), 0u);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    Docoutput::SetJobProgress(nullptr);
    Clientcommons::RememberedSecrets().ForgetAll();
    // The report comes from the finished file, so it proves that the signature fits the bytes on
    // disk and names the holder of the certificate chosen above.
    const QString report = GuiTest::PdfSignatures(chosen);
    EXPECT_TRUE(report.contains(QStringLiteral("Signature is Valid."))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Jan Kowalski"))) << report.toStdString();
    EXPECT_TRUE(FlatPdfText(chosen).contains(QStringLiteral("NOTA KSIĘGOWA nr NK/21/2026")));
}

TEST_F(AccountingNoteWndOverKvserver, SendByEmailDeliversTheNoteAndStoresTheAddressIntoTheRecipient)
{
    // No progress window: its modality would meet the answers to the send window.
    GuiTest::TQuietProgress progress;
    Docoutput::SetJobProgress(&progress);
    // Plays the mail server within the test and keeps what it receives; its login and password
    // must match the account set up below and the password typed later.
    MailTest::TFakeSmtpServer smtp(MailTest::TSmtpSecurity::Plain, "biuro@orvanta.pl", "Hasło SMTP");
    GuiTest::UseFakeSmtpAccount(settings, smtp.Port(), "biuro@orvanta.pl", "Nota", "Nota księgowa – Łódź",
                                "Dzień dobry,\r\nw załączniku nota.");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString kept = folder.filePath(QStringLiteral("nota.pdf"));
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    GuiTest::AnswerModals({[&](QWidget&) {
        TypePrintableNote(QStringLiteral("NK/22/2026"));
        // The send window gets the address and the path under which the PDF is kept, which allows
        // a comparison with the attachment; the password window follows it.
        GuiTest::AnswerModals({GuiTest::SendTo(QStringLiteral("ksiegowosc@zolw.pl"), kept),
                               GuiTest::TypePassword(QStringLiteral("Hasło SMTP"))});
        Part<QAction>("popEmail").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // The note was stored before sending; this click closes the window and makes
        // NewAccountingNote return its id.
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    }});
    const std::uint32_t id = Clientaccountingdocs::NewAccountingNote(*window);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    Docoutput::SetJobProgress(nullptr);
    Clientcommons::RememberedSecrets().ForgetAll();
    ASSERT_GT(id, 0u);
    // Read after the window has closed; exactly one mail means that the later Save did not send it
    // again.
    const std::vector<MailTest::TReceivedMail> received = smtp.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Recipients, std::vector<std::string>{"ksiegowosc@zolw.pl"});
    const MailTest::TParsedMail parsed = MailTest::ParseMail(received[0].Data);
    ASSERT_TRUE(parsed.Ok) << parsed.Error;
    EXPECT_EQ(parsed.Subject, "Nota księgowa – Łódź");
    // The message text and the attachment, in that order, so the PDF is part 1.
    ASSERT_EQ(parsed.Parts.size(), 2u);
    EXPECT_EQ(parsed.Parts[1].FileName, "nota.pdf");
    // Compares bytes, not text, so an encoding that damaged the attachment on its way would be
    // noticed.
    EXPECT_EQ(parsed.Parts[1].Bytes, TestSupport::ReadFile(kept.toStdString())) << "the PDF as it was saved";
    EXPECT_TRUE(FlatPdfText(kept).contains(QStringLiteral("NOTA KSIĘGOWA nr NK/22/2026")));
    TAccountingNote stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    ASSERT_NE(stored.GetRecipient(), nullptr);
    // The address was typed in the send window and not in the recipient's frame, so finding it in
    // the stored note shows that sending copied it there and that it was saved.
    EXPECT_EQ(stored.GetRecipient()->Prop<"email">().GetValue(), "ksiegowosc@zolw.pl")
        << "the address stored";
}

} // namespace
