// Document windows as the main window opens them over a real kvserver, from the invoices list that
// the window registry shows: a correction saved by Ctrl+S, which closes its window, says its
// number in the main window's status bar; an invoice another session edits opens read only and
// takes no typing into its fields; PDF/Email of a listed invoice proposes the default template
// stored in the company settings and, once sent, says where the message went.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/app/settingsexchange/SettingsExchange.h"
#include "client/commons/connection/ClientConnection.h"
#include "client/commons/email/RememberedSecrets.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/sales/corrections/CrtInvoiceWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/schema/CoreSchemaTables.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/OutputModals.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"
#include "testsupport/mail/FakeSmtpServer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace DocumentWindows {
namespace {

constexpr const char* Reason = "Zwrot jednego krzesła";

class DocumentWindowsOverKvserver : public MainWindowOverKvserver::TMainWindowOverKvserver
{
protected:
    void BeforeLogIn() override { settings.SeqNoMode = 2; }

    // Two oak chairs at 100.00 net and 23 %.
    static std::uint32_t SaveInvoice()
    {
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue("FV/7/2026");
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        invoice.Header<"base_currency">().SetValue(1u);
        invoice.GetPaymentTerms()->Prop<"date">().SetValue(std::floor(Velmocommons::Now()) + 14);
        invoice.GetIssuer()->Prop<"name">().SetValue("Hurtownia „Łąka” sp. z o.o.");
        invoice.GetIssuer()->Prop<"address">().SetValue("ul. Polna 2, 00-950 Warszawa");
        invoice.GetIssuer()->Prop<"nip">().SetValue("6570011469");
        Gxdataspace::TCustomer& purchaser = *invoice.GetRecipient();
        purchaser.Prop<"name">().SetValue("Sklep „Żuraw”");
        purchaser.Prop<"address">().SetValue("ul. Krótka 3, 30-001 Kraków");
        purchaser.Prop<"nip">().SetValue("5260250274");
        purchaser.Prop<"country">().SetValue(1u);
        GxdataspaceTest::TRowSpec row{10000, 23.0, 2.0};
        row.name = "Krzesło dębowe";
        GxdataspaceTest::AddRow(*invoice.GetRecords(), row)->SetInserted(true);
        return ConnectionTest::Seed().Save(invoice);
    }

    // The invoices list the registry shows, the stored invoice selected in it.
    Clientinvoicelists::TInvoicesListWnd* ListWithInvoice(std::uint32_t id)
    {
        mainWindow.Registry().Open("InvoicesListWnd");
        auto* list = dynamic_cast<Clientinvoicelists::TInvoicesListWnd*>(mainWindow.Registry().Shown("InvoicesListWnd"));
        if (list == nullptr)
            return nullptr;
        list->SetViewKind(1);
        list->Frame().SelectByKey(id);
        return list->Frame().GetSelectedCount() == 1 ? list : nullptr;
    }

    // Arrows from the list's selected cell to the cell; the first key opens its editor, Enter ends it.
    static void TypeIntoCell(Listcontrols::TSmartListView& list, int row, int column, const QString& text)
    {
        list.setFocus();
        for (int steps = 0; steps < 20 && list.Items().SelectedCell().item != row; ++steps)
            QTest::keyClick(&list, list.Items().SelectedCell().item < row ? Qt::Key_Down : Qt::Key_Up);
        for (int steps = 0; steps < 30 && list.Items().SelectedCell().column != column; ++steps)
            QTest::keyClick(&list, list.Items().SelectedCell().column < column ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(list.Items().SelectedCell(), (Listcontrols::TSmartListCellPos{row, column}));
        GuiTest::TypeText(&list, text.left(1));
        ASSERT_TRUE(list.Editing());
        GuiTest::TypeText(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // A second administrator's session: a login of its own, since the server ends a user's other
    // sessions when he logs in again.
    void LogInSecondSession()
    {
        constexpr unsigned UserType = Kvschema::Core::Users.TypeId;
        std::unique_ptr<Datacore::TBasicDataObject> user = Datacore::CreateDataObject(UserType, false);
        user->FindProperty(2)->SetAsUtf8("anna");
        user->FindProperty(3)->SetAsUtf8("annaPass12");
        user->FindProperty(4)->SetAsUtf8("Anna Kierownik");
        user->FindProperty(5)->SetAsUtf8("1");
        user->FindProperty(6)->SetAsUtf8("AK");
        ConnectionTest::Seed().Save(*user);
        second.Client().Settings().Host = "127.0.0.1";
        second.Client().Settings().Port = server.FServer.Port();
        prompt.logins.push_back({"anna", "annaPass12"});
        second.Client().SetLoginPrompt(&prompt);
        second.Client().Login(false);
    }
    void TearDown() override
    {
        second.Client().SetLoginPrompt(nullptr);
        MainWindowOverKvserver::TMainWindowOverKvserver::TearDown();
    }

    Clientcommons::TClientConnection second;
    ConnectionTest::TScriptedLoginPrompt prompt;
};

// Korekta on the listed invoice, one chair less in the after row and the reason typed, Ctrl+S: the
// window closes and the main window's status bar names the number the server stored.
TEST_F(DocumentWindowsOverKvserver, ACorrectionSavedByCtrlSSaysItsNumberInTheStatusBar)
{
    const std::uint32_t invoiceId = SaveInvoice();
    ASSERT_GT(invoiceId, 0u);
    Clientinvoicelists::TInvoicesListWnd* list = ListWithInvoice(invoiceId);
    ASSERT_NE(list, nullptr) << "the stored invoice is listed";
    std::uint32_t correctionId = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* window = dynamic_cast<Clientsales::TCrtInvoiceWnd*>(&modal);
        if (window == nullptr) {
            modal.close();
            FAIL() << "not the correction: " << modal.metaObject()->className();
        }
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(*window, "ProductsGridFrame");
        ASSERT_EQ(grid.GetItemCount(), 2) << "the before and the after row";
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(grid.ListView(), 1,
                                             grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity),
                                             QStringLiteral("1")));
        auto& reason = GuiTest::Child<QLineEdit>(*window, "EReason");
        reason.setFocus();
        GuiTest::TypeText(&reason, QString::fromUtf8(Reason));
        QTest::keyClick(&reason, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(window->isVisible()) << "Ctrl+S saved and closed it";
        correctionId = window->Object()->GetId();
        if (window->isVisible()) {
            GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
            window->reject();
        }
    }});
    list->ACorrect->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_GT(correctionId, 0u);
    Gxdataspace::TCrtInvoice stored;
    stored.SetId(correctionId);
    ConnectionTest::Seed().Load(stored);
    const std::string number = stored.Header<"serial_no">().GetValue();
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(stored.CrtData<"crt_reason">().GetValue(), Reason);
    EXPECT_EQ(mainWindow.statusBar()->currentMessage(), QString::fromStdString("Zapisano dokument " + number + "."));
}

