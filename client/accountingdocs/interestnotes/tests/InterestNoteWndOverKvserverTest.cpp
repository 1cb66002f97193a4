// The interest note window against a real kvserver on 127.0.0.1, whose fresh database holds the
// statutory rates: a customer's invoice of 30000,00 due 2023-08-31, paid in three instalments of
// 10000,00, two of them late (2023-10-10 and 2023-11-15), is stored. A note made by the factory in
// the statutory mode and typed key by key picks the invoice from the overdue pick in its paid-late
// mode by the recipient's name: two rows, each with its payment date, the first 126,85; saved and
// reloaded equal, also into the window; a save refused for a missing number keeps everything
// typed; saved as a PDF, its printout is read back; the remarks use the interest notes' ready
// texts; the windows drawn at 100 % and 200 %. The payments window over a note of 120,00 interest
// with 20,00 paid: full payment adds 100,00; unticking the store box asks and clears only on Yes,
// ticking keeps the payments.
#include "client/accountingdocs/interestnotes/InterestNoteRecordsFrame.h"
#include "client/accountingdocs/interestnotes/InterestNoteWnd.h"
#include "client/accountingdocs/paymentdocs/NotePaymentsWnd.h"
#include "client/accountingdocs/paymentdocs/PaymentWnd.h"
#include "client/accountingdocs/rules/InterestNoteRecordColumns.h"
#include "client/accountingdocs/rules/PaymentEntryRules.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/framework/frames/DateFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/frames/PaymentsFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/printouts/templates/DocumentTemplate.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/OutputModals.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include "client/accountingdocs/vindication/tests/VindicationWindowTesting.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Clientaccountingdocs;
using Gxdataspace::TInterestNote;
using Velmocommons::Currency;
using VindicationTest::Date;
using C = TInterestNoteColumnIndexes;

using VindicationTest::CustomerName;

// Drives the interest note window and its payments window with key presses and clicks, then checks
// what was stored. A window test puts its steps into the host's drive and calls NewNote; the
// factory shows the window, drive runs on it, and once it has closed NewNote returns the stored
// note's id, or 0. The saving tests then load a fresh note by that id, so they compare the
// server's data and not the window's own object. Settings a test needs are changed before NewNote,
// and answers to a modal are queued before the click that opens it. The payments tests skip the
// factory: they build a note in memory and hand its flag and payment list straight to the window.
class InterestNoteWndOverKvserver : public VindicationTest::TVindicationWindowTest<TInterestNoteWnd>
{
protected:
    // The window goes before the payment window it was given.
    ~InterestNoteWndOverKvserver() override { window.reset(); }

    // Runs in a fixed order: the base fixture brings up the server and the settings, the two
    // settings below give new notes their interest mode and payment form, the invoice must exist
    // before a test opens the overdue pick, and the payment window must exist before the note
    // window that takes it by reference.
    void SetUp() override
    {
        // An ASSERT inside a called function leaves just that function. The wrapper stops this one
        // as well, so nothing below runs on a server or settings that failed to come up.
        ASSERT_NO_FATAL_FAILURE(TVindicationWindowTest::SetUp());
        settings.VindicationInterestMode = Gxdataspace::InterestModeStatutory;
        settings.InterestNotePaymentMode = Gxdataspace::PaymentFormTransfer;
        ASSERT_NO_FATAL_FAILURE(StoreInstalmentInvoice());
        payment = std::make_unique<TPaymentWnd>(false);
        window = std::make_unique<TInterestNoteWnd>(server.recorder, settings, *pick, *payment, nullptr);
    }

    // FV/7/2023 of 2023-08-10, 30000,00 gross due in 21 days (2023-08-31), paid in three
    // instalments: on time, 40 and 76 days late.
    void StoreInstalmentInvoice()
    {
        // 2023-08-10 plus 21 days gives the due date 2023-08-31. The payment of 2023-08-25 falls
        // before it and must yield no row in the note, while the other two fall after it. The
        // instalments add up to the 30000 passed behind them, so the invoice is fully paid and can
        // be found just in the pick's paid-late mode.
        VindicationTest::StoreDueInvoice("FV/7/2023", Date(2023, 8, 10), 3000000,
                                         {{Date(2023, 8, 25), 10000}, {Date(2023, 10, 10), 10000},
                                          {Date(2023, 11, 15), 10000}},
                                         30000, invoiceId);
    }

