// The seller window offscreen over a real kvserver on 127.0.0.1 (the party countries): a cancelled
// showing changes nothing a later apply writes, the next showing starts from the last OK, the
// accounts, details and custom fields are edited on copies in their dialogs and taken only after
// their OK, and applying twice equals once.
#include "client/dictionaries/accounts/BankAccountSelectFrame.h"
#include "client/dictionaries/accounts/BankAccountsFrame.h"
#include "client/dictionaries/accounts/BankAccountsWnd.h"
#include "client/dictionaries/parties/CustomFieldsFrame.h"
#include "client/dictionaries/seller/AuthorizedPartyFrame.h"
#include "client/dictionaries/seller/AuthorizedPartyRoleFrame.h"
#include "client/dictionaries/seller/SellerCustomFieldsWnd.h"
#include "client/dictionaries/seller/SellerDetailsWnd.h"
#include "client/dictionaries/seller/SellerFrame.h"
#include "client/dictionaries/seller/SellerWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Clientdictionaries;

// Keeps the window, its three dialogs and the records it edits as members, so an answer can tell
// which dialog has opened by comparing addresses.
class SellerWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns only from that function; the wrapper stops
        // this one too, so nothing is built on a server that did not start.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        issuer.Prop<"name">().SetValue("Hurtownia Łąka");
        Gxdataspace::TBankAccount& stored = *issuer.GetBankAccounts()->AddNew();
        stored.Prop<"number">().SetValue("PL61 1090 1014 0000 0712 1981 2874");
        // The id and the cleared inserted flag make the account look like one already stored. That
        // matters when it is replaced: the test expects it to stay in the list marked as deleted
        // instead of vanishing.
        stored.SetId(3);
        stored.SetInserted(false);
        // The issuer must be complete before this call, because what is loaded here is the state a
        // cancelled showing falls back to.
        window.LoadSeller(issuer, invoice);
    }

    // A widget of the window's seller frame, by its name.
    template <typename TChild> TChild& Seller(const char* name) const
    {
        // The search goes through the seller frame first, so a widget of the same name elsewhere
        // in the window cannot be found by mistake.
        return GuiTest::Child<TChild>(GuiTest::Child<TSellerFrame>(window, "SellerFrame"), name);
    }
    // A button of its accounts' summary (the country frames have buttons of the same names).
    QToolButton& AccountsButton(const char* name) const
    {
        return GuiTest::Child<QToolButton>(Seller<TBankAccountSelectFrame>("BankAccountSelectFrame"), name);
    }

    // The window's constructor takes these three dialogs, so they are declared before it: members
    // are built in this order and destroyed in reverse, and the dialogs outlive the window.
    TBankAccountsWnd accounts;
    TSellerDetailsWnd details;
    TSellerCustomFieldsWnd customFields;
    TSellerWnd window{accounts, details, customFields};
    Gxdataspace::TCustomer issuer;
    Gxdataspace::TRegularInvoice invoice;
};

