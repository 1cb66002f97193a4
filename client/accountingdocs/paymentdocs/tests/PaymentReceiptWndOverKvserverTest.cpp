// The cash slip window against a real kvserver on 127.0.0.1: a stand-alone KP typed key by key and
// stored as typed with the server's number; a KP switched to KW and back swaps payer and payee, and
// a KW is stored with them swapped; a text that is no amount and a zero amount stop the save, a
// zero amount confirmed once is stored, and a printout refuses it; a slip attached to an invoice
// shows the invoice's number and amount, keeps its kind, refuses the invoice's number and is put
// back by Discard; a new KW opened as the main window's command opens it takes the company's
// defaults; a stored slip opened by itself finds its invoice and shows its present number, and Save
// of a stored slip lets its edit lock go; Print saves a typed KP first, prints its original and copy
// with the amount in words, and Discard then closes as saved; the payer of a KP and the payee of a
// KW are picked from the customers; Tab runs from the title through the output buttons to Save; the
// PDF menu offers the plain and the signed PDF, and a KP saved signed passes pdfsig; the window
// drawn at 100 % and 200 %.
#include "client/accountingdocs/paymentdocs/PaymentReceiptWnd.h"

#include "client/accountingdocs/paymentdocs/PaymentDocumentWindows.h"

#include "client/commons/email/RememberedSecrets.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/render/printing/Printing.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Actions.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/OutputModals.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/ksef/TestPkcs12.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

using Clientaccountingdocs::TPaymentReceiptWnd;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TPaymentReceipt;
using Velmocommons::Currency;

// An invoice whose amount due is set directly.
class TDueInvoice : public Gxdataspace::TRegularInvoice
{
public:
    // Both amounts are fixed at the same 250, so the test of the attached slip can expect "250,00"
    // in EAmount whichever of the two the slip asks for.
    Currency GetAmountDue() const override { return Currency::FromDouble(250); }
    Currency GetSignedAmountDue() const override { return Currency::FromDouble(250); }
};

// Holds one window on the logged-in server for each test, with helpers that drive it by focus,
// keys and clicks. A test opens the window, types, answers the message boxes it expects, and then
// compares either the controls or the slip loaded back by Stored. Tests that need another
// connection replace window, and the helpers follow, since they look at the member on each call.
class PaymentReceiptWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // An ASSERT that fails inside the base SetUp leaves only that function. The macro stops
        // here too, so no window is built on a server that did not start.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        settings.SeqNoMode = 2;
        window = std::make_unique<TPaymentReceiptWnd>(server.recorder, settings, currencies);
    }

    // Looks the control up by object name in whatever window holds at that moment. The reference
    // belongs to that window, so it must not be kept after window is replaced.
    template <typename TChild> TChild& Part(const char* name) const
    {
        return GuiTest::Child<TChild>(*window, name);
    }

    // What to open must be set before the call: FObjectId with mode 1, or FExternalObject with
    // mode 2. The ASSERT ends only this helper, so a caller that has to stop on failure wraps the
    // call in ASSERT_NO_FATAL_FAILURE.
    void Open(int mode)
    {
        window->SetEditMode(mode);
        window->show();
        // Focus and key presses go astray in a window that is not active, so activation is checked
        // before a test types anything.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }
    // A new stand-alone slip, opened as the list's New opens it.
    void OpenNew()
    {
        // Zero means a slip not stored yet. After a save the field holds the stored slip's id, and
        // opening with that id would bring up the stored slip instead of an empty one.
        window->FObjectId = 0;
        Open(1);
    }

    // Replaces the field's text the way a user does. The selection makes the first typed character
    // overwrite the old text; without it the new text would be added to what the field already
    // shows.
    void TypeInto(const char* name, const QString& text)
    {
        auto& edit = Part<QLineEdit>(name);
        edit.setFocus();
        edit.selectAll();
        GuiTest::TypeText(&edit, text);
    }

    // Index 0 is KP and 1 is KW. One key press moves one entry from the present one, so the call
    // is meant for switching from the other kind. A key is used rather than setCurrentIndex
    // because Qt emits the combo's activated signal only for a user's choice.
    void ChooseKind(int index)
    {
        auto& kind = Part<QComboBox>("CBDocType");
        kind.setFocus();
        QTest::keyClick(&kind, index == 0 ? Qt::Key_Up : Qt::Key_Down);
    }

    // Reads the slip into a fresh object through the seed connection, not from the window. The
    // checks therefore see what the server keeps, even if the window's own object differs. An id
    // of a slip that was really stored is needed, which is why tests assert that the window closed
    // first.
    static std::unique_ptr<TPaymentReceipt> Stored(std::uint32_t id)
    {
        auto loaded = std::make_unique<TPaymentReceipt>();
        loaded->SetId(id);
        ConnectionTest::Seed().Load(*loaded);
        return loaded;
    }

    // A new KP typed as the cashier types it.
    void TypeNewKp()
    {
        // The slip is left open and unsaved. No kind is chosen, because a new slip opened this way
        // starts as a KP.
        OpenNew();
        TypeInto("ERemitter", QStringLiteral("Kawiarnia Żuraw"));
        TypeInto("ERecipient", QStringLiteral("Orvanta Handel sp. z o.o."));
        TypeInto("EAmount", QStringLiteral("123,45"));
    }

    // The tests change settings after SetUp has built the window and expect it to show the change,
    // so the window has to be given this very object. Declared before window, settings and
    // currencies are destroyed after it.
    Companysettings::TMySettings settings;
    Clientdictionaries::TCurrencySelectWnd currencies;
    std::unique_ptr<TPaymentReceiptWnd> window;
};