    // Opens the window as the program does when a user asks for a new note. A test sets host.drive
    // first and makes sure its steps close the window, as the id is known only afterwards. A
    // result of 0 means that no note was stored.
    std::uint32_t NewNote(VindicationTest::TDocumentHost& host)
    {
        return Clientcommons::NewInterestNote(nullptr, Context(host));
    }

    TInterestNoteRecordsFrame& Records() const
    {
        return Part<TInterestNoteRecordsFrame>("InterestNoteRecordsFrame");
    }
    // Gives the value the list holds in that cell, with rows counted from 0. Its type differs by
    // column: the callers read dates as numbers, the delay as an int, and the amounts and the rate
    // as text.
    QVariant Cell(int row, int column) const
    {
        return Records().ListView().Items().GetItems(row).GetValues(column);
    }

    // Dated 2023-11-20, the recipient typed, the instalment invoice picked.
    void TypeNote()
    {
        // The date comes first and is left with Tab, so the edit loses the focus and the date
        // frame can take the typed text as finished before the other parts of the note are filled
        // in.
        auto& issue = Part<Velmocommons::TTDateFrame>("IssueDateFrame");
        VindicationTest::TypeInto(&GuiTest::Child<QLineEdit>(issue, "EDate"), QStringLiteral("20.11.2023"));
        QTest::keyClick(&GuiTest::Child<QLineEdit>(issue, "EDate"), Qt::Key_Tab);
        // The recipient is typed before the pick is opened because the pick below is searched by
        // the same name. If this step fails, the wrapper ends TypeNote here instead of picking for
        // a missing recipient.
        ASSERT_NO_FATAL_FAILURE(VindicationTest::TypeRecipient(
            *window, Part<Clientdictionaries::TCustomerFrame>("RecipientFrame"),
            QString::fromUtf8(CustomerName)));
        // One picked invoice becomes two rows, one for each late payment, so the number of rows in
        // the note is not the number of invoices chosen.
        ASSERT_NO_FATAL_FAILURE(VindicationTest::PickAllFromOverdue(
            *window, Records(), *pick, TOverduePickMode::PaidLate, QString::fromUtf8(CustomerName), 1));
    }
    // Checks the rows as the window shows them. It is called after typing, after a refused save
    // and after reloading by id, so it must stay free of anything that holds in just one of these
    // states, such as the note's number or id.
    void ExpectTheLateInstalments()
    {
        // Has to be fatal: the loop below reads rows 0 and 1, which need not exist when the count
        // is wrong.
        ASSERT_EQ(Records().GetItemCount(), 2);
        ASSERT_EQ(Records().ListView().Columns().Count(), 9);
        // The delay runs from the due date 2023-08-31 to the payment. For 2023-10-10 it is 30 days
        // of September and 10 of October, 40; for 2023-11-15 it is 30, 31 and 15, 76. The rows are
        // expected in the order of payment.
        struct TRow
        {
            Velmocommons::TDateTime paid;
            int delay;
        } const rows[] = {{Date(2023, 10, 10), 40}, {Date(2023, 11, 15), 76}};
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(Cell(row, C::number).toString(), QStringLiteral("FV/7/2023"));
            EXPECT_EQ(Cell(row, C::date).toDouble(), Date(2023, 8, 10));
            // The shown text is parsed back into an amount, so the comparison does not depend on
            // how the cell groups the thousands.
            EXPECT_EQ(ReadTypedAmount(Cell(row, C::amount).toString().toStdString()),
                      Currency::FromDouble(10000));
            EXPECT_EQ(Cell(row, C::maturity).toDouble(), Date(2023, 8, 31));
            EXPECT_EQ(Cell(row, C::paymentDate).toDouble(), rows[row].paid);
            EXPECT_EQ(Cell(row, C::delay).toInt(), rows[row].delay);
            // Under the statutory mode the row has no rate of its own to show, and the cell says
            // "auto" in place of a percentage.
            EXPECT_EQ(Cell(row, C::interestRate).toString(), QStringLiteral("auto"));
        }
        // 10000,00 late by 40 days. Counted on a 365-day year, 126,85 corresponds to an average of
        // about 11,58 % a year: 10000 × 0,11575 × 40 / 365. A change to the rates the server's
        // database starts with would change this text.
        EXPECT_EQ(Cell(0, C::interestAmount).toString(), QStringLiteral("126,85"));
        // Object() is typed as a more general document, hence the cast; cast to a reference, it
        // throws if the window holds another kind of object. The total comes from the note's own
        // records, so the label is compared with the object behind the window and not with a
        // second fixed number.
        const Currency total =
            dynamic_cast<const TInterestNote&>(*window->Object()).GetRecords()->GetInterestTotal();
        EXPECT_TRUE(Part<QLabel>("LSummary").text().startsWith(QStringLiteral("Łączna kwota odsetek: ")));
        EXPECT_TRUE(Part<QLabel>("LSummary")
                        .text()
                        .contains(QString::fromStdString(Velmocommons::CurrencyToLocalText(total, 2, true))))
            << Part<QLabel>("LSummary").text().toStdString();
    }

    // Declared in this class while the window belongs to the base, so by the language's rules it
    // would be destroyed before the window that uses it. That is why the destructor resets the
    // window explicitly.
    std::unique_ptr<TPaymentWnd> payment;
};

