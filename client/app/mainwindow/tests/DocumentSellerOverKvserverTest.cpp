// A stored document's own seller over a real kvserver, its window opened from the invoices list
// that the window registry shows: the issuer frame's "Zmień..." opens the seller window, whose bank
// accounts dialog gives the invoice another account; Save stores it and the next opening shows it,
// while the company settings keep theirs. "Domyślne" brings the settings' seller back into the
// invoice. The daily report's "Sprzedawca..." edits the report's seller the same way.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/dictionaries/accounts/BankAccountSelectFrame.h"
#include "client/dictionaries/accounts/BankAccountsFrame.h"
#include "client/dictionaries/accounts/BankAccountsWnd.h"
#include "client/dictionaries/seller/SellerFrame.h"
#include "client/dictionaries/seller/SellerWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/sales/dailyreport/DailyReportWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/documents/frames/IssuerFrame.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Three different numbers, so the one found in a frame or on the server tells where it came from:
// the settings, the seeded document or the accounts dialog. They are compared as text, so their
// spaces and the prefix, which StoredAccount lacks, have to come back unchanged.
constexpr const char* SettingsAccount = "PL61 1090 1014 0000 0712 1981 2874";
constexpr const char* StoredAccount = "11 1111 1111 1111 1111 1111 1111";
constexpr const char* TypedAccount = "PL27 1140 2004 0000 3002 0135 5387";

class DocumentSeller : public MainWindowOverKvserver::TMainWindowOverKvserver
{
protected:
    void BeforeLogIn() override
    {
        // The name and NIP are the same as in StoreSeller. Only the address and the account
        // differ, so those two tell the settings' seller from the document's own.
        settings.SellerName = "Hurtownia „Łąka” sp. z o.o.";
        settings.SellerAddress = "ul. Polna 2, 00-950 Warszawa";
        settings.SellerNIP = "6570011469";
        Companysettings::TBankAccountTemplate& account = *settings.BankAccountTemplates().AddItem();
        account.Number = SettingsAccount;
        account.Default = true;
    }

    // The company's seller as an earlier settings gave it, with the account of those days.
    static void StoreSeller(Gxdataspace::TCustomer& seller)
    {
        seller.Prop<"name">().SetValue("Hurtownia „Łąka” sp. z o.o.");
        seller.Prop<"address">().SetValue("ul. Stara 1, 00-950 Warszawa");
        seller.Prop<"nip">().SetValue("6570011469");
        Gxdataspace::TBankAccount& account = *seller.GetBankAccounts()->AddNew();
        account.Prop<"number">().SetValue(StoredAccount);
        account.SetInserted(true);
    }

    // Seeds the invoice straight to the server, with no window involved, and returns the id under
    // which the test finds it again. The issuer gets its own seller data here, so the window has
    // something other than the settings to show.
    static std::uint32_t SaveInvoice()
    {
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue("FV/5/2026");
        invoice.Header<"document_type">().SetValue(1u);
        // Only the whole part is kept, so the date carries no time of day: 46023.75 would become
        // 46023.
        invoice.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        invoice.Header<"base_currency">().SetValue(1u);
        StoreSeller(*invoice.GetIssuer());
        Gxdataspace::TCustomer& purchaser = *invoice.GetRecipient();
        purchaser.Prop<"name">().SetValue("Sklep „Żuraw”");
        purchaser.Prop<"address">().SetValue("ul. Krótka 3, 30-001 Kraków");
        purchaser.Prop<"nip">().SetValue("5260250274");
        GxdataspaceTest::TRowSpec row{10000, 23.0};
        row.name = "Krzesło dębowe";
        GxdataspaceTest::AddRow(*invoice.GetRecords(), row)->SetInserted(true);
        return ConnectionTest::Seed().Save(invoice);
    }