// While another session edits the invoice, Enter on it in the list opens it read only: letters
// typed into its fields and Ctrl+S change nothing, and Esc closes it.
TEST_F(DocumentWindowsOverKvserver, AnInvoiceAnotherSessionEditsTakesNoTyping)
{
    const std::uint32_t invoiceId = SaveInvoice();
    ASSERT_GT(invoiceId, 0u);
    ASSERT_NO_FATAL_FAILURE(LogInSecondSession());
    Gxdataspace::TRegularInvoice locked;
    locked.SetId(invoiceId);
    Clientcommons::TObjectStore(second).Load(locked, Clientcommons::TLoadMode::Edit);
    ASSERT_FALSE(locked.IsReadOnly()) << "the other session holds the lock";
    Clientinvoicelists::TInvoicesListWnd* list = ListWithInvoice(invoiceId);
    ASSERT_NE(list, nullptr) << "the stored invoice is listed";
    QString caption;
    QString agreement;
    QString purchaser;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* window = dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&modal);
        if (window == nullptr) {
            modal.close();
            FAIL() << "not the invoice: " << modal.metaObject()->className();
        }
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        caption = window->windowTitle();
        auto& agreementField = GuiTest::Child<QLineEdit>(*window, "EAgreement");
        auto& purchaserField = GuiTest::Child<QLineEdit>(GuiTest::Child<QWidget>(*window, "PurchaserFrame"), "EName");
        for (QLineEdit* field : {&agreementField, &purchaserField}) {
            field->setFocus();
            GuiTest::TypeText(field, QStringLiteral("xyz"));
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        agreement = agreementField.text();
        purchaser = purchaserField.text();
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window, Qt::Key_S,
                        Qt::ControlModifier);
        EXPECT_TRUE(window->isVisible()) << "a read-only invoice is not saved";
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << "Esc closes it";
        if (window->isVisible())
            window->reject();
    }});
    QTest::keyClick(&list->Frame().List(), Qt::Key_Return);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(caption.contains(QStringLiteral("[TYLKO ODCZYT]"))) << caption.toStdString();
    EXPECT_EQ(agreement, QString());
    EXPECT_EQ(purchaser, QStringLiteral("Sklep „Żuraw”"));
    Gxdataspace::TRegularInvoice stored;
    stored.SetId(invoiceId);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Header<"agreement">().GetValue(), "");
    EXPECT_EQ(stored.GetRecipient()->Prop<"name">().GetValue(), "Sklep „Żuraw”");
}