TEST_F(InterestNoteWndOverKvserver, ATypedNoteTakesOneRowPerLatePaymentAndIsSavedAndReloadedEqual)
{
    VindicationTest::TDocumentHost host(*window);
    // The steps run while the factory has the window open. A failed ASSERT in here leaves the
    // lambda alone, and the test goes on after NewNote, which is why the returned id is checked
    // again there.
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeNote());
        ASSERT_NO_FATAL_FAILURE(ExpectTheLateInstalments());
        // Statutory rates: the rate cells are no one's to type, and the rate sorts nothing.
        EXPECT_FALSE(Records().ListView().Items().GetItems(0).GetCell(C::interestRate).Editable);
        // The row came from an invoice, so its number stays tied to that document and cannot be
        // typed over.
        EXPECT_FALSE(Records().ListView().Items().GetItems(0).GetCell(C::number).Editable) << "a linked row";
        EXPECT_FALSE(GuiTest::Child<QAction>(Records(), "popInterestRate").isEnabled());
        // Taken before the click on BSave, since a successful save closes the window.
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("InterestNoteWnd")));
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewNote(host);
    // Fatal, because 0 is no stored note and loading it would make each comparison below fail for
    // the wrong reason.
    ASSERT_GT(id, 0u);

    // A new object filled through the seed store shares nothing with the window, so a value the
    // window kept but never sent would show up here as missing.
    TInterestNote stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Header<"date_of_issue">().GetValue(), Date(2023, 11, 20));
    // Nobody typed a number in this test, so it can be checked just for being there. The test with
    // the typed number compares the exact text.
    EXPECT_FALSE(stored.Header<"serial_no">().GetValue().empty());
    EXPECT_EQ(stored.GetRecipient()->Prop<"name">().GetValue(), CustomerName);
    EXPECT_EQ(stored.GetVindicationData()->Prop<"interest_mode">().GetValue(),
              Gxdataspace::InterestModeStatutory);
    const Gxdataspace::TInterestNoteRecordsList& records = *stored.GetRecords();
    ASSERT_EQ(records.GetItemCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const Gxdataspace::TInterestNoteRecord& record = *records.GetItem(row);
        // The link to the invoice is stored by id beside the copied number, amount and due date,
        // so both the reference and the copied texts have to survive the save.
        EXPECT_EQ(record.Prop<"document_id">().GetValue(), invoiceId);
        EXPECT_EQ(record.Prop<"document_seq_no">().GetValue(), "FV/7/2023");
        EXPECT_EQ(record.Prop<"amount">().GetValue(), Currency::FromDouble(10000));
        EXPECT_EQ(record.Prop<"payment_maturity">().GetValue(), Date(2023, 8, 31));
    }
    // The payment date is what tells the two rows apart, as they share the invoice, the amount and
    // the due date. Checking it by index also proves that the order was kept.
    EXPECT_EQ(records.GetItem(0)->Prop<"payment_date">().GetValue(), Date(2023, 10, 10));
    EXPECT_EQ(records.GetItem(1)->Prop<"payment_date">().GetValue(), Date(2023, 11, 15));
    EXPECT_EQ(records.GetItem(0)->GetInterest(), Currency::FromDouble(126.85));

    // Opened again by its id, the window shows what was typed.
    window->FObjectId = id;
    // The same window object is used a second time, now without the factory: the id and the edit
    // mode are set by hand, and both must be in place before show().
    window->SetEditMode(1);
    window->show();
    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    ASSERT_NO_FATAL_FAILURE(ExpectTheLateInstalments());
    EXPECT_EQ(GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("RecipientFrame"), "EName").text(),
              QString::fromUtf8(CustomerName));
    // No answer to a question is queued here: a note that was opened and left unchanged must close
    // without asking, unlike the half-typed one in the cancel test.
    window->reject();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(InterestNoteWndOverKvserver, ASaveRefusedForAMissingNumberKeepsTheWindowOpenWithEverythingTyped)
{
    // In this mode an emptied number is not filled in on saving, which is what makes the refusal
    // below possible. It is set before NewNote so that the window opens with it.
    settings.SeqNoMode = 0;
    VindicationTest::TDocumentHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeNote());
        auto& number = Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame");
        GuiTest::Child<QLineEdit>(number, "ESerialNo").clear();
        QString error;
        // Queued before the click, because a message box blocks the code that opened it until it
        // is answered. The helper presses OK and leaves the shown text in error, which is compared
        // after the box has gone.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(error, QStringLiteral("Nie można zapisać dokumentu bez numeru kolejnego."));
        // The refusal must leave the same window open: the steps below check the rows and the
        // recipient, add just the missing number and save again, without typing the note a second
        // time.
        EXPECT_TRUE(window->isVisible());
        ASSERT_NO_FATAL_FAILURE(ExpectTheLateInstalments());
        EXPECT_EQ(GuiTest::Child<QLineEdit>(Part<Clientdictionaries::TCustomerFrame>("RecipientFrame"), "ENIP").text(),
                  QStringLiteral("5260250274"));
        VindicationTest::TypeInto(&GuiTest::Child<QLineEdit>(number, "ESerialNo"), QStringLiteral("NO/1/2023"));
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewNote(host);
    ASSERT_GT(id, 0u);
    TInterestNote stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    // The typed number must be stored exactly as entered, and together with the two rows below it
    // shows that the second save sent the whole note, not merely the corrected field.
    EXPECT_EQ(stored.Header<"serial_no">().GetValue(), "NO/1/2023");
    EXPECT_EQ(stored.GetRecords()->GetItemCount(), 2);
}