    static std::uint32_t SaveReport()
    {
        // Read once and used for both dates, so the date of issue and the date of sale agree even
        // when the test runs over midnight.
        const double today = std::floor(Velmocommons::Now());
        Gxdataspace::TDailyReport report;
        report.Header<"serial_no">().SetValue("RD/5/2026");
        report.Header<"date_of_issue">().SetValue(today);
        report.Header<"base_currency">().SetValue(1u);
        report.GetDateOfSaleProperty()->SetValue(today);
        report.GetReportTypeProperty()->SetValue(2u);
        // Written through GetSeller, while StoredAccounts reads through GetIssuer: the report's
        // test relies on both giving the same seller.
        StoreSeller(*report.GetSeller());
        GxdataspaceTest::TRowSpec row{500, 8.0};
        row.name = "Chleb żytni";
        GxdataspaceTest::AddRow(*report.GetRecords(), row)->SetInserted(true);
        return ConnectionTest::Seed().Save(report);
    }

    // The numbers of the stored document's seller's accounts, as the server holds them.
    template <typename TDocument> static std::vector<std::string> StoredAccounts(std::uint32_t id)
    {
        // A fresh document filled from the server by its id, so nothing an editor window still
        // holds can get into the result.
        TDocument document;
        document.SetId(id);
        ConnectionTest::Seed().Load(document);
        std::vector<std::string> numbers;
        const Gxdataspace::TBankAccountsList& accounts = *document.GetIssuer()->GetBankAccounts();
        for (int index = 0; index < accounts.GetItemCount(); ++index) {
            // Rows marked as deleted are left out. The tests compare the whole vector, so an old
            // account that stayed beside the new one would fail them.
            if (!accounts.GetItem(index)->IsDeleted())
                numbers.push_back(accounts.GetItem(index)->Prop<"number">().GetValue());
        }
        return numbers;
    }

    // Opens the stored document of the kind from the invoices list with Enter, as a user does, and
    // answers its window with work.
    void OpenStored(std::uint32_t kind, std::uint32_t id, const GuiTest::TModalAction& work)
    {
        mainWindow.Registry().Open("InvoicesListWnd");
        // The cast gives null both when no such window is shown and when it is of another class,
        // and the check below stops before it is used.
        auto* list = dynamic_cast<Clientinvoicelists::TInvoicesListWnd*>(mainWindow.Registry().Shown("InvoicesListWnd"));
        ASSERT_NE(list, nullptr);
        // The kind is set before the selection, so that the key is looked for among the documents
        // of that kind.
        list->SetViewKind(kind);
        list->Frame().SelectByKey(id);
        // Enter acts on the selection, so exactly one row has to be selected first. A failed
        // ASSERT leaves only this method, and the calling test goes on with its next step.
        ASSERT_EQ(list->Frame().GetSelectedCount(), 1) << "the stored document is listed";
        // The answer is queued before the key press that opens the window. The work runs while
        // that press is still being handled, which is why the callers' lambdas can capture their
        // locals by reference.
        GuiTest::AnswerModals({work});
        QTest::keyClick(&list->Frame().List(), Qt::Key_Return);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
    }

    // The seller window's answer: its accounts' edit opens the bank accounts dialog (answered by
    // AccountTyped), then OK.
    static GuiTest::TModalAction SellerAccountEdited()
    {
        // Used together with AccountTyped, and queued ahead of it, because the seller window opens
        // first and the accounts dialog opens from it.
        return [](QWidget& modal) {
                    auto* seller = dynamic_cast<Clientdictionaries::TSellerWnd*>(&modal);
                    // Another window is reported and closed, so that the test does not stay
                    // waiting in it.
                    if (seller == nullptr) {
                        ADD_FAILURE() << "not the seller window: " << modal.metaObject()->className();
                        modal.close();
                        return;
                    }
                    // Clicked once this answer has returned: the dialog they open is the next one's.
                    QTimer::singleShot(0, seller, [seller] {
                        auto& accounts = GuiTest::Child<Clientdictionaries::TBankAccountSelectFrame>(
                            *seller->SellerFrame, "BankAccountSelectFrame");
                        // The click returns once AccountTyped has closed the dialog with OK, so
                        // the edit can be checked for the typed number on the very next line. Only
                        // then does OK close the seller window.
                        QTest::mouseClick(&GuiTest::Child<QToolButton>(accounts, "SBEdit"), Qt::LeftButton);
                        EXPECT_EQ(GuiTest::Child<QLineEdit>(accounts, "ENumber").text(), QLatin1String(TypedAccount));
                        QTest::mouseClick(seller->BOK, Qt::LeftButton);
                    });
                };
    }

