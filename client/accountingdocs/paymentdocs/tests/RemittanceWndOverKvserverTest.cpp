// The remittance form window against a real kvserver on 127.0.0.1: an incoming transfer typed key by
// key offers the company as payee with its own accounts, is stored as typed and shows the same
// values when opened again; switching to outgoing swaps the parties and their accounts, forces "for
// customer", leaves the payee's account without a list and is stored and reloaded so; a postal
// form needs neither payer nor its account and disables the payment mode; a blank payer's account
// is asked about for a transfer, not for cash; a form attached to an invoice that owes money back
// comes up outgoing with the direction fixed, writes the typed payee's account into the invoice and
// Discard gives the old one back; Print saves the form first and prints the bank's form; the
// window drawn at 100 % and 200 %.
#include "client/accountingdocs/paymentdocs/RemittanceWnd.h"

#include "client/accountingdocs/paymentdocs/PaymentDocumentWindows.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/render/printing/Printing.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/RefusingDatesConnection.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Clientaccountingdocs::TRemittanceWnd;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TRemittanceForm;
using Velmocommons::Currency;

// The seller's name and address as the form shows them on one line: the line break in "ul. Długa
// 1\r\n00-001 Warszawa" becomes a comma and a space, and the name is put in front.
constexpr const char* CompanyLine = "Orvanta Handel sp. z o.o., ul. Długa 1, 00-001 Warszawa";
// The first of the two accounts in the settings, and so the one a new form is expected to
// preselect.
constexpr const char* CompanyAccount = "PL61 1090 1014 0000 0712 1981 2874";

// An invoice that owes its purchaser 250.00 back.
class TRefundInvoice : public Gxdataspace::TRegularInvoice
{
public:
    // Both amounts are fixed, so the invoice needs no items or payments. The minus sign is what
    // makes an attached form outgoing; the form itself shows the amount as 250,00.
    Currency GetAmountDue() const override { return Currency::FromDouble(-250); }
    Currency GetSignedAmountDue() const override { return Currency::FromDouble(-250); }
};