TEST_F(InterestNoteWndOverKvserver, SaveAsPdfSavesTheNoteFirstAndWritesItsPrintout)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("nota.pdf"));
    VindicationTest::TDocumentHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeNote());
        // The file dialog comes up while the action below is still running, so its answer has to
        // be waiting beforehand. The file goes into the temporary folder, which is removed with
        // its contents when the test ends.
        GuiTest::AnswerModals({GuiTest::ChooseFileAfterProgress(chosen)});
        Part<QAction>("popSaveAsPdf").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // The window is still open at this point, so an id other than 0 can come from nothing but
        // a save made as part of the PDF action.
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before its printout";
        // Discard after the PDF answers OK: the note is on the server.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    };
    // A static switch, set before NewNote because the PDF is written during that call. With it
    // off, the finished file is not opened in a viewer on the machine running the tests.
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    EXPECT_GT(NewNote(host), 0u);
    // Read after NewNote has returned, when the file is complete. The texts looked for cover the
    // title, the invoice number, an instalment, its interest and the summary line, so both the
    // note's data and the template's fixed wording must reach the page.
    const QString printed = VindicationTest::PdfText(chosen);
    for (const char* part :
         {"NOTA ODSETKOWA nr", "FV/7/2023", "10 000,00", "126,85", "Łączna kwota odsetek:"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(part))) << part << "\n" << printed.toStdString();
}