    // The bank accounts dialog's answer: its only account becomes the typed one, then OK.
    static GuiTest::TModalAction AccountTyped()
    {
        return [](QWidget& modal) {
                    auto* dialog = dynamic_cast<Clientdictionaries::TBankAccountsWnd*>(&modal);
                    if (dialog == nullptr) {
                        ADD_FAILURE() << "not the bank accounts window: " << modal.metaObject()->className();
                        modal.close();
                        return;
                    }
                    Clientdictionaries::TBankAccountsFrame& grid = *dialog->BankAccountsFrame;
                    // StoreSeller seeds one account, so one row is expected. Any other count would
                    // mean that the dialog shows accounts from elsewhere, and row 0 might not be
                    // the document's.
                    ASSERT_EQ(grid.GetItemCount(), 1);
                    // Value 1 of the row is the account's number: the text set here is what the
                    // seller window, the issuer frame and the server are later checked for.
                    grid.ListView().Items().GetItems(0).SetValues(1, QLatin1String(TypedAccount));
                    QTest::mouseClick(dialog->BOK, Qt::LeftButton);
                };
    }

    // The purchaser of the stored invoice lacks some data: the question is answered Yes.
    static void Save(QWidget& window, bool purchaserQuestion)
    {
        // The answer has to be queued before the click that raises the question. With false
        // nothing is queued, as the daily report is saved without it.
        if (purchaserQuestion)
            GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(GuiTest::Child<QWidget>(window, "ActionPanel"), "BSave"),
                          Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // Reads the window after Save, so by then it may be hidden but not yet destroyed.
        EXPECT_FALSE(window.isVisible()) << "Save closes the window";
    }
};