// Most tests type into a modal form through TypeNew, load the stored document with Stored and
// compare a reopened window with it through ReopenAndExpect. The attached form and the tab order
// are tested on a window shown directly with Open.
class RemittanceWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up stops here, before the server's connection is used to
        // build the window.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        settings.SellerName = "Orvanta Handel sp. z o.o.";
        settings.SellerAddress = "ul. Długa 1\r\n00-001 Warszawa";
        // The order matters: the first number becomes the default account, and the two entries are
        // what the tests count in the company's list.
        for (const char* number : {CompanyAccount, "PL27 1140 2004 0000 3002 0135 5387"}) {
            settings.BankAccountTemplates().AddItem()->Number = number;
        }
        window = std::make_unique<TRemittanceWnd>(server.recorder, settings, currencies);
    }

    // Looks into the current window at each call, so it keeps working after a test has replaced
    // the window with another.
    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    QString Shown(const char* combo) const { return Part<QComboBox>(combo).currentText(); }

    void Open(int mode)
    {
        window->SetEditMode(mode);
        window->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }

    // Takes a line edit or an editable combo box. The keys for a combo have to go to its inner
    // line edit, and selecting all first makes the text replace what the form had offered.
    void TypeInto(const char* name, const QString& text)
    {
        QWidget* target = &Part<QWidget>(name);
        if (auto* combo = qobject_cast<QComboBox*>(target)) {
            target = combo->lineEdit();
        }
        auto& edit = *qobject_cast<QLineEdit*>(target);
        edit.setFocus();
        edit.selectAll();
        GuiTest::TypeText(&edit, text);
    }

    // Chooses the radio button by keyboard, with the focus and Space, so the button has to be
    // enabled at that moment.
    void Press(const char* radio)
    {
        auto& button = Part<QRadioButton>(radio);
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
    }

    // Down moves one entry on, so this gives cash only while the first entry, transfer, is
    // current, as it is in a new form.
    void ChooseCash()
    {
        auto& mode = Part<QComboBox>("CBPaymentMode");
        mode.setFocus();
        QTest::keyClick(&mode, Qt::Key_Down);
    }

    // A new stand-alone form as the main window's command opens it; the id it was saved with.
    std::uint32_t TypeNew(const std::function<void()>& typing)
    {
        std::uint32_t kind = Gxdataspace::KindRemittance;
        // The typing runs while NewPaymentDocument waits for the modal form, so it must end by
        // closing the form with a save or Esc. Questions that come up in between are answered by
        // further AnswerModals calls inside the typing. The returned id is 0 when nothing was
        // stored.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            typing();
        }});
        const std::uint32_t id = Clientaccountingdocs::NewPaymentDocument(*window, kind);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(kind, Gxdataspace::KindRemittance);
        return id;
    }

    // Loads a new object by id through the seed connection, so the checks see what the server
    // holds and not what the window still has in memory.
    static std::unique_ptr<TRemittanceForm> Stored(std::uint32_t id)
    {
        auto loaded = std::make_unique<TRemittanceForm>();
        loaded->SetId(id);
        ConnectionTest::Seed().Load(*loaded);
        return loaded;
    }

    void ReopenAndExpect(std::uint32_t id, const TRemittanceForm& stored)
    {
        // The id chooses the document to show and has to be set before the window is opened.
        window->FObjectId = id;
        Open(1);
        EXPECT_EQ(Shown("CBRemitter").toStdString(), stored.GetRemitterText());
        EXPECT_EQ(Shown("CBRemittersAccount").toStdString(), stored.GetRemittersAccount());
        EXPECT_EQ(Shown("CBRecipient").toStdString(), stored.GetRecipientText());
        EXPECT_EQ(Shown("CBRecipientsAccount").toStdString(), stored.GetRecipientsAccount());
        EXPECT_EQ(Part<QRadioButton>("RBOutgoing").isChecked(), stored.GetTransactionType() == 1);
        EXPECT_EQ(Part<QRadioButton>("RBPostal").isChecked(), stored.GetPurpose() == 1);
        // The list order is the reverse of the stored codes: payment mode 1, a transfer, is entry
        // 0 and mode 0, cash, is entry 1.
        EXPECT_EQ(Part<QComboBox>("CBPaymentMode").currentIndex(), stored.GetPaymentMode() == 1 ? 0 : 1);
        // Nothing was typed, so the window is closed without an answer set up for a discard
        // question.
        window->reject();
    }

    Companysettings::TMySettings settings;
    Clientdictionaries::TCurrencySelectWnd currencies;
    std::unique_ptr<TRemittanceWnd> window;
};