TEST_F(PaymentReceiptWndOverKvserver, ATypedKpIsStoredAsTypedWithTheServersNumber)
{
    OpenNew();
    // Taken before anything is typed, so the comparison after the save shows that the number
    // offered on opening is the number stored, not another one given at the save.
    const std::string number = Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").GetSerialNo();
    EXPECT_FALSE(number.empty());
    // Polish letters, low and high quotation marks and a comma inside the text have to survive the
    // way to the server and back unchanged.
    TypeInto("ERemitter", QStringLiteral("Zakład Łączności „Żuraw”, ul. Polna 1"));
    TypeInto("ERecipient", QStringLiteral("Orvanta Handel sp. z o.o."));
    TypeInto("EAmount", QStringLiteral("123,45"));
    TypeInto("EAgreement", QStringLiteral("Zapłata za FV 12/2026"));
    // A stand-alone slip has no invoice to take an amount from, so the box cannot be ticked.
    EXPECT_FALSE(Part<QCheckBox>("CBAmountFromParent").isEnabled());
    EXPECT_TRUE(GuiTest::TextsWhole(*window));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("PaymentReceiptWnd")));
    // Return in a text field has to work as Save: nothing else in this test presses a button.
    QTest::keyClick(&Part<QLineEdit>("EAgreement"), Qt::Key_Return);
    // Stops the test here, since FObjectId names a stored slip only after an accepted save.
    ASSERT_FALSE(window->isVisible());
    ASSERT_EQ(window->result(), QDialog::Accepted);
    const std::unique_ptr<TPaymentReceipt> stored = Stored(window->FObjectId);
    EXPECT_EQ(stored->Header<"document_type">().GetValue(), Gxdataspace::KindCashReceived);
    EXPECT_EQ(stored->Header<"serial_no">().GetValue(), number);
    EXPECT_EQ(stored->GetRemitterText(), "Zakład Łączności „Żuraw”, ul. Polna 1");
    EXPECT_EQ(stored->GetRecipientText(), "Orvanta Handel sp. z o.o.");
    EXPECT_EQ(stored->GetAmount(), Currency::FromDouble(123.45));
    EXPECT_EQ(stored->Header<"agreement">().GetValue(), "Zapłata za FV 12/2026");
}