// The account on the server goes from StoredAccount to TypedAccount in the first opening and to
// SettingsAccount in the second. The order matters: the second opening has to start from a seller
// that differs from the settings, or the default button would have nothing to change.
TEST_F(DocumentSeller, EditGivesTheStoredInvoiceItsOwnAccountAndDefaultBringsTheSettingsBack)
{
    const std::uint32_t id = SaveInvoice();
    ASSERT_GT(id, 0u);

    OpenStored(1, id, [&](QWidget& modal) {
        ASSERT_NE(dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&modal), nullptr) << modal.metaObject()->className();
        auto& issuer = GuiTest::Child<Clientdocuments::TIssuerFrame>(modal, "IssuerFrame");
        auto& edit = GuiTest::Child<QPushButton>(issuer, "BEdit");
        ASSERT_TRUE(edit.isVisible());
        // The ampersand that marks the letter is removed before comparing, so the check holds
        // whichever letter is marked. It is removed from a copy of the text, and the button keeps
        // its own.
        EXPECT_EQ(edit.text().remove(QLatin1Char('&')), QStringLiteral("Zmień..."));
        // Checked before the edit: the window starts with the document's own seller and has not
        // replaced it with the settings' one.
        EXPECT_TRUE(issuer.ShownText().contains(QLatin1String(StoredAccount))) << issuer.ShownText().toStdString();
        // Two answers for one click, taken in the order in which the windows open: the seller
        // window, then its accounts dialog.
        GuiTest::AnswerModals({SellerAccountEdited(), AccountTyped()});
        QTest::mouseClick(&edit, Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(issuer.ShownText().contains(QLatin1String(TypedAccount))) << issuer.ShownText().toStdString();
        Save(modal, true);
    });
    // Compared after the window has closed, against a new load, so it proves what Save stored and
    // not what the frame showed.
    EXPECT_EQ(StoredAccounts<Gxdataspace::TRegularInvoice>(id), std::vector<std::string>{TypedAccount});
    ASSERT_EQ(settings.BankAccountTemplates().GetItemCount(), 1);
    EXPECT_EQ(settings.BankAccountTemplates().GetItems(0)->Number, SettingsAccount) << "the settings keep theirs";

    // A new window for the same id: the typed account can reach its frame only from the stored
    // document.
    OpenStored(1, id, [&](QWidget& modal) {
        auto& issuer = GuiTest::Child<Clientdocuments::TIssuerFrame>(modal, "IssuerFrame");
        EXPECT_TRUE(issuer.ShownText().contains(QLatin1String(TypedAccount))) << "reloaded: " << issuer.ShownText().toStdString();
        auto& restore = GuiTest::Child<QPushButton>(issuer, "BDefault");
        ASSERT_TRUE(restore.isVisible());
        EXPECT_EQ(restore.text().remove(QLatin1Char('&')), QStringLiteral("Domyślne"));
        QTest::mouseClick(&restore, Qt::LeftButton);
        EXPECT_TRUE(issuer.ShownText().contains(QLatin1String(SettingsAccount))) << issuer.ShownText().toStdString();
        // The address is checked as well as the account: it goes from "ul. Stara 1" to "ul. Polna
        // 2", which shows that the button replaces the seller's data and not just the account.
        EXPECT_TRUE(issuer.ShownText().contains(QStringLiteral("ul. Polna 2"))) << issuer.ShownText().toStdString();
        Save(modal, true);
    });
    EXPECT_EQ(StoredAccounts<Gxdataspace::TRegularInvoice>(id), std::vector<std::string>{SettingsAccount});
    // Loaded once more for the address, as StoredAccounts returns the account numbers alone.
    Gxdataspace::TRegularInvoice stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetIssuer()->Prop<"address">().GetValue(), "ul. Polna 2, 00-950 Warszawa");
}

TEST_F(DocumentSeller, TheDailyReportsSellerButtonEditsTheReportsSeller)
{
    const std::uint32_t id = SaveReport();
    ASSERT_GT(id, 0u);

    OpenStored(Gxdataspace::TDailyReport::Kind, id, [&](QWidget& modal) {
        ASSERT_NE(dynamic_cast<Clientsales::TDailyReportWnd*>(&modal), nullptr)
            << modal.metaObject()->className();
        // Looked up in the window itself, while the invoice's edit button is looked up inside its
        // issuer frame. From the click on, the same two answers serve both documents.
        auto& button = GuiTest::Child<QPushButton>(modal, "BIssuer");
        ASSERT_TRUE(button.isVisible());
        EXPECT_EQ(button.text().remove(QLatin1Char('&')), QStringLiteral("Sprzedawca..."));
        GuiTest::AnswerModals({SellerAccountEdited(), AccountTyped()});
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        Save(modal, false);
    });
    EXPECT_EQ(StoredAccounts<Gxdataspace::TDailyReport>(id), std::vector<std::string>{TypedAccount});

    // This opening only reads the seller back, so the window is closed without Save.
    OpenStored(Gxdataspace::TDailyReport::Kind, id, [&](QWidget& modal) {
        auto& issuer = GuiTest::Child<Clientdocuments::TIssuerFrame>(modal, "IssuerFrame");
        EXPECT_TRUE(issuer.ShownText().contains(QLatin1String(TypedAccount))) << "reloaded: " << issuer.ShownText().toStdString();
        modal.close();
    });
}

} // namespace