TEST_F(RemittanceWndOverKvserver, ATypedIncomingTransferIsStoredAsTypedAndReopensEqual)
{
    const std::uint32_t id = TypeNew([&] {
        // These checks come before any typing and pin what a new form offers: incoming, with the
        // company as payee and its first account chosen.
        EXPECT_EQ(Shown("CBRecipient"), QString::fromUtf8(CompanyLine));
        EXPECT_EQ(Shown("CBRecipientsAccount"), QString::fromUtf8(CompanyAccount));
        EXPECT_EQ(Part<QComboBox>("CBRecipientsAccount").count(), 2) << "the company's own accounts";
        EXPECT_EQ(Part<QComboBox>("CBRemittersAccount").count(), 0) << "the payer's account is typed";
        EXPECT_TRUE(Part<QRadioButton>("RBIncoming").isChecked());
        TypeInto("CBRemitter", QStringLiteral("Piekarnia Źdźbło, ul. Wąska 7, 30-001 Kraków"));
        TypeInto("CBRemittersAccount", QStringLiteral("PL83 1020 1026 0000 0422 7020 1111"));
        TypeInto("EAmount", QStringLiteral("1 234,56"));
        TypeInto("EAgreement", QStringLiteral("Zapłata za FV 7/2026 – „pączki”"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("RemittanceWnd_incoming")));
        // Return in a text field saves and closes the form, which lets TypeNew go on.
        QTest::keyClick(&Part<QLineEdit>("EAgreement"), Qt::Key_Return);
    });
    ASSERT_GT(id, 0u);
    const std::unique_ptr<TRemittanceForm> stored = Stored(id);
    // Type 0 is incoming, purpose 0 is for the customer and payment mode 1 is a transfer. None of
    // them was chosen in the form, so these are the defaults of a new form.
    EXPECT_EQ(stored->GetTransactionType(), 0u);
    EXPECT_EQ(stored->GetPurpose(), 0u);
    EXPECT_EQ(stored->GetPaymentMode(), 1u);
    EXPECT_EQ(stored->GetRemitterText(), "Piekarnia Źdźbło, ul. Wąska 7, 30-001 Kraków");
    EXPECT_EQ(stored->GetRemittersAccount(), "PL83 1020 1026 0000 0422 7020 1111");
    EXPECT_EQ(stored->GetRecipientText(), CompanyLine);
    EXPECT_EQ(stored->GetRecipientsAccount(), CompanyAccount);
    EXPECT_EQ(stored->GetAmount(), Currency::FromDouble(1234.56));
    EXPECT_EQ(stored->Header<"agreement">().GetValue(), "Zapłata za FV 7/2026 – „pączki”");
    ReopenAndExpect(id, *stored);
}

TEST_F(RemittanceWndOverKvserver, ADateOfIssueTheServerRefusesKeepsTheFormOpenAndStoresNothing)
{
    ClientTest::TRefusingDates refusing(server.recorder);
    // Replaces the window made in SetUp with one whose connection passes through the refusing
    // wrapper; the settings and currencies stay the same.
    window = std::make_unique<TRemittanceWnd>(refusing, settings, currencies);
    QString refusal;
    const std::uint32_t id = TypeNew([&] {
        TypeInto("CBRemitter", QStringLiteral("Piekarnia Źdźbło, ul. Wąska 7, 30-001 Kraków"));
        TypeInto("CBRemittersAccount", QStringLiteral("PL83 1020 1026 0000 0422 7020 1111"));
        TypeInto("EAmount", QStringLiteral("12,00"));
        // Set up inside the typing, because the refusal opens on top of the form that is itself
        // being answered.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(window->isVisible()) << "the typed form stays";
        // An id of 0 means that the form has not been stored.
        EXPECT_EQ(window->Object()->GetId(), 0u);
        // The form still holds typed values, so Esc brings up the question about discarding them
        // and its answer has to be ready first.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::keyClick(&Part<QLineEdit>("EAmount"), Qt::Key_Escape);
    });
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(refusal, QString::fromUtf8(ClientTest::DateRefusal));
    // Fatal, because the next line reads the first request. It also shows that a single Save asks
    // about the date once.
    ASSERT_EQ(refusing.asked.size(), 1u);
    EXPECT_EQ(TLoggedInKvServer::Field(refusing.asked[0], "documenttype"), std::to_string(Gxdataspace::KindRemittance));
}