TEST_F(PaymentReceiptWndOverKvserver, ADateOfIssueTheServerRefusesKeepsTheSlipOpenAndStoresNothing)
{
    // Stands between the window and the recorder: it refuses the question about the date and keeps
    // each such request in asked. The window from SetUp talks to the recorder directly, so a new
    // one is built on this connection.
    ClientTest::TRefusingDates refusing(server.recorder);
    window = std::make_unique<TPaymentReceiptWnd>(refusing, settings, currencies);
    OpenNew();
    TypeInto("ERemitter", QStringLiteral("Zakład Łączności „Żuraw”"));
    TypeInto("ERecipient", QStringLiteral("Orvanta Handel sp. z o.o."));
    TypeInto("EAmount", QStringLiteral("50,00"));
    QString refusal;
    // The answer is queued before the click, because a message box runs its own event loop and the
    // click does not return until the box is closed. AllModalsAnswered then shows that the box
    // really came up.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal, QString::fromUtf8(ClientTest::DateRefusal));
    EXPECT_TRUE(window->isVisible()) << "the typed slip stays";
    // The object gets an id only when it is stored, so 0 shows that the refusal came before the
    // save.
    EXPECT_EQ(window->Object()->GetId(), 0u);
    // One question for one press of Save, and it names the kind of slip whose date is being
    // checked.
    ASSERT_EQ(refusing.asked.size(), 1u);
    EXPECT_EQ(TLoggedInKvServer::Field(refusing.asked[0], "documenttype"),
              std::to_string(Gxdataspace::KindCashReceived));
    // The refused slip still holds typed text, so Escape brings up the question about discarding
    // it, which needs its own answer.
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    QTest::keyClick(&Part<QLineEdit>("EAmount"), Qt::Key_Escape);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(PaymentReceiptWndOverKvserver, SwitchingToKwAndBackSwapsThePartiesAndAKwIsStoredSwapped)
{
    OpenNew();
    TypeInto("ERemitter", QStringLiteral("Klient"));
    TypeInto("ERecipient", QStringLiteral("Kasa firmy"));
    // The texts move, not the labels. Payer "Klient" and payee "Kasa firmy" become "Kasa firmy"
    // and "Klient" as a KW, return to their places as a KP, and are swapped once more before the
    // save, so the stored KW must have "Kasa firmy" as the payer.
    ChooseKind(1);
    EXPECT_EQ(Part<QLineEdit>("ERemitter").text(), QStringLiteral("Kasa firmy"));
    EXPECT_EQ(Part<QLineEdit>("ERecipient").text(), QStringLiteral("Klient"));
    ChooseKind(0);
    EXPECT_EQ(Part<QLineEdit>("ERemitter").text(), QStringLiteral("Klient"));
    EXPECT_EQ(Part<QLineEdit>("ERecipient").text(), QStringLiteral("Kasa firmy"));
    ChooseKind(1);
    // A decimal point is accepted as well as the comma used in the other tests: "40.10" is stored
    // as 40.1.
    TypeInto("EAmount", QStringLiteral("40.10"));
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    ASSERT_FALSE(window->isVisible());
    const std::unique_ptr<TPaymentReceipt> stored = Stored(window->FObjectId);
    EXPECT_EQ(stored->Header<"document_type">().GetValue(), Gxdataspace::KindCashPaidOut);
    EXPECT_EQ(stored->GetRemitterText(), "Kasa firmy");
    EXPECT_EQ(stored->GetRecipientText(), "Klient");
    EXPECT_EQ(stored->GetAmount(), Currency::FromDouble(40.1));
}

TEST_F(PaymentReceiptWndOverKvserver, NoAmountOrAZeroAmountStopsTheSave)
{
    OpenNew();
    TypeInto("ERemitter", QStringLiteral("Klient"));
    TypeInto("ERecipient", QStringLiteral("Kasa firmy"));
    // Letters cannot be read as an amount, so the window refuses outright with an OK box naming
    // the field. Zero is a readable amount and gets a question with Yes and No instead.
    TypeInto("EAmount", QStringLiteral("sto"));
    QString refusal;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(refusal.contains(QStringLiteral("Kwota"))) << refusal.toStdString();
    EXPECT_TRUE(window->isVisible());
    TypeInto("EAmount", QStringLiteral("0"));
    QString question;
    // No has to leave the slip as it was: the window open, the typed text in place and the id
    // still 0.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(question,
              QStringLiteral("Kwota do zapłaty nie jest liczbą dodatnią. Czy kontynuować mimo to?"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Object()->GetId(), 0u);
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    window->reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(PaymentReceiptWndOverKvserver, TabGoesFromTheTitleThroughTheOutputButtonsToSave)
{
    // Nothing is typed in this test, so the order is that of a fresh slip and depends on which
    // buttons are enabled in that state.
    OpenNew();
    QWidget* focused = &Part<QLineEdit>("EAgreement");
    focused->setFocus();
    for (const char* next : {"BPrint", "BPreview", "BPrinter", "BPDF", "BSave", "BCancel"}) {
        // Each press goes to the control that took the focus from the press before, so one wrong
        // stop shows up under the name expected at that step.
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(next));
    }
    // With nothing typed the window closes without the question about discarding, so no answer is
    // queued.
    window->reject();
}

TEST_F(PaymentReceiptWndOverKvserver, ThePayerOfAKpAndThePayeeOfAKwArePickedFromTheCustomers)
{
    Gxdataspace::TCustomer customer;
    customer.Prop<"name">().SetValue("Piekarnia Źdźbło");
    customer.Prop<"address">().SetValue("ul. Wąska 7, 30-001 Kraków");
    const std::uint32_t customerId = ConnectionTest::Seed().Save(customer, {.dictionaryParam = 1});
    ASSERT_GT(customerId, 0u);
    // The pick window is given the editor and the list view, so both are declared first and
    // outlive it.
    Clientdictionaries::TCustomerWnd editor{server.recorder};
    Clientdictionaries::TCustomersListViewWnd view;
    Clientdictionaries::TCustomersPickWnd pick(server.recorder, editor, view);
    // The window asks for a customer through this hook and puts the returned text into the field
    // beside the button. The lambda refers to pick, a local, so the pick buttons may be pressed
    // only while this test runs.
    window->PickCustomer = [&](QWidget& caller) {
        return pick.PickOne(caller, Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">(), 1);
    };
    OpenNew();
    // Runs inside the pick window's event loop. The customer is selected by its id, not by its
    // place in the list, so other customers in the store do not matter. Return then closes the
    // window with that choice.
    const auto pickTheCustomer = [&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        pick.Frame().SelectByKey(customerId);
        QTest::keyClick(&pick.Frame().List(), Qt::Key_Return);
    };
    EXPECT_FALSE(Part<QToolButton>("SBRecipient").isEnabled()) << "a KP's payee is the company";
    GuiTest::AnswerModals({pickTheCustomer});
    QTest::mouseClick(&Part<QToolButton>("SBRemitter"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Part<QLineEdit>("ERemitter").text(),
              QString::fromStdString(customer.CustomerNameAndAddressText()));
    // QLineEdit leaves the cursor at the end after setText and scrolls a long text to it, so the
    // field has to move the cursor back to the start.
    EXPECT_EQ(Part<QLineEdit>("ERemitter").cursorPosition(), 0)
        << "the payer shows its name, not its address's end";
    EXPECT_TRUE(GuiTest::TextsWhole(*window));
    // The switch takes the customer's text over to the payee and turns the buttons round: on a KW
    // the company pays, so only the payee can be picked.
    ChooseKind(1);
    EXPECT_FALSE(Part<QToolButton>("SBRemitter").isEnabled());
    TypeInto("ERecipient", QString());
    GuiTest::AnswerModals({pickTheCustomer});
    QTest::mouseClick(&Part<QToolButton>("SBRecipient"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(Part<QLineEdit>("ERecipient").text().startsWith(QStringLiteral("Piekarnia Źdźbło")));
    EXPECT_EQ(Part<QLineEdit>("ERecipient").cursorPosition(), 0);
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    window->reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(PaymentReceiptWndOverKvserver, AZeroAmountIsAskedAboutOnceAndStoredOnYes)
{
    OpenNew();
    TypeInto("ERemitter", QStringLiteral("Klient"));
    TypeInto("ERecipient", QStringLiteral("Kasa firmy"));
    TypeInto("EAmount", QStringLiteral("0"));
    // Counts the questions the save asks. The number is what this test is about, since the result
    // would look the same if the user had to confirm twice.
    int questions = 0;
    const GuiTest::TModalAction yes = [&](QWidget& modal) {
        ++questions;
        GuiTest::Press(QMessageBox::Yes)(modal);
    };
    // Two answers are queued although one question is expected. A second question would then be
    // answered and counted, not left waiting with nobody to close it.
    GuiTest::AnswerModals({yes, yes});
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    // Checked before the spare answer is used up below, because that answer runs the same lambda
    // and raises the count to 2.
    EXPECT_EQ(questions, 1);
    if (!GuiTest::AllModalsAnswered()) {
        // The answer left over goes to a box of the test's own.
        Velmocommons::ConfirmMsg("?");
    }
    ASSERT_FALSE(window->isVisible());
    // A default Currency is zero, so the confirmed amount was stored as typed.
    EXPECT_EQ(Stored(window->FObjectId)->GetAmount(), Currency());
}

TEST_F(PaymentReceiptWndOverKvserver, AZeroAmountIsRefusedWhenPrintedAndAskedAboutOnSaveAgain)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("kp.pdf"));
    GuiTest::TQuietProgress progress;
    // The output code is handed a pointer to a local object, so it is set back to nullptr before
    // the test ends and progress goes out of scope.
    Docoutput::SetJobProgress(&progress);
    // Printing goes to this file, so its absence after the click shows that nothing was printed.
    GuiTest::UsePdfPrinter(printed);
    OpenNew();
    TypeInto("ERemitter", QStringLiteral("Klient"));
    TypeInto("ERecipient", QStringLiteral("Kasa firmy"));
    TypeInto("EAmount", QStringLiteral("0"));
    QString refusal;
    // A single OK, where Save offers Yes and No: a printout has no way past a zero amount, and the
    // print stops before it saves the slip.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    Docoutput::SetJobProgress(nullptr);
    EXPECT_EQ(refusal, QStringLiteral("Kwota do zapłaty musi być liczbą dodatnią."));
    EXPECT_EQ(window->Object()->GetId(), 0u) << "a printout needs a positive amount, and nothing was saved";
    EXPECT_FALSE(window->Printed());
    EXPECT_FALSE(QFile::exists(printed));
    // Save asks as it did before the print.
    QString question;
    // The refused print must not count as a confirmation: Save has to ask its question in full,
    // and No must still keep the slip open.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(question,
              QStringLiteral("Kwota do zapłaty nie jest liczbą dodatnią. Czy kontynuować mimo to?"));
    EXPECT_TRUE(window->isVisible());
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    window->reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(PaymentReceiptWndOverKvserver, AnAttachedKpFollowsItsInvoiceAndDiscardPutsItBack)
{
    settings.SeqNoMode = 0;
    // The invoice is never stored; the window works on the slip inside it in memory.
    TDueInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV 12/2026");
    auto& kp = dynamic_cast<TPaymentReceipt&>(*invoice.AddKp());
    kp.Header<"serial_no">().SetValue("KP 1/2026");
    kp.Header<"agreement">().SetValue("FV 12/2026");
    invoice.GetRecipient()->Prop<"name">().SetValue("Nabywca Ćma");
    invoice.GetRecipient()->Prop<"address">().SetValue("ul. Krótka 2");
    invoice.GetIssuer()->Prop<"name">().SetValue("Sprzedawca Żuk");
    Gxdataspace::TPaymentDocumentData& payment = *kp.GetPaymentDocumentData();
    // With these three set, the amount and the parties come from the invoice. The slip is given
    // none of its own here, so the texts checked below can only be the invoice's, and the fields
    // are disabled.
    payment.Prop<"amount_from_parent">().SetValue(true);
    payment.Prop<"remitter_from_parent">().SetValue(true);
    payment.Prop<"recipient_from_parent">().SetValue(true);
    // The window edits this very object, not a copy loaded by id. That is why a save that fails
    // can leave changes in kp, and why Discard has to undo them.
    window->FExternalObject = &kp;
    Open(2);
    EXPECT_EQ(Part<QLabel>("LAttachedTo").text(), QStringLiteral("Dołączony do: FV 12/2026"));
    EXPECT_FALSE(Part<QComboBox>("CBDocType").isEnabled());
    EXPECT_TRUE(Part<QCheckBox>("CBAmountFromParent").isChecked());
    EXPECT_FALSE(Part<QLineEdit>("EAmount").isEnabled());
    EXPECT_EQ(Part<QLineEdit>("EAmount").text(), QStringLiteral("250,00"));
    // Name and address are joined with a comma and a space: "Nabywca Ćma" and "ul. Krótka 2" give
    // the line expected here.
    EXPECT_EQ(Part<QLineEdit>("ERemitter").text(), QStringLiteral("Nabywca Ćma, ul. Krótka 2"));
    EXPECT_FALSE(Part<QLineEdit>("ERemitter").isEnabled());
    // The invoice's own number is refused.
    TypeInto("ESerialNo", QStringLiteral("fv 12/2026"));
    QString refusal;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    // The number was typed as "fv 12/2026" while the invoice has "FV 12/2026", so the refusal
    // shows that the comparison ignores case.
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(refusal.contains(QStringLiteral("tego samego numeru"))) << refusal.toStdString();
    ASSERT_TRUE(window->isVisible());
    // The failed save wrote the controls into the slip; Discard puts it back as it was opened.
    EXPECT_EQ(kp.Header<"serial_no">().GetValue(), "fv 12/2026");
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    window->reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The window's slip is the test's own kp, so the old number can be read straight from it after
    // the window has closed.
    EXPECT_EQ(kp.Header<"serial_no">().GetValue(), "KP 1/2026");
    EXPECT_EQ(kp.Header<"agreement">().GetValue(), "FV 12/2026");
}

TEST_F(PaymentReceiptWndOverKvserver, AStoredSlipOpenedByItselfFindsItsInvoiceAsItIsNow)
{
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("FV/9/2026");
    auto& kp = dynamic_cast<TPaymentReceipt&>(*invoice.AddKp());
    kp.Header<"serial_no">().SetValue("KP/9/2026");
    // The slip keeps an amount of its own, 10, and does not follow the invoice's.
    kp.GetPaymentDocumentData()->Prop<"amount_from_parent">().SetValue(false);
    kp.SetAmount(Currency::FromDouble(10));
    // One save stores the invoice together with its slip.
    const std::uint32_t invoiceId = ConnectionTest::Seed().Save(invoice);
    ASSERT_GT(invoiceId, 0u);
    // Save returns only the invoice's id. The invoice is loaded back to learn the id its slip was
    // given.
    Gxdataspace::TRegularInvoice changed;
    changed.SetId(invoiceId);
    ConnectionTest::Seed().Load(changed);
    ASSERT_EQ(changed.GetPaymentReceipts()->GetItemCount(), 1);
    const std::uint32_t kpId = changed.GetPaymentReceipts()->GetItem(0)->GetId();
    // The invoice is numbered anew after the slip was written.
    changed.Header<"serial_no">().SetValue("FV/9/2026/Ł");
    // Only the invoice's number is changed. The window must therefore show the number the invoice
    // has now, "FV/9/2026/Ł", not the one it had when the slip was written.
    ConnectionTest::Seed().Update(changed);
    // The same window is opened twice, so the second pass shows that the invoice is found again
    // after a close and that nothing from the first opening gets in the way.
    for (int opening = 0; opening < 2; ++opening) {
        window->FObjectId = kpId;
        Open(1);
        EXPECT_EQ(Part<QLabel>("LAttachedTo").text(), QStringLiteral("Dołączony do: FV/9/2026/Ł")) << opening;
        EXPECT_TRUE(Part<QCheckBox>("CBPrintWithParent").isEnabled());
        EXPECT_FALSE(Part<QComboBox>("CBDocType").isEnabled()) << "an attached slip keeps its kind";
        window->reject();
    }
}

TEST_F(PaymentReceiptWndOverKvserver, SavingAStoredSlipWithSaveLetsItsEditLockGo)
{
    ASSERT_NO_FATAL_FAILURE(TypeNewKp());
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    ASSERT_FALSE(window->isVisible());
    const std::uint32_t id = window->FObjectId;
    ASSERT_GT(id, 0u);
    window->FObjectId = id;
    Open(1);
    ASSERT_FALSE(window->Object()->IsReadOnly()) << "opened for editing, under its lock";
    TypeInto("EAgreement", QStringLiteral("Zaliczka – łączna"));
    // Marks the place in the recorded requests, so that only those sent by the second save are
    // searched for updates.
    const std::size_t before = server.recorder.requests.size();
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    ASSERT_FALSE(window->isVisible());
    const std::vector<Datacore::TRequest> updates =
        server.recorder.RequestsOf(Protocol::ActionUpdateObject, before);
    // Asserted, not just expected, because the next check reads updates[0].
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_TRUE(TLoggedInKvServer::HasField(updates[0], "dismiss"))
        << "the save that closes the window releases the lock, so another session may edit the slip";
    EXPECT_EQ(Stored(id)->Header<"agreement">().GetValue(), "Zaliczka – łączna");
}

TEST_F(PaymentReceiptWndOverKvserver, ANewKwTakesTheCompanysDefaultsAndComesBackAsTheKindItWasSavedAs)
{
    settings.SellerName = "Orvanta Handel sp. z o.o.";
    // The line break of the address becomes a comma and a space when shown on one line, with the
    // company's name put in front.
    settings.SellerAddress = "ul. Długa 1\r\n00-001 Warszawa";
    // Goes in as the kind to create and comes back as the kind saved: it starts here as a KW and
    // has to be a KP after the call.
    std::uint32_t kind = Gxdataspace::KindCashPaidOut;
    // NewPaymentDocument returns only when the window has closed, so all the typing and clicking
    // is done in this answer, inside the window's event loop.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(Part<QComboBox>("CBDocType").currentIndex(), 1);
        EXPECT_EQ(Part<QLineEdit>("ERemitter").text(),
                  QStringLiteral("Orvanta Handel sp. z o.o., ul. Długa 1, 00-001 Warszawa"));
        TypeInto("ERecipient", QStringLiteral("Dostawca Ślązak"));
        TypeInto("EAmount", QStringLiteral("15"));
        // Switched to a KP before the save: payer and payee change sides.
        ChooseKind(0);
        // By now the swap has put "Dostawca Ślązak" on the payer's side and the company on the
        // payee's, which is how the stored KP is checked below.
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    }});
    const std::uint32_t id = Clientaccountingdocs::NewPaymentDocument(*window, kind);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_GT(id, 0u);
    EXPECT_EQ(kind, Gxdataspace::KindCashReceived);
    const std::unique_ptr<TPaymentReceipt> stored = Stored(id);
    EXPECT_EQ(stored->Header<"document_type">().GetValue(), Gxdataspace::KindCashReceived);
    EXPECT_EQ(stored->GetRemitterText(), "Dostawca Ślązak");
    EXPECT_EQ(stored->GetRecipientText(), "Orvanta Handel sp. z o.o., ul. Długa 1, 00-001 Warszawa");
    EXPECT_EQ(stored->GetAmount(), Currency::FromDouble(15));
}

TEST_F(PaymentReceiptWndOverKvserver, PrintSavesTheKpFirstAndPrintsItsOriginalAndCopy)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("kp.pdf"));
    GuiTest::TQuietProgress progress;
    Docoutput::SetJobProgress(&progress);
    GuiTest::UsePdfPrinter(printed);
    // The program loads the currency dictionary, with the names the words take, at its start.
    Gxdataspace::ReloadCurrencies();
    std::uint32_t kind = Gxdataspace::KindCashReceived;
    bool printedAndShown = false;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        TypeInto("ERemitter", QStringLiteral("Kawiarnia Żuraw"));
        TypeInto("ERecipient", QStringLiteral("Orvanta Handel sp. z o.o."));
        TypeInto("EAmount", QStringLiteral("123,45"));
        QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
        // Read while the window is still open, since the Escape below closes it; the value is
        // checked after the call returns.
        printedAndShown = window->isVisible() && window->Printed();
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before printing";
        // The print has already saved everything typed, so Escape closes without a question. No
        // second answer is queued for one.
        QTest::keyClick(&Part<QLineEdit>("EAgreement"), Qt::Key_Escape);
    }});
    const std::uint32_t id = Clientaccountingdocs::NewPaymentDocument(*window, kind);
    Docoutput::SetJobProgress(nullptr);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(printedAndShown) << "printing keeps the window open";
    ASSERT_GT(id, 0u) << "Discard after the print's save answers OK";
    EXPECT_EQ(Stored(id)->GetAmount(), Currency::FromDouble(123.45));
    const std::optional<QString> text = GuiTest::PdfText(printed);
    ASSERT_TRUE(text.has_value());
    // The words take the whole part and leave the hundredths as a fraction: 123.45 reads "sto
    // dwadzieścia trzy złote 45/100". The original and the copy are both looked for in the one
    // file.
    for (const QString& expected :
         {QStringLiteral("Dowód wpłaty nr"), QStringLiteral("ORYGINAŁ"), QStringLiteral("KOPIA"),
          QStringLiteral("sto dwadzieścia trzy złote 45/100"), QStringLiteral("podpis kasjera")}) {
        EXPECT_TRUE(text->contains(expected)) << expected.toStdString() << "\n" << text->toStdString();
    }
}