TEST_F(SellerWndOverKvserver, CancelChangesNothingAndApplyWritesTheLastOk)
{
    // The answers have to be queued before exec(), which does not return until the dialog has been
    // closed.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_TRUE(Seller<QLineEdit>("EName").hasFocus());
        Seller<QLineEdit>("EName").selectAll();
        GuiTest::TypeText(&Seller<QLineEdit>("EName"), QStringLiteral("Odrzucona nazwa"));
        // Clearing the accounts empties the summary at once, but only in the window; after Escape
        // the issuer must still have its account.
        QTest::mouseClick(&AccountsButton("SBDelete"), Qt::LeftButton);
        EXPECT_TRUE(Seller<QLineEdit>("ENumber").text().isEmpty());
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_NE(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // Applying after a cancel is allowed and has to write the state from LoadSeller, not the
    // rejected name or the cleared accounts.
    window.ApplySeller(issuer, invoice);
    EXPECT_EQ(issuer.Prop<"name">().GetValue(), "Hurtownia Łąka");
    EXPECT_EQ(issuer.GetBankAccounts()->CountNotDeleted(), 1);
    // The count alone would also be 1 if the account had been deleted and added again as a copy,
    // so the stored item itself is checked.
    EXPECT_FALSE(issuer.GetBankAccounts()->GetItem(0)->IsDeleted());

    // There are two answers for two nested dialogs: the first is for the seller window, and the
    // second is for the accounts dialog that the SBEdit click opens while the first answer is
    // still running.
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               EXPECT_EQ(Seller<QLineEdit>("EName").text(), QStringLiteral("Hurtownia Łąka"))
                                   << "starts from the last OK";
                               EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("SellerWnd")));
                               Seller<QLineEdit>("EName").selectAll();
                               GuiTest::TypeText(&Seller<QLineEdit>("EName"),
                                                 QStringLiteral(" Hurtownia Żuraw "));
                               QTest::mouseClick(&AccountsButton("SBEdit"), Qt::LeftButton);
                               // The summary is expected to show the second account right after
                               // the click, so the accounts dialog has been answered and closed by
                               // the time the click returns.
                               EXPECT_EQ(Seller<QLineEdit>("ENumber").text(),
                                         QStringLiteral("PL61 1090 1014 0000 0712 1981 2874 (...)"));
                               QTest::mouseClick(window.BOK, Qt::LeftButton);
                           },
                           [&](QWidget& modal) {
                               // A fatal assertion inside an answer leaves only that answer, not
                               // the whole test.
                               ASSERT_EQ(&modal, &accounts);
                               TBankAccountsFrame& grid = *accounts.BankAccountsFrame;
                               ASSERT_EQ(grid.GetItemCount(), 1);
                               QTest::mouseClick(grid.BAdd, Qt::LeftButton);
                               ASSERT_EQ(grid.GetItemCount(), 2);
                               // Row 1 is the one just added, and its column 1 receives the
                               // account number that is read back from the issuer at the end.
                               grid.ListView().Items().GetItems(1).SetValues(1, QStringLiteral("DE89 3704 0044 0532 0130 00"));
                               QTest::mouseClick(accounts.BOK, Qt::LeftButton);
                           }});
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(issuer.GetBankAccounts()->CountNotDeleted(), 1) << "nothing written before the caller applies";

    window.ApplySeller(issuer, invoice);
    // The second call must find nothing more to do: the counts below are those of a single apply.
    window.ApplySeller(issuer, invoice);
    EXPECT_EQ(issuer.Prop<"name">().GetValue(), "Hurtownia Żuraw");
    ASSERT_EQ(issuer.GetBankAccounts()->CountNotDeleted(), 2);
    // GetVisibleItem skips deleted entries while GetItem counts them. The list holds the deleted
    // stored account at 0 and then two new ones, so visible item 1 is the account added in the
    // dialog, and the full count is 3 against 2 not deleted.
    EXPECT_EQ(issuer.GetBankAccounts()->GetVisibleItem(1)->Prop<"number">().GetValue(), "DE89 3704 0044 0532 0130 00");
    EXPECT_TRUE(issuer.GetBankAccounts()->GetItem(0)->IsDeleted()) << "the stored copy is replaced";
    EXPECT_EQ(issuer.GetBankAccounts()->GetItemCount(), 3);
}