TEST_F(InterestNoteWndOverKvserver, TheRemarksAreTypedWithTheInterestNotesReadyTexts)
{
    VindicationTest::TDocumentHost host(*window);
    host.drive = [&] {
        // Just the recipient is typed and no invoice is picked. That keeps the test short, and it
        // is also why saving asks about the empty list further down.
        ASSERT_NO_FATAL_FAILURE(VindicationTest::TypeRecipient(
            *window, Part<Clientdictionaries::TCustomerFrame>("RecipientFrame"),
            QString::fromUtf8(CustomerName)));
        QAbstractButton& remarksButton = GuiTest::Child<QAbstractButton>(Records(), "BRemarks");
        EXPECT_EQ(GuiTest::WithoutMnemonic(remarksButton.text()), QStringLiteral("Uwagi"));
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_EQ(modal.objectName(), QStringLiteral("InterestNoteRemarksWnd"));
            EXPECT_EQ(modal.windowTitle(), QStringLiteral("Uwagi do noty odsetkowej"));
            auto& remarks = GuiTest::Child<QPlainTextEdit>(modal, "MText");
            // The edit takes the focus before the keys are sent, as it would from a user's click.
            remarks.setFocus();
            GuiTest::TypeText(&remarks, QStringLiteral("Płatne przelewem"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("InterestNoteRemarksWnd")));
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
        }});
        QTest::mouseClick(&remarksButton, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The caption tells the user that remarks exist: "Uwagi" without them, "Uwagi (...)" once
        // there is text. Its change also shows that OK passed the text from the dialog back to the
        // note.
        EXPECT_EQ(GuiTest::WithoutMnemonic(remarksButton.text()), QStringLiteral("Uwagi (...)"));
        // Queued only now, after the remarks dialog has been answered, so that this Yes goes to
        // the question about the empty list and not to the dialog before it.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered()) << "the empty list is asked about";
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewNote(host);
    ASSERT_GT(id, 0u);
    TInterestNote stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Header<"remarks">().GetValue(), "Płatne przelewem");
}

TEST_F(InterestNoteWndOverKvserver, DefaultBringsTheTemplatesTextsWhichOkStores)
{
    // The returned pointer leads into the settings' own template, so the new text set through it
    // is what the window later offers as the default. The change must therefore come before
    // NewNote.
    Docoutput::TDocumentTemplateItem* after = settings.InterestNoteTemplate().FindItem(Docoutput::diAfterText);
    ASSERT_NE(after, nullptr);
    after->Text = "Z poważaniem";
    VindicationTest::TDocumentHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeNote());
        GuiTest::AnswerModals({[](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_EQ(modal.objectName(), QStringLiteral("InterestNoteTextEditorWnd"));
            EXPECT_EQ(modal.windowTitle(), QStringLiteral("Teksty noty odsetkowej"));
            // Emptied first, so that the text found after the click on BDefault can come from
            // nowhere but the template.
            GuiTest::Child<QPlainTextEdit>(modal, "MAfterText").clear();
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BDefault"), Qt::LeftButton);
            EXPECT_EQ(GuiTest::Child<QPlainTextEdit>(modal, "MAfterText").toPlainText(), QStringLiteral("Z poważaniem"));
            auto& fore = GuiTest::Child<QPlainTextEdit>(modal, "MForeText");
            fore.setFocus();
            // With the whole text selected, typing replaces it instead of adding to it. This
            // happens after BDefault, so the note ends up with one text from the template and one
            // typed by hand, and OK must store both.
            fore.selectAll();
            GuiTest::TypeText(&fore, QStringLiteral("Naliczyliśmy odsetki."));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("InterestNoteTextEditorWnd")));
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
        }});
        QTest::mouseClick(&Part<QPushButton>("BTexts"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewNote(host);
    ASSERT_GT(id, 0u);
    TInterestNote stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetVindicationData()->Prop<"fore_text">().GetValue(), "Naliczyliśmy odsetki.");
    EXPECT_EQ(stored.GetVindicationData()->Prop<"after_text">().GetValue(), "Z poważaniem");
}

