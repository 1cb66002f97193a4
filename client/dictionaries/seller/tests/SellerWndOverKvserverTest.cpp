// The seller window offscreen over a real kvserver on 127.0.0.1 (the party countries): a cancelled
// showing changes nothing a later apply writes, the next showing starts from the last OK, the
// accounts are edited on a copy in the bank-accounts window, and applying twice equals once.
#include "client/dictionaries/accounts/BankAccountSelectFrame.h"
#include "client/dictionaries/accounts/BankAccountsFrame.h"
#include "client/dictionaries/accounts/BankAccountsWnd.h"
#include "client/dictionaries/seller/SellerFrame.h"
#include "client/dictionaries/seller/SellerWnd.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

class SellerWndOverKvserver : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        issuer.Prop<"name">().SetValue("Hurtownia Łąka");
        Gxdataspace::TBankAccount& stored = *issuer.GetBankAccounts()->AddNew();
        stored.Prop<"number">().SetValue("PL61 1090 1014 0000 0712 1981 2874");
        stored.SetId(3);
        stored.SetInserted(false);
        window.LoadSeller(issuer, invoice);
    }

    ClientTest::TLoggedInKvServer server;
    TBankAccountsWnd accounts;
    TSellerWnd window{accounts};
    Gxdataspace::TCustomer issuer;
    Gxdataspace::TRegularInvoice invoice;
};

TEST_F(SellerWndOverKvserver, CancelChangesNothingAndApplyWritesTheLastOk)
{
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_TRUE(window.SellerFrame->EName->hasFocus());
        window.SellerFrame->EName->selectAll();
        GuiTest::TypeText(window.SellerFrame->EName, QStringLiteral("Odrzucona nazwa"));
        QTest::mouseClick(window.SellerFrame->BankAccountSelectFrame->SBDelete, Qt::LeftButton);
        EXPECT_TRUE(window.SellerFrame->BankAccountSelectFrame->ENumber->text().isEmpty());
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_NE(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    window.ApplySeller(issuer, invoice);
    EXPECT_EQ(issuer.Prop<"name">().GetValue(), "Hurtownia Łąka");
    EXPECT_EQ(issuer.GetBankAccounts()->CountNotDeleted(), 1);
    EXPECT_FALSE(issuer.GetBankAccounts()->GetItem(0)->IsDeleted());

    GuiTest::AnswerModals({[&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               EXPECT_EQ(window.SellerFrame->EName->text(), QStringLiteral("Hurtownia Łąka"))
                                   << "starts from the last OK";
                               EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("SellerWnd")));
                               window.SellerFrame->EName->selectAll();
                               GuiTest::TypeText(window.SellerFrame->EName, QStringLiteral(" Hurtownia Żuraw "));
                               QTest::mouseClick(window.SellerFrame->BankAccountSelectFrame->SBEdit, Qt::LeftButton);
                               EXPECT_EQ(window.SellerFrame->BankAccountSelectFrame->ENumber->text(),
                                         QStringLiteral("PL61 1090 1014 0000 0712 1981 2874 (...)"));
                               QTest::mouseClick(window.BOK, Qt::LeftButton);
                           },
                           [&](QWidget& modal) {
                               ASSERT_EQ(&modal, &accounts);
                               TBankAccountsFrame& grid = *accounts.BankAccountsFrame;
                               ASSERT_EQ(grid.GetItemCount(), 1);
                               QTest::mouseClick(grid.BAdd, Qt::LeftButton);
                               ASSERT_EQ(grid.GetItemCount(), 2);
                               grid.ListView().Items().GetItems(1).SetValues(1, QStringLiteral("DE89 3704 0044 0532 0130 00"));
                               QTest::mouseClick(accounts.BOK, Qt::LeftButton);
                           }});
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(issuer.GetBankAccounts()->CountNotDeleted(), 1) << "nothing written before the caller applies";

    window.ApplySeller(issuer, invoice);
    window.ApplySeller(issuer, invoice);
    EXPECT_EQ(issuer.Prop<"name">().GetValue(), "Hurtownia Żuraw");
    ASSERT_EQ(issuer.GetBankAccounts()->CountNotDeleted(), 2);
    EXPECT_EQ(issuer.GetBankAccounts()->GetVisibleItem(1)->Prop<"number">().GetValue(), "DE89 3704 0044 0532 0130 00");
    EXPECT_TRUE(issuer.GetBankAccounts()->GetItem(0)->IsDeleted()) << "the stored copy is replaced";
    EXPECT_EQ(issuer.GetBankAccounts()->GetItemCount(), 3);
}

} // namespace