TEST_F(RemittanceWndOverKvserver, SwitchingToOutgoingSwapsThePartiesAndForcesForCustomer)
{
    const std::uint32_t id = TypeNew([&] {
        TypeInto("CBRemitter", QStringLiteral("Hurtownia Ćma"));
        TypeInto("CBRemittersAccount", QStringLiteral("PL11 2222"));
        // Postal is chosen first so that the form is not already "for customer". Otherwise the
        // check after switching to outgoing would pass on the default alone.
        Press("RBPostal");
        Press("RBOutgoing");
        EXPECT_TRUE(Part<QRadioButton>("RBForCustomer").isChecked());
        EXPECT_FALSE(Part<QRadioButton>("RBPostal").isEnabled()) << "an outgoing form is for the customer";
        // The company moves to the payer's side together with its list of two accounts, while
        // "Hurtownia Ćma" and the typed "PL11 2222" move to the payee's side, where the list
        // becomes empty.
        EXPECT_EQ(Shown("CBRemitter"), QString::fromUtf8(CompanyLine));
        EXPECT_EQ(Shown("CBRemittersAccount"), QString::fromUtf8(CompanyAccount));
        EXPECT_EQ(Part<QComboBox>("CBRemittersAccount").count(), 2);
        EXPECT_EQ(Shown("CBRecipient"), QStringLiteral("Hurtownia Ćma"));
        EXPECT_EQ(Shown("CBRecipientsAccount"), QStringLiteral("PL11 2222"));
        EXPECT_EQ(Part<QComboBox>("CBRecipientsAccount").count(), 0) << "the payee's account is typed";
        TypeInto("EAmount", QStringLiteral("40,10"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("RemittanceWnd_outgoing")));
        // And back: the sides change again.
        Press("RBIncoming");
        EXPECT_EQ(Shown("CBRemitter"), QStringLiteral("Hurtownia Ćma"));
        EXPECT_EQ(Shown("CBRecipientsAccount"), QString::fromUtf8(CompanyAccount));
        // A third switch before saving, so the stored values also prove that swapping back and
        // forth loses neither a party nor an account.
        Press("RBOutgoing");
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    });
    ASSERT_GT(id, 0u);
    const std::unique_ptr<TRemittanceForm> stored = Stored(id);
    EXPECT_EQ(stored->GetTransactionType(), 1u);
    EXPECT_EQ(stored->Header<"document_type">().GetValue(), Gxdataspace::KindRemittance);
    // The purpose is read from the form's own data, to show that the forced choice was stored and
    // not merely displayed.
    EXPECT_EQ(stored->GetRemittanceFormData()->Prop<"purpose">().GetValue(), 0u);
    EXPECT_EQ(stored->GetRemitterText(), CompanyLine);
    EXPECT_EQ(stored->GetRemittersAccount(), CompanyAccount);
    EXPECT_EQ(stored->GetRecipientText(), "Hurtownia Ćma");
    EXPECT_EQ(stored->GetRecipientsAccount(), "PL11 2222");
    ReopenAndExpect(id, *stored);
}

TEST_F(RemittanceWndOverKvserver, APostalFormNeedsNoPayerAndHasNoPaymentMode)
{
    const std::uint32_t id = TypeNew([&] {
        Press("RBPostal");
        // Choosing postal locks the payer, its account and the payment mode at once, so the amount
        // is all that is left to type before saving.
        EXPECT_FALSE(Part<QComboBox>("CBRemitter").isEnabled());
        EXPECT_FALSE(Part<QComboBox>("CBRemittersAccount").isEnabled());
        EXPECT_FALSE(Part<QComboBox>("CBPaymentMode").isEnabled());
        TypeInto("EAmount", QStringLiteral("99,99"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("RemittanceWnd_postal")));
        // No question follows: the payee is the company and the payer is not needed.
        QTest::keyClick(&Part<QLineEdit>("EAmount"), Qt::Key_Return);
    });
    ASSERT_GT(id, 0u);
    const std::unique_ptr<TRemittanceForm> stored = Stored(id);
    EXPECT_EQ(stored->GetPurpose(), 1u);
    // The payer is stored empty, and the reopened form must show it empty too.
    EXPECT_EQ(stored->GetRemitterText(), "");
    EXPECT_EQ(stored->GetAmount(), Currency::FromDouble(99.99));
    ReopenAndExpect(id, *stored);
}