TEST_F(InterestNoteWndOverKvserver, CancelAfterTypingAsksAndStoresNothing)
{
    VindicationTest::TDocumentHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(VindicationTest::TypeRecipient(
            *window, Part<Clientdictionaries::TCustomerFrame>("RecipientFrame"),
            QString::fromUtf8(CustomerName)));
        // Typing the recipient alone already counts as input worth asking about. The answer chosen
        // here gives the input up, so the window closes on Escape.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(window->isVisible());
    };
    // 0 is the factory's result for a window closed without a stored note, the opposite of the
    // check on the id in the saving tests.
    EXPECT_EQ(NewNote(host), 0u);
}

// The payments of a note of 120,00 interest (36500,00 at 12 % for 10 days) with 20,00 paid; the
// server gives the currencies' signs.
class InterestNotePaymentsWndTest : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        note.Header<"base_currency">().SetValue(1u);
        // The note carries its own rate, so its interest does not depend on the statutory rates in
        // the server's database: 36500,00 × 0,12 × 10 / 365 = 120,00, with the 10 days running
        // from 2023-01-01 to 2023-01-11.
        note.GetVindicationData()->Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeDocumentRate);
        note.GetVindicationData()->Prop<"interest_rate">().SetValue(0.12);
        Gxdataspace::TInterestNoteRecord& record = *note.GetRecords()->AddNew();
        record.Prop<"amount">().SetValue(Currency::FromDouble(36500));
        record.Prop<"payment_maturity">().SetValue(Date(2023, 1, 1));
        record.Prop<"payment_date">().SetValue(Date(2023, 1, 11));
        // The texts the tests expect are built on this total. If it were different, the 100,00 and
        // 120,00 below would fail without telling why, so the set-up stops here.
        ASSERT_EQ(note.GetRecords()->GetInterestTotal(), Currency::FromDouble(120));
        // Payments belong to the note just while this flag is on, so it is set along with the
        // first payment. With 20,00 of 120,00 paid, 100,00 remains when the window opens.
        Keep().SetValue(true);
        Gxdataspace::TPayment& paid = *note.GetPayments()->AddNew();
        paid.Prop<"amount">().SetValue(Currency::FromDouble(20));
        paid.Prop<"date">().SetValue(Date(2023, 2, 1));
    }

    // Returns a reference into the note, so the window given it changes the note itself and the
    // tests can read the result here after closing.
    Datacore::TBooleanProperty& Keep()
    {
        return note.GetInterestNoteData()->Prop<"store_payment_information">();
    }
    template <typename TChild> TChild& Part(const char* name) { return GuiTest::Child<TChild>(window, name); }
    // Queues the steps, then opens the window, which holds the call until it is closed. The drive
    // must therefore end by closing it, with Return or Escape. The result tells whether the window
    // reports a change.
    bool Show(GuiTest::TModalAction drive)
    {
        GuiTest::AnswerModals({std::move(drive)});
        const bool changed = window.ShowPayments(Keep(), *note.GetPayments());
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return changed;
    }

    TInterestNote note;
    // Declared before the window, which takes it as an argument, so it is built first and
    // destroyed last.
    TPaymentWnd dialog{false};
    TNotePaymentsWnd window{"InterestNotePaymentsWnd", dialog};
};