// The account of a fake SMTP server and a default template after another one, kept on the server
// as the user's own e-mail settings (his scope holds them) and read back as the login reads them.
class DocumentEmailOverKvserver : public DocumentWindowsOverKvserver
{
protected:
    void BeforeLogIn() override
    {
        DocumentWindowsOverKvserver::BeforeLogIn();
        settings.ConfigureSMTP = true;
        settings.EmailHost = "127.0.0.1";
        settings.EmailPort = smtp.Port();
        settings.EmailLogin = "biuro@orvanta.pl";
        settings.EmailPassword = "Hasło SMTP";
        settings.EmailFrom = "biuro@orvanta.pl";
        settings.EmailTemplates().Add("Krótki", "", "Bez tematu.");
        settings.EmailTemplates().SetDefault(
            settings.EmailTemplates().Add("Faktura", "Faktura od Łąki", "Dzień dobry, w załączniku faktura."));
        Velmocommons::TSettingsExchange exchange{server.recorder, settings};
        std::string error;
        ASSERT_NO_FATAL_FAILURE(Store(exchange));
        settings.EmailTemplates().SetDefault(nullptr);
        ASSERT_TRUE(exchange.LoadGlobalSettings(error)) << error;
        Clientcommons::RememberedSecrets().ForgetAll();
        Velmocommons::TObjectBaseWnd::SetAutoOpenPDF(false);
    }
    virtual void Store(Velmocommons::TSettingsExchange& exchange)
    {
        std::string error;
        ASSERT_TRUE(exchange.SaveCustomSettings(error)) << error;
    }

    // PDF/Email on the invoice opened from the list: the send window shows the stored default
    // template chosen, its subject and body; sent, the invoice window says to whom it went.
    void ExpectTheStoredDefaultTemplateProposedAndTheSendSaid();

    MailTest::TFakeSmtpServer smtp{MailTest::TSmtpSecurity::Plain, "biuro@orvanta.pl", "Hasło SMTP"};
};

// The same kept in the company settings, as an administrator stores them, before the user stored
// his own e-mail group: his group is then the company's.
class DocumentCompanyEmailOverKvserver : public DocumentEmailOverKvserver
{
protected:
    void BeforeLogIn() override
    {
        DocumentEmailOverKvserver::BeforeLogIn();
        // His own view, which the company's settings do not hold, stays the advanced one.
        settings.View = 1;
    }
    void Store(Velmocommons::TSettingsExchange& exchange) override { exchange.SaveGlobalSettings(settings); }
};

TEST_F(DocumentEmailOverKvserver, TheStoredDefaultTemplateIsProposedAndTheSendIsSaid)
{
    ExpectTheStoredDefaultTemplateProposedAndTheSendSaid();
}

TEST_F(DocumentCompanyEmailOverKvserver, TheCompanysDefaultTemplateIsProposedAndTheSendIsSaid)
{
    ExpectTheStoredDefaultTemplateProposedAndTheSendSaid();
}

void DocumentEmailOverKvserver::ExpectTheStoredDefaultTemplateProposedAndTheSendSaid()
{
    ASSERT_NE(settings.EmailTemplates().GetDefault(), nullptr) << "the default template read back";
    const std::uint32_t invoiceId = SaveInvoice();
    ASSERT_GT(invoiceId, 0u);
    Clientinvoicelists::TInvoicesListWnd* list = ListWithInvoice(invoiceId);
    ASSERT_NE(list, nullptr) << "the stored invoice is listed";
    QString chosen;
    QString subject;
    QString body;
    QString said;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* window = dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&modal);
        if (window == nullptr) {
            modal.close();
            FAIL() << "not the invoice: " << modal.metaObject()->className();
        }
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        const GuiTest::TModalAction send = GuiTest::SendTo(QStringLiteral("jan@przyklad.pl"));
        GuiTest::AnswerModals({[&](QWidget& sendWindow) {
            if (sendWindow.objectName() != QLatin1String("SendEmailWnd")) {
                auto* box = qobject_cast<QMessageBox*>(&sendWindow);
                ADD_FAILURE() << "not the send window: " << sendWindow.metaObject()->className() << " "
                              << (box != nullptr ? box->text().toStdString() : std::string());
                sendWindow.close();
                return;
            }
            chosen = GuiTest::Child<QComboBox>(sendWindow, "CBTemplates").currentText();
            subject = GuiTest::Child<QLineEdit>(sendWindow, "ETitle").text();
            body = GuiTest::Child<QPlainTextEdit>(sendWindow, "MMessage").toPlainText();
            send(sendWindow);
        }});
        GuiTest::Child<QAction>(*window, "popEmail").trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        said = GuiTest::Child<QLabel>(*window, "LSavedNote").text();
        window->reject();
    }});
    QTest::keyClick(&list->Frame().List(), Qt::Key_Return);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(chosen.startsWith(QStringLiteral("Faktura"))) << chosen.toStdString();
    EXPECT_EQ(subject, QStringLiteral("Faktura od Łąki"));
    EXPECT_EQ(body, QStringLiteral("Dzień dobry, w załączniku faktura."));
    ASSERT_EQ(smtp.Received().size(), 1u);
    EXPECT_EQ(said, QStringLiteral("Wysłano wiadomość do jan@przyklad.pl."));
    Clientcommons::RememberedSecrets().ForgetAll();
}

} // namespace
} // namespace DocumentWindows