TEST_F(RemittanceWndOverKvserver, ABlankPayersAccountIsAskedAboutForATransferNotForCash)
{
    QString question;
    // Filled in while the form is open and checked after it has closed, when the window's state
    // can no longer be seen.
    bool keptOpen = false;
    const std::uint32_t id = TypeNew([&] {
        TypeInto("CBRemitter", QStringLiteral("Klient"));
        TypeInto("EAmount", QStringLiteral("10"));
        // Answering No has to lead back to the form: it stays visible and its id is still 0.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
        keptOpen = window->isVisible() && window->Object()->GetId() == 0;
        // Cash disables the payer's account, so the second Save raises no question and no answer
        // is set up for it.
        ChooseCash();
        EXPECT_FALSE(Part<QComboBox>("CBRemittersAccount").isEnabled());
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    });
    EXPECT_EQ(question, QStringLiteral("Nie podano rachunku zleceniodawcy. Czy kontynuować mimo to?"));
    EXPECT_TRUE(keptOpen);
    ASSERT_GT(id, 0u) << "cash needs no payer's account";
    const std::unique_ptr<TRemittanceForm> stored = Stored(id);
    EXPECT_EQ(stored->GetPaymentMode(), 0u);
    EXPECT_EQ(stored->GetRemitterText(), "Klient");
}

TEST_F(RemittanceWndOverKvserver, AFormOfAnInvoiceOwingMoneyBackIsOutgoingAndDiscardGivesTheAccountBack)
{
    TRefundInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FK 3/2026");
    invoice.GetRecipient()->Prop<"name">().SetValue("Nabywca Łoś");
    invoice.GetRecipient()->Prop<"account">().SetValue("PL20 3333");
    invoice.GetIssuer()->Prop<"name">().SetValue("Orvanta Handel sp. z o.o.");
    invoice.GetIssuer()->Prop<"account">().SetValue("PL10 0000");
    // The invoice hands out its new form as a more general type; the cast to a reference throws if
    // the form is of another kind.
    auto& form = dynamic_cast<TRemittanceForm&>(*invoice.AddRemittanceForm());
    Gxdataspace::TPaymentDocumentData& payment = *form.GetPaymentDocumentData();
    // With these flags the amount and both parties come from the invoice. That is why the payee's
    // name is locked in the window while its account can still be typed.
    payment.Prop<"amount_from_parent">().SetValue(true);
    payment.Prop<"remitter_from_parent">().SetValue(true);
    payment.Prop<"recipient_from_parent">().SetValue(true);
    Gxdataspace::TCustomer& payee = *invoice.GetPayee();
    // Pins the starting point: the payee carries the account given to the issuer, PL10 0000, and
    // not the recipient's PL20 3333.
    ASSERT_EQ(Gxdataspace::AccountOfParty(&payee), "PL10 0000");
    // The order matters. The saved round leaves PL99 1111 in the invoice, so the discarded round
    // must return to that value and not to the original PL10 0000.
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "saved" : "discarded");
        window->FExternalObject = &form;
        Open(2);
        EXPECT_EQ(Part<QLabel>("LAttachedTo").text(), QStringLiteral("Dołączony do: FK 3/2026"));
        EXPECT_TRUE(Part<QRadioButton>("RBOutgoing").isChecked());
        EXPECT_FALSE(Part<QRadioButton>("RBIncoming").isEnabled());
        EXPECT_FALSE(Part<QComboBox>("CBRecipient").isEnabled());
        EXPECT_TRUE(Part<QComboBox>("CBRecipientsAccount").isEnabled());
        // The invoice owes -250, but the form shows 250,00, because the direction already tells
        // which way the money goes.
        EXPECT_EQ(Part<QLineEdit>("EAmount").text(), QStringLiteral("250,00"));
        TypeInto("CBRecipientsAccount", save ? QStringLiteral("PL99 1111") : QStringLiteral("PL55 7777"));
        if (save) {
            QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
            // Fatal, because the next round opens the same window again.
            ASSERT_FALSE(window->isVisible());
            EXPECT_EQ(Gxdataspace::AccountOfParty(&payee), "PL99 1111");
            EXPECT_EQ(form.GetRecipientsAccount(), "PL99 1111");
        } else {
            GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
            // A print would keep it; edits alone are given back, also those a failed save wrote.
            window->ApplyControls(false);
            // Confirms that the typed account really reached the invoice; without this the final
            // check would pass even if nothing had ever been written.
            EXPECT_EQ(Gxdataspace::AccountOfParty(&payee), "PL55 7777");
            window->reject();
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            EXPECT_EQ(Gxdataspace::AccountOfParty(&payee), "PL99 1111") << "as the window was opened";
        }
    }
}