TEST_F(PaymentReceiptWndOverKvserver, SaveAsSignedPdfSavesTheKpFirstAndSignsItWithTheNamedCertificate)
{
    GuiTest::TQuietProgress progress;
    Docoutput::SetJobProgress(&progress);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString certificate = folder.filePath(QStringLiteral("kasa.p12"));
    const QString password = QStringLiteral("Hasło kasy ż");
    // The stream is a temporary, so the certificate file is flushed and closed at the end of this
    // statement, before the signing opens it.
    std::ofstream(certificate.toStdString(), std::ios::binary) << KsefTest::MakePkcs12(
        KsefTest::SharedTestCa().IssueClient(KsefTest::TKeyKind::Rsa2048, "Anna Kasjer", 93),
        password.toStdString());
    const QString chosen = folder.filePath(QStringLiteral("kp podpisany.pdf"));
    // A remembered password would keep the password box from appearing and leave its queued answer
    // unused. The second call below keeps this test's password from reaching later ones.
    Clientcommons::RememberedSecrets().ForgetAll();
    Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    Gxdataspace::ReloadCurrencies();
    // Stops the test if the window could not be opened, as the steps below would otherwise act on
    // a slip that was never typed.
    ASSERT_NO_FATAL_FAILURE(TypeNewKp());
    QStringList entries;
    // The texts are compared without their keyboard mnemonics, and the whole list is compared, so
    // an entry added to the menu or a change of order fails here.
    for (const QAction* entry : Part<QToolButton>("BPDF").menu()->actions())
        entries << GuiTest::WithoutMnemonic(entry->text());
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Zapisz jako PDF..."),
                                    QStringLiteral("Zapisz jako podpisany PDF...")}))
        << "a slip is not sent by e-mail";
    // The answers are used in this order: the certificate and the text of the signing window, then
    // the file to write, then the certificate's password.
    GuiTest::AnswerModals({GuiTest::SignWith(certificate, QStringLiteral("Wpłata – zażółć")),
                           GuiTest::ChooseFileAfterProgress(chosen), GuiTest::TypePassword(password)});
    // Triggers the menu's action directly, without opening the menu, whose popup would otherwise
    // need closing.
    Part<QAction>("popSaveAsSignedPdf").trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    Docoutput::SetJobProgress(nullptr);
    Clientcommons::RememberedSecrets().ForgetAll();
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(window->Object()->GetId(), 0u) << "saved before its printout";
    EXPECT_EQ(Stored(window->Object()->GetId())->GetAmount(), Currency::FromDouble(123.45));
    const QString report = GuiTest::PdfSignatures(chosen);
    EXPECT_TRUE(report.contains(QStringLiteral("Signature is Valid."))) << report.toStdString();
    // The name comes from the certificate made above, so the file was signed with the certificate
    // chosen in the signing window.
    EXPECT_TRUE(report.contains(QStringLiteral("Anna Kasjer"))) << report.toStdString();
    const std::optional<QString> text = GuiTest::PdfText(chosen);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(QStringLiteral("Dowód wpłaty nr"))) << text->toStdString();
}

} // namespace