TEST_F(InterestNotePaymentsWndTest, FullPaymentAddsWhatRemainsAndThenIsDisabled)
{
    const bool changed = Show([this](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(modal.windowTitle(), QStringLiteral("Wpłaty"));
        EXPECT_EQ(GuiTest::WithoutMnemonic(Part<QCheckBox>("CBStorePaymentInformation").text()),
                  QStringLiteral("Przechowuj informacje o wpłatach dla tej noty odsetkowej"));
        EXPECT_TRUE(Part<QLabel>("LRemainingAmount").text().contains(QStringLiteral("100,00")));
        auto& full = Part<QPushButton>("BFullPayment");
        // Fatal, because a click on a disabled button does nothing and the following checks would
        // then blame the wrong step.
        ASSERT_TRUE(full.isEnabled());
        QTest::mouseClick(&full, Qt::LeftButton);
        // The button depends on the remaining amount: 120,00 less 20,00 and the added 100,00
        // leaves 0, so a second click could add nothing.
        EXPECT_FALSE(full.isEnabled()) << "nothing remains";
        EXPECT_TRUE(Part<QLabel>("LPaidAmount").text().contains(QStringLiteral("120,00")));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("InterestNotePaymentsWnd")));
        QTest::keyClick(&modal, Qt::Key_Return);
    });
    EXPECT_TRUE(changed);
    const Gxdataspace::TInterestNotePaymentsList& payments = *note.GetPayments();
    // Deleted payments can stay in the list, so the count and the index below go by those not
    // deleted. Index 1 is the second one, the payment added by the button.
    ASSERT_EQ(payments.CountNotDeleted(), 2);
    EXPECT_EQ(payments.GetVisibleItem(1)->Prop<"amount">().GetValue(), Currency::FromDouble(100));
    EXPECT_EQ(payments.GetAmountDue(), Currency());
}

TEST_F(InterestNotePaymentsWndTest, UntickingAsksAndClearsOnlyOnYesAndTickingClearsWithoutAsking)
{
    // One round of unticking with the keyboard: Space toggles the box, the question appears and is
    // answered as given. It needs the box ticked at the start, which holds for the second call
    // because No puts the tick back.
    const auto untick = [this](QMessageBox::StandardButton answer) {
        QString asked;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(answer, asked)});
        auto& box = Part<QCheckBox>("CBStorePaymentInformation");
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Space);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(asked.startsWith(QStringLiteral("Wyłączenie przechowywania"))) << asked.toStdString();
    };
    Show([&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        untick(QMessageBox::No);
        EXPECT_TRUE(Part<QCheckBox>("CBStorePaymentInformation").isChecked());
        // After No, both the tick and the payment of 20,00 are as before. After Yes the payment is
        // gone from the note's list at once, while the window is still open.
        EXPECT_EQ(note.GetPayments()->CountNotDeleted(), 1);
        untick(QMessageBox::Yes);
        EXPECT_FALSE(Part<QCheckBox>("CBStorePaymentInformation").isChecked());
        EXPECT_EQ(note.GetPayments()->CountNotDeleted(), 0);
        EXPECT_FALSE(Part<QPushButton>("BAddPayment").isEnabled());
        // Left with Escape on purpose: the box is stored on this way out too, as the check after
        // Show proves.
        QTest::keyClick(&modal, Qt::Key_Escape);
    });
    EXPECT_FALSE(Keep().GetValue()) << "closing stores the box";

    // Ticked again with payments listed (kept while not stored), they are cleared unasked.
    Gxdataspace::TPayment& kept = *note.GetPayments()->AddNew();
    // Added straight to the note while its flag is off, a state that cannot be typed in the
    // window, where adding is disabled without the tick.
    kept.Prop<"amount">().SetValue(Currency::FromDouble(5));
    Show([this](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& box = Part<QCheckBox>("CBStorePaymentInformation");
        box.setFocus();
        // No answer is queued, since ticking must bring up no question. The payment of 5,00
        // disappears all the same, so the user starts with an empty list and can add payments
        // again.
        QTest::keyClick(&box, Qt::Key_Space);
        EXPECT_TRUE(box.isChecked());
        EXPECT_EQ(note.GetPayments()->CountNotDeleted(), 0);
        EXPECT_TRUE(Part<QPushButton>("BAddPayment").isEnabled());
        QTest::keyClick(&modal, Qt::Key_Return);
    });
    EXPECT_TRUE(Keep().GetValue());
    EXPECT_EQ(note.GetPayments()->CountNotDeleted(), 0);
}

} // namespace