TEST_F(RemittanceWndOverKvserver, PrintSavesTheFormFirstAndPrintsTheBanksForm)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString printed = folder.filePath(QStringLiteral("przelew.pdf"));
    GuiTest::TQuietProgress progress;
    // The progress object is local to this test, so the pointer is cleared again below before the
    // object goes away.
    Docoutput::SetJobProgress(&progress);
    GuiTest::UsePdfPrinter(printed);
    Gxdataspace::ReloadCurrencies();
    // Set after SetUp has built the window. The three printed pages show that the count is taken
    // from the shared settings when printing, not fixed when the window was made.
    settings.RemittanceCopyCount = 3;
    bool printedAndShown = false;
    const std::uint32_t id = TypeNew([&] {
        TypeInto("CBRemitter", QStringLiteral("Kawiarnia Żuraw"));
        TypeInto("CBRemittersAccount", QStringLiteral("PL83 1020 1026 0000 0422 7020 1111"));
        TypeInto("EAmount", QStringLiteral("123,45"));
        TypeInto("EAgreement", QStringLiteral("Faktura 12/2024"));
        QTest::mouseClick(&Part<QPushButton>("BPrint"), Qt::LeftButton);
        // Noted while the form is open, as Esc closes it two steps later.
        printedAndShown = window->isVisible() && window->Printed();
        EXPECT_NE(window->Object()->GetId(), 0u) << "saved before printing";
        // Leaves by Esc and not by Save, yet TypeNew must return the document's id, because the
        // print has already stored the form.
        QTest::keyClick(&Part<QLineEdit>("EAgreement"), Qt::Key_Escape);
    });
    Docoutput::SetJobProgress(nullptr);
    EXPECT_TRUE(printedAndShown) << "printing keeps the window open";
    ASSERT_GT(id, 0u) << "Discard after the print's save answers OK";
    const std::optional<QString> text = GuiTest::PdfText(printed);
    ASSERT_TRUE(text.has_value());
    for (const QString& expected : {QStringLiteral("Polecenie przelewu / wpłata gotówkowa"),
                                    QStringLiteral("Kawiarnia Żuraw"), QStringLiteral("Faktura 12/2024")}) {
        EXPECT_TRUE(text->contains(expected)) << expected.toStdString() << "\n" << text->toStdString();
    }
    // The extracted text has one form feed for each page, so three copies of a one-page form give
    // three.
    EXPECT_EQ(text->count(QLatin1Char('\f')), 3) << "a page for each of the company's copies";
}

TEST_F(RemittanceWndOverKvserver, TabRunsDownTheFormThroughTheOutputButtonsToSave)
{
    window->FObjectId = 0;
    // Shown directly and not through TypeNew, since the test follows the focus and stores nothing.
    Open(1);
    QWidget* focused = Part<QComboBox>("CBRecipient").lineEdit();
    focused->setFocus();
    // The pick buttons are disabled without a customers pick window.
    for (const char* next : {"CBRecipientsAccount", "CBRemitter", "CBRemittersAccount", "EAmount"}) {
        QTest::keyClick(focused, Qt::Key_Tab);
        // The next Tab has to be sent to the widget that now has the focus, so it is read again
        // after each step.
        focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // The focus in an editable combo may be reported on its inner line edit, whose parent is
        // then the combo with the expected name. For EAmount the parent is no combo, so the edit's
        // own name is compared.
        QWidget* named = qobject_cast<QComboBox*>(focused->parentWidget()) != nullptr ? focused->parentWidget() : focused;
        EXPECT_EQ(named->objectName(), QString::fromLatin1(next));
    }
    window->reject();
}

} // namespace