// Runs the seller window three times over the same records: details cancelled, details accepted,
// then custom fields accepted. Each showing ends with the window's own OK, so only the inner
// dialog's answer decides what is taken.
TEST_F(SellerWndOverKvserver, DetailsAndCustomFieldsAreTakenOnlyAfterTheirOk)
{
    // The window has not been shown yet, so isVisible() would be false for every child;
    // isVisibleTo asks whether the button would appear along with the window.
    ASSERT_TRUE(Seller<QPushButton>("BActualIssuers").isVisibleTo(&window));
    ASSERT_TRUE(Seller<QPushButton>("BActualIssuers").isEnabled()) << "a regular invoice";
    // Builds the answer for the details dialog, with the same edits for both outcomes. The flag is
    // captured by value because the answer runs after this call has returned.
    const auto openDetails = [&](bool accept) {
        return [this, accept](QWidget& modal) {
            ASSERT_EQ(&modal, &details);
            // The check also holds for the second showing, although the first one left the dialog
            // on the authorized party page: every opening has to start from the third parties.
            EXPECT_EQ(details.PageControl->currentWidget(), details.TSThirdParties);
            details.PageControl->setCurrentWidget(details.TSAuthorizedParty);
            TAuthorizedPartyFrame& party = *details.AuthorizedPartyFrame;
            auto& use = GuiTest::Child<QCheckBox>(party, "CBUse");
            // The click is aimed at the box at the left edge, since the middle of a wide check box
            // can lie outside its clickable area. It toggles, so had the cancelled showing left
            // the box checked, the second showing would switch it off.
            QTest::mouseClick(&use, Qt::LeftButton, {}, QPoint(4, use.height() / 2));
            GuiTest::Child<TAuthorizedPartyRoleFrame>(party, "RoleFrame").SelectValue(3);
            GuiTest::Child<QLineEdit>(party, "EName").setText(QStringLiteral("Przedstawiciel Podatkowy"));
            if (accept) {
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("SellerDetailsWnd")));
            }
            QTest::mouseClick(accept ? details.BOK : details.BCancel, Qt::LeftButton);
        };
    };
    // The dialog opened from the seller window is answered once this answer has returned.
    const auto clickLater = [this](std::function<void()> clicks) {
        // A zero timer runs from the event loop, here the one of the open seller window. The
        // window is given as context, so the clicks are dropped if it is destroyed first.
        QTimer::singleShot(0, &window, std::move(clicks));
    };
    const auto sellerOk = [&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        clickLater([this] {
            QTest::mouseClick(&Seller<QPushButton>("BActualIssuers"), Qt::LeftButton);
            // Runs once the details dialog opened by the click above has closed, so the window's
            // OK comes after the decision on the details.
            QTest::mouseClick(window.BOK, Qt::LeftButton);
        });
    };
    // Cancel inside and OK outside: the window's OK must not carry along the details that were
    // rejected in their own dialog.
    GuiTest::AnswerModals({sellerOk, openDetails(false)});
    window.exec();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    window.ApplySeller(issuer, invoice);
    EXPECT_EQ(invoice.GetAuthorizedParties()->CountNotDeleted(), 0) << "the details were cancelled";

    GuiTest::AnswerModals({sellerOk, openDetails(true)});
    window.exec();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    window.ApplySeller(issuer, invoice);
    ASSERT_EQ(invoice.GetAuthorizedParties()->CountNotDeleted(), 1);
    EXPECT_EQ(invoice.GetAuthorizedParties()->GetVisibleItem(0)->GetParty()->Prop<"name">().GetValue(),
              "Przedstawiciel Podatkowy");

    GuiTest::AnswerModals({[&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               clickLater([this] {
                                   QTest::mouseClick(&Seller<QPushButton>("BCustomFields"), Qt::LeftButton);
                                   QTest::mouseClick(window.BOK, Qt::LeftButton);
                               });
                           },
                           [&](QWidget& modal) {
                               ASSERT_EQ(&modal, &customFields);
                               EXPECT_EQ(customFields.width(), 780);
                               // The second frame in the array stands for category 2, as the
                               // record shows below. Nothing is typed into the new row, and it
                               // still counts as a custom field after the OK.
                               QTest::mouseClick(customFields.Frames[1]->BAdd, Qt::LeftButton);
                               EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("SellerCustomFieldsWnd")));
                               QTest::mouseClick(customFields.BOK, Qt::LeftButton);
                           }});
    window.exec();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    window.ApplySeller(issuer, invoice);
    ASSERT_EQ(issuer.GetCustomFields()->CountNotDeleted(), 1);
    EXPECT_EQ(issuer.GetCustomFields()->GetVisibleItem(0)->Prop<"category">().GetValue(), 2U) << "the contact tab";
    // The authorized party from the previous showing must be neither lost nor doubled, although
    // this showing never opened the details and the invoice was applied once more.
    EXPECT_EQ(invoice.GetAuthorizedParties()->CountNotDeleted(), 1) << "the earlier OK stays";
}

} // namespace
